#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TArchive;
class TMixer;
class TSampleLease;

// Sample kinds: where an effect is played from decides how it is started; music is faded.
inline constexpr uint8_t kSoundPositional = 0;
inline constexpr uint8_t kSoundPlain = 1;
inline constexpr uint8_t kSoundMusic = 2;

struct TSoundVector {
    float X = 0;
    float Y = 0;
    float Z = 0;
};

// One sample of the bank. Sounds loaded twice under the same name and kind share one
// decoded sample, which is released when the last of them goes.
struct TSound {
    int SampleId = 0;      // 1 or more when loaded, else the mixer's error code
    int Channel = 0;       // channel of the last playback, above 0 while there is one
    TSoundVector Velocity; // kept for positional playback; the mixer has no Doppler
    uint8_t Kind = kSoundPositional;
    int Frequency = 0;     // 0 = the sample's own; recorded only, the mixer cannot bend pitch
    TSoundVector Position; // relative to the listener
    bool Loop = false;
    int MaxDistance = 4000;
    int MinDistance = 400;
    int Volume = 80;
    std::string Name; // record name, lower-cased
    int Tag = 0;
    bool Loaded = false;

    // Keeps the decoded sample alive; shared between sounds of the same name and kind.
    std::shared_ptr<const TSampleLease> Sample;
};

// Every sound of the game, loaded once from the effects and music archives and played by
// name, and the one music track that fades in and out.
//
// Nothing here throws or fails a caller: a name that is not in the bank finds no sound
// (written once to stderr), and every operation ignores a missing sound. Without an audio
// device the engine is silent: it loads nothing and every call does nothing.
class TVNSoundEngine final
{
public:
    using TMessageEvent = std::function<void(const std::string&)>;

    // Opens the audio device; on failure the engine is silent.
    TVNSoundEngine();
    ~TVNSoundEngine();
    TVNSoundEngine(const TVNSoundEngine&) = delete;
    TVNSoundEngine& operator=(const TVNSoundEngine&) = delete;

    bool IsSilent() const;

    // Every record of the effects archive in record order: plain when its name contains
    // ".ogg", positional otherwise. False (and a message) when the archive cannot be opened.
    bool LoadEffects(const std::string& archivePath);
    // Every record of the music archive in record order, as music.
    bool LoadMusic(const std::string& archivePath);
    // Reads the record `name` from the archive and adds it to the bank. Nullptr when silent.
    TSound* LoadSample(const std::string& name, uint8_t kind, TArchive& archive, int tag);

    // Case-insensitive; nullptr when no sound has that name.
    TSound* FindSound(std::string_view name);
    // Starts the sound and returns its channel: above 0 when it plays, 0 for no sound,
    // negative when the mixer could not play it.
    int Play(TSound* sound, bool loop);
    // The two ways the game starts sounds by name: an effect once, a music track looping and
    // faded in. A name that is not in the bank changes nothing (not even a running fade).
    void PlayEffect(std::string_view name);
    void PlayMusic(std::string_view name);
    void StopSound(TSound* sound);
    void SetSoundVolume(TSound* sound, int volume);
    void SetSoundFrequency(TSound* sound, int frequency);
    // 0 stopped, 1 playing, 2 paused.
    int SoundStatus(const TSound* sound) const;
    bool IsPlaying(const TSound* sound) const { return SoundStatus(sound) == 1; }
    // Playing time of the sound's sample in seconds, 0 when it is not loaded.
    double SoundSeconds(const TSound* sound) const;

    void FadeMusicIn();
    void FadeMusicOut();
    void SetFxVolume(int volume);
    void SetMusicVolume(int volume);
    // The game window lost or regained the focus.
    void PauseAll();
    void ResumeAll();
    void StopAll();
    int SoundCount() const { return static_cast<int>(Sounds.size()); }
    // One tick: the music fade.
    void Update();

    int FadeInterval = 4; // music volume change per tick while fading
    bool MusicFading = false;
    bool MusicFadeIn = false; // the running fade goes up (or down)
    int MusicTarget = 0;
    int MusicLevel = 0;
    std::string MusicName; // the current music, empty for none
    bool Paused = false;   // everything stopped while the window is in the background
    std::vector<std::unique_ptr<TSound>> Sounds;
    TMessageEvent OnMessage; // the engine's log; unassigned in the game
    int FxVolume = 100;
    int MusicVolume = 100;

private:
    friend class TSampleLease;

    void Message(const std::string& text) const;
    // A message that also goes to stderr, once per text, so a broken install is visible.
    void Problem(const std::string& text);
    bool LoadArchive(const std::string& archivePath, bool music);
    int LoadRecord(TArchive& archive, const std::string& name, uint8_t kind);
    TSound* FindByName(std::string_view lowerName) const;
    TSound* FindLoadedTwin(std::string_view lowerName, uint8_t kind) const;

    std::unique_ptr<TMixer> Mixer;
    std::set<std::string> Reported; // problems already written to stderr
};
