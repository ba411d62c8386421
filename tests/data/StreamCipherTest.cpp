/*
 * Tests the block stream cipher used on containers. EncryptStream turns a nonempty input into
 * whole 8-byte blocks ending in a padding count, and DecryptStream removes that padding.
 * Decryption throws ECorruptFile when the payload is empty, is not whole blocks, or carries a bad
 * padding count. The tests round-trip many lengths and a long key, feed in broken payloads, and
 * decipher under a wrong key.
 */
#include "data/StreamCipher.h"
#include "data/ContainerKey.h"
#include "data/DataErrors.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

using namespace DataTest;

namespace
{

// The game's own key, the one its shipped containers are sealed with.
const std::string kCipherKey{kDefaultContainerKey};

TEST(StreamCipher, EveryLengthFrom0To64RoundTrips)
{
    for (size_t length = 0; length <= 64; ++length) {
        const std::vector<uint8_t> plain = RandomBytes(length, static_cast<uint32_t>(length + 100));
        std::vector<uint8_t> stream = plain;
        EncryptStream(stream, kCipherKey);
        // An empty input stays empty rather than gaining a padding block, which is why deciphering
        // an empty payload is rejected below.
        if (length == 0) {
            EXPECT_TRUE(stream.empty());
            continue;
        }
        // Each nonempty length from 1 to 64 comes out as whole 8-byte blocks.
        EXPECT_EQ(stream.size() % 8, 0u);
        EXPECT_NE(stream, plain);
        DecryptStream(stream, kCipherKey);
        EXPECT_EQ(stream, plain) << length;
    }
}

TEST(StreamCipher, KeysUpTo255BytesWork)
{
    const std::vector<uint8_t> keyBytes = RandomBytes(255, 3);
    const std::string key(keyBytes.begin(), keyBytes.end());
    std::vector<uint8_t> stream = Bytes("long key");
    EncryptStream(stream, key);
    DecryptStream(stream, key);
    EXPECT_EQ(stream, Bytes("long key"));
}

// An enciphered payload is never empty, is whole blocks and ends in a padding count of 1..8.
TEST(StreamCipher, PayloadsThatCannotBeEncipheredAreCorrupt)
{
    std::vector<uint8_t> empty;
    EXPECT_THROW(DecryptStream(empty, kCipherKey), ECorruptFile);

    std::vector<uint8_t> enciphered = Bytes("twelve bytes");
    EncryptStream(enciphered, kCipherKey);
    // Dropping one byte leaves 15 bytes, which is not a whole number of blocks.
    std::vector<uint8_t> partBlock(enciphered.begin(), enciphered.end() - 1);
    EXPECT_THROW(DecryptStream(partBlock, kCipherKey), ECorruptFile);

    // Garbage deciphers to a random last byte: over 8 in most cases, 0 in some.
    int corrupt = 0;
    for (uint32_t seed = 0; seed < 64; ++seed) {
        std::vector<uint8_t> garbage = RandomBytes(16, seed);
        try {
            DecryptStream(garbage, kCipherKey);
            // Two blocks minus a padding count of 1 to 8 leaves between 8 and 15 bytes.
            EXPECT_LE(garbage.size(), 15u);
            EXPECT_GE(garbage.size(), 7u);
        } catch (const ECorruptFile& error) {
            EXPECT_STREQ(error.what(), "File is corrupt.");
            ++corrupt;
        }
    }
    // Only a last byte from 1 to 8 passes, so most of the 64 random inputs must be rejected.
    EXPECT_GT(corrupt, 50);
}

TEST(StreamCipher, AnotherKeyGivesOtherBytes)
{
    std::vector<uint8_t> stream = Bytes("[GENERAL]\r\nTitle=Lanceheart\r\n");
    EncryptStream(stream, kCipherKey);
    // A wrong key either fails the padding check or gives different bytes, and both outcomes pass.
    try {
        DecryptStream(stream, "another key");
        EXPECT_NE(stream, Bytes("[GENERAL]\r\nTitle=Lanceheart\r\n"));
    } catch (const ECorruptFile&) {
    }
}

} // namespace
