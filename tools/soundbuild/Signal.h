#pragma once

#include <cstddef>
#include <vector>

// Sample rate of every sound the game ships.
inline constexpr int kSampleRate = 44100;

// Interleaved float audio, nominally within -1..1.
struct TSignal {
    int Channels = 1;
    std::vector<float> Samples;

    size_t Frames() const { return Channels > 0 ? Samples.size() / Channels : 0; }
    double Seconds() const { return double(Frames()) / kSampleRate; }
};

float Peak(const TSignal& signal);
float Rms(const TSignal& signal);
void ApplyGain(TSignal& signal, float gain);
float DecibelsToGain(float decibels);

// Scales to the given loudness (RMS, in dBFS) unless that would push a peak above
// `ceilingDb`; then the ceiling wins. Silence stays silence.
void Normalise(TSignal& signal, float rmsDb, float ceilingDb);
// Scales so that the highest peak sits at `peakDb` dBFS.
void NormalisePeak(TSignal& signal, float peakDb);

// Fades the last `seconds` of the signal to exact zero (a raised-cosine ramp).
void FadeOutEnd(TSignal& signal, double seconds);

// Makes a loop of the first `loopFrames` frames: whatever rings on after the loop point
// (reverb, releases) is added back onto its start, so the loop plays on exactly as the
// music would if it were repeated, with no jump at the seam. The ringing part is faded to
// zero over its last quarter first, so it does not end with a step either.
void FoldIntoLoop(TSignal& signal, size_t loopFrames);

// Cuts the signal after the point where it has stayed below `floorDb` to the end, keeping
// at most `maxSeconds`, and fades the end out over `fadeSeconds`.
void TrimTail(TSignal& signal, float floorDb, double maxSeconds, double fadeSeconds);
