/*
 * Keeps the game's bank of sounds over a mixer. Archives are read record by record into TSound
 * entries. Sounds with the same lower-cased name and kind share one decoded sample through a
 * TSampleLease. Playback and volume reach the mixer by sample id and channel. Play records the
 * current track in MusicName, Update moves its volume toward the target each tick, and PauseAll
 * and ResumeAll stop and restart it around a focus loss. When the device failed to open, loading
 * adds nothing and a failed lookup stays quiet.
 */
#include "sound/VNSoundEngine.h"

#include "platform/Archive.h"
#include "platform/ArchiveRecordStream.h"
#include "platform/Mixer.h"

#include <algorithm>
#include <iostream>

namespace
{

// Lower-cases ASCII only. Bytes outside A-Z, including UTF-8 sequences, are copied unchanged.
std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

// Compressed effects are plain; the rest are positional, played at the listener.
uint8_t EffectKindOf(std::string_view recordName)
{
    // ".ogg" anywhere in the lower-cased name counts, so "Hit.OGG" is plain and "hit.wav" is
    // positional.
    return LowerCase(recordName).find(".ogg") != std::string::npos ? kSoundPlain : kSoundPositional;
}

int StepTowards(int value, int target)
{
    // Moves one unit toward target and stops there: (3, 5) gives 4, and (5, 5) gives 5.
    return value < target ? value + 1 : value > target ? value - 1 : value;
}

} // namespace

// One decoded sample in the mixer. Sounds that share it hold it together, so it is unloaded
// exactly once, when the last of them goes.
class TSampleLease final
{
public:
    TSampleLease(TVNSoundEngine& engine, int sampleId, std::string name)
        : Engine(engine), SampleId(sampleId), Name(std::move(name))
    {
    }
    // Runs when the last TSound holding the shared_ptr goes, so the engine and its mixer must
    // still exist at that point.
    ~TSampleLease()
    {
        Engine.Mixer->UnloadSample(SampleId);
        Engine.Message("Sound unloaded: " + Name);
    }
    TSampleLease(const TSampleLease&) = delete;
    TSampleLease& operator=(const TSampleLease&) = delete;

private:
    TVNSoundEngine& Engine;
    int SampleId;
    std::string Name;
};

TVNSoundEngine::TVNSoundEngine() : Mixer(std::make_unique<TMixer>())
{
    if (!Mixer->Open())
        Problem("TVNSoundEngine: Unable init sound system. ErrorCode: " +
                std::to_string(TMixer::kErrorClosed) + " (" + Mixer->LastError() + ")");
}

// Sounds is a public member declared before the private Mixer, so by member order it would be
// destroyed after the mixer. Clearing it here lets each lease unload its sample while the mixer
// still exists.
TVNSoundEngine::~TVNSoundEngine()
{
    // The samples go back to the mixer before the mixer closes the device.
    Sounds.clear();
}

bool TVNSoundEngine::IsSilent() const
{
    return !Mixer->IsOpen();
}

void TVNSoundEngine::Message(const std::string& text) const
{
    if (OnMessage)
        OnMessage(text);
}

void TVNSoundEngine::Problem(const std::string& text)
{
    Message(text);
    // Every problem reaches the message handler, but stderr only sees the first occurrence of each
    // exact text.
    if (Reported.insert(text).second)
        std::cerr << text << '\n';
}

bool TVNSoundEngine::LoadEffects(const std::string& archivePath)
{
    return LoadArchive(archivePath, false);
}

bool TVNSoundEngine::LoadMusic(const std::string& archivePath)
{
    return LoadArchive(archivePath, true);
}

bool TVNSoundEngine::LoadArchive(const std::string& archivePath, bool music)
{
    TArchive archive;
    if (!archive.Open(archivePath)) {
        Problem("Sound archive not loaded: " + archivePath + " (" + archive.LastError() + ")");
        return false;
    }
    // A silent engine still reports an archive it cannot open, but it reads no records and returns
    // success.
    if (IsSilent())
        return true;
    for (int index = 0; index < archive.RecordCount(); ++index) {
        const std::string name = archive.Record(index).Name;
        LoadSample(name, music ? kSoundMusic : EffectKindOf(name), archive, 0);
    }
    return true;
}

