/*
 * Compresses bytes into a 4-byte little-endian length followed by the LZSS bit stream that
 * LZHDecoder.cpp reads back. LZHCompress walks the input with one step of lazy matching, asks
 * TMatchFinder for the longest earlier repeat at each position, and hands literals and matches to
 * TBlockWriter. TBlockWriter buffers symbols and their frequencies until a block fills. It then
 * builds Huffman codes for exactly that block and writes the tables and symbols through TBitWriter
 * before resetting its counts. TBitWriter packs bits most-significant first straight into the
 * output vector, after the header bytes already pushed there.
 */
#include "data/HuffmanCode.h"
#include "data/LZHCodec.h"
#include "data/LZHFormat.h"
#include "data/MatchFinder.h"

#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

using namespace LzhFormat;

namespace
{

class TBitWriter final
{
public:
    explicit TBitWriter(std::vector<uint8_t>& out) : Out(out) {}

    // Appends the low bitCount bits of value, high bit first; higher bits are masked off and
    // bitCount 0 writes nothing. Whole bytes leave as soon as they form, so fewer than 8 bits stay
    // pending between calls and a 16-bit code always fits the 64-bit buffer.
    void Put(int bitCount, uint32_t value)
    {
        Buffer = (Buffer << bitCount) | (value & ((uint64_t{1} << bitCount) - 1));
        Count += bitCount;
        while (Count >= 8) {
            Count -= 8;
            Out.push_back(static_cast<uint8_t>(Buffer >> Count));
        }
    }

    // Seven zero bits complete a partly filled last byte; nothing starts a further one.
    void Finish() { Put(7, 0); }

private:
    std::vector<uint8_t>& Out;
    uint64_t Buffer = 0;
    int Count = 0;
};

// Maps distance - 1 to its class by bit width: 0 is class 0, 1 is class 1, 2..3 is class 2.
// Distance 6 (value 5, binary 101) is class 3 and is sent with its low 2 bits 01. The window's
// largest distance, 8192, gives value 8191 and class 13, the last of the 14 classes.
int DistanceClass(uint32_t distanceValue)
{
    return static_cast<int>(std::bit_width(distanceValue));
}

// Collects the symbols of one block and sends it with codes built for exactly those symbols.
class TBlockWriter final
{
public:
    explicit TBlockWriter(std::vector<uint8_t>& out) : Bits(out) {}

    void Literal(uint8_t byte)
    {
        BeginSymbol();
        Symbols.push_back({byte, 0});
        ++LiteralFrequency[byte];
        BufferedBytes += 1;
    }

    // Length 3 becomes symbol 256 and length 256 becomes 509, inside the 510-symbol alphabet. The
    // value distance - 1 is kept for the class and extra bits, and a match counts three buffer
    // bytes against one for a literal.
    void Match(int length, int distance)
    {
        BeginSymbol();
        const uint32_t value = static_cast<uint32_t>(distance - 1);
        const int symbol = length + kMatchSymbolBias;
        Symbols.push_back({static_cast<uint16_t>(symbol), static_cast<uint16_t>(value)});
        ++LiteralFrequency[symbol];
        ++DistanceFrequency[DistanceClass(value)];
        BufferedBytes += 3;
    }

    void Finish()
    {
        if (!Symbols.empty()) {
            SendBlock();
        }
        Bits.Finish();
    }

private:
    struct TSymbol {
        uint16_t Code;
        uint16_t DistanceValue;
    };

    // Blocks are cut where a 16 KiB buffer of flag bytes, literals and 3-byte matches fills
    // up, which keeps every block's symbol count within its 16-bit field.
    static constexpr int kBlockBufferLimit = 16384 - 24;

    // Every eighth symbol opens a new flag byte, and only then may the block be cut. After a cut,
    // the new group's flag byte is the first byte counted in the fresh block.
    void BeginSymbol()
    {
        if (Symbols.size() % 8 == 0) {
            if (BufferedBytes >= kBlockBufferLimit) {
                SendBlock();
            }
            BufferedBytes += 1;
        }
    }

