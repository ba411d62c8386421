/*
 * Implements Blowfish's key schedule and its block encipher and decipher steps over this object's
 * own P-array and S-boxes. CipherSetKey must run before either block step: it restores the
 * standard starting tables, mixes the key into P, then overwrites P and every S-box with a chain
 * of encipherments. DecryptBlock applies the same P words in reverse order, so it undoes
 * EncryptBlock for the same key and round count.
 */
#include "data/Blowfish.h"

#include "data/BlowfishTables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace
{

// Worked values: 7 becomes 8, 32 stays 32, while 1, 0 or 33 fall back to 16.
int NormalisedRounds(int rounds)
{
    if (rounds < 2 || rounds > TBlowfish::kMaxRounds) {
        return TBlowfish::kDefaultRounds;
    }
    return rounds % 2 == 0 ? rounds : rounds + 1;
}

} // namespace

bool TBlowfish::CipherSetKey(std::string_view key, int rounds)
{
    const size_t keyLength = key.size() % 256;
    if (keyLength == 0) {
        throw std::invalid_argument("cipher key must not be empty");
    }
    RoundCount = NormalisedRounds(rounds);

    // Words past the standard 18 start at zero; only longer round counts reach them.
    P.fill(0);
    std::copy(kBlowfishInitialP.begin(), kBlowfishInitialP.end(), P.begin());
    S = kBlowfishInitialS;

    size_t keyIndex = 0;
    // The key repeats byte by byte across the words, first byte highest: a 3-byte key k0 k1 k2
    // gives the words k0k1k2k0, then k1k2k0k1, and so on.
    for (int i = 0; i < RoundCount + 2; ++i) {
        uint32_t word = 0;
        for (int byte = 0; byte < 4; ++byte) {
            word = (word << 8) | static_cast<uint8_t>(key[keyIndex]);
            keyIndex = (keyIndex + 1) % keyLength;
        }
        P[i] ^= word;
    }

    // Both halves start at zero and chain: each new pair of P or S words is the encipherment of
    // the previous pair under the tables as changed so far.
    uint32_t left = 0;
    uint32_t right = 0;
    for (int i = 0; i < RoundCount + 2; i += 2) {
        EncryptBlock(left, right);
        P[i] = left;
        P[i + 1] = right;
    }
    for (auto& box : S) {
        for (size_t i = 0; i < box.size(); i += 2) {
            EncryptBlock(left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
    return !HasWeakSBox();
}

uint32_t TBlowfish::F(uint32_t x) const
{
    return ((S[0][x >> 24] + S[1][(x >> 16) & 0xFF]) ^ S[2][(x >> 8) & 0xFF]) + S[3][x & 0xFF];
}

void TBlowfish::EncryptBlock(uint32_t& left, uint32_t& right) const
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = 0; i < RoundCount; ++i) {
        l ^= P[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= P[RoundCount];
    l ^= P[RoundCount + 1];
    left = l;
    right = r;
}

void TBlowfish::DecryptBlock(uint32_t& left, uint32_t& right) const
{
    uint32_t l = left;
    uint32_t r = right;
    for (int i = RoundCount + 1; i > 1; --i) {
        l ^= P[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= P[1];
    l ^= P[0];
    left = l;
    right = r;
}

bool TBlowfish::HasWeakSBox() const
{
    for (const auto& box : S) {
        auto sorted = box;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
            return true;
        }
    }
    return false;
}
