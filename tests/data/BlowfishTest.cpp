/*
 * Checks the Blowfish block cipher and the stream cipher built on it against OpenSSL's
 * implementation. Block encryption is compared for keys of every length from 1 to 72 bytes.
 * Enciphered streams are also deciphered with the reference, which confirms both their padding and
 * their little-endian word order. Further cases cover keys whose S-boxes repeat a value, the
 * accepted round counts and the empty key.
 */
#include "data/Blowfish.h"
#include "data/DataErrors.h"
#include "data/StreamCipher.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

// OpenSSL's Blowfish serves as the reference; its low-level interface is deprecated for new
// code, which is not what it is used for here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/blowfish.h>

using namespace DataTest;

namespace
{

// Found by search: keys whose keyed S-boxes hold a repeated value.
constexpr const char* kWeakKeys[] = {"weak50582", "weak51473"};

// The size is passed explicitly, so the whole string goes in, including any zero bytes.
BF_KEY ReferenceKey(const std::string& key)
{
    BF_KEY reference;
    BF_set_key(&reference, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(key.data()));
    return reference;
}

// Little-endian: bytes {1, 2, 3, 4} give 0x04030201; the top byte is cast to uint32_t so shifting
// it by 24 stays unsigned.
uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

TEST(Blowfish, MatchesTheReferenceForKeysOf1To72Bytes)
{
    for (size_t length = 1; length <= 72; ++length) {
        // Seeding with the length makes each key reproducible; key bytes may include zero.
        const std::vector<uint8_t> keyBytes = RandomBytes(length, static_cast<uint32_t>(length));
        const std::string key(keyBytes.begin(), keyBytes.end());
        TBlowfish cipher;
        ASSERT_TRUE(cipher.CipherSetKey(key)) << length;
        const BF_KEY reference = ReferenceKey(key);
        for (uint32_t block = 0; block < 4; ++block) {
            // Each of the four blocks starts from a different pair; the checks after decryption
            // compare against the same expressions.
            uint32_t left = block * 0x9E3779B9u;
            uint32_t right = ~block * 0x85EBCA6Bu;
            BF_LONG expected[2] = {left, right};
            BF_encrypt(expected, &reference);
            cipher.EncryptBlock(left, right);
            EXPECT_EQ(left, expected[0]) << "key length " << length;
            EXPECT_EQ(right, expected[1]) << "key length " << length;
            // Decrypting the result must restore the starting pair.
            cipher.DecryptBlock(left, right);
            EXPECT_EQ(left, block * 0x9E3779B9u);
            EXPECT_EQ(right, ~block * 0x85EBCA6Bu);
        }
    }
}

// Deciphers with the reference, reading each block as two little-endian words.
std::vector<uint8_t> ReferenceDecipher(const std::vector<uint8_t>& stream, const std::string& key)
{
    const BF_KEY reference = ReferenceKey(key);
    std::vector<uint8_t> plain;
    // Only whole 8-byte blocks are deciphered; a trailing partial block is skipped.
    for (size_t block = 0; block + 8 <= stream.size(); block += 8) {
        BF_LONG words[2] = {WordAt(stream, block), WordAt(stream, block + 4)};
        BF_decrypt(words, &reference);
        for (BF_LONG word : words) {
            for (int i = 0; i < 4; ++i) {
                // Writes each word back low byte first, matching WordAt.
                plain.push_back(static_cast<uint8_t>(word >> (8 * i)));
            }
        }
    }
    return plain;
}

// p bytes 0x01 and then p, so that the length is a multiple of 8; 7 (mod 8) gains a block.
TEST(StreamCipher, PadsAndEnciphersLittleEndianBlocks)
{
    struct TCase {
        size_t Length;
        size_t Padding;
    };
    // Worked cases: 12 bytes take 3 padding bytes plus the count byte, 12 + 3 + 1 = 16; 8 takes 7
    // + 1 to reach 16; 7 takes 8 + 1 to reach 16.
    const TCase cases[] = {{12, 3}, {7, 8}, {8, 7}, {1, 6}, {15, 8}, {16, 7}, {23, 8}};
    const std::string key = "quillmarsh";
    for (const TCase& test : cases) {
        const std::vector<uint8_t> plain = RandomBytes(test.Length, static_cast<uint32_t>(test.Length));
        std::vector<uint8_t> expected = plain;
        expected.insert(expected.end(), test.Padding, 0x01);
        expected.push_back(static_cast<uint8_t>(test.Padding));

        std::vector<uint8_t> stream = plain;
        EncryptStream(stream, key);
        EXPECT_EQ(stream.size(), test.Length + test.Padding + 1) << test.Length;
        // The reference must see the padded plain text, which proves the padding layout and the
        // little-endian word order together.
        EXPECT_EQ(ReferenceDecipher(stream, key), expected) << test.Length;
        // DecryptStream must strip the padding as well as decipher.
        DecryptStream(stream, key);
        EXPECT_EQ(stream, plain) << test.Length;
    }
}

TEST(Blowfish, WeakKeysAreReportedAndLeaveStreamsAlone)
{
    for (const char* key : kWeakKeys) {
        // The reference agrees that a keyed S-box repeats a value.
        const BF_KEY reference = ReferenceKey(key);
        bool repeated = false;
        for (int box = 0; box < 4; ++box) {
            // Copies box `box` out of the 4 × 256 S array; sorting puts equal entries side by side
            // for adjacent_find.
            std::vector<BF_LONG> entries(reference.S + box * 256, reference.S + box * 256 + 256);
            std::sort(entries.begin(), entries.end());
            repeated = repeated || std::adjacent_find(entries.begin(), entries.end()) != entries.end();
        }
        EXPECT_TRUE(repeated) << key;

        TBlowfish cipher;
        // Scheduling a weak key reports false.
        EXPECT_FALSE(cipher.CipherSetKey(key)) << key;
        const std::vector<uint8_t> plain = Bytes("stored plain behind the marker");
        std::vector<uint8_t> stream = plain;
        EncryptStream(stream, key);
        // With a weak key the stream helpers leave the bytes unchanged in both directions.
        EXPECT_EQ(stream, plain);
        DecryptStream(stream, key);
        EXPECT_EQ(stream, plain);
    }
}

TEST(Blowfish, RoundCountsAreEvenFrom2To32)
{
    struct TCase {
        int Asked;
        int Used;
    };
    // Odd requests round up to the next even count (3 to 4, 31 to 32); anything outside 2..32
    // falls back to 16.
    const TCase cases[] = {{16, 16}, {2, 2},  {3, 4},   {31, 32}, {32, 32},
                           {1, 16},  {0, 16}, {33, 16}, {-4, 16}};
    for (const TCase& test : cases) {
        TBlowfish cipher;
        cipher.CipherSetKey("rounds", test.Asked);
        EXPECT_EQ(cipher.Rounds(), test.Used) << test.Asked;
        uint32_t left = 0x01234567;
        uint32_t right = 0x89ABCDEF;
        cipher.EncryptBlock(left, right);
        // Only the left word is checked for change; the round trip below checks both words.
        EXPECT_NE(left, 0x01234567u);
        cipher.DecryptBlock(left, right);
        EXPECT_EQ(left, 0x01234567u);
        EXPECT_EQ(right, 0x89ABCDEFu);
    }
}

TEST(Blowfish, EmptyKeyCannotBeScheduled)
{
    TBlowfish cipher;
    // An empty key throws std::invalid_argument, unlike a weak key, which only returns false.
    EXPECT_THROW(cipher.CipherSetKey(""), std::invalid_argument);
}

} // namespace

#pragma GCC diagnostic pop
