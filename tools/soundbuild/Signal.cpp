/*
 * Level and shaping operations on interleaved TSignal audio, all done in place. Peak and Rms
 * measure the signal, DecibelsToGain and ApplyGain scale it, and the two normalisers combine them.
 * FadeFrames, with its raised-cosine ramp, underlies FadeOutEnd, FoldIntoLoop and TrimTail.
 */
#include "tools/soundbuild/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Peak(const TSignal& signal)
{
    float peak = 0;
    for (float sample : signal.Samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Covers all channels together; an empty signal gives 0 rather than dividing by zero.
float Rms(const TSignal& signal)
{
    if (signal.Samples.empty())
        return 0;
    double sum = 0;
    for (float sample : signal.Samples)
        sum += double(sample) * sample;
    return static_cast<float>(std::sqrt(sum / signal.Samples.size()));
}

void ApplyGain(TSignal& signal, float gain)
{
    for (float& sample : signal.Samples)
        sample *= gain;
}

float DecibelsToGain(float decibels)
{
    return std::pow(10.0f, decibels / 20.0f);
}

void Normalise(TSignal& signal, float rmsDb, float ceilingDb)
{
    const float rms = Rms(signal);
    const float peak = Peak(signal);
    if (rms <= 0 || peak <= 0)
        return;
    // Takes the smaller gain. For example, RMS 0.1 and peak 0.9 with -19 and -1 dB give 1.12 and
    // 0.99, so 0.99 is applied.
    ApplyGain(signal, std::min(DecibelsToGain(rmsDb) / rms, DecibelsToGain(ceilingDb) / peak));
}

void NormalisePeak(TSignal& signal, float peakDb)
{
    const float peak = Peak(signal);
    if (peak > 0)
        ApplyGain(signal, DecibelsToGain(peakDb) / peak);
}

namespace
{

// 1 at the start of the ramp, 0 at its end, with no corner at either side.
float FallingRamp(size_t index, size_t length)
{
    // A ramp of one frame is just its end value, 0.
    const double x = length > 1 ? double(index) / double(length - 1) : 1.0;
    return static_cast<float>(0.5 * (1.0 + std::cos(std::numbers::pi * x)));
}

void FadeFrames(TSignal& signal, size_t firstFrame, size_t endFrame)
{
    const size_t length = endFrame - firstFrame;
    for (size_t frame = firstFrame; frame < endFrame; ++frame)
        for (int channel = 0; channel < signal.Channels; ++channel)
            signal.Samples[frame * signal.Channels + channel] *= FallingRamp(frame - firstFrame, length);
}

} // namespace

void FadeOutEnd(TSignal& signal, double seconds)
{
    const size_t frames = signal.Frames();
    const size_t fade = std::min(frames, static_cast<size_t>(seconds * kSampleRate));
    FadeFrames(signal, frames - fade, frames);
}

void FoldIntoLoop(TSignal& signal, size_t loopFrames)
{
    const size_t frames = signal.Frames();
    if (frames > loopFrames) {
        const size_t ringing = frames - loopFrames;
        // The fade covers the last quarter of the part past the loop point. For example, with a
        // 1000-frame loop in 1600 frames, frames 1450 to 1600 fade, and frame 1200 then adds onto
        // frame 200.
        FadeFrames(signal, loopFrames + ringing - ringing / 4, frames);
        // A tail longer than the loop wraps round more than once.
        for (size_t frame = loopFrames; frame < frames; ++frame)
            for (int channel = 0; channel < signal.Channels; ++channel)
                signal.Samples[(frame % loopFrames) * signal.Channels + channel] +=
                    signal.Samples[frame * signal.Channels + channel];
    }
    // A signal longer than the loop is cut to it; a shorter one is padded with silence.
    signal.Samples.resize(loopFrames * signal.Channels, 0.0f);
}

void TrimTail(TSignal& signal, float floorDb, double maxSeconds, double fadeSeconds)
{
    const float floor = DecibelsToGain(floorDb);
    size_t end = signal.Frames();
    // Steps back while every channel of the last kept frame is at or below the floor (-60 dB is
    // 0.001).
    while (end > 0) {
        bool loud = false;
        for (int channel = 0; channel < signal.Channels; ++channel)
            loud = loud || std::fabs(signal.Samples[(end - 1) * signal.Channels + channel]) > floor;
        if (loud)
            break;
        --end;
    }
    end = std::min(end, static_cast<size_t>(maxSeconds * kSampleRate));
    signal.Samples.resize(end * signal.Channels);
    FadeOutEnd(signal, fadeSeconds);
}
