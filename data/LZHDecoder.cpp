#include "data/DataErrors.h"
#include "data/HuffmanTable.h"
#include "data/LZHCodec.h"
#include "data/LZHFormat.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace LzhFormat;

namespace
{

[[noreturn]] void ThrowCorrupt()
{
    throw ECorruptFile(kCorruptCompressionMessage);
}

// Most-significant-bit-first reader over a 64-bit window; past the end it supplies zeros.
class TBitReader final
{
public:
    TBitReader(const uint8_t* begin, const uint8_t* end) : Next(begin), End(end) {}

    // Leaves at least 57 bits in the window: enough for a whole symbol with its distance.
    void Refill()
    {
        if (Count > 56) {
            return;
        }
        if (End - Next >= 8) {
            uint64_t word;
            std::memcpy(&word, Next, sizeof word);
            word = __builtin_bswap64(word);
            // Bits past the whole bytes taken are the stream's next bits in their final
            // places, so OR-ing them in again at the next refill changes nothing.
            Window |= word >> Count;
            const int bytes = (64 - Count) >> 3;
            Next += bytes;
            Count += bytes * 8;
            return;
        }
        while (Count <= 56) {
            uint64_t byte = 0;
            if (Next < End) {
                byte = *Next++;
            } else {
                ++ZeroBytesSupplied;
            }
            Window |= byte << (56 - Count);
            Count += 8;
        }
    }

    // True once a bit from beyond the input has been consumed.
    bool RanShort() const { return static_cast<uint64_t>(Count) < ZeroBytesSupplied * 8; }

    uint32_t Peek16() const { return static_cast<uint32_t>(Window >> 48); }

    void Skip(int bitCount)
    {
        Window <<= bitCount;
        Count -= bitCount;
    }

    uint32_t Get(int bitCount)
    {
        if (bitCount == 0) {
            return 0;
        }
        if (Count < bitCount) {
            Refill();
        }
        const auto value = static_cast<uint32_t>(Window >> (64 - bitCount));
        Skip(bitCount);
        return value;
    }

private:
    const uint8_t* Next;
    const uint8_t* End;
    uint64_t Window = 0;
    int Count = 0;
    uint64_t ZeroBytesSupplied = 0;
};

class TLzhDecoder final
{
public:
    TLzhDecoder(const uint8_t* begin, const uint8_t* end, TLzhShortInput shortInput)
        : Bits(begin, end), ShortInput(shortInput)
    {
    }

    std::vector<uint8_t> Decode(size_t total)
    {
        std::vector<uint8_t> out(std::min(total, kInitialOutput));
        size_t position = 0;
        while (position < total) {
            if (BlockRemaining == 0) {
                StopIfShort();
                ReadBlockHeader();
            }
            --BlockRemaining;
            Bits.Refill();
            int codeLength = 0;
            const int symbol = Literals.Decode(Bits.Peek16(), codeLength);
            Bits.Skip(codeLength);
            if (out.size() - position < kMaxMatch) {
                // Growing doubles the output, so stopping here wastes at most what was decoded.
                StopIfShort();
                out.resize(std::min(total, std::max(out.size() * 2, position + kMaxMatch)));
            }
            if (symbol < kFirstMatchSymbol) {
                out[position++] = static_cast<uint8_t>(symbol);
                continue;
            }
            const size_t length = std::min<size_t>(symbol - kMatchSymbolBias, total - position);
            const size_t distance = ReadDistance();
            CopyMatch(out.data(), position, distance, length);
            position += length;
        }
        StopIfShort();
        return out;
    }

private:
    void StopIfShort() const
    {
        if (ShortInput == TLzhShortInput::Corrupt && Bits.RanShort()) {
            ThrowCorrupt();
        }
    }

    // Small, as most streams are: a cut-off one is caught at the first growth, before much work.
    static constexpr size_t kInitialOutput = size_t{4} << 10;
    // A 16-bit block count of 0 stands for 65536, as the count wraps.
    static constexpr uint32_t kWrappedBlockCount = 1u << kBlockCountBits;

    size_t ReadDistance()
    {
        int codeLength = 0;
        const int distanceClass = Distances.Decode(Bits.Peek16(), codeLength);
        Bits.Skip(codeLength);
        if (distanceClass == 0) {
            return 1;
        }
        const int extraBits = distanceClass - 1;
        return (size_t{1} << extraBits) + Bits.Get(extraBits) + 1;
    }

    // Copies may overlap the bytes being written. The history before the first byte reads
    // as spaces, as LHA decoders have always primed their window.
    static void CopyMatch(uint8_t* out, size_t position, size_t distance, size_t length)
    {
        uint8_t* target = out + position;
        if (distance > position) {
            for (size_t i = 0; i < length; ++i) {
                target[i] = position + i < distance ? ' ' : out[position + i - distance];
            }
            return;
        }
        // An overlapping copy repeats the last `distance` bytes; every copy doubles the
        // stretch of that pattern already written, so short distances need few copies.
        size_t copied = 0;
        for (size_t span = distance; copied < length; span *= 2) {
            const size_t chunk = std::min(span, length - copied);
            std::memcpy(target + copied, target + copied - span, chunk);
            copied += chunk;
        }
    }