    // Writes everything in the order ReadBlockHeader reads it: the 16-bit symbol count, the
    // pre-tree, the literal/length lengths, then the distance-class lengths. The symbols follow,
    // and last the buffer and counts are cleared for the next block.
    void SendBlock()
    {
        const THuffmanCode literals = BuildHuffmanCode(LiteralFrequency);
        Bits.Put(kBlockCountBits, static_cast<uint32_t>(Symbols.size()));
        // A one-symbol literal code goes out as an empty pre-tree with single symbol 0, then a
        // literal count of 0 and the symbol itself, which the decoder sets up as a table of that
        // one symbol.
        if (literals.IsSingle()) {
            Bits.Put(kPreTreeCountBits, 0);
            Bits.Put(kPreTreeCountBits, 0);
            Bits.Put(kLiteralCountBits, 0);
            Bits.Put(kLiteralCountBits, literals.SingleSymbol);
        } else {
            // The pre-tree frequencies come from the same symbol sequence that WriteLiteralLengths
            // then sends, so every pre-tree symbol written has a code.
            const THuffmanCode preTree = BuildHuffmanCode(PreTreeFrequencies(literals.Lengths));
            WriteCodeLengths(preTree, kPreTreeCountBits, kPreTreeZeroRunPosition);
            WriteLiteralLengths(literals.Lengths, preTree);
        }
        const THuffmanCode distances = BuildHuffmanCode(DistanceFrequency);
        WriteCodeLengths(distances, kDistanceCountBits, -1);

        for (const TSymbol& symbol : Symbols) {
            Bits.Put(literals.Lengths[symbol.Code], literals.Codes[symbol.Code]);
            if (symbol.Code >= kFirstMatchSymbol) {
                const int distanceClass = DistanceClass(symbol.DistanceValue);
                Bits.Put(distances.Lengths[distanceClass], distances.Codes[distanceClass]);
                // Classes 0 and 1 stand alone for distances 1 and 2. Higher classes add their
                // distanceClass - 1 low bits, and the class implies the top bit.
                if (distanceClass > 1) {
                    Bits.Put(distanceClass - 1, symbol.DistanceValue);
                }
            }
        }
        Symbols.clear();
        BufferedBytes = 0;
        LiteralFrequency.fill(0);
        DistanceFrequency.fill(0);
    }

    // Trailing zero lengths are left out; the decoder starts from all-zero lengths, so they come
    // back as zeros.
    static size_t UsedLength(std::span<const uint8_t> lengths)
    {
        size_t used = lengths.size();
        while (used > 0 && lengths[used - 1] == 0) {
            --used;
        }
        return used;
    }

    // Visits the literal/length code lengths as the pre-tree sends them: a length k as symbol
    // k + 2, and zero runs as symbol 0 per zero (1-2 zeros), symbol 1 with 4 bits (3-18),
    // symbols 0 and 1 (19) or symbol 2 with 9 bits (20 and more).
    template <typename Visitor>
    static void ForEachLengthSymbol(std::span<const uint8_t> lengths, Visitor visit)
    {
        const size_t used = UsedLength(lengths);
        for (size_t i = 0; i < used;) {
            if (lengths[i] != 0) {
                visit(lengths[i] + 2, 0, 0);
                ++i;
                continue;
            }
            size_t run = 0;
            while (i < used && lengths[i] == 0) {
                ++run;
                ++i;
            }
            if (run <= 2) {
                for (size_t zero = 0; zero < run; ++zero) {
                    visit(0, 0, 0);
                }
            } else if (run <= 18) {
                visit(1, 4, static_cast<uint32_t>(run - 3));
            } else if (run == 19) {
                visit(0, 0, 0);
                visit(1, 4, 15);
            } else {
                visit(2, kLiteralCountBits, static_cast<uint32_t>(run - 20));
            }
        }
    }

    static std::array<uint32_t, kPreTreeAlphabet> PreTreeFrequencies(std::span<const uint8_t> lengths)
    {
        std::array<uint32_t, kPreTreeAlphabet> frequency{};
        ForEachLengthSymbol(lengths, [&frequency](int symbol, int, uint32_t) { ++frequency[symbol]; });
        return frequency;
    }

