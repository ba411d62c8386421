#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Decoding table for one canonical Huffman code of up to 16 bits. Codes no longer than the
// table width resolve with one lookup; longer ones continue from their table entry through
// a small tree of left (0) and right (1) links, one per further bit.
class THuffmanTable final
{
public:
    THuffmanTable(int alphabetSize, int tableBits);

    // False when the lengths do not fill the code space exactly or a length exceeds 16.
    bool Build(std::span<const uint8_t> lengths);
    // Every lookup gives `symbol` and consumes no bits; the caller checks it is in range.
    void SetSingle(int symbol);

    // `window` holds the next 16 bits of the stream, most significant first.
    int Decode(uint32_t window, int& codeLength) const
    {
        uint32_t entry = Table[window >> (16 - TableBits)];
        for (int bit = 15 - TableBits; entry >= static_cast<uint32_t>(AlphabetSize); --bit) {
            const uint32_t node = entry - AlphabetSize;
            entry = ((window >> bit) & 1) != 0 ? Right[node] : Left[node];
        }
        codeLength = Lengths[entry];
        return static_cast<int>(entry);
    }

private:
    int AlphabetSize;
    int TableBits;
    std::vector<uint16_t> Table;
    std::vector<uint16_t> Left;
    std::vector<uint16_t> Right;
    std::vector<uint8_t> Lengths;
};
