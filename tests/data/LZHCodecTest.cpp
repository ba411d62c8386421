#include "data/LZHCodec.h"
#include "data/DataErrors.h"
#include "data/HuffmanCode.h"
#include "data/MatchFinder.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DataTest;

namespace
{

struct TCodecInput {
    const char* Name;
    std::function<std::vector<uint8_t>()> Make;
};

std::string CaseName(const testing::TestParamInfo<TCodecInput>& info)
{
    return info.param.Name;
}

// Inputs around the 8 KiB window and output chunk, repeats, noise, text and long skewed
// alphabets (which need codes longer than the 12-bit lookup).
const TCodecInput kCodecInputs[] = {
    {"OneByte", [] { return Bytes("A"); }},
    {"ThreeBytes", [] { return Bytes("abc"); }},
    {"Size8191", [] { return LevelLikeIni(8191); }},
    {"Size8192", [] { return LevelLikeIni(8192); }},
    {"Size8193", [] { return LevelLikeIni(8193); }},
    {"Size16384", [] { return MixedData(16384); }},
    {"Size16385", [] { return MixedData(16385); }},
    {"Repeats256", [] { return Repeated(RandomBytes(256, 3), 100000); }},
    {"AllZero", [] { return std::vector<uint8_t>(70000, 0); }},
    {"ShortPeriods",
     [] {
         // Matches that overlap the bytes they copy, at every distance from 1 to 20.
         std::vector<uint8_t> bytes;
         for (int period = 1; period <= 20; ++period) {
             const std::vector<uint8_t> run = Repeated(RandomBytes(period, period), 700);
             bytes.insert(bytes.end(), run.begin(), run.end());
         }
         return bytes;
     }},
    {"RandomBytes", [] { return RandomBytes(50000, 5); }},
    {"SmallAlphabet", [] { return RandomBytes(60000, 6, 3); }},
    {"SkewedAlphabet",
     [] {
         std::vector<uint8_t> bytes;
         for (int symbol = 0; symbol < 24; ++symbol) {
             bytes.insert(bytes.end(), size_t{1} << (symbol % 17), static_cast<uint8_t>(symbol * 7));
         }
         auto noise = RandomBytes(bytes.size(), 9);
         for (size_t i = 0; i < bytes.size(); i += 3) {
             bytes[i] = noise[i] % 2 == 0 ? bytes[i] : noise[i];
         }
         return bytes;
     }},
    {"IniText", [] { return LevelLikeIni(30000); }},
    {"MixedMiB", [] { return MixedData(1 << 20); }},
};

class LZHRoundTrip : public testing::TestWithParam<TCodecInput>
{
};

TEST_P(LZHRoundTrip, DecompressesToTheBytesCompressed)
{
    const std::vector<uint8_t> input = GetParam().Make();
    const std::vector<uint8_t> packed = LZHCompress(input);
    // Nothing past the stream is needed: a stream cut short can be told from a whole one.
    EXPECT_EQ(LZHDecompress(packed, kLzhMaxOutput, TLzhShortInput::Corrupt), input);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LZHRoundTrip, testing::ValuesIn(kCodecInputs), CaseName);

TEST(LZHCodec, OneByteIsOneBlockOfElevenBytes)
{
    const std::vector<uint8_t> packed = LZHCompress(Bytes("A"));
    // Length 1; count 1; pre-tree and literal tree in their single-symbol forms naming 'A';
    // distance tree naming class 0; no symbol bits; 7 padding bits.
    const std::vector<uint8_t> expected = {0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x04, 0x10, 0x00};
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(LZHDecompress(packed), Bytes("A"));
}

TEST(LZHCodec, EmptyInputIsTheHeaderAlone)
{
    EXPECT_EQ(LZHCompress({}), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(LZHCodec, RepetitiveTextShrinks)
{
    const std::vector<uint8_t> input = LevelLikeIni(100000);
    EXPECT_LT(LZHCompress(input).size(), input.size() / 3);
}

TEST(LZHCodec, ZeroOrNegativeLengthDecodesNothingWhateverFollows)
{
    const std::vector<std::vector<uint8_t>> streams = {
        {0, 0, 0, 0},
        {0, 0, 0, 0, 0xFF, 0xFF, 0x12},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xAB},
        {0x00, 0x00, 0x00, 0x80, 0x00},
    };
    for (const auto& stream : streams) {
        EXPECT_TRUE(LZHDecompress(stream).empty());
    }
}

// A block count of 0 is 65536 symbols, and input that has run out reads as zero bits: a
// header and nothing else is a run of zero bytes of the stated length.
TEST(LZHCodec, MissingInputReadsAsZeroBitsAcrossWrappedBlocks)
{
    const std::vector<uint8_t> stream = {0x70, 0x11, 0x01, 0x00};
    EXPECT_EQ(LZHDecompress(stream), std::vector<uint8_t>(70000, 0));
    EXPECT_THROW(LZHDecompress(stream, kLzhMaxOutput, TLzhShortInput::Corrupt), ECorruptFile);
}

TEST(LZHCodec, StreamCutShortIsCorruptWhenAskedTo)
{
    const std::vector<uint8_t> input = LevelLikeIni(20000);
    const std::vector<uint8_t> packed = LZHCompress(input);
    for (size_t cut = 4; cut < packed.size(); cut += 101) {
        const std::vector<uint8_t> shortStream(packed.begin(), packed.begin() + cut);
        EXPECT_THROW(LZHDecompress(shortStream, kLzhMaxOutput, TLzhShortInput::Corrupt), ECorruptFile) << cut;
    }
}

TEST(LZHCodec, HistoryBeforeTheFirstByteReadsAsSpaces)
{
    // One block of one symbol: a match of length 3 at distance 1, both trees single-symbol.
    TBitSink bits;
    bits.Put(16, 1).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 256).Put(4, 0).Put(4, 0);
    EXPECT_EQ(LZHDecompress(bits.Stream(3)), Bytes("   "));
}

TEST(LZHCodec, MatchLongerThanTheStatedLengthIsCut)
{
    std::vector<uint8_t> packed = LZHCompress(std::vector<uint8_t>(40, 'x'));
    packed[0] = 10;
    EXPECT_EQ(LZHDecompress(packed), std::vector<uint8_t>(10, 'x'));
}

TEST(LZHCodec, MatchAcrossAnOutputChunkBoundaryCompletes)
{
    // A long repeat that starts just before 8192 and runs past it, then one past 64 KiB.
    std::vector<uint8_t> input = RandomBytes(8100, 21);
    const std::vector<uint8_t> repeat(input.begin(), input.begin() + 300);
    input.insert(input.end(), repeat.begin(), repeat.end());
    const std::vector<uint8_t> tail = RandomBytes((64 << 10) - input.size() - 100, 22);
    input.insert(input.end(), tail.begin(), tail.end());
    input.insert(input.end(), repeat.begin(), repeat.end());
    EXPECT_EQ(LZHDecompress(LZHCompress(input)), input);
}

TEST(LZHCodec, LengthAboveTheCapIsCorrupt)
{
    const std::vector<uint8_t> packed = LZHCompress(std::vector<uint8_t>(1000, 'q'));
    EXPECT_THROW(LZHDecompress(packed, 999), ECorruptFile);
    EXPECT_EQ(LZHDecompress(packed, 1000).size(), 1000u);
}

struct TCorruptStream {
    const char* Name;
    std::function<std::vector<uint8_t>()> Make;
};

// Block headers that start "count 1" and then break one rule of the tables. A pre-tree in its
// single-symbol form naming symbol s (s > 2) makes every literal/length length read s - 2.
TBitSink BlockStart()
{
    TBitSink bits;
    bits.Put(16, 1);
    return bits;
}

TBitSink WithLiteralTree()
{
    // Pre-tree: single symbol 0; literal tree: single symbol 'a'.
    TBitSink bits = BlockStart();
    bits.Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'a');
    return bits;
}

