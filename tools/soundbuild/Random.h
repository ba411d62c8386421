#pragma once

#include <cstdint>
#include <string_view>

// A small seeded generator, so that every noise the build makes is the same on every run.
class TRandom final
{
public:
    explicit TRandom(uint64_t seed) : State(seed) {}

    uint64_t Next()
    {
        uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    float Bipolar() { return static_cast<float>(double(Next() >> 11) / double(1ull << 53) * 2.0 - 1.0); }
    // Uniform in [0, 1).
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }

private:
    uint64_t State;
};

// FNV-1a: a stable seed from a name.
inline uint64_t SeedFromName(std::string_view name)
{
    uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}
