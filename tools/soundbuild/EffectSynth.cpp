/*
 * Renders a recipe's layers into one mono signal. SynthesizeEffect sizes the buffer to the latest
 * layer end, capped at kMaxEffectSeconds. It runs a TLayerVoice for each layer sample by sample
 * and mixes them in. Then it adds the echo, fades the end and sets the peak. Each voice keeps its
 * own oscillator phases, filter states and random stream, and reads its layer by reference while
 * it runs.
 */
#include "tools/soundbuild/EffectSynth.h"

#include "tools/soundbuild/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Two-pole state-variable filter (trapezoidal form): stable under fast cutoff sweeps.
class TStateVariableFilter final
{
public:
    enum class TMode { Low, High, Band };

    TStateVariableFilter(TMode mode, double resonance) : Mode(mode), Damping(1.0 / resonance) {}

    double Process(double input, double cutoff)
    {
        // Cutoff is held between 10 Hz and 0.45 of the sample rate, so tan stays finite below its
        // pole at half the sample rate.
        const double g =
            std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * kSampleRate) / kSampleRate);
        const double a1 = 1.0 / (1.0 + g * (g + Damping));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - State2;
        const double v1 = a1 * State1 + a2 * v3;
        const double v2 = State2 + a2 * State1 + a3 * v3;
        State1 = 2 * v1 - State1;
        State2 = 2 * v2 - State2;
        switch (Mode) {
        case TMode::Low:
            return v2;
        case TMode::High:
            // The high-pass output is the input minus the band part scaled by damping and minus
            // the low part.
            return input - Damping * v1 - v2;
        case TMode::Band:
            return v1;
        }
        // Reached only if Mode holds a value outside the enum.
        return v2;
    }

private:
    TMode Mode;
    double Damping;
    double State1 = 0;
    double State2 = 0;
};

// Softens the jump of a naive saw or square at each wrap (polyBLEP), which would otherwise
// fold high partials back down as harsh aliasing.
double BandLimitStep(double phase, double increment)
{
    // Just after a wrap, t = phase/increment is in [0,1) and gives 2t − t² − 1: with increment
    // 0.01 and phase 0.005 that is −0.25. Just before a wrap, t is in (−1,0] and gives t² + 2t +
    // 1.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class TLayerVoice final
{
public:
    TLayerVoice(const TEffectLayer& layer, uint64_t seed) : Layer(layer), Random(seed)
    {
        if (layer.Lowpass)
            Filters.push_back(
                {TStateVariableFilter(TStateVariableFilter::TMode::Low, layer.Resonance), *layer.Lowpass});
        if (layer.Highpass)
            Filters.push_back(
                {TStateVariableFilter(TStateVariableFilter::TMode::High, layer.Resonance), *layer.Highpass});
        if (layer.Bandpass)
            Filters.push_back(
                {TStateVariableFilter(TStateVariableFilter::TMode::Band, layer.Resonance), *layer.Bandpass});
    }

    double Next(double time)
    {
        // Sweeps are read at the elapsed share of the layer, so filter cutoffs and pitch move
        // together.
        const double fraction = std::clamp(time / Layer.Length, 0.0, 1.0);
        const double envelope = Envelope(time);
        double frequency = Layer.Frequency.At(fraction);
        if (Layer.VibratoRate > 0)
            frequency *=
                std::pow(2.0, Layer.VibratoSemitones / 12.0 * std::sin(kTwoPi * Layer.VibratoRate * time));
        // One cycle per two samples at most, so vibrato or a high sweep cannot push the step past
        // half a cycle.
        const double increment = std::min(frequency / kSampleRate, 0.5);

        // The wave is read at the phase before it advances, so each layer begins at phase 0.
        double value = Wave(increment, envelope);
        Phase += increment;
        Phase -= std::floor(Phase);
        for (auto& [filter, cutoff] : Filters)
            value = filter.Process(value, cutoff.At(fraction));
        if (Layer.TremoloRate > 0)
            value *= 1.0 - Layer.TremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * Layer.TremoloRate * time));
        return value * envelope * Layer.Volume;
    }

