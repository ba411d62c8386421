#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct TMatch {
    int32_t Length = 0; // 0 when no match of at least the minimum length exists
    int32_t Distance = 0;
};

// Finds, for each position of the input in turn, the longest earlier repeat of the bytes
// there within the compression window (up to the longest match, clamped to the bytes left).
//
// Positions are kept in binary search trees, one per hash of their first three bytes, ordered
// by the strings that start there and with the newest position at the root. A search for a
// new position walks exactly the nodes that bound it in that order, so the longest match is
// always among them, and re-roots the tree at the new position on the way. Nodes that fall
// out of the window lie below every node still inside it and are cut off as the walk meets
// them.
class TMatchFinder final
{
public:
    explicit TMatchFinder(std::span<const uint8_t> data);

    // Positions must be given in increasing order, each once, through one of the two calls.
    TMatch FindAndInsert(int32_t position);
    void Insert(int32_t position);

private:
    template <bool FindMatch> TMatch Walk(int32_t position);
    uint32_t HashAt(int32_t position) const;
    int32_t* SmallerChild(int32_t position);
    int32_t* GreaterChild(int32_t position);

    std::span<const uint8_t> Data;
    int HashBits;
    int32_t SlotMask; // positions share a node slot when they agree in these bits
    std::vector<int32_t> Roots;
    std::vector<int32_t> Children;
};
