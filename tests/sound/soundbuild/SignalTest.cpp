#include "tools/soundbuild/Signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

TSignal Tone(size_t frames, double hertz, int channels = 1, float amplitude = 0.5f)
{
    TSignal signal;
    signal.Channels = channels;
    for (size_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            signal.Samples.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz *
                                                                             double(frame) / kSampleRate)));
    return signal;
}

TEST(Normalise, ReachesTheLoudnessUnlessAPeakWouldPassTheCeiling)
{
    TSignal quiet = Tone(kSampleRate, 440, 1, 0.01f);
    Normalise(quiet, -20, -1);
    EXPECT_NEAR(20 * std::log10(Rms(quiet)), -20, 0.01);

    // A single click in near-silence: the ceiling decides.
    TSignal spiky(Tone(kSampleRate, 440, 1, 0.001f));
    spiky.Samples[100] = 0.2f;
    Normalise(spiky, -10, -1);
    EXPECT_NEAR(20 * std::log10(Peak(spiky)), -1, 0.01);

    TSignal silence;
    silence.Samples.assign(100, 0.0f);
    Normalise(silence, -10, -1);
    EXPECT_EQ(Peak(silence), 0.0f);
}

TEST(FoldIntoLoop, LaysTheRingingTailOverTheStartWithoutASeam)
{
    // A tone that keeps sounding past the loop point, as the last chord of a tune does.
    const size_t loop = kSampleRate / 2;
    TSignal signal = Tone(loop + kSampleRate / 4, 441, 2);
    // Silence at the start, as a tune's first beat rises from nothing.
    for (size_t frame = 0; frame < 2000; ++frame)
        signal.Samples[2 * frame] = signal.Samples[2 * frame + 1] = 0.0f;
    const float lastBefore = signal.Samples[2 * (loop - 1)];
    const float firstAfter = signal.Samples[2 * loop];

    FoldIntoLoop(signal, loop);
    ASSERT_EQ(signal.Frames(), loop);
    // Playing on from the last frame into the first is playing on into the tail.
    EXPECT_NEAR(signal.Samples[0], firstAfter, 1e-6f);
    EXPECT_NEAR(signal.Samples[2 * (loop - 1)], lastBefore, 1e-6f);
    EXPECT_LT(std::fabs(signal.Samples[0] - signal.Samples[2 * (loop - 1)]), 0.05f);
}

TEST(FoldIntoLoop, WrapsATailLongerThanTheLoop)
{
    TSignal signal;
    signal.Samples.assign(1000, 1.0f);
    FoldIntoLoop(signal, 100);
    ASSERT_EQ(signal.Frames(), 100u);
    // The first frames get a tail sample from every pass; the last quarter of the tail is faded.
    EXPECT_GT(signal.Samples[0], 7.0f);
    EXPECT_LT(signal.Samples[0], 10.0f);
}

TEST(TrimTail, CutsTrailingSilenceAndFadesToZero)
{
    TSignal signal = Tone(kSampleRate / 2, 440);
    signal.Samples.resize(signal.Samples.size() + kSampleRate, 0.0f);
    TrimTail(signal, -60, 10, 0.01);
    EXPECT_NEAR(signal.Seconds(), 0.5, 0.001);
    EXPECT_EQ(signal.Samples.back(), 0.0f);

    TSignal endless = Tone(3 * kSampleRate, 440);
    TrimTail(endless, -60, 1.5, 0.05);
    EXPECT_NEAR(endless.Seconds(), 1.5, 1.0 / kSampleRate);
    EXPECT_EQ(endless.Samples.back(), 0.0f);
}

} // namespace
