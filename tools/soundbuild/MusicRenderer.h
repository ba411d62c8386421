#pragma once

#include "tools/soundbuild/MidiFile.h"
#include "tools/soundbuild/Signal.h"

#include <memory>
#include <string>

struct _fluid_hashtable_t;

// Plays a MIDI song through a General MIDI sound font into stereo audio.
class TMusicRenderer final
{
public:
    // Throws std::runtime_error when the sound font cannot be loaded.
    explicit TMusicRenderer(std::string soundFontPath);
    ~TMusicRenderer();
    TMusicRenderer(const TMusicRenderer&) = delete;
    TMusicRenderer& operator=(const TMusicRenderer&) = delete;

    // The whole song, then `ringSeconds` more for the last notes and the reverb to die away.
    // Each song gets a fresh synthesizer, so nothing of one (a reverb tail) leaks into the next.
    TSignal Render(const TMidiSong& song, double ringSeconds) const;

private:
    class TSynth;

    std::string SoundFontPath;
    _fluid_hashtable_t* Settings = nullptr;
};

// A track that loops without a seam: exactly the song's loop length, with everything that
// rings past the loop point laid back over its start, at the game's music loudness.
TSignal RenderLoop(const TMusicRenderer& renderer, const TMidiSong& song);
// A short tune played once (a jingle): it ends when its sound has died away, at most
// `maxSeconds` long.
TSignal RenderOnce(const TMusicRenderer& renderer, const TMidiSong& song, double maxSeconds);
