#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A length-limited canonical Huffman code for the encoder. When fewer than two symbols occur
// the stream names the only symbol instead of sending a code, and every occurrence costs no
// bits: `SingleSymbol` is then that symbol (0 when none occurs) and all lengths are 0.
struct THuffmanCode {
    int SingleSymbol = -1;
    std::vector<uint8_t> Lengths;
    std::vector<uint16_t> Codes;

    bool IsSingle() const { return SingleSymbol >= 0; }
};

// Builds the code for one alphabet from its symbol frequencies. No code is longer than
// 16 bits, and the lengths always fill the code space exactly. The rarest symbols get the
// longest codes.
THuffmanCode BuildHuffmanCode(std::span<const uint32_t> frequencies);

// Canonical codes for the given lengths: per length the codes follow on from the previous
// length's, and within one length symbols take consecutive codes in increasing order.
std::vector<uint16_t> CanonicalCodes(std::span<const uint8_t> lengths);
