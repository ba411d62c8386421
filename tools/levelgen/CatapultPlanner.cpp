#include "tools/levelgen/CatapultPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr uint32_t kSpriteCatapultPocket = 10;
// A target counts as taken when the stone passes this deep into it; a body counts as met when
// the stone passes this near it. Both leave room for the sums being a tick off the game's.
constexpr float kSureHit = -4;
constexpr float kNearMiss = 3;
constexpr float kTopPower = 10;
constexpr float kNudge = 0.04f; // less than a step of the power

bool EndsShot(int32_t collide)
{
    return collide >= CatapultFlight::kLosePocket && collide <= CatapultFlight::kBarrel;
}

// The right wall is part of the flight itself: the stone slides down it.
bool IsRightWall(const TLevelBox& box)
{
    return box.BodyHeight >= 1000 && box.StaticX - box.BodyWidth / 2.0f >= CatapultFlight::kRightWall - 1;
}

} // namespace

bool TCatapultPlanner::TShape::Near(const TFlightPoint& at) const
{
    // Beyond half the diagonal, the stone and the margins, a turned box cannot be met.
    const float reach = (Width + Height) / 2 + CatapultFlight::kStoneSize + kNearMiss;
    return std::abs(at.X - X) < reach && std::abs(at.Y - Y) < reach;
}

TCatapultPlanner::TCatapultPlanner(const TLevelFile& level)
{
    for (const TLevelBox& box : level.Boxes) {
        const auto shape = [&](float width, int32_t collide) {
            return TShape{box.Name,  box.StaticX, box.StaticY, width, static_cast<float>(box.BodyHeight),
                          box.Angle, collide};
        };
        if (box.SpriteType == kSpriteEnemy) {
            // Wherever it is on its beat: the stone must cross what the whole beat covers.
            Targets.push_back(shape(std::max(box.BodyWidth - static_cast<float>(box.MoveLength), 8.0f), 0));
        } else if (box.SpriteType == kSpriteMarker) {
            Targets.push_back(shape(static_cast<float>(box.BodyWidth), 0));
            if (box.CollideType == kCollideStone)
                Stones.insert(box.Name);
        } else if (box.SpriteType == kSpriteCatapultPocket || (box.HasBody() && !IsRightWall(box))) {
            const int32_t collide =
                box.SpriteType == kSpriteCatapultPocket && EndsShot(box.CollideType) ? box.CollideType : 0;
            TShape body = shape(static_cast<float>(box.BodyWidth), collide);
            if (box.Mass > 0) {
                // A moving body may be anywhere near where it was placed. A weight hanging
                // straight below its pin stays there until something hits it; one held out to
                // the side swings anywhere on its circle (the joint's pin is the pair's first box).
                float reach = std::hypot(body.Width, body.Height);
                for (const TLevelJoint& joint : level.Joints) {
                    for (const TLevelBox& pin : level.Boxes) {
                        if (joint.Box2Name != box.Name || pin.Name != joint.Box1Name ||
                            std::abs(box.StaticX - pin.StaticX) < 1)
                            continue;
                        body.X = pin.StaticX;
                        body.Y = pin.StaticY;
                        reach += 2 * std::hypot(box.StaticX - pin.StaticX, box.StaticY - pin.StaticY);
                    }
                }
                body.Width = body.Height = reach;
                body.Angle = 0;
            }
            Bodies.push_back(body);
        }
    }
    for (const TShape& target : Targets) {
        AllTargets.push_back(target.Name);
    }
}

TCatapultPlanner::TOutcome TCatapultPlanner::Foresee(const TCatapultAim& aim,
                                                     const std::set<std::string>& gone) const
{
    TOutcome outcome;
    const std::vector<TFlightPoint> path = CatapultFlight::Path(aim);
    for (size_t tick = 1; tick < path.size(); ++tick) {
        const TFlightPoint& at = path[tick];
        for (const TShape& target : Targets) {
            if (tick < CatapultFlight::kArmedTicks || !target.Near(at) || gone.count(target.Name) ||
                std::find(outcome.Targets.begin(), outcome.Targets.end(), target.Name) !=
                    outcome.Targets.end())
                continue;
            if (CatapultFlight::Clearance(at, target.X, target.Y, target.Width, target.Height, target.Angle) <
                kSureHit)
                outcome.Targets.push_back(target.Name);
        }
        for (const TShape& body : Bodies) {
            if (!body.Near(at) || gone.count(body.Name))
                continue;
            if (CatapultFlight::Clearance(at, body.X, body.Y, body.Width, body.Height, body.Angle) <
                kNearMiss) {
                outcome.EndCollide = body.Collide;
                outcome.EndName = body.Name;
                return outcome;
            }
        }
    }
    return outcome;
}

std::vector<TCatapultAim> TCatapultPlanner::Aims()
{
    std::vector<TCatapultAim> aims;
    const int home = CatapultFlight::kHomeX;
    for (int x = home - CatapultFlight::kTravel; x <= home + CatapultFlight::kTravel; x += 2) {
        for (int tenths = 30; tenths <= static_cast<int>(kTopPower * 10); ++tenths) {
            aims.push_back({x, static_cast<float>(tenths) / 10});
        }
    }
    return aims;
}

std::optional<TCatapultAim> TCatapultPlanner::BestThrow(const std::set<std::string>& gone,
                                                        const TCatapultAim& from) const
{
    std::optional<TCatapultAim> best;
    // Targets first, then a winning pocket, then the fewest ticks of steering.
    auto worth = [&](const TOutcome& outcome, const TCatapultAim& aim) {
        const float steering =
            std::abs(aim.CatapultX - from.CatapultX) / 2.0f + std::abs(aim.Power - from.Power) * 10;
        const auto stones = std::count_if(outcome.Targets.begin(), outcome.Targets.end(),
                                          [&](const std::string& name) { return Stones.count(name) != 0; });
        return static_cast<float>(outcome.Targets.size() + stones) * 10000 + (outcome.Wins() ? 1000 : 0) -
               steering;
    };
    float bestWorth = 0;
    for (const TCatapultAim& aim : Aims()) {
        const TOutcome outcome = Foresee(aim, gone);
        if (!outcome.Foreseen() || outcome.Targets.empty())
            continue;
        const float value = worth(outcome, aim);
        // Only an aim whose neighbours do the same: a throw on the edge of a target or a rim
        // is one the sums may get wrong.
        const auto steady = [&] {
            for (const float nudge : {-kNudge, kNudge}) {
                const TOutcome near = Foresee({aim.CatapultX, aim.Power + nudge}, gone);
                if (near.Targets.size() != outcome.Targets.size() || near.EndName != outcome.EndName)
                    return false;
            }
            return true;
        };
        if ((!best || value > bestWorth) && steady()) {
            best = aim;
            bestWorth = value;
        }
    }
    return best;
}