const TCorruptStream kCorruptStreams[] = {
    {"ShortHeader",
     [] {
         return std::vector<uint8_t>{1, 0, 0};
     }},
    {"PreTreeCountAboveAlphabet", [] { return BlockStart().Put(5, 20).Stream(1); }},
    {"PreTreeSymbolOutsideAlphabet", [] { return BlockStart().Put(5, 0).Put(5, 19).Stream(1); }},
    {"PreTreeLengthAbove16", [] { return BlockStart().Put(5, 1).Put(14, 0x3FFE).Stream(1); }},
    {"PreTreeUnderFilled", [] { return BlockStart().Put(5, 1).Put(3, 1).Stream(1); }},
    {"LiteralCountAboveAlphabet", [] { return BlockStart().Put(5, 0).Put(5, 3).Put(9, 511).Stream(1); }},
    {"LiteralSymbolOutsideAlphabet",
     [] { return BlockStart().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 510).Stream(1); }},
    {"LiteralLengthsOverFilled", [] { return BlockStart().Put(5, 0).Put(5, 3).Put(9, 3).Stream(1); }},
    {"LiteralLengthsUnderFilled", [] { return BlockStart().Put(5, 0).Put(5, 3).Put(9, 1).Stream(1); }},
    {"ZeroRunPastTheAlphabet",
     [] { return BlockStart().Put(5, 0).Put(5, 2).Put(9, 500).Put(9, 491).Stream(1); }},
    {"DistanceCountAboveAlphabet", [] { return WithLiteralTree().Put(4, 15).Stream(1); }},
    {"DistanceSymbolOutsideAlphabet", [] { return WithLiteralTree().Put(4, 0).Put(4, 14).Stream(1); }},
    {"DistanceLengthsUnderFilled", [] { return WithLiteralTree().Put(4, 1).Put(3, 1).Stream(1); }},
};

