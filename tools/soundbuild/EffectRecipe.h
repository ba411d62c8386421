#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TWave { Sine, Triangle, Square, Saw, Noise, Dust };

// A value that may glide from one end of its layer to the other (exponentially).
struct TSweep {
    double From = 0;
    double To = 0;
    double At(double fraction) const;
};

// One voice of an effect: a wave shaped by an envelope and filters.
struct TEffectLayer {
    TWave Wave = TWave::Sine;
    double Start = 0;
    double Length = 0;
    TSweep Frequency{440, 440};
    double Volume = 1;
    double Attack = 0.002;
    double Decay = 0; // time constant of the fall after the attack; 0 holds the level
    double Release = 0.01;
    double VibratoRate = 0;
    double VibratoSemitones = 0;
    double TremoloRate = 0;
    double TremoloDepth = 0;
    double FmRatio = 0;
    double FmIndex = 0;
    double Duty = 0.5;
    double Density = 0; // impulses per second, for dust
    std::optional<TSweep> Lowpass;
    std::optional<TSweep> Highpass;
    std::optional<TSweep> Bandpass;
    double Resonance = 0.707;
    bool Pitched = false; // noise: sample-and-hold at Frequency

    double End() const { return Start + Length; }
};

struct TEffectRecipe {
    std::string Name;
    int Line = 0;
    double LevelDb = -3;
    double EchoDelay = 0;
    double EchoFeedback = 0;
    std::string Jingle; // rendered from a tune instead of synthesized
    std::vector<TEffectLayer> Layers;
};

// Reads the recipe book; throws std::runtime_error naming the file, line and problem.
std::vector<TEffectRecipe> ParseEffectRecipes(std::string_view text, const std::string& fileName);

// "A4" = 440 Hz, "C#5", "Eb3"; nullopt when the text is not a note.
std::optional<double> NoteFrequency(std::string_view note);
