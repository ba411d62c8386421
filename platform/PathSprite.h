#pragma once

#include "platform/FaderSprite.h"

#include <vector>

struct TPathPoint {
    int X = 0;
    int Y = 0;
};

// A fader sprite that travels along a Catmull-Rom spline through its control points: segment
// `Segment` runs from point Segment to point Segment + 1 (indices wrap round the list) while
// SegmentPos grows from 0 past 1 by PathSpeed per tick. A looped path starts over after its
// last point; an unlooped one keeps counting segments, which game code watches to end the trip.
class TPathSprite : public TFaderSprite
{
public:
    explicit TPathSprite(TSprite* parent);

    void DoMove(float moveCount) override;
    void AddPoint(int x, int y);

    std::vector<TPathPoint> Points;
    bool Looped = false;
    int Segment = 0;
    float SegmentPos = 0;
    float PathSpeed = 0.01f;
};
