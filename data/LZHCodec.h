#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The containers' compression: a 4-byte little-endian uncompressed length, then an -lh5-
// bit stream (the LHA archive method with an 8 KiB window), most significant bit first.

// Largest output the decoder produces; a stream claiming more is corrupt.
inline constexpr size_t kLzhMaxOutput = size_t{256} << 20;

// Throws std::length_error for inputs the 32-bit length header cannot describe. An empty
// input gives the header alone.
std::vector<uint8_t> LZHCompress(std::span<const uint8_t> source);

// Decodes exactly the length the header states; input that ends early reads as zero bits.
// Throws ECorruptFile ("Compressed file is corrupt") for inconsistent code tables, tables
// that overrun their alphabets, a missing header or a length above `maxOutput`.
std::vector<uint8_t> LZHDecompress(std::span<const uint8_t> source, size_t maxOutput = kLzhMaxOutput);
