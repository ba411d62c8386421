// LZH and zlib side by side on 1 MiB of text and 1 MiB of binary data: MB/s for compressing
// and decompressing, and the compressed sizes.
#include "data/LZHCodec.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{

// One mebibyte, 1 << 20 = 1 048 576 bytes; both generators overshoot it and are then cut back to
// exactly this size, so text and binary runs compress inputs of equal length.
constexpr size_t kInputSize = size_t{1} << 20;

// Level texts and prose in the proportions of the game's own data files.
std::vector<uint8_t> MakeText()
{
    // The `% 23` draws below must match these 23 words, so the index stays within 0 to 22.
    static const char* const kWords[] = {"the",    "knight",  "rides",   "across", "a",      "bridge",
                                         "of",     "stone",   "and",     "river",  "castle", "gold",
                                         "coin",   "lance",   "horse",   "over",   "tower",  "dragon",
                                         "forest", "quietly", "towards", "gate",   "north"};
    // A fixed seed gives every run the same bytes, so compressed sizes and ratios compare from run
    // to run.
    std::mt19937 random(1);
    std::string text;
    // Boxes 0, 3, 6 and so on get a 60-word paragraph before their record; the loop stops at the
    // first box that takes the text past kInputSize.
    for (int box = 0; text.size() < kInputSize; ++box) {
        if (box % 3 == 0) {
            for (int word = 0; word < 60; ++word) {
                // Roughly Zipf: earlier words are more common.
                const size_t index = std::min<size_t>(random() % 23, random() % 23);
                text += kWords[index];
                // Words 11, 23, 35, 47 and 59 end a sentence, so each paragraph is five lines.
                text += word % 12 == 11 ? ".\n" : " ";
            }
        }
        // Each record repeats the same keys, CRLF endings and CollideType=3 between random values,
        // which gives the coders long repeated matches.
        text += "[Box" + std::to_string(box) + "]\r\nImageName=rock_" + std::to_string(random() % 40) +
                ".level\r\nSpriteType=" + std::to_string(random() % 10) +
                "\r\nStaticX=" + std::to_string(random() % 6400) +
                "\r\nStaticY=" + std::to_string(random() % 4800) +
                "\r\nCollideType=3\r\nBodyWidth=" + std::to_string(20 + random() % 200) + "\r\n";
    }
    // The last record is usually cut part-way.
    text.resize(kInputSize);
    return {text.begin(), text.end()};
}

// Records of slowly changing numbers (positions, sizes, colours) with some noise.
std::vector<uint8_t> MakeBinary()
{
    std::mt19937 random(2);
    std::vector<uint8_t> bytes;
    bytes.reserve(kInputSize);
    float x = 0.0f;
    for (uint32_t record = 0; bytes.size() < kInputSize; ++record) {
        // x grows by a step of 0 to 24.75 in quarters, so the float field only rises.
        x += static_cast<float>(random() % 100) * 0.25f;
        // Fields are the record number, about three times it plus 0 to 3, and a colour from one of
        // eight values of 0x202020 steps over 0xFF000000.
        const uint32_t fields[] = {record, record * 3 + static_cast<uint32_t>(random() % 4),
                                   0xFF000000u | static_cast<uint32_t>(random() % 8) * 0x202020u};
        // 3 × 4 bytes of fields plus 4 of x: 16 bytes per record.
        uint8_t raw[sizeof fields + sizeof x];
        // The bytes are copied in the machine's byte order.
        std::memcpy(raw, fields, sizeof fields);
        std::memcpy(raw + sizeof fields, &x, sizeof x);
        bytes.insert(bytes.end(), std::begin(raw), std::end(raw));
        // After records 0, 16, 32 and so on, 24 random bytes break the pattern.
        if (record % 16 == 0) {
            for (int noise = 0; noise < 24; ++noise) {
                bytes.push_back(static_cast<uint8_t>(random()));
            }
        }
    }
    bytes.resize(kInputSize);
    return bytes;
}

// Kind 0 is text and any other is binary; both statics are built on the first call, which comes
// before any timed loop.
const std::vector<uint8_t>& Input(int64_t kind)
{
    static const std::vector<uint8_t> text = MakeText();
    static const std::vector<uint8_t> binary = MakeBinary();
    return kind == 0 ? text : binary;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& input)
{
    // compressBound is the worst case for this input; compress2 lowers `size` to the bytes
    // written, and the resize keeps just those.
    uLongf size = compressBound(input.size());
    std::vector<uint8_t> out(size);
    compress2(out.data(), &size, input.data(), input.size(), Z_DEFAULT_COMPRESSION);
    out.resize(size);
    return out;
}

// Bytes processed count the uncompressed input for both directions, so compress and decompress
// MB/s are over the same amount; ratio 0.25 means 262 144 bytes out of 1 048 576.
void Describe(benchmark::State& state, size_t compressedSize)
{
    const std::vector<uint8_t>& input = Input(state.range(0));
    state.SetLabel(state.range(0) == 0 ? "text" : "binary");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["compressed_bytes"] = static_cast<double>(compressedSize);
    state.counters["ratio"] = static_cast<double>(compressedSize) / static_cast<double>(input.size());
}

void LzhCompress(benchmark::State& state)
{
    const std::vector<uint8_t>& input = Input(state.range(0));
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> packed = LZHCompress(input);
        size = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    Describe(state, size);
}

void LzhDecompress(benchmark::State& state)
{
    const std::vector<uint8_t>& input = Input(state.range(0));
    // Packed once before the loop, so only decompression is timed.
    const std::vector<uint8_t> packed = LZHCompress(input);
    for (auto _ : state) {
        const std::vector<uint8_t> unpacked = LZHDecompress(packed);
        benchmark::DoNotOptimize(unpacked.data());
    }
    Describe(state, packed.size());
}

void ZlibDeflate(benchmark::State& state)
{
    const std::vector<uint8_t>& input = Input(state.range(0));
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> packed = Deflate(input);
        size = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    Describe(state, size);
}

void ZlibInflate(benchmark::State& state)
{
    const std::vector<uint8_t>& input = Input(state.range(0));
    const std::vector<uint8_t> packed = Deflate(input);
    // The output buffer is made once and reused, whereas each LzhDecompress pass builds a new
    // vector.
    std::vector<uint8_t> unpacked(input.size());
    for (auto _ : state) {
        // uncompress overwrites `size` with the bytes written, so it is reset to the buffer's
        // capacity each pass.
        uLongf size = unpacked.size();
        uncompress(unpacked.data(), &size, packed.data(), packed.size());
        benchmark::DoNotOptimize(unpacked.data());
    }
    Describe(state, packed.size());
}

} // namespace

// Argument 0 picks text and 1 binary, read back through state.range(0).
BENCHMARK(LzhCompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibDeflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LzhDecompress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibInflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
