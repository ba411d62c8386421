// Decodes arbitrary bytes as a compressed container payload. Whatever decodes must also
// survive a round trip through the encoder.
#include "data/DataErrors.h"
#include "data/LZHCodec.h"

#include <cstdlib>

namespace
{

// Small enough that a stream announcing a huge length stays quick to reject or decode.
constexpr size_t kFuzzMaxOutput = size_t{64} << 10;
// The encoder has its own tests on large inputs; a small round trip here keeps most of each
// run for the decoder.
constexpr size_t kRoundTripLimit = size_t{2} << 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> decoded;
    try {
        decoded = LZHDecompress(std::span(data, size), kFuzzMaxOutput);
    } catch (const ECorruptFile&) {
        return 0;
    }
    if (decoded.size() <= kRoundTripLimit && LZHDecompress(LZHCompress(decoded)) != decoded) {
        std::abort();
    }
    return 0;
}
