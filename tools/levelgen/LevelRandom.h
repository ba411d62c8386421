#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The generator's own random numbers: the same seed gives the same stage on every machine
// and standard library, so the shipped levels never change behind a designer's back.
class TLevelRandom final
{
public:
    explicit TLevelRandom(uint32_t seed);

    // Uniform in 0 .. n − 1 (0 when n < 1).
    int Below(int n);
    // Uniform in lo .. hi, both included.
    int Between(int lo, int hi);
    // True with the given chance in percent.
    bool Chance(int percent);

    template <typename T> const T& Pick(const std::vector<T>& items)
    {
        return items[Below(int(items.size()))];
    }

    template <typename T> void Shuffle(std::vector<T>& items)
    {
        for (int i = int(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[Below(i + 1)]);
        }
    }

private:
    uint64_t State;
};
