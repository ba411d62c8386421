#pragma once

#include "game/VNLevelFile.h"

#include <vector>

// The stone's flight on a catapult field, worked out ahead of the throw: the field builder
// hangs items and pockets on the arcs it means the player to throw, and the stage solver picks
// its throws with the same sums.
//
// The stone leaves the catapult with the velocity (power, −power) and falls under the world's
// gravity; items and creatures have no body, so it flies through them. The right wall only
// stops it sideways (neither has friction), so it slides down the wall. Any other body ends
// what can be foreseen: a pocket or a barrel ends the shot, a slab or a crate turns it aside.
struct TCatapultAim {
    int CatapultX = 200; // where the catapult stands, 140 to 260 in steps of 2
    float Power = 7.5f;  // 3 to 15

    bool operator==(const TCatapultAim&) const = default;
};

struct TFlightPoint {
    float X = 0;
    float Y = 0;
};

namespace CatapultFlight
{

inline constexpr int kCatapultY = 445;
inline constexpr int kHomeX = 200;
inline constexpr int kTravel = 60;
inline constexpr float kPlainPower = 7.5f;
inline constexpr float kStoneSize = 20;  // the stone's body
inline constexpr int kArmedTicks = 5;    // contacts count from this tick of the flight on
inline constexpr float kRightWall = 740; // the right wall's inner face
inline constexpr int kLongestFlight = 600;

// The stage solver notes each throw in a field's solution as a comment: this text, then where
// the catapult stood and the power ("throw at x 176, power 4.6").
inline constexpr const char* kThrowNote = "throw at x ";

// Contact codes of a catapult field's pockets and barrels (the bonus game's own).
inline constexpr int32_t kLosePocket = 27;
inline constexpr int32_t kPocket10 = 28;
inline constexpr int32_t kPocket100 = 31;
inline constexpr int32_t kBarrel = 32;

// The stone's centre at each tick of the flight, from its release until it falls below the
// field (or kLongestFlight), sliding down the right wall when it reaches it.
std::vector<TFlightPoint> Path(const TCatapultAim& aim);

// How far the stone's body, centred at `at`, stays from the box's body (its rectangle turned by
// its angle): negative when they overlap, by how deep.
float Clearance(const TFlightPoint& at, const TLevelBox& box);

// The box's body as a rectangle turned by `angle` about its centre.
float Clearance(const TFlightPoint& at, float centreX, float centreY, float width, float height, float angle);

} // namespace CatapultFlight