TSound* TVNSoundEngine::LoadSample(const std::string& name, uint8_t kind, TArchive& archive, int tag)
{
    if (IsSilent())
        return nullptr;
    auto sound = std::make_unique<TSound>();
    sound->Kind = kind;
    sound->Tag = tag;
    sound->Name = LowerCase(name);
    // A loaded twin shares its id and lease, so the sample is decoded once and unloaded only after
    // both entries are gone.
    if (const TSound* twin = FindLoadedTwin(sound->Name, kind)) {
        sound->SampleId = twin->SampleId;
        sound->Sample = twin->Sample;
        sound->Loaded = true;
    } else {
        sound->SampleId = LoadRecord(archive, name, kind);
        // A failed record is still added, with Loaded false and the error code as its id. Its name
        // is therefore found later and it is reported only here.
        if (sound->SampleId < 1) {
            Problem("Sound not loaded: " + name + ". ErrorCode: " + std::to_string(sound->SampleId));
        } else {
            sound->Sample = std::make_shared<const TSampleLease>(*this, sound->SampleId, sound->Name);
            sound->Loaded = true;
            Message("Sound loaded: " + name);
        }
    }
    Sounds.push_back(std::move(sound));
    return Sounds.back().get();
}

// Effects are decoded whole. Music is long: a stored record is read from the archive file
// while it plays and needs no copy in memory; a compressed one has to be read whole first.
int TVNSoundEngine::LoadRecord(TArchive& archive, const std::string& name, uint8_t kind)
{
    if (kind == kSoundMusic) {
        std::string error;
        // If the record cannot be opened as a stream, the error is dropped and the code falls
        // through to reading the record whole.
        if (auto stream = TArchiveRecordStream::Open(archive.Path(), name, error))
            return Mixer->LoadStream(TArchiveRecordStream::ToSdlStream(std::move(stream)));
    }
    std::vector<uint8_t> image;
    if (!archive.ReadRecord(name, image))
        return TMixer::kErrorNoSample;
    return kind == kSoundMusic ? Mixer->LoadStream(std::move(image)) : Mixer->LoadSample(image);
}

TSound* TVNSoundEngine::FindByName(std::string_view lowerName) const
{
    for (const auto& sound : Sounds)
        if (sound->Name == lowerName)
            return sound.get();
    return nullptr;
}

// Unlike FindByName, this skips failed entries and entries of other kinds, so music and an effect
// with the same name never share a sample.
TSound* TVNSoundEngine::FindLoadedTwin(std::string_view lowerName, uint8_t kind) const
{
    for (const auto& sound : Sounds)
        if (sound->Loaded && sound->Kind == kind && sound->Name == lowerName)
            return sound.get();
    return nullptr;
}

TSound* TVNSoundEngine::FindSound(std::string_view name)
{
    if (TSound* sound = FindByName(LowerCase(name)))
        return sound;
    // Without a device nothing is loaded; that was reported once already.
    if (!IsSilent())
        Problem("File [" + std::string(name) + "] not found!");
    return nullptr;
}

int TVNSoundEngine::Play(TSound* sound, bool loop)
{
    if (!sound)
        return 0;
    if (sound->Kind == kSoundMusic) {
        // Only the previous track is stopped, and only while it plays. Starting music resets the
        // level to 0, with MusicVolume as the target.
        TSound* current = MusicName.empty() ? nullptr : FindByName(MusicName);
        if (current && IsPlaying(current))
            StopSound(current);
        SetSoundVolume(sound, 0);
        MusicLevel = 0;
        MusicTarget = MusicVolume;
        MusicName = sound->Name;
    } else {
        SetSoundVolume(sound, FxVolume);
    }
    // The position is reset to the listener on every start, so a positional sound is played at the
    // listener.
    sound->Position = TSoundVector{};
    sound->Velocity = TSoundVector{};
    sound->Loop = loop;
    // A game in the background stays silent: an effect is dropped, a track is only remembered,
    // so that coming back starts it.
    if (Paused) {
        // Channel 0 marks nothing playing. A music track keeps its MusicName here, and ResumeAll
        // uses it to start the track again.
        sound->Channel = 0;
        return 0;
    }
    if (sound->Kind == kSoundPositional) {
        const TMixerPosition at{sound->Position.X, sound->Position.Y, sound->Position.Z,
                                static_cast<float>(sound->MinDistance),
                                static_cast<float>(sound->MaxDistance)};
        sound->Channel = Mixer->PlayAt(sound->SampleId, loop, sound->Volume, at);
    } else {
        sound->Channel = Mixer->Play(sound->SampleId, loop, sound->Volume);
    }
    return sound->Channel;
}

