#include "tools/levelgen/CatapultFlight.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kGravity = 0.1f; // the world's, per tick
constexpr float kBelowField = 640;
// The stone leaves the catapult's arm here, relative to the catapult.
constexpr float kReleaseX = -45;
constexpr float kReleaseY = -10;

} // namespace

std::vector<TFlightPoint> CatapultFlight::Path(const TCatapultAim& aim)
{
    std::vector<TFlightPoint> path;
    float x = static_cast<float>(aim.CatapultX) + kReleaseX;
    float y = static_cast<float>(kCatapultY) + kReleaseY;
    // The throw is a push that the first step of the world turns into speed, with gravity.
    float vx = aim.Power;
    float vy = -aim.Power;
    path.push_back({x, y});
    for (int tick = 1; tick <= kLongestFlight && y < kBelowField; ++tick) {
        vy += kGravity;
        x += vx;
        y += vy;
        if (x + kStoneSize / 2 > kRightWall) {
            x = kRightWall - kStoneSize / 2;
            vx = 0;
        }
        path.push_back({x, y});
    }
    return path;
}

float CatapultFlight::Clearance(const TFlightPoint& at, float centreX, float centreY, float width,
                                float height, float angle)
{
    // Into the box's own axes, where the stone is near enough a circle for a clearance.
    const float dx = at.X - centreX;
    const float dy = at.Y - centreY;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float localX = std::abs(c * dx + s * dy) - width / 2;
    const float localY = std::abs(-s * dx + c * dy) - height / 2;
    const float outside = std::hypot(std::max(localX, 0.0f), std::max(localY, 0.0f));
    const float inside = std::min(std::max(localX, localY), 0.0f);
    return outside + inside - kStoneSize / 2;
}

float CatapultFlight::Clearance(const TFlightPoint& at, const TLevelBox& box)
{
    return Clearance(at, box.StaticX, box.StaticY, static_cast<float>(box.BodyWidth),
                     static_cast<float>(box.BodyHeight), box.Angle);
}
