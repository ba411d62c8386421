#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The container payload cipher: Blowfish, 16 rounds, electronic codebook over 8-byte blocks
// whose two halves are little-endian words. Enciphering appends p bytes 0x01 and then the
// byte p (1 to 8) so the length becomes a multiple of 8.
//
// A key that fails the weak-key test turns both directions into no-ops, so a file written
// with it still reads back. A key of length 0 (modulo 256) throws std::invalid_argument.

// Leaves an empty stream as it is.
void EncryptStream(std::vector<uint8_t>& stream, std::string_view key);

// Throws ECorruptFile when the payload cannot have been enciphered: empty, not a whole number
// of blocks, or a padding count outside 1..8 (all only checked when the key is not weak).
void DecryptStream(std::vector<uint8_t>& stream, std::string_view key);
