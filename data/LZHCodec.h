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

// What a stream that runs out before the stated length has been decoded means. Every encoder
// writes its last bits out, so a stored file that runs short has been cut off.
enum class TLzhShortInput {
    ReadAsZeroBits, // the bit reader supplies zero bits after the input and decoding goes on
    Corrupt,        // as above, but a stream that needed those bits is corrupt
};

// Decodes exactly the length the header states. Throws ECorruptFile ("Compressed file is
// corrupt") for inconsistent code tables, tables that overrun their alphabets, a missing
// header, a length above `maxOutput`, or (when asked) input that ran short.
std::vector<uint8_t> LZHDecompress(std::span<const uint8_t> source, size_t maxOutput = kLzhMaxOutput,
                                   TLzhShortInput shortInput = TLzhShortInput::ReadAsZeroBits);
