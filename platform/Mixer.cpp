/*
 * Wraps SDL_mixer for the game. Open brings up the audio subsystem and device. The load calls wrap
 * a decoded chunk or a compressed stream in a TLoaded record kept in Samples, and a sample's
 * handle is its position there plus one. Play sends a chunk to the lowest free mixer channel or a
 * stream to the single music player. The resulting channel handle comes from a running counter and
 * is recorded in Channels (or StreamChannel), so later volume, status and stop calls find the
 * sound by searching for its handle. Loading needs an open mixer, and Close halts and frees
 * everything while the device is still open.
 */
#include "platform/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
// About 23 ms per buffer: short enough that a tick's sound starts on its tick.
constexpr int kDeviceBufferFrames = 1024;

int ToMixerVolume(int volume)
{
    // Maps 0..100 onto 0..MIX_MAX_VOLUME with rounding: 50 gives (6400 + 50) / 100 = 64, and 100
    // gives 128.
    return (std::clamp(volume, 0, 100) * MIX_MAX_VOLUME + 50) / 100;
}

} // namespace

TMixerPan PanFor(const TMixerPosition& position)
{
    const double distance = std::sqrt(double(position.X) * position.X + double(position.Y) * position.Y +
                                      double(position.Z) * position.Z);
    TMixerPan pan;
    // A sound at the listener keeps the zero pan, which StartChunk plays without any position
    // effect.
    if (distance <= 0)
        return pan;
    // atan2(X, Z) measures from +Z towards +X, so X = 100, Z = 0 gives 90 (right) and X = -100, Z
    // = 0 gives -90, which the + 360 turns into 270.
    const double degrees = std::atan2(double(position.X), double(position.Z)) * 180.0 / std::numbers::pi;
    pan.Angle = (static_cast<int>(std::lround(degrees)) + 360) % 360;
    const double span = std::max(1.0, double(position.MaxDistance) - position.MinDistance);
    // With the default 400..4000 the span is 3600, so a sound 2200 away gives farness 0.5 and
    // Distance lround(127.5) = 128; the max(1.0) keeps a zero or inverted span from dividing by
    // zero.
    const double farness = std::clamp((distance - position.MinDistance) / span, 0.0, 1.0);
    pan.Distance = static_cast<int>(std::lround(farness * 255.0));
    return pan;
}

// A loaded sample: a decoded chunk, or a stream that keeps its source (and the file image the
// source may read from) alive for as long as the decoder reads from it.
struct TMixer::TLoaded {
    Mix_Chunk* Chunk = nullptr;
    Mix_Music* Music = nullptr;
    SDL_RWops* Source = nullptr;
    // Members are destroyed after the destructor body, so the image outlives the Source that reads
    // from it.
    std::vector<uint8_t> Image;

    TLoaded() = default;
    TLoaded(const TLoaded&) = delete;
    TLoaded& operator=(const TLoaded&) = delete;
    ~TLoaded()
    {
        // Freeing halts whatever still plays it, so the mixer thread never reads freed data.
        if (Chunk)
            Mix_FreeChunk(Chunk);
        // Music is freed before its source is closed because the decoder reads from the source
        // until then.
        if (Music)
            Mix_FreeMusic(Music);
        if (Source)
            SDL_RWclose(Source);
    }
};

TMixer::TMixer() = default;

TMixer::~TMixer()
{
    Close();
}

bool TMixer::Open()
{
    // Opening twice keeps the device that is already open.
    if (Opened)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Without Vorbis support the Ogg samples fail one by one as undecodable; WAV still plays.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kDeviceFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceBufferFrames) != 0) {
        Error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Channels gets one entry per mixer channel, indexed like SDL_mixer's channel numbers.
    Mix_AllocateChannels(kChannelCount);
    Channels.assign(kChannelCount, TChannelUse{});
    Opened = true;
    return true;
}

void TMixer::Close()
{
    if (!Opened)
        return;
    // Sounds are halted and samples freed before the device closes. Emptying Samples makes the
    // next sample handle 1 again, while LastChannelHandle keeps counting.
    StopAll();
    Samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Opened = false;
}