class LZHCorrupt : public testing::TestWithParam<TCorruptStream>
{
};

TEST_P(LZHCorrupt, IsReportedAsACorruptCompressedFile)
{
    try {
        LZHDecompress(GetParam().Make());
        FAIL() << "no error";
    } catch (const ECorruptFile& error) {
        EXPECT_STREQ(error.what(), "Compressed file is corrupt");
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, LZHCorrupt, testing::ValuesIn(kCorruptStreams),
                         [](const testing::TestParamInfo<TCorruptStream>& info) { return info.param.Name; });

TEST(LZHCodec, ExactlyFilledHandMadeTablesDecode)
{
    // Two literal lengths of 1 ('\0' is 0, '\1' is 1), then the bits 0 1 1 0.
    TBitSink stream;
    stream.Put(16, 4).Put(5, 0).Put(5, 3).Put(9, 2).Put(4, 0).Put(4, 0).Put(4, 0b0110);
    EXPECT_EQ(LZHDecompress(stream.Stream(4)), (std::vector<uint8_t>{0, 1, 1, 0}));
}

// Whatever a damaged stream holds, decoding gives the stated length or a corrupt-file error,
// and (under the sanitizers) never touches memory outside its tables and output.
TEST(LZHCodec, TruncatedAndBitFlippedStreamsFailCleanly)
{
    const std::vector<uint8_t> input = MixedData(20000, 31);
    const std::vector<uint8_t> packed = LZHCompress(input);
    auto decodeOrCorrupt = [&input](const std::vector<uint8_t>& stream) {
        try {
            EXPECT_EQ(LZHDecompress(stream).size(), input.size());
        } catch (const ECorruptFile&) {
        }
    };
    for (size_t cut = 4; cut < packed.size(); cut += 37) {
        decodeOrCorrupt(std::vector<uint8_t>(packed.begin(), packed.begin() + cut));
    }
    std::mt19937 random(41);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> damaged = packed;
        const size_t bit = 32 + random() % ((damaged.size() - 4) * 8);
        damaged[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        decodeOrCorrupt(damaged);
    }
}

TEST(HuffmanCode, LengthsFillTheCodeSpaceWithin16Bits)
{
    // Fibonacci frequencies make a Huffman tree as deep as the alphabet is long.
    std::vector<uint32_t> frequencies(40, 0);
    uint32_t a = 1;
    uint32_t b = 1;
    for (size_t i = 0; i < 30; ++i) {
        frequencies[i * 4 % 40 + (i >= 10)] = a;
        const uint32_t next = a + b;
        a = b;
        b = next;
    }
    const THuffmanCode code = BuildHuffmanCode(frequencies);
    ASSERT_FALSE(code.IsSingle());
    uint64_t filled = 0;
    for (size_t symbol = 0; symbol < frequencies.size(); ++symbol) {
        EXPECT_EQ(code.Lengths[symbol] == 0, frequencies[symbol] == 0) << symbol;
        EXPECT_LE(code.Lengths[symbol], 16);
        if (code.Lengths[symbol] != 0) {
            filled += uint64_t{1} << (16 - code.Lengths[symbol]);
        }
        for (size_t other = 0; other < frequencies.size(); ++other) {
            if (frequencies[other] != 0 && frequencies[symbol] > frequencies[other]) {
                EXPECT_LE(code.Lengths[symbol], code.Lengths[other]);
            }
        }
    }
    EXPECT_EQ(filled, 65536u);
}

TEST(HuffmanCode, CanonicalCodesArePrefixFree)
{
    const std::vector<uint32_t> frequencies = {5, 0, 9, 12, 13, 16, 45, 1, 1, 2};
    const THuffmanCode code = BuildHuffmanCode(frequencies);
    for (size_t a = 0; a < frequencies.size(); ++a) {
        for (size_t b = 0; b < frequencies.size(); ++b) {
            if (a == b || code.Lengths[a] == 0 || code.Lengths[b] == 0 || code.Lengths[a] > code.Lengths[b]) {
                continue;
            }
            const int extra = code.Lengths[b] - code.Lengths[a];
            EXPECT_NE(code.Codes[b] >> extra, code.Codes[a]) << a << " prefixes " << b;
        }
    }
}

TEST(HuffmanCode, FewerThanTwoSymbolsNameTheOnlyOne)
{
    EXPECT_EQ(BuildHuffmanCode(std::vector<uint32_t>{0, 0, 7, 0}).SingleSymbol, 2);
    EXPECT_EQ(BuildHuffmanCode(std::vector<uint32_t>{0, 0, 0}).SingleSymbol, 0);
    EXPECT_FALSE(BuildHuffmanCode(std::vector<uint32_t>{1, 0, 1}).IsSingle());
}

class MatchFinderSizes : public testing::TestWithParam<size_t>
{
};

TEST_P(MatchFinderSizes, FindsTheLongestMatchInTheWindow)
{
    // Three letters give long, plentiful repeats; the largest input exceeds the window.
    const std::vector<uint8_t> data = RandomBytes(GetParam(), 51, 3);
    TMatchFinder finder(data);
    for (int32_t position = 0; position < static_cast<int32_t>(data.size()); ++position) {
        const TMatch found = finder.FindAndInsert(position);
        const int32_t limit = std::min<int32_t>(256, static_cast<int32_t>(data.size()) - position);
        int32_t longest = 0;
        for (int32_t earlier = std::max(0, position - 8192); earlier < position; ++earlier) {
            int32_t length = 0;
            while (length < limit && data[earlier + length] == data[position + length]) {
                ++length;
            }
            longest = std::max(longest, length);
        }
        ASSERT_EQ(found.Length, longest >= 3 ? longest : 0) << "at " << position;
        if (found.Length > 0) {
            ASSERT_LE(found.Distance, 8192);
            ASSERT_TRUE(std::equal(data.begin() + position, data.begin() + position + found.Length,
                                   data.begin() + position - found.Distance));
        }
    }
}

// The finder's tables grow with the input up to the window's size.
INSTANTIATE_TEST_SUITE_P(Inputs, MatchFinderSizes, testing::Values(size_t{40}, size_t{700}, size_t{12000}));

} // namespace
