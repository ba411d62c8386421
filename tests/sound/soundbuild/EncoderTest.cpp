/*
 * Checks the two output encoders. EncodeWav is checked by reading fields straight out of its
 * little-endian 16-bit PCM header and data. EncodeVorbis is checked by decoding its image back
 * from memory through libvorbisfile, then comparing channels, rate, exact sample count and mean
 * error. Both encoders must give identical bytes for identical input.
 */
#include "tools/soundbuild/VorbisEncoder.h"
#include "tools/soundbuild/WavFile.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace
{

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at)
{
    // Little-endian. The top byte is widened to uint32_t before the 24-bit shift so the shift does
    // not run in signed int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

int16_t Read16(const std::vector<uint8_t>& bytes, size_t at)
{
    // The two bytes are joined and then narrowed, so bit 15 becomes the sign.
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}

TEST(EncodeWav, WritesA16BitPcmFileClippedToFullScale)
{
    TSignal signal;
    signal.Samples = {0.0f, 0.5f, -0.5f, 1.5f, -2.0f};
    const auto wav = EncodeWav(signal);
    // 44 header bytes plus 5 samples × 2 bytes.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size field excludes the 4-byte tag and the 4-byte field itself.
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read16(wav, 22), 1);      // channels
    EXPECT_EQ(Read32(wav, 24), 44100u); // rate
    EXPECT_EQ(Read16(wav, 34), 16);     // bits
    EXPECT_EQ(Read32(wav, 40), 10u);    // data bytes
    // 0.5 × 32767 ≈ 16384, within the tolerance of 1. 1.5 clips to 32767 and -2.0 clips to -32767,
    // not -32768.
    const int16_t expected[] = {0, 16384, -16384, 32767, -32767};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(Read16(wav, 44 + 2 * i), expected[i], 1);
}

// Decodes an Ogg Vorbis image from memory.
struct TDecoded {
    int Channels = 0;
    long Rate = 0;
    std::vector<float> Samples;
};

// Only read_func is set. With no seek callback, vorbisfile treats the stream as unseekable and
// reads it front to back. Each read copies whatever remains, returns whole items, and moves the
// cursor on. A failed open returns an empty result, so the size assertion in the test fails.
TDecoded Decode(const std::vector<uint8_t>& image)
{
    struct TSource {
        const std::vector<uint8_t>* Bytes;
        size_t At = 0;
    } source{&image};
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* out, size_t size, size_t count, void* data) -> size_t {
        auto* from = static_cast<TSource*>(data);
        const size_t bytes = std::min(size * count, from->Bytes->size() - from->At);
        std::memcpy(out, from->Bytes->data() + from->At, bytes);
        from->At += bytes;
        return bytes / size;
    };
    OggVorbis_File file;
    TDecoded decoded;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return decoded;
    // -1 asks for the current logical bitstream.
    decoded.Channels = ov_info(&file, -1)->channels;
    decoded.Rate = ov_info(&file, -1)->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns up to 1024 frames per channel as one array per channel. The loop re-interleaves
        // them to match the TSignal layout. Zero means the end and a negative value an error; both
        // stop the loop.
        const long frames = ov_read_float(&file, &pcm, 1024, &section);
        if (frames <= 0)
            break;
        for (long frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < decoded.Channels; ++channel)
                decoded.Samples.push_back(pcm[channel][frame]);
    }
    ov_clear(&file);
    return decoded;
}

TEST(EncodeVorbis, KeepsEveryFrameAndTheSoundAndIsRepeatable)
{
    TSignal signal;
    signal.Channels = 2;
    const size_t frames = 12345; // not a whole number of encoder blocks
    for (size_t frame = 0; frame < frames; ++frame) {
        const float value =
            0.4f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * frame / kSampleRate));
        signal.Samples.push_back(value);
        signal.Samples.push_back(-value);
    }
    const auto image = EncodeVorbis(signal, 0.4f, "tone.ogg");
    // Encoding must be deterministic so rebuilt assets do not change from one build to the next.
    EXPECT_EQ(image, EncodeVorbis(signal, 0.4f, "tone.ogg"));

    const TDecoded decoded = Decode(image);
    EXPECT_EQ(decoded.Channels, 2);
    EXPECT_EQ(decoded.Rate, kSampleRate);
    ASSERT_EQ(decoded.Samples.size(), signal.Samples.size()) << "a loop must keep its exact length";
    double error = 0;
    for (size_t i = 0; i < signal.Samples.size(); ++i)
        error += std::fabs(decoded.Samples[i] - signal.Samples[i]);
    // Mean absolute error per sample, a loose bound for lossy coding at 0.4 quality.
    EXPECT_LT(error / signal.Samples.size(), 0.01);
}

} // namespace