private:
    // Attack ramp, exponential fall, and a release that always lands on exact silence.
    double Envelope(double time) const
    {
        double level = Layer.Attack > 0 ? std::min(1.0, time / Layer.Attack) : 1.0;
        if (Layer.Decay > 0 && time > Layer.Attack)
            level *= std::exp(-(time - Layer.Attack) / Layer.Decay);
        const double left = Layer.Length - time;
        // Over the last Release seconds the level ramps to zero: Length 0.5 and Release 0.01 give
        // half level at 0.495 s.
        return left <= 0 ? 0.0 : level * std::min(1.0, left / Layer.Release);
    }

    double Wave(double increment, double envelope)
    {
        switch (Layer.Wave) {
        case TWave::Sine: {
            double modulation = 0;
            if (Layer.FmRatio > 0) {
                // The modulation is scaled by the envelope, so the FM brightness fades with the
                // note. The modulator runs at FmRatio times the carrier's rate.
                modulation = Layer.FmIndex * envelope * std::sin(kTwoPi * ModulatorPhase);
                ModulatorPhase += increment * Layer.FmRatio;
                ModulatorPhase -= std::floor(ModulatorPhase);
            }
            return std::sin(kTwoPi * Phase + modulation);
        }
        case TWave::Triangle:
            // −1 at phase 0, rising to 1 at 0.5.
            return 1.0 - 4.0 * std::fabs(Phase - 0.5);
        case TWave::Saw:
            return 2.0 * Phase - 1.0 - BandLimitStep(Phase, increment);
        case TWave::Square: {
            // falling reaches a wrap where Phase equals Duty, so the second correction smooths the
            // falling edge the same way as the rising one at phase 0.
            const double falling = Phase + (1.0 - Layer.Duty);
            return (Phase < Layer.Duty ? 1.0 : -1.0) + BandLimitStep(Phase, increment) -
                   BandLimitStep(falling - std::floor(falling), increment);
        }
        case TWave::Noise:
            // Pitched noise holds each random value for one period of its frequency.
            if (!Layer.Pitched || Phase + increment >= 1.0 || Held == 0)
                Held = Random.Bipolar();
            return Held;
        case TWave::Dust:
            // The chance per sample is Density/kSampleRate, so impulses arrive about Density times
            // a second.
            return Random.Unit() < Layer.Density / kSampleRate ? Random.Bipolar() : 0.0;
        }
        return 0;
    }

    struct TFilterStage {
        TStateVariableFilter Filter;
        TSweep Cutoff;
    };

    // Held by reference: a voice must not outlive the recipe whose layer it plays.
    const TEffectLayer& Layer;
    TRandom Random;
    std::vector<TFilterStage> Filters;
    double Phase = 0;
    double ModulatorPhase = 0;
    double Held = 0;
};

void AddEcho(TSignal& signal, double delay, double feedback)
{
    const auto delayFrames = static_cast<size_t>(delay * kSampleRate);
    // Repeats until they fall 40 dB below the first.
    const double repeats = std::ceil(std::log(0.01) / std::log(feedback));
    const size_t wanted = signal.Frames() + static_cast<size_t>(repeats) * delayFrames;
    signal.Samples.resize(std::min(wanted, static_cast<size_t>(kMaxEffectSeconds * kSampleRate)), 0.0f);
    // Works in place from front to back, so each sample adds the already echoed one a delay
    // earlier, and every repeat feeds the next.
    for (size_t frame = delayFrames; frame < signal.Samples.size(); ++frame)
        signal.Samples[frame] += static_cast<float>(feedback) * signal.Samples[frame - delayFrames];
}

} // namespace

TSignal SynthesizeEffect(const TEffectRecipe& recipe)
{
    double end = 0;
    for (const auto& layer : recipe.Layers)
        end = std::max(end, layer.End());
    TSignal signal;
    // Empty layers give an empty buffer, and a longer recipe is cut at kMaxEffectSeconds.
    signal.Samples.assign(static_cast<size_t>(std::min(end, kMaxEffectSeconds) * kSampleRate), 0.0f);

    const uint64_t seed = SeedFromName(recipe.Name);
    for (size_t index = 0; index < recipe.Layers.size(); ++index) {
        const TEffectLayer& layer = recipe.Layers[index];
        // Adding the index gives each layer of one effect its own seed.
        TLayerVoice voice(layer, seed + index);
        const auto first = static_cast<size_t>(layer.Start * kSampleRate);
        // A layer that starts past the cap gets first ≥ last, so its loop never runs. Time passed
        // to the voice counts from the layer's own start.
        const auto last = std::min(signal.Samples.size(), static_cast<size_t>(layer.End() * kSampleRate));
        for (size_t frame = first; frame < last; ++frame)
            signal.Samples[frame] += static_cast<float>(voice.Next(double(frame - first) / kSampleRate));
    }
    if (recipe.EchoFeedback > 0)
        AddEcho(signal, recipe.EchoDelay, recipe.EchoFeedback);
    // A few milliseconds of fade keep even a cut echo from ending in a click.
    FadeOutEnd(signal, 0.004);
    NormalisePeak(signal, static_cast<float>(recipe.LevelDb));
    return signal;
}
