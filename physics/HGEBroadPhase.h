#pragma once

#include "physics/HGECollide.h"

#include <vector>

// One body as the broad phase sees it this step.
struct THGEProxy {
    THGEOrientedBox Box;
    bool Immovable = false;
};

struct THGEPair {
    int First; // body-list index, always below Second
    int Second;
};

// Finds the pairs of bodies whose boxes may touch, by sort and sweep of their bounding boxes
// along x. Every pair the box-box test could report is among them (the bounds carry a margin
// well above rounding error), and pairs of two immovable bodies are left out. The sort order
// is kept between steps, so a scene that barely moves is re-sorted in linear time.
class THGEBroadPhase final
{
public:
    const std::vector<THGEPair>& FindPairs(const std::vector<THGEProxy>& proxies);

private:
    struct TBounds {
        float MinX, MinY, MaxX, MaxY;
        bool Valid; // false for a box with NaN in it, which can never touch anything
    };

    void ComputeBounds(const std::vector<THGEProxy>& proxies);
    void SortByMinX();
    bool SortsBefore(int a, int b) const;

    std::vector<TBounds> Bounds;
    std::vector<int> Order;
    std::vector<THGEPair> Pairs;
};
