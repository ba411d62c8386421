/*
 * Plays a parsed MIDI song through FluidSynth into interleaved stereo float audio. The constructor
 * builds one settings object that every render shares. Each Render makes a new TSynth from those
 * settings and walks the sorted events, synthesizing audio up to each event's frame before sending
 * it. It then renders a ringing tail. RenderLoop and RenderOnce shape that result with the
 * Signal.h helpers.
 */
#include "tools/soundbuild/MusicRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{

constexpr int kRenderBlock = 4096;
// How long the last notes and the hall may ring on past the loop point.
constexpr double kLoopRingSeconds = 6.0;
// Music sits under the effects: quieter on average, never near full scale.
constexpr float kMusicRmsDb = -19.0f;
constexpr float kJingleRmsDb = -16.0f;
constexpr float kCeilingDb = -1.0f;

// Negative times count as 0; for example, 1.5 s is frame 66150.
size_t FrameAt(double seconds)
{
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

void Send(fluid_synth_t* synth, const TMidiEvent& event)
{
    const int channel = event.Channel();
    switch (event.Type()) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, event.Data1);
        break;
    case 0x90:
        if (event.Data2 == 0)
            fluid_synth_noteoff(synth, channel, event.Data1);
        else
            fluid_synth_noteon(synth, channel, event.Data1, event.Data2);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth, channel, event.Data1, event.Data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, event.Data1, event.Data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, event.Data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth, channel, event.Data1);
        break;
    case 0xE0:
        // Pitch bend is 14 bits, Data1 low and Data2 high: 0x00 then 0x40 gives 8192, the centre.
        fluid_synth_pitch_bend(synth, channel, event.Data1 | event.Data2 << 7);
        break;
    default:
        break;
    }
}

// Appends to into, rendering at most kRenderBlock frames per call and interleaving left then
// right.
void Synthesize(fluid_synth_t* synth, size_t frames, TSignal& into)
{
    std::vector<float> left(kRenderBlock), right(kRenderBlock);
    while (frames > 0) {
        const int count = static_cast<int>(std::min<size_t>(frames, kRenderBlock));
        fluid_synth_write_float(synth, count, left.data(), 0, 1, right.data(), 0, 1);
        for (int frame = 0; frame < count; ++frame) {
            into.Samples.push_back(left[frame]);
            into.Samples.push_back(right[frame]);
        }
        frames -= count;
    }
}

} // namespace

// One synthesizer with the sound font loaded.
class TMusicRenderer::TSynth final
{
public:
    TSynth(fluid_settings_t* settings, const std::string& soundFontPath) : Synth(new_fluid_synth(settings))
    {
        // A throwing constructor runs no destructor, so the synth is freed here by hand.
        if (!Synth || fluid_synth_sfload(Synth, soundFontPath.c_str(), 1) == FLUID_FAILED) {
            if (Synth)
                delete_fluid_synth(Synth);
            throw std::runtime_error("cannot load the sound font " + soundFontPath);
        }
    }
    ~TSynth() { delete_fluid_synth(Synth); }
    TSynth(const TSynth&) = delete;
    TSynth& operator=(const TSynth&) = delete;

    fluid_synth_t* Synth;
};

TMusicRenderer::TMusicRenderer(std::string soundFontPath) : SoundFontPath(std::move(soundFontPath))
{
    // Progress chatter off; warnings and errors still reach the build log.
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    // These settings are shared by every TSynth, so they must live as long as the renderer.
    Settings = new_fluid_settings();
    fluid_settings_setnum(Settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(Settings, "synth.gain", 0.5);
    fluid_settings_setint(Settings, "synth.polyphony", 256);
    fluid_settings_setint(Settings, "synth.cpu-cores", 1);
    fluid_settings_setint(Settings, "synth.reverb.active", 1);
    fluid_settings_setnum(Settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(Settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(Settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(Settings, "synth.reverb.level", 0.55);
    fluid_settings_setint(Settings, "synth.chorus.active", 1);
    try {
        TSynth check(Settings, SoundFontPath); // fail here rather than at the first song
    } catch (...) {
        // The destructor will not run after a throw, so the settings are freed before rethrowing.
        delete_fluid_settings(Settings);
        throw;
    }
}

TMusicRenderer::~TMusicRenderer()
{
    delete_fluid_settings(Settings);
}

TSignal TMusicRenderer::Render(const TMidiSong& song, double ringSeconds) const
{
    const TSynth fresh(Settings, SoundFontPath);
    TSignal signal;
    signal.Channels = 2;
    size_t frame = 0;
    for (const TMidiEvent& event : song.Events) {
        const size_t at = FrameAt(event.Seconds);
        // The events are sorted by time, so at never falls behind frame, and events on one frame
        // are sent with no audio between them.
        if (at > frame) {
            Synthesize(fresh.Synth, at - frame, signal);
            frame = at;
        }
        Send(fresh.Synth, event);
    }
    // Rendering reaches the later of the loop point and the last event, then goes on for
    // ringSeconds.
    const double songEnd = std::max(song.LoopSeconds, song.Events.empty() ? 0.0 : song.Events.back().Seconds);
    const size_t end = FrameAt(songEnd + ringSeconds);
    if (end > frame)
        Synthesize(fresh.Synth, end - frame, signal);
    return signal;
}

TSignal RenderLoop(const TMusicRenderer& renderer, const TMidiSong& song)
{
    // The extra seconds capture what rings past the loop point, so that FoldIntoLoop can lay it
    // back over the start.
    TSignal signal = renderer.Render(song, kLoopRingSeconds);
    FoldIntoLoop(signal, FrameAt(song.LoopSeconds));
    Normalise(signal, kMusicRmsDb, kCeilingDb);
    return signal;
}

TSignal RenderOnce(const TMusicRenderer& renderer, const TMidiSong& song, double maxSeconds)
{
    // maxSeconds serves both as ring time and, in TrimTail, as the cap on total length. TrimTail
    // treats -60 dB as silence and fades the last 0.08 s.
    TSignal signal = renderer.Render(song, maxSeconds);
    TrimTail(signal, -60.0f, maxSeconds, 0.08);
    Normalise(signal, kJingleRmsDb, kCeilingDb);
    return signal;
}
