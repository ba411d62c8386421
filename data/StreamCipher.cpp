/*
 * Enciphers and deciphers a payload in place with Blowfish over 8-byte blocks. EncryptStream pads
 * first and then runs ForEachBlock, which reads each block as two little-endian words, passes them
 * to the cipher and writes them back. DecryptStream checks the size, deciphers the same way, then
 * strips the padding using the count held in the last byte.
 */
#include "data/StreamCipher.h"

#include "data/Blowfish.h"
#include "data/DataErrors.h"

namespace
{

constexpr size_t kBlockSize = 8;
constexpr uint8_t kPaddingByte = 0x01;

uint32_t ReadWord(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void WriteWord(uint8_t* bytes, uint32_t word)
{
    bytes[0] = static_cast<uint8_t>(word);
    bytes[1] = static_cast<uint8_t>(word >> 8);
    bytes[2] = static_cast<uint8_t>(word >> 16);
    bytes[3] = static_cast<uint8_t>(word >> 24);
}

template <typename BlockOperation> void ForEachBlock(std::vector<uint8_t>& stream, BlockOperation operation)
{
    // Bytes short of a whole block would be left untouched, but both callers only reach here with
    // sizes that are multiples of 8.
    const size_t wholeBlocks = stream.size() / kBlockSize;
    for (size_t block = 0; block < wholeBlocks; ++block) {
        uint8_t* bytes = stream.data() + block * kBlockSize;
        uint32_t left = ReadWord(bytes);
        uint32_t right = ReadWord(bytes + 4);
        operation(left, right);
        WriteWord(bytes, left);
        WriteWord(bytes + 4, right);
    }
}

[[noreturn]] void ThrowCorruptCipher()
{
    throw ECorruptFile(kCorruptFileMessage);
}

} // namespace

void EncryptStream(std::vector<uint8_t>& stream, std::string_view key)
{
    if (stream.empty()) {
        return;
    }
    TBlowfish cipher;
    if (!cipher.CipherSetKey(key)) {
        return;
    }
    // Padding brings size + 1 up to a multiple of 8 with 1 to 8 bytes. Five bytes get 2 (5 + 2 + 1
    // = 8), and seven bytes get 8, since (7 + 1) % 8 is 0.
    const size_t padding = kBlockSize - (stream.size() + 1) % kBlockSize;
    stream.insert(stream.end(), padding, kPaddingByte);
    stream.push_back(static_cast<uint8_t>(padding));
    ForEachBlock(stream, [&cipher](uint32_t& left, uint32_t& right) { cipher.EncryptBlock(left, right); });
}

void DecryptStream(std::vector<uint8_t>& stream, std::string_view key)
{
    if (stream.empty()) {
        ThrowCorruptCipher();
    }
    TBlowfish cipher;
    if (!cipher.CipherSetKey(key)) {
        return;
    }
    if (stream.size() % kBlockSize != 0) {
        ThrowCorruptCipher();
    }
    ForEachBlock(stream, [&cipher](uint32_t& left, uint32_t& right) { cipher.DecryptBlock(left, right); });
    const size_t padding = stream.back();
    // The count must lie in 1..8 and leave room for itself, so the resize below never wraps below
    // zero.
    if (padding < 1 || padding > kBlockSize || padding + 1 > stream.size()) {
        ThrowCorruptCipher();
    }
    stream.resize(stream.size() - padding - 1);
}
