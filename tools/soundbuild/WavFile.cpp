/*
 * Writes a TSignal as a RIFF WAV image with a 44-byte header and 16-bit little-endian samples,
 * interleaved as in the signal.
 */
#include "tools/soundbuild/WavFile.h"

#include <algorithm>
#include <cmath>

namespace
{

void Put16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<uint8_t> EncodeWav(const TSignal& signal)
{
    const auto dataBytes = static_cast<uint32_t>(signal.Samples.size() * 2);
    const auto blockAlign = static_cast<uint16_t>(signal.Channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after this field: WAVE (4), the fmt chunk (24), the data
    // header (8), then the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // integer PCM
    Put16(out, static_cast<uint16_t>(signal.Channels));
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float sample : signal.Samples) {
        // Scales to ±32767 and rounds half away from zero, so 0.5 gives 16384; the casts keep the
        // two's-complement bits.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
    }
    return out;
}
