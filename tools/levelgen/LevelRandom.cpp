/*
 * Implements the seeded generator: each draw advances a 64-bit state and mixes it, and every range
 * helper draws through Below.
 */
#include "tools/levelgen/LevelRandom.h"

TLevelRandom::TLevelRandom(uint32_t seed) : State(0x9E3779B97F4A7C15ull ^ seed) {}

int TLevelRandom::Below(int n)
{
    if (n < 1) {
        return 0;
    }
    // splitmix64: small, fast and well mixed for any seed.
    State += 0x9E3779B97F4A7C15ull;
    uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(z % static_cast<uint64_t>(n));
}

int TLevelRandom::Between(int lo, int hi)
{
    // Between(3, 5) draws Below(3) and gives 3 to 5; when hi ≤ lo it returns lo without drawing,
    // so the state does not move.
    return hi <= lo ? lo : lo + Below(hi - lo + 1);
}

bool TLevelRandom::Chance(int percent)
{
    return Below(100) < percent;
}