void TVNSoundEngine::PlayEffect(std::string_view name)
{
    Play(FindSound(name), false);
}

void TVNSoundEngine::PlayMusic(std::string_view name)
{
    TSound* music = FindSound(name);
    if (!music)
        return;
    Play(music, true);
    // Play has already zeroed MusicLevel. This makes Update climb in steps of FadeInterval instead
    // of single steps.
    FadeMusicIn();
}

void TVNSoundEngine::StopSound(TSound* sound)
{
    if (!sound)
        return;
    Mixer->StopSample(sound->SampleId);
    sound->Channel = 0;
}

void TVNSoundEngine::SetSoundVolume(TSound* sound, int volume)
{
    if (!sound)
        return;
    sound->Volume = volume;
    if (sound->Channel > 0)
        Mixer->SetChannelVolume(sound->Channel, volume);
}

void TVNSoundEngine::SetSoundFrequency(TSound* sound, int frequency)
{
    if (sound)
        sound->Frequency = frequency;
}

int TVNSoundEngine::SoundStatus(const TSound* sound) const
{
    return sound ? Mixer->ChannelStatus(sound->Channel) : 0;
}

double TVNSoundEngine::SoundSeconds(const TSound* sound) const
{
    return sound && sound->Loaded ? Mixer->SampleSeconds(sound->SampleId) : 0;
}

void TVNSoundEngine::FadeMusicIn()
{
    MusicFadeIn = true;
    MusicFading = true;
}

void TVNSoundEngine::FadeMusicOut()
{
    MusicFadeIn = false;
    MusicFading = true;
}

void TVNSoundEngine::SetFxVolume(int volume)
{
    FxVolume = volume;
    for (const auto& sound : Sounds)
        if (sound->Kind != kSoundMusic)
            SetSoundVolume(sound.get(), volume);
}

void TVNSoundEngine::SetMusicVolume(int volume)
{
    MusicVolume = volume;
    for (const auto& sound : Sounds)
        if (sound->Kind == kSoundMusic)
            SetSoundVolume(sound.get(), volume);
    // Level and target jump straight to the new volume, so a fade-in in progress ends at the next
    // Update.
    MusicLevel = volume;
    MusicTarget = volume;
}

void TVNSoundEngine::PauseAll()
{
    if (Paused)
        return;
    Paused = true;
    // Only sounds reported as playing (status 1) are stopped. Sounds with status 2 are left as
    // they are.
    for (const auto& sound : Sounds)
        if (SoundStatus(sound.get()) == 1)
            StopSound(sound.get());
}

void TVNSoundEngine::ResumeAll()
{
    if (!Paused)
        return;
    Paused = false;
    if (MusicName.empty())
        return;
    if (MusicFading && !MusicFadeIn) {
        // The track was on its way out when the window lost the focus: let it stay gone
        // rather than bring it back with a fade-in.
        MusicFading = false;
        MusicName.clear();
        return;
    }
    Play(FindByName(MusicName), true);
    FadeMusicIn();
}

void TVNSoundEngine::StopAll()
{
    Mixer->StopAll();
}

void TVNSoundEngine::Update()
{
    if (MusicName.empty())
        return;
    TSound* music = FindByName(MusicName);
    // The level computed on the previous tick is applied first, so the mixer runs one Update
    // behind the fields.
    SetSoundVolume(music, MusicLevel);
    if (!MusicFading) {
        // A track started without a fade still rises, one step a tick.
        MusicTarget = StepTowards(MusicTarget, MusicVolume);
        MusicLevel = StepTowards(MusicLevel, MusicTarget);
    } else if (MusicFadeIn) {
        MusicTarget = MusicVolume;
        // With FadeInterval 4 and MusicVolume 100, the level goes 0, 4, 8 … 100 over 25 ticks, and
        // then the fade ends.
        MusicLevel = std::min(MusicLevel + FadeInterval, MusicTarget);
        if (MusicLevel == MusicTarget)
            MusicFading = false;
    } else {
        MusicTarget = 0;
        // From level 10 the steps are 6, 2 and 0. At 0 the track is stopped and forgotten, so
        // ResumeAll has nothing to restart.
        MusicLevel = std::max(MusicLevel - FadeInterval, 0);
        if (MusicLevel == 0) {
            MusicFading = false;
            StopSound(music);
            MusicName.clear();
        }
    }
}
