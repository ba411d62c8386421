#include "data/MatchFinder.h"

#include "data/LZHFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{

constexpr int32_t kNoNode = -1;
constexpr int kMaxHashBits = 16;
constexpr int kMinHashBits = 8;
// Twice the window, so a node's slot is not reused while the node can still match.
constexpr size_t kMaxSlotCount = 2 * LzhFormat::kDictionarySize;

// How many bytes `a` and `b` share from `from` on, up to `limit`; compares eight at a time
// where the byte order lets the first difference be read off the lowest set bit.
int32_t SharedLength(const uint8_t* a, const uint8_t* b, int32_t from, int32_t limit)
{
    int32_t length = from;
    if constexpr (std::endian::native == std::endian::little) {
        while (length + 8 <= limit) {
            uint64_t wordA = 0;
            uint64_t wordB = 0;
            std::memcpy(&wordA, a + length, sizeof wordA);
            std::memcpy(&wordB, b + length, sizeof wordB);
            if (wordA != wordB) {
                return length + std::countr_zero(wordA ^ wordB) / 8;
            }
            length += 8;
        }
    }
    while (length < limit && a[length] == b[length]) {
        ++length;
    }
    return length;
}

} // namespace

// Small inputs get tables to their size: clearing the full ones would cost more than the search.
TMatchFinder::TMatchFinder(std::span<const uint8_t> data)
    : Data(data),
      HashBits(std::clamp(static_cast<int>(std::bit_width(data.size())), kMinHashBits, kMaxHashBits)),
      SlotMask(static_cast<int32_t>(std::min(kMaxSlotCount, std::bit_ceil(data.size()))) - 1),
      Roots(size_t{1} << HashBits, kNoNode), Children(size_t{2} * static_cast<size_t>(SlotMask + 1), kNoNode)
{
}

uint32_t TMatchFinder::HashAt(int32_t position) const
{
    const uint8_t* bytes = Data.data() + position;
    const uint32_t prefix =
        static_cast<uint32_t>(bytes[0]) << 16 | static_cast<uint32_t>(bytes[1]) << 8 | bytes[2];
    return (prefix * 2654435761u) >> (32 - HashBits);
}

int32_t* TMatchFinder::SmallerChild(int32_t position)
{
    return &Children[size_t{2} * static_cast<size_t>(position & SlotMask)];
}

int32_t* TMatchFinder::GreaterChild(int32_t position)
{
    return &Children[size_t{2} * static_cast<size_t>(position & SlotMask) + 1];
}

TMatch TMatchFinder::FindAndInsert(int32_t position)
{
    return Walk<true>(position);
}

void TMatchFinder::Insert(int32_t position)
{
    Walk<false>(position);
}

template <bool FindMatch> TMatch TMatchFinder::Walk(int32_t position)
{
    const int32_t limit = static_cast<int32_t>(
        std::min<size_t>(LzhFormat::kMaxMatch, Data.size() - static_cast<size_t>(position)));
    TMatch best;
    if (limit < LzhFormat::kMinMatch) {
        return best;
    }
    int32_t& root = Roots[HashAt(position)];
    int32_t candidate = root;
    root = position;

    // Links still to be filled on the new node's two sides, and how many leading bytes every
    // node still to be visited on each side is known to share with the new string.
    int32_t* smallerLink = SmallerChild(position);
    int32_t* greaterLink = GreaterChild(position);
    int32_t smallerShared = 0;
    int32_t greaterShared = 0;
    const uint8_t* current = Data.data() + position;

    while (candidate != kNoNode && position - candidate <= LzhFormat::kDictionarySize) {
        const uint8_t* earlier = Data.data() + candidate;
        const int32_t length = SharedLength(earlier, current, std::min(smallerShared, greaterShared), limit);
        if (FindMatch && length > best.Length) {
            best = {length, position - candidate};
        }
        if (length == limit) {
            // As far as it can be compared, the new string equals this node: it takes the
            // node's place, and the nearer copy serves every later search at least as well.
            *smallerLink = *SmallerChild(candidate);
            *greaterLink = *GreaterChild(candidate);
            return best.Length >= LzhFormat::kMinMatch ? best : TMatch{};
        }
        if (earlier[length] < current[length]) {
            *smallerLink = candidate;
            smallerLink = GreaterChild(candidate);
            candidate = *smallerLink;
            smallerShared = length;
        } else {
            *greaterLink = candidate;
            greaterLink = SmallerChild(candidate);
            candidate = *greaterLink;
            greaterShared = length;
        }
    }
    *smallerLink = kNoNode;
    *greaterLink = kNoNode;
    return best.Length >= LzhFormat::kMinMatch ? best : TMatch{};
}
