/*
 * Moves a fader sprite along a closed Catmull-Rom curve through Points. Each DoMove first runs the
 * fader's own move, then carries SegmentPos past whole segments into Segment, places the sprite
 * from the four points around the segment, and only then advances SegmentPos by PathSpeed.
 * PathSpeed is added once per call, whatever moveCount is.
 */
#include "platform/PathSprite.h"

#include <cmath>

namespace
{

// The uniform Catmull-Rom curve from p1 (t = 0) to p2 (t = 1).
float CatmullRom(float p0, float p1, float p2, float p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 the terms reduce to p1 and at t = 1 to p2, so neighbouring segments meet at their
    // shared point.
    return 0.5f *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

} // namespace

TPathSprite::TPathSprite(TSprite* parent) : TFaderSprite(parent) {}

void TPathSprite::AddPoint(int x, int y)
{
    Points.push_back({x, y});
}

void TPathSprite::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    if (Points.empty()) {
        // Without points the sprite keeps whatever position it had.
        return;
    }
    const int count = static_cast<int>(Points.size());
    // A step longer than a segment crosses several.
    while (SegmentPos > 1) {
        // Strictly greater than 1, so a position of exactly 1 still draws the segment's end point:
        // 2.3 becomes 0.3 and advances Segment by 2.
        SegmentPos -= 1;
        ++Segment;
        if (Looped && Segment >= count) {
            Segment = 0;
        }
    }
    const auto point = [&](int offset) -> const TPathPoint& {
        // The modulo wraps indices whether or not the path loops, and the wide type keeps Segment
        // + 2 from overflowing. C++ keeps the sign of a negative remainder, so Segment 0 with
        // offset -1 gives -1, which is then raised to the last point.
        const long long index = (static_cast<long long>(Segment) + offset) % count;
        return Points[static_cast<size_t>(index < 0 ? index + count : index)];
    };
    const TPathPoint& p0 = point(-1);
    const TPathPoint& p1 = point(0);
    const TPathPoint& p2 = point(1);
    const TPathPoint& p3 = point(2);
    // Truncation toward zero puts the sprite on whole pixels.
    X = std::trunc(CatmullRom(static_cast<float>(p0.X), static_cast<float>(p1.X), static_cast<float>(p2.X),
                              static_cast<float>(p3.X), SegmentPos));
    Y = std::trunc(CatmullRom(static_cast<float>(p0.Y), static_cast<float>(p1.Y), static_cast<float>(p2.Y),
                              static_cast<float>(p3.Y), SegmentPos));
    SegmentPos += PathSpeed;
}
