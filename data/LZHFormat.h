#pragma once

#include <cstddef>

// Parameters of the -lh5- bit stream the containers compress with: LZSS over an 8 KiB window
// whose literals, match lengths and match distances are sent with static Huffman codes,
// block by block.
namespace LzhFormat
{

inline constexpr int kDictionarySize = 8192;
inline constexpr int kMinMatch = 3;
inline constexpr int kMaxMatch = 256;

// Literal/length symbols: 0..255 are bytes, 253 + L is a match of length L.
inline constexpr int kLiteralAlphabet = 510;
inline constexpr int kFirstMatchSymbol = 256;
inline constexpr int kMatchSymbolBias = kFirstMatchSymbol - kMinMatch;
// Distance classes: class 0 is distance 1; class c covers distance - 1 in [2^(c-1), 2^c).
inline constexpr int kDistanceAlphabet = 14;
// The code-length code that sends the literal/length code lengths.
inline constexpr int kPreTreeAlphabet = 19;

inline constexpr int kLiteralCountBits = 9;
inline constexpr int kDistanceCountBits = 4;
inline constexpr int kPreTreeCountBits = 5;
// After this many pre-tree lengths, 2 bits tell how many of the next three are zero.
inline constexpr int kPreTreeZeroRunPosition = 3;

inline constexpr int kMaxCodeLength = 16;
inline constexpr int kBlockCountBits = 16;

// The codec's own header in front of the bit stream: the uncompressed length, 32-bit LE.
inline constexpr size_t kHeaderSize = 4;

} // namespace LzhFormat
