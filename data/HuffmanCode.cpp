#include "data/HuffmanCode.h"

#include "data/LZHFormat.h"

#include <array>
#include <queue>

namespace
{

constexpr int kMaxLength = LzhFormat::kMaxCodeLength;

struct TTree {
    std::vector<uint64_t> Weight;
    std::vector<int> Left;
    std::vector<int> Right;
    std::vector<int> LeavesByRarity;
    int Root = 0;
};

// Joins the two lightest nodes until one is left, remembering the order in which the leaves
// leave the queue: that order hands out the lengths, longest first.
TTree JoinLightest(std::span<const uint32_t> frequencies)
{
    const int symbols = static_cast<int>(frequencies.size());
    TTree tree;
    tree.Weight.assign(frequencies.begin(), frequencies.end());
    const size_t nodes = 2 * frequencies.size();
    tree.Weight.resize(nodes);
    tree.Left.assign(nodes, -1);
    tree.Right.assign(nodes, -1);

    // Ties are broken by node number so the same input always gives the same code.
    auto heavier = [&tree](int a, int b) {
        return tree.Weight[a] != tree.Weight[b] ? tree.Weight[a] > tree.Weight[b] : a > b;
    };
    std::priority_queue<int, std::vector<int>, decltype(heavier)> queue(heavier);
    for (int symbol = 0; symbol < symbols; ++symbol) {
        if (frequencies[symbol] != 0) {
            queue.push(symbol);
        }
    }
    auto takeLightest = [&]() {
        const int node = queue.top();
        queue.pop();
        if (node < symbols) {
            tree.LeavesByRarity.push_back(node);
        }
        return node;
    };
    int nextNode = symbols;
    while (queue.size() > 1) {
        const int first = takeLightest();
        const int second = takeLightest();
        tree.Weight[nextNode] = tree.Weight[first] + tree.Weight[second];
        tree.Left[nextNode] = first;
        tree.Right[nextNode] = second;
        queue.push(nextNode++);
    }
    tree.Root = queue.top();
    return tree;
}

// Leaves per depth, depths of 16 and more counted as 16, then trimmed until the lengths fill
// the 16-bit code space exactly.
std::array<int, kMaxLength + 1> LengthCounts(const TTree& tree, int symbols)
{
    std::array<int, kMaxLength + 1> counts{};
    std::vector<std::pair<int, int>> pending{{tree.Root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node < symbols) {
            ++counts[std::min(depth, kMaxLength)];
        } else {
            pending.push_back({tree.Left[node], depth + 1});
            pending.push_back({tree.Right[node], depth + 1});
        }
    }
    uint64_t filled = 0;
    for (int length = 1; length <= kMaxLength; ++length) {
        filled += static_cast<uint64_t>(counts[length]) << (kMaxLength - length);
    }
    // Each pass frees one slot of the longest length: drop a 16-bit code, then split the
    // deepest shorter code into two one level deeper.
    for (; filled > (1u << kMaxLength); --filled) {
        --counts[kMaxLength];
        for (int length = kMaxLength - 1; length > 0; --length) {
            if (counts[length] != 0) {
                --counts[length];
                counts[length + 1] += 2;
                break;
            }
        }
    }
    return counts;
}

} // namespace

std::vector<uint16_t> CanonicalCodes(std::span<const uint8_t> lengths)
{
    std::array<int, kMaxLength + 1> counts{};
    for (uint8_t length : lengths) {
        ++counts[length];
    }
    std::array<uint32_t, kMaxLength + 2> next{};
    for (int length = 1; length <= kMaxLength; ++length) {
        next[length + 1] = (next[length] + counts[length]) << 1;
    }
    std::vector<uint16_t> codes(lengths.size(), 0);
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] != 0) {
            codes[symbol] = static_cast<uint16_t>(next[lengths[symbol]]++);
        }
    }
    return codes;
}

THuffmanCode BuildHuffmanCode(std::span<const uint32_t> frequencies)
{
    const int symbols = static_cast<int>(frequencies.size());
    THuffmanCode code;
    code.Lengths.assign(symbols, 0);

    int used = 0;
    int lastUsed = 0;
    for (int symbol = 0; symbol < symbols; ++symbol) {
        if (frequencies[symbol] != 0) {
            ++used;
            lastUsed = symbol;
        }
    }
    if (used < 2) {
        code.SingleSymbol = lastUsed;
        code.Codes.assign(symbols, 0);
        return code;
    }

    const TTree tree = JoinLightest(frequencies);
    const auto counts = LengthCounts(tree, symbols);
    size_t leaf = 0;
    for (int length = kMaxLength; length > 0; --length) {
        for (int i = 0; i < counts[length]; ++i) {
            code.Lengths[tree.LeavesByRarity[leaf++]] = static_cast<uint8_t>(length);
        }
    }
    code.Codes = CanonicalCodes(code.Lengths);
    return code;
}
