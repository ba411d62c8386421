#include "data/MatchFinder.h"

#include "data/LZHFormat.h"

#include <algorithm>

namespace
{

constexpr int32_t kNoNode = -1;
constexpr int kHashBits = 16;
// Twice the window, so a node's slot is not reused while the node can still match.
constexpr int32_t kSlotCount = 2 * LzhFormat::kDictionarySize;

} // namespace

TMatchFinder::TMatchFinder(std::span<const uint8_t> data)
    : Data(data), Roots(size_t{1} << kHashBits, kNoNode), Children(size_t{2} * kSlotCount, kNoNode)
{
}

uint32_t TMatchFinder::HashAt(int32_t position) const
{
    const uint8_t* bytes = Data.data() + position;
    const uint32_t prefix =
        static_cast<uint32_t>(bytes[0]) << 16 | static_cast<uint32_t>(bytes[1]) << 8 | bytes[2];
    return (prefix * 2654435761u) >> (32 - kHashBits);
}

int32_t* TMatchFinder::SmallerChild(int32_t position)
{
    return &Children[size_t{2} * static_cast<size_t>(position & (kSlotCount - 1))];
}

int32_t* TMatchFinder::GreaterChild(int32_t position)
{
    return &Children[size_t{2} * static_cast<size_t>(position & (kSlotCount - 1)) + 1];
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
        int32_t length = std::min(smallerShared, greaterShared);
        while (length < limit && earlier[length] == current[length]) {
            ++length;
        }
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
