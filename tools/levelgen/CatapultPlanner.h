#pragma once

#include "game/VNLevelFile.h"
#include "tools/levelgen/CatapultFlight.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// What a throw at a catapult field will do, foreseen from the field's plan: which targets (items
// and creatures) the stone takes on its way and how the shot ends. The field builder checks its
// fields with it and the stage solver chooses its throws with it.
class TCatapultPlanner final
{
public:
    // How a foreseen throw ends.
    struct TOutcome {
        std::vector<std::string> Targets; // in the order the stone reaches them
        // The contact code of the pocket or barrel that ends the shot; 0 when the stone meets
        // something whose bounce cannot be foreseen (a slab, a crate, a swinging weight).
        int32_t EndCollide = 0;
        std::string EndName; // the box met last
        bool Foreseen() const { return EndCollide != 0; }
        bool Wins() const
        {
            return EndCollide >= CatapultFlight::kPocket10 && EndCollide <= CatapultFlight::kPocket100;
        }
    };

    explicit TCatapultPlanner(const TLevelFile& level);

    // The throw at `aim`; `gone` names the targets and barrels no longer in the field.
    TOutcome Foresee(const TCatapultAim& aim, const std::set<std::string>& gone) const;
    // The throw that takes the most targets still there (a stone, which pays for another throw,
    // counts twice) and ends foreseen, a winning pocket first, then the one nearest `from` to
    // set up; nothing when no throw takes any target.
    std::optional<TCatapultAim> BestThrow(const std::set<std::string>& gone, const TCatapultAim& from) const;
    // Every aim the catapult can take: where it stands and the power, within reason for the
    // field (a stronger throw only hits the ceiling).
    static std::vector<TCatapultAim> Aims();
    // The field's targets: what must be taken for the all-items reward.
    const std::vector<std::string>& TargetNames() const { return AllTargets; }

private:
    struct TShape {
        std::string Name;
        float X, Y, Width, Height, Angle;
        int32_t Collide; // for bodies: the code that ends a shot, or 0

        // Whether the stone at `at` is near enough to be worth the exact sums.
        bool Near(const TFlightPoint& at) const;
    };

    std::vector<TShape> Bodies;
    std::vector<TShape> Targets;
    std::vector<std::string> AllTargets;
    std::set<std::string> Stones;
};
