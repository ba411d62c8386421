/*
 * Tests the stone path that CatapultFlight works out and what TCatapultPlanner foresees from a
 * field. The flight tests check Path's first points, its slide along the right wall, and the sign
 * of Clearance against a turned box. The fixture builds its field from one aim's own path: a
 * losing pocket across the bottom, a coin marker on the arc at half the landing tick, a stone
 * marker 150 px above the coin, and a winning pocket under the landing point. The planner tests
 * then check Foresee's targets and end box, a slab that cuts the forecast short, and BestThrow
 * leaving out items already taken.
 */
#include "tools/levelgen/CatapultPlanner.h"
#include "tools/levelgen/CatapultFlight.h"

#include <gtest/gtest.h>

#include <cmath>

// The stone's flight worked out ahead of a throw, and what the field builder and the stage
// solver foresee from it.

namespace
{

// Sprite type given to both pocket bodies of the fixture's field.
constexpr uint32_t kSpritePocket = 10;

TEST(CatapultFlightTest, TheStoneLeavesTheArmAndFallsUnderGravity)
{
    const std::vector<TFlightPoint> path = CatapultFlight::Path({180, 5});
    ASSERT_GT(path.size(), 2u);
    // For the aim {180, 5} the path starts at (135, 435), before any step.
    EXPECT_FLOAT_EQ(path[0].X, 135);
    EXPECT_FLOAT_EQ(path[0].Y, 435);
    // The push becomes speed in the first step of the world, with a tick of gravity.
    EXPECT_FLOAT_EQ(path[1].X, 140);
    // 435 - 5 + 0.1: the upward speed of 5 less one tick of gravity, 0.1 downward.
    EXPECT_FLOAT_EQ(path[1].Y, 430.1f);
    // 430.1 - 4.8: the upward speed has lost another 0.1 since the first step.
    EXPECT_NEAR(path[2].Y, 425.3f, 1e-4);
}

TEST(CatapultFlightTest, AStrongThrowSlidesDownTheRightWall)
{
    const std::vector<TFlightPoint> path = CatapultFlight::Path({200, CatapultFlight::kPlainPower});
    bool slid = false;
    // On every tick the stone's centre stays at least half a stone left of the wall; a tick with
    // unchanged x counts as sliding, and while sliding y may not rise by 10 or more.
    for (size_t tick = 1; tick < path.size(); ++tick) {
        EXPECT_LE(path[tick].X, CatapultFlight::kRightWall - CatapultFlight::kStoneSize / 2);
        if (path[tick].X == path[tick - 1].X) {
            slid = true;
            EXPECT_GT(path[tick].Y, path[tick - 1].Y - 10) << "tick " << tick;
        }
    }
    EXPECT_TRUE(slid);
    // Ending below y 600 shows the slide carries the stone down the wall instead of holding it
    // there.
    EXPECT_GT(path.back().Y, 600);
}

TEST(CatapultFlightTest, ClearanceIsNegativeInsideATurnedBox)
{
    // Arguments after the point: box centre (100, 100), width 200, height 40, angle in radians.
    // The centre itself is inside, so negative; (100, 150) with no turn is 20 below the bottom
    // edge at y 120.
    EXPECT_LT(CatapultFlight::Clearance({100, 100}, 100, 100, 200, 40, 0.5f), 0);
    EXPECT_NEAR(CatapultFlight::Clearance({100, 150}, 100, 100, 200, 40, 0), 20, 1e-4);
    // Along the turned slab's own axis, well past its unturned outline.
    EXPECT_LT(CatapultFlight::Clearance({100 + 80 * std::cos(0.5f), 100 + 80 * std::sin(0.5f)}, 100, 100, 200,
                                        40, 0.5f),
              0);
}

// A 30×30 marker box centred on a path point, with the collide type that decides what it is.
TLevelBox Marker(const std::string& name, TFlightPoint at, int32_t collide)
{
    TLevelBox box;
    box.Name = name;
    box.SpriteType = kSpriteMarker;
    box.CollideType = collide;
    box.StaticX = at.X;
    box.StaticY = at.Y;
    box.BodyWidth = 30;
    box.BodyHeight = 30;
    return box;
}

// A box with its own sprite, collide type and size, centred on (x, y).
TLevelBox Body(const std::string& name, uint32_t sprite, int32_t collide, float x, float y, int width,
               int height)
{
    TLevelBox box;
    box.Name = name;
    box.SpriteType = sprite;
    box.CollideType = collide;
    box.StaticX = x;
    box.StaticY = y;
    box.BodyWidth = width;
    box.BodyHeight = height;
    return box;
}

// A field of one aim's arc: a coin on it, a stone off it, and a winning pocket where it lands.
class CatapultPlannerTest : public testing::Test
{
protected:
    CatapultPlannerTest()
    {
        const std::vector<TFlightPoint> path = CatapultFlight::Path(Aim);
        size_t landing = 1;
        // Stops at the first tick where the stone is falling (y growing) and already below y 475.
        while (!(path[landing].Y > path[landing - 1].Y && path[landing].Y > 475)) {
            ++landing;
        }
        Field.Boxes.push_back(Body("lose", kSpritePocket, CatapultFlight::kLosePocket, 400, 540, 1000, 40));
        // Half the landing tick puts the coin on the arc itself, so the aim passes through it.
        Field.Boxes.push_back(Marker("coin", path[landing / 2], kCollidePoints20));
        Field.Boxes.push_back(
            Marker("stone", {path[landing / 2].X, path[landing / 2].Y - 150}, kCollideStone));
        // Winning pocket: collide type kPocket10 + 2, 100×60 centred at the landing x and y 490,
        // above the losing pocket at 540.
        Field.Boxes.push_back(
            Body("pocket", kSpritePocket, CatapultFlight::kPocket10 + 2, path[landing].X, 490, 100, 60));
    }