int TMixer::AddSample(std::unique_ptr<TLoaded> loaded)
{
    Samples.push_back(std::move(loaded));
    // The handle is the new size, so the sample at index 0 gets handle 1.
    return static_cast<int>(Samples.size());
}

TMixer::TLoaded* TMixer::FindLoaded(int sample) const
{
    if (sample < 1 || sample > static_cast<int>(Samples.size()))
        return nullptr;
    // An unloaded slot holds a null pointer, so its handle also finds nothing.
    return Samples[sample - 1].get();
}

int TMixer::LoadSample(std::span<const uint8_t> fileImage)
{
    if (!Opened)
        return kErrorClosed;
    SDL_RWops* source = SDL_RWFromConstMem(fileImage.data(), static_cast<int>(fileImage.size()));
    auto loaded = std::make_unique<TLoaded>();
    // Closed here rather than by the loader, which leaks it on some undecodable data.
    loaded->Chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!loaded->Chunk) {
        Error = std::string("cannot decode: ") + Mix_GetError();
        return kErrorDecode;
    }
    return AddSample(std::move(loaded));
}

int TMixer::LoadStream(std::vector<uint8_t> fileImage)
{
    auto loaded = std::make_unique<TLoaded>();
    // The image is moved in first so that the source points into the buffer the record keeps,
    // which stays put as the record moves on the heap.
    loaded->Image = std::move(fileImage);
    loaded->Source = SDL_RWFromConstMem(loaded->Image.data(), static_cast<int>(loaded->Image.size()));
    return OpenStream(std::move(loaded));
}

int TMixer::LoadStream(SDL_RWops* source)
{
    auto loaded = std::make_unique<TLoaded>();
    loaded->Source = source;
    // On every failure path `loaded` is destroyed here, closing the source, which is what makes
    // the mixer its owner whether or not it loads.
    return OpenStream(std::move(loaded));
}

int TMixer::OpenStream(std::unique_ptr<TLoaded> loaded)
{
    if (!Opened)
        return kErrorClosed;
    // The source stays ours: the loader does not close it on every failure.
    loaded->Music = loaded->Source ? Mix_LoadMUS_RW(loaded->Source, 0) : nullptr;
    if (!loaded->Music) {
        Error = std::string("cannot decode: ") + Mix_GetError();
        return kErrorDecode;
    }
    return AddSample(std::move(loaded));
}

void TMixer::UnloadSample(int sample)
{
    if (!FindLoaded(sample))
        return;
    // Stopping first halts every channel still mixing this sample and clears its Channels entries
    // before the data is freed.
    StopSample(sample);
    // The slot stays so that later handles keep their numbers.
    Samples[sample - 1].reset();
}

double TMixer::SampleSeconds(int sample) const
{
    const TLoaded* loaded = FindLoaded(sample);
    if (!loaded)
        return 0;
    if (loaded->Music)
        return std::max(0.0, Mix_MusicDuration(loaded->Music));
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    const int frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8;
    // Bytes divided by bytes per frame divided by frames per second: 176400 bytes of 16-bit stereo
    // at 44100 Hz is 176400 / 4 / 44100 = 1 second.
    return double(loaded->Chunk->alen) / frameBytes / frequency;
}

int TMixer::NextChannelHandle()
{
    // Handles run from 1 up and skip 0 and the negative error codes when the counter wraps.
    LastChannelHandle = LastChannelHandle == INT32_MAX ? 1 : LastChannelHandle + 1;
    return LastChannelHandle;
}

int TMixer::Play(int sample, bool loop, int volume)
{
    return PlayAt(sample, loop, volume, TMixerPosition{});
}

int TMixer::PlayAt(int sample, bool loop, int volume, const TMixerPosition& position)
{
    if (!Opened)
        return kErrorClosed;
    const TLoaded* loaded = FindLoaded(sample);
    if (!loaded)
        return kErrorNoSample;
    if (loaded->Music)
        return StartStream(*loaded, sample, loop, volume);
    return StartChunk(*loaded, sample, loop, volume, PanFor(position));
}

