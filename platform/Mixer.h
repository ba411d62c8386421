#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_RWops;

// Where a positional sound sits relative to the listener, who stands at the origin facing +Z
// with +X to the right. Distances are in the game's own units (pixels).
struct TMixerPosition {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float MinDistance = 400;  // nearer than this plays at full loudness
    float MaxDistance = 4000; // from here on it is as quiet as it gets
};

// What the mixer's panning takes: degrees clockwise from straight ahead (0..359), and a
// distance from 0 (at the listener) to 255 (far away).
struct TMixerPan {
    int Angle = 0;
    int Distance = 0;
};
TMixerPan PanFor(const TMixerPosition& position);

// The game's audio device: samples loaded from memory (long ones may be read while they
// play), played on channels.
//
// Handles follow one rule everywhere: a sample or channel handle is 1 or more, a failure is a
// negative number, and a handle that is not (or no longer) valid is harmless to pass back.
// Channel handles are never reused, so a stale one cannot touch a later sound that happens to
// get the same mixer channel. Volumes are 0..100.
//
// Effects are decoded whole when loaded and mixed on any free channel; music is kept
// compressed and decoded while it plays, one stream at a time (starting one stops the other).
// When no audio device can be opened the mixer stays closed and every call does nothing.
class TMixer final
{
public:
    static constexpr int kChannelCount = 64;
    static constexpr int kErrorClosed = -1;
    static constexpr int kErrorDecode = -2;
    static constexpr int kErrorNoSample = -3;
    static constexpr int kErrorNoChannel = -4;

    TMixer();
    ~TMixer();
    TMixer(const TMixer&) = delete;
    TMixer& operator=(const TMixer&) = delete;

    // Opens the default audio device; false (and LastError) leaves the mixer closed.
    bool Open();
    bool IsOpen() const { return Opened; }
    const std::string& LastError() const { return Error; }

    // A sound file image (WAV or Ogg Vorbis), decoded now; the bytes may go afterwards.
    int LoadSample(std::span<const uint8_t> fileImage);
    // A long sound file image, kept as it is and decoded while it plays.
    int LoadStream(std::vector<uint8_t> fileImage);
    // The same, read from `source` while it plays; the mixer owns the source from now on,
    // whether it loads or not.
    int LoadStream(SDL_RWops* source);
    void UnloadSample(int sample);
    // Playing time of a loaded sample in seconds, 0 when unknown.
    double SampleSeconds(int sample) const;

    // Starts the sample on a channel of its own and returns the channel handle.
    int Play(int sample, bool loop, int volume);
    // The same, panned and attenuated by where the sound is (streams play unpanned).
    int PlayAt(int sample, bool loop, int volume, const TMixerPosition& position);
    void SetChannelVolume(int channel, int volume);
    // 0 stopped or unknown, 1 playing, 2 paused.
    int ChannelStatus(int channel) const;
    // Stops every channel the sample plays on.
    void StopSample(int sample);
    void StopAll();

private:
    struct TLoaded;
    struct TChannelUse {
        int Handle = 0;
        int Sample = 0;
    };

    void Close();
    int OpenStream(std::unique_ptr<TLoaded> loaded);
    int AddSample(std::unique_ptr<TLoaded> loaded);
    TLoaded* FindLoaded(int sample) const;
    int NextChannelHandle();
    int StartChunk(const TLoaded& loaded, int sample, bool loop, int volume, const TMixerPan& pan);
    int StartStream(const TLoaded& loaded, int sample, bool loop, int volume);
    int MixerChannelOf(int channel) const;

    bool Opened = false;
    std::string Error;
    std::vector<std::unique_ptr<TLoaded>> Samples; // sample handle - 1 indexes this list
    std::vector<TChannelUse> Channels;             // one per mixer channel
    TChannelUse StreamChannel;
    int LastChannelHandle = 0;
};
