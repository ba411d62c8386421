#include "physics/HGEBroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace
{

// Rounding in the box-box test is a few ulps of the coordinates involved; the margin is far
// above that, so no touching pair is ever missed.
constexpr float kAbsoluteMargin = 0.5f;
constexpr float kRelativeMargin = 1e-4f;

} // namespace

void THGEBroadPhase::ComputeBounds(const std::vector<THGEProxy>& proxies)
{
    Bounds.resize(proxies.size());
    for (size_t i = 0; i < proxies.size(); ++i) {
        const THGEOrientedBox& box = proxies[i].Box;
        const THGEVector extent = Abs(box.Rot) * box.Half;
        const float margin =
            kAbsoluteMargin +
            kRelativeMargin * (std::fabs(box.Position.X) + std::fabs(box.Position.Y) + extent.X + extent.Y);
        TBounds& b = Bounds[i];
        b.MinX = box.Position.X - extent.X - margin;
        b.MaxX = box.Position.X + extent.X + margin;
        b.MinY = box.Position.Y - extent.Y - margin;
        b.MaxY = box.Position.Y + extent.Y + margin;
        b.Valid = b.MinX <= b.MaxX && b.MinY <= b.MaxY;
    }
}

// Invalid boxes sort last; ties go by index, so the order is a total one and the same on
// every run.
bool THGEBroadPhase::SortsBefore(int a, int b) const
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float keyA = Bounds[a].Valid ? Bounds[a].MinX : infinity;
    const float keyB = Bounds[b].Valid ? Bounds[b].MinX : infinity;
    if (keyA != keyB)
        return keyA < keyB;
    return a < b;
}

void THGEBroadPhase::SortByMinX()
{
    auto before = [this](int a, int b) { return SortsBefore(a, b); };
    if (Order.size() != Bounds.size()) {
        Order.resize(Bounds.size());
        std::iota(Order.begin(), Order.end(), 0);
        std::sort(Order.begin(), Order.end(), before);
        return;
    }
    // Bodies move little between steps: insertion sort on the last order is nearly linear.
    for (size_t i = 1; i < Order.size(); ++i) {
        const int item = Order[i];
        size_t j = i;
        for (; j > 0 && before(item, Order[j - 1]); --j)
            Order[j] = Order[j - 1];
        Order[j] = item;
    }
}

const std::vector<THGEPair>& THGEBroadPhase::FindPairs(const std::vector<THGEProxy>& proxies)
{
    ComputeBounds(proxies);
    SortByMinX();
    Pairs.clear();
    for (size_t a = 0; a < Order.size(); ++a) {
        const int first = Order[a];
        const TBounds& fb = Bounds[first];
        if (!fb.Valid)
            break; // the rest are invalid too
        for (size_t b = a + 1; b < Order.size(); ++b) {
            const int second = Order[b];
            const TBounds& sb = Bounds[second];
            if (!sb.Valid || sb.MinX > fb.MaxX)
                break;
            if (proxies[first].Immovable && proxies[second].Immovable)
                continue;
            if (sb.MinY > fb.MaxY || sb.MaxY < fb.MinY)
                continue;
            Pairs.push_back({std::min(first, second), std::max(first, second)});
        }
    }
    return Pairs;
}