    void WriteLiteralLengths(std::span<const uint8_t> lengths, const THuffmanCode& preTree)
    {
        Bits.Put(kLiteralCountBits, static_cast<uint32_t>(UsedLength(lengths)));
        ForEachLengthSymbol(lengths, [&](int symbol, int extraBits, uint32_t extra) {
            Bits.Put(preTree.Lengths[symbol], preTree.Codes[symbol]);
            Bits.Put(extraBits, extra);
        });
    }

    // The pre-tree and distance-class lengths: 3 bits up to 6, then unary (7 is 1110, 8 is
    // 11110 ...). After `zeroRunPosition` lengths, 2 bits skip up to three zero lengths.
    void WriteCodeLengths(const THuffmanCode& code, int countBits, int zeroRunPosition)
    {
        if (code.IsSingle()) {
            Bits.Put(countBits, 0);
            Bits.Put(countBits, code.SingleSymbol);
            return;
        }
        const std::span<const uint8_t> lengths = code.Lengths;
        const size_t used = UsedLength(lengths);
        Bits.Put(countBits, static_cast<uint32_t>(used));
        for (size_t i = 0; i < used;) {
            const int length = lengths[i++];
            if (length <= 6) {
                Bits.Put(3, length);
            } else {
                // Lengths of 7 and up take length - 3 bits, all ones except a final zero, which is
                // (1 << (length - 3)) - 2. For 8 that is the 5 bits 11110.
                Bits.Put(length - 3, (1u << (length - 3)) - 2);
            }
            // The decoder always reads this 2-bit field after the third length, so it is written
            // even when it is 0. The zeros it skips may run past used, which ends this loop; the
            // decoder's loop ends the same way once its count is passed.
            if (static_cast<int>(i) == zeroRunPosition) {
                while (i < 6 && lengths[i] == 0) {
                    ++i;
                }
                Bits.Put(2, static_cast<uint32_t>(i - 3));
            }
        }
    }

    TBitWriter Bits;
    std::vector<TSymbol> Symbols;
    int BufferedBytes = 0;
    std::array<uint32_t, kLiteralAlphabet> LiteralFrequency{};
    std::array<uint32_t, kDistanceAlphabet> DistanceFrequency{};
};

} // namespace

std::vector<uint8_t> LZHCompress(std::span<const uint8_t> source)
{
    // The header is read back as a signed 32-bit length, and anything at or below zero decodes as
    // empty, so larger inputs cannot be represented.
    if (source.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("input too large to compress");
    }
    const int32_t size = static_cast<int32_t>(source.size());
    std::vector<uint8_t> out;
    out.reserve(source.size() / 2 + 64);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(size) >> shift));
    }
    // An empty input is just the four zero header bytes, with no bit stream after them.
    if (size == 0) {
        return out;
    }

    TMatchFinder finder(source);
    TBlockWriter block(out);
    // One step of lazy matching: a match is sent only when the match at the next position
    // is not longer; otherwise its first byte goes out as a literal.
    int32_t position = 0;
    TMatch match = finder.FindAndInsert(0);
    while (position < size) {
        // Searching at position + 1 also inserts it. When the match is taken, only position + 2 up
        // to the match's end still need inserting, so every position is inserted once and in
        // order, as TMatchFinder requires.
        const TMatch next = position + 1 < size ? finder.FindAndInsert(position + 1) : TMatch{};
        // A tie keeps the current match. A search reports length 0 below kMinMatch, so a failed
        // search always takes the literal branch.
        if (match.Length >= kMinMatch && next.Length <= match.Length) {
            block.Match(match.Length, match.Distance);
            for (int32_t skipped = position + 2; skipped < position + match.Length; ++skipped) {
                finder.Insert(skipped);
            }
            // Match lengths never exceed the bytes left, so position lands at most on size.
            position += match.Length;
            match = position < size ? finder.FindAndInsert(position) : TMatch{};
        } else {
            block.Literal(source[position]);
            ++position;
            match = next;
        }
    }
    block.Finish();
    return out;
}