    TCatapultAim Aim{180, 4.5f};
    TLevelFile Field;
};

TEST_F(CatapultPlannerTest, ForeseesTheItemsOnTheArcAndThePocketItLandsIn)
{
    const TCatapultPlanner planner(Field);
    const TCatapultPlanner::TOutcome outcome = planner.Foresee(Aim, {});
    EXPECT_EQ(outcome.Targets, std::vector<std::string>{"coin"});
    EXPECT_TRUE(outcome.Wins());
    EXPECT_EQ(outcome.EndName, "pocket");
    // With "coin" passed as already taken, the same throw has nothing left to take.
    EXPECT_TRUE(planner.Foresee(Aim, {"coin"}).Targets.empty());
}

TEST_F(CatapultPlannerTest, ASlabInTheWayLeavesTheThrowUnforeseen)
{
    const std::vector<TFlightPoint> path = CatapultFlight::Path(Aim);
    // A physics slab centred on tick 20 of the path and turned 0.5 rad; though its collide type is
    // none, the forecast ends on it.
    TLevelBox slab = Body("slab", kSpritePhysics, kCollideNone, path[20].X, path[20].Y, 200, 40);
    slab.Angle = 0.5f;
    Field.Boxes.push_back(slab);
    const TCatapultPlanner::TOutcome outcome = TCatapultPlanner(Field).Foresee(Aim, {});
    EXPECT_FALSE(outcome.Foreseen());
    EXPECT_EQ(outcome.EndName, "slab");
}

TEST_F(CatapultPlannerTest, TheBestThrowTakesWhatIsLeftAndPrefersAStone)
{
    const TCatapultPlanner planner(Field);
    const std::optional<TCatapultAim> first = planner.BestThrow({}, Aim);
    ASSERT_TRUE(first);
    const TCatapultPlanner::TOutcome taken = planner.Foresee(*first, {});
    ASSERT_FALSE(taken.Targets.empty());
    // Of the two items the chosen throw takes the stone, as the test name expects.
    EXPECT_NE(std::find(taken.Targets.begin(), taken.Targets.end(), "stone"), taken.Targets.end());
    // With both items taken no throw is worth making, so nothing is returned.
    EXPECT_FALSE(planner.BestThrow({"coin", "stone"}, Aim));
}

} // namespace