int TMixer::StartChunk(const TLoaded& loaded, int sample, bool loop, int volume, const TMixerPan& pan)
{
    // A paused channel counts as playing, so it is never taken from under its sound.
    int channel = 0;
    // Takes the lowest-numbered free channel; a channel whose sound ended keeps its old Channels
    // entry until it is overwritten here, which retires the old handle.
    while (channel < kChannelCount && Mix_Playing(channel))
        ++channel;
    if (channel == kChannelCount)
        return kErrorNoChannel;
    // Panning stays on a channel until removed: clear what the last sound on it had.
    Mix_UnregisterAllEffects(channel);
    if (pan.Angle != 0 || pan.Distance != 0)
        Mix_SetPosition(channel, static_cast<Sint16>(pan.Angle), static_cast<Uint8>(pan.Distance));
    Mix_Volume(channel, ToMixerVolume(volume));
    // -1 loops for ever and 0 plays once.
    if (Mix_PlayChannel(channel, loaded.Chunk, loop ? -1 : 0) < 0)
        return kErrorNoChannel;
    Channels[channel] = TChannelUse{NextChannelHandle(), sample};
    return Channels[channel].Handle;
}

int TMixer::StartStream(const TLoaded& loaded, int sample, bool loop, int volume)
{
    // Starting a new stream replaces whatever music was playing, so StreamChannel names only the
    // latest one.
    Mix_VolumeMusic(ToMixerVolume(volume));
    if (Mix_PlayMusic(loaded.Music, loop ? -1 : 0) != 0) {
        // On failure the old stream handle is dropped too, so it no longer reports or controls
        // anything.
        StreamChannel = TChannelUse{};
        return kErrorNoChannel;
    }
    StreamChannel = TChannelUse{NextChannelHandle(), sample};
    return StreamChannel.Handle;
}

// The mixer channel a handle still owns, -1 for none.
int TMixer::MixerChannelOf(int channel) const
{
    // Unused entries hold Handle 0, so only positive handles are searched for.
    if (channel <= 0)
        return -1;
    const auto found = std::find_if(Channels.begin(), Channels.end(),
                                    [channel](const TChannelUse& use) { return use.Handle == channel; });
    return found == Channels.end() ? -1 : static_cast<int>(found - Channels.begin());
}

void TMixer::SetChannelVolume(int channel, int volume)
{
    if (!Opened || channel <= 0)
        return;
    // The stream is checked first because its handle is not in Channels.
    if (channel == StreamChannel.Handle) {
        Mix_VolumeMusic(ToMixerVolume(volume));
        return;
    }
    const int mixerChannel = MixerChannelOf(channel);
    if (mixerChannel >= 0)
        Mix_Volume(mixerChannel, ToMixerVolume(volume));
}

int TMixer::ChannelStatus(int channel) const
{
    if (!Opened || channel <= 0)
        return 0;
    if (channel == StreamChannel.Handle) {
        // Paused is checked before playing because both report playing while paused, and 2 must
        // win.
        if (Mix_PausedMusic())
            return 2;
        return Mix_PlayingMusic() ? 1 : 0;
    }
    const int mixerChannel = MixerChannelOf(channel);
    if (mixerChannel < 0)
        return 0;
    if (Mix_Paused(mixerChannel))
        return 2;
    return Mix_Playing(mixerChannel) ? 1 : 0;
}

void TMixer::StopSample(int sample)
{
    // Unused entries hold Sample 0, so only a sample of 1 or more can match.
    if (!Opened || sample < 1)
        return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // The entry may belong to a sound that already ended; halting that channel then does
        // nothing.
        if (Channels[channel].Sample == sample) {
            Mix_HaltChannel(channel);
            Channels[channel] = TChannelUse{};
        }
    }
    if (StreamChannel.Sample == sample) {
        Mix_HaltMusic();
        StreamChannel = TChannelUse{};
    }
}

void TMixer::StopAll()
{
    if (!Opened)
        return;
    // Channel -1 halts every mixer channel at once.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    std::fill(Channels.begin(), Channels.end(), TChannelUse{});
    StreamChannel = TChannelUse{};
}