    void ReadBlockHeader()
    {
        BlockRemaining = Bits.Get(kBlockCountBits);
        if (BlockRemaining == 0) {
            BlockRemaining = kWrappedBlockCount;
        }
        ReadCodeLengths(PreTree, kPreTreeAlphabet, kPreTreeCountBits, kPreTreeZeroRunPosition);
        ReadLiteralLengths();
        ReadCodeLengths(Distances, kDistanceAlphabet, kDistanceCountBits, -1);
    }

    void ReadSingleSymbol(THuffmanTable& table, int alphabet, int countBits)
    {
        const int symbol = static_cast<int>(Bits.Get(countBits));
        if (symbol >= alphabet) {
            ThrowCorrupt();
        }
        table.SetSingle(symbol);
    }

    // Pre-tree and distance-class lengths: 3 bits, and when those read 7, one more per
    // further 1 bit up to the first 0.
    void ReadCodeLengths(THuffmanTable& table, int alphabet, int countBits, int zeroRunPosition)
    {
        const int count = static_cast<int>(Bits.Get(countBits));
        if (count == 0) {
            ReadSingleSymbol(table, alphabet, countBits);
            return;
        }
        if (count > alphabet) {
            ThrowCorrupt();
        }
        std::array<uint8_t, kPreTreeAlphabet> lengths{};
        for (int i = 0; i < count;) {
            Bits.Refill();
            const uint32_t window = Bits.Peek16();
            int length = static_cast<int>(window >> 13);
            if (length == 7) {
                for (uint32_t mask = 1u << 12; (window & mask) != 0; mask >>= 1) {
                    ++length;
                }
            }
            if (length > kMaxCodeLength) {
                ThrowCorrupt();
            }
            Bits.Skip(length < 7 ? 3 : length - 3);
            lengths[i++] = static_cast<uint8_t>(length);
            if (i == zeroRunPosition) {
                // At most three, and only right after the third length: always in range.
                for (uint32_t zeros = Bits.Get(2); zeros > 0; --zeros) {
                    lengths[i++] = 0;
                }
            }
        }
        if (!table.Build(std::span(lengths).first(alphabet))) {
            ThrowCorrupt();
        }
    }

    void ReadLiteralLengths()
    {
        const int count = static_cast<int>(Bits.Get(kLiteralCountBits));
        if (count == 0) {
            ReadSingleSymbol(Literals, kLiteralAlphabet, kLiteralCountBits);
            return;
        }
        if (count > kLiteralAlphabet) {
            ThrowCorrupt();
        }
        std::array<uint8_t, kLiteralAlphabet> lengths{};
        for (int i = 0; i < count;) {
            Bits.Refill();
            int codeLength = 0;
            const int symbol = PreTree.Decode(Bits.Peek16(), codeLength);
            Bits.Skip(codeLength);
            if (symbol > 2) {
                lengths[i++] = static_cast<uint8_t>(symbol - 2);
                continue;
            }
            const int zeros = symbol == 0   ? 1
                              : symbol == 1 ? static_cast<int>(Bits.Get(4)) + 3
                                            : static_cast<int>(Bits.Get(kLiteralCountBits)) + 20;
            if (i + zeros > kLiteralAlphabet) {
                ThrowCorrupt();
            }
            i += zeros;
        }
        if (!Literals.Build(lengths)) {
            ThrowCorrupt();
        }
    }

    TBitReader Bits;
    TLzhShortInput ShortInput;
    uint32_t BlockRemaining = 0;
    THuffmanTable PreTree{kPreTreeAlphabet, 8};
    THuffmanTable Literals{kLiteralAlphabet, 12};
    THuffmanTable Distances{kDistanceAlphabet, 8};
};

} // namespace

std::vector<uint8_t> LZHDecompress(std::span<const uint8_t> source, size_t maxOutput,
                                   TLzhShortInput shortInput)
{
    if (source.size() < kHeaderSize) {
        ThrowCorrupt();
    }
    const uint32_t header = static_cast<uint32_t>(source[0]) | static_cast<uint32_t>(source[1]) << 8 |
                            static_cast<uint32_t>(source[2]) << 16 | static_cast<uint32_t>(source[3]) << 24;
    const auto length = static_cast<int32_t>(header);
    if (length <= 0) {
        return {};
    }
    if (static_cast<size_t>(length) > maxOutput) {
        ThrowCorrupt();
    }
    TLzhDecoder decoder(source.data() + kHeaderSize, source.data() + source.size(), shortInput);
    return decoder.Decode(static_cast<size_t>(length));
}
