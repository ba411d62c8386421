#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Blowfish block cipher with a selectable even round count (16 is the standard one and the
// only one the containers use). The state is per object, so any number of ciphers may exist.
class TBlowfish final
{
public:
    static constexpr int kDefaultRounds = 16;
    static constexpr int kMaxRounds = 32;

    // Runs the key schedule. The key bytes repeat over the P-array, the key's length counted
    // modulo 256; a key of length 0 (modulo 256) cannot be repeated and throws
    // std::invalid_argument. `rounds` is an even count from 2 to 32; an odd count in that
    // range is raised by one and any other value means 16. Returns false when a keyed S-box
    // holds one value twice: such a weak key is not used to encipher anything.
    bool CipherSetKey(std::string_view key, int rounds = kDefaultRounds);

    void EncryptBlock(uint32_t& left, uint32_t& right) const;
    void DecryptBlock(uint32_t& left, uint32_t& right) const;

    int Rounds() const { return RoundCount; }

private:
    uint32_t F(uint32_t x) const;
    bool HasWeakSBox() const;

    int RoundCount = kDefaultRounds;
    std::array<uint32_t, kMaxRounds + 2> P{};
    std::array<std::array<uint32_t, 256>, 4> S{};
};
