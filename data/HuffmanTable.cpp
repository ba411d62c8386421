/*
 * Turns a list of code lengths into the table Decode walks. Build checks that the lengths cover
 * the 16-bit code space exactly, then assigns canonical codes: short codes fill runs of table
 * slots, and longer ones hang below a slot as Left/Right link nodes. A node is stored as its index
 * plus the alphabet size, so any value at or above AlphabetSize means a link.
 */
#include "data/HuffmanTable.h"

#include "data/LZHFormat.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace
{

constexpr int kLongestCode = LzhFormat::kMaxCodeLength;
// Marks a slot or link not yet filled; Build returns false if any is still marked at the end.
constexpr uint16_t kUnset = 0xFFFF;

} // namespace

THuffmanTable::THuffmanTable(int alphabetSize, int tableBits)
    : AlphabetSize(alphabetSize), TableBits(tableBits), Table(size_t{1} << tableBits, 0),
      Left(alphabetSize, 0), Right(alphabetSize, 0), Lengths(alphabetSize, 0)
{
}

void THuffmanTable::SetSingle(int symbol)
{
    std::fill(Table.begin(), Table.end(), static_cast<uint16_t>(symbol));
    // With all lengths 0, Decode reports a code length of 0, so a lookup consumes no bits.
    std::fill(Lengths.begin(), Lengths.end(), 0);
}

bool THuffmanTable::Build(std::span<const uint8_t> lengths)
{
    if (lengths.size() != static_cast<size_t>(AlphabetSize)) {
        return false;
    }
    std::array<uint32_t, kLongestCode + 1> counts{};
    for (uint8_t length : lengths) {
        if (length > kLongestCode) {
            return false;
        }
        ++counts[length];
    }
    // Codes are 16-bit prefixes of the code space; together they must cover it exactly.
    std::array<uint32_t, kLongestCode + 2> next{};
    for (int length = 1; length <= kLongestCode; ++length) {
        // Each code is a prefix left-aligned in 16 bits, so a code of length l takes 2^(16-l) of
        // the space; for lengths {1,2,2}, next[2] is 32768 and next[3] is 65536, an exact cover.
        next[length + 1] = next[length] + (counts[length] << (kLongestCode - length));
    }
    if (next[kLongestCode + 1] != (1u << kLongestCode)) {
        return false;
    }

    std::copy(lengths.begin(), lengths.end(), Lengths.begin());
    std::fill(Table.begin(), Table.end(), kUnset);
    int nextNode = AlphabetSize;
    const int spareBits = kLongestCode - TableBits;
    for (int symbol = 0; symbol < AlphabetSize; ++symbol) {
        const int length = lengths[symbol];
        if (length == 0) {
            continue;
        }
        const uint32_t code = next[length];
        // Codes of one length follow in increasing symbol order, each 2^(16-length) after the
        // previous one.
        next[length] += 1u << (kLongestCode - length);
        if (length <= TableBits) {
            // A short code owns every slot it prefixes: with 8 table bits, a 3-bit code at 0x2000
            // fills slots 32 to 63.
            const auto first = Table.begin() + static_cast<std::ptrdiff_t>(code >> spareBits);
            const auto count = std::ptrdiff_t{1} << (TableBits - length);
            std::fill(first, first + count, static_cast<uint16_t>(symbol));
            continue;
        }
        uint16_t* link = &Table[code >> spareBits];
        // Follows one link per code bit below the table index: with 8 table bits, a 10-bit code
        // follows bits 7 and 6.
        for (int bit = spareBits - 1; bit >= kLongestCode - length; --bit) {
            if (*link == kUnset) {
                // A complete code never needs more link nodes than it has symbols.
                if (nextNode >= 2 * AlphabetSize) {
                    return false;
                }
                Left[nextNode - AlphabetSize] = kUnset;
                Right[nextNode - AlphabetSize] = kUnset;
                *link = static_cast<uint16_t>(nextNode++);
            } else if (*link < AlphabetSize) {
                // A slot holding a symbol means a shorter code is a prefix of this one.
                return false;
            }
            const int node = *link - AlphabetSize;
            link = ((code >> bit) & 1) != 0 ? &Right[node] : &Left[node];
        }
        if (*link != kUnset) {
            return false;
        }
        *link = static_cast<uint16_t>(symbol);
    }
    // Exact cover means no entry or link is left unset; checking keeps lookups in bounds
    // whatever the input.
    const auto unset = [](uint16_t entry) { return entry == kUnset; };
    const int nodes = nextNode - AlphabetSize;
    return std::none_of(Table.begin(), Table.end(), unset) &&
           std::none_of(Left.begin(), Left.begin() + nodes, unset) &&
           std::none_of(Right.begin(), Right.begin() + nodes, unset);
}
