// The butterflies of the menu and the ending: where they fly, how they take the pointer and
// how they flee a click.
#include "scenes/VNButterfly.h"
#include "scenes/VNMyButterfly.h"
#include "tests/scenes/SceneTestGame.h"

#include "gui/VNBasicGUI.h"
#include "platform/Canvas.h"
#include "platform/ImageStore.h"

#include <cmath>
#include <ostream>
#include <string>

namespace
{

// One way of flying, passed to Start and PathSpeed; Name only names the test instance.
struct TFlight {
    const char* Name;
    int Range;
    int MaxY;
    float PathSpeed;
};

// Gives each instance its flight's name, so the cases read as Quick, Middle and SlowAboveTheGround
// rather than 0, 1 and 2.
std::string FlightName(const testing::TestParamInfo<TFlight>& info)
{
    return info.param.Name;
}

// The three flights the menu and the ending give their butterflies.
const TFlight kFlights[] = {
    {"Quick", 100, 600, 0.05f},
    {"Middle", 150, 600, 0.025f},
    {"SlowAboveTheGround", 200, 450, 0.01f},
};

// True when the point lies on any border of the butterfly's area: x at 0 or MaxX, or y at 0 or
// MaxY. A fleeing butterfly aims at such a point.
bool OnAnEdge(const TPathPoint& point, const TVNButterfly& butterfly)
{
    return point.X == 0 || point.X == butterfly.MaxX || point.Y == 0 || point.Y == butterfly.MaxY;
}

// The middle of the rectangle that takes the pointer, e.g. Left 380 and Right 420 give x 400.
TPoint2 MouseRectCentre(const TVNButterfly& butterfly)
{
    return {static_cast<float>(butterfly.MouseRect.Left + butterfly.MouseRect.Right) / 2,
            static_cast<float>(butterfly.MouseRect.Top + butterfly.MouseRect.Bottom) / 2};
}

class ButterflyTest : public SceneTest
{
protected:
    // Makes a butterfly of type T on the scene's sprites and animates it over every pattern its
    // picture has. With no picture, PatternCount is 0, which the test without a picture relies on.
    template <typename T = TVNButterfly> T& Add(const std::string& name)
    {
        auto* butterfly = new T(&Sprites());
        butterfly->SetName(name);
        butterfly->SetAnim("butterfly.level", 0, butterfly->PatternCount(), 0.5f, true, true, kAnimForward);
        butterfly->SetZ(2);
        return *butterfly;
    }

    // Clicks the butterfly where it is shown now; it has moved once the click arrives, but by
    // no more than a pixel or two, well inside its picture.
    void ClickOn(const TVNButterfly& butterfly)
    {
        const TPoint2 centre = MouseRectCentre(butterfly);
        ClickNext(static_cast<int>(centre.X), static_cast<int>(centre.Y));
        Run(2);
    }
};

class ButterflyFlightTest : public ButterflyTest, public testing::WithParamInterface<TFlight>
{
};

TEST_P(ButterflyFlightTest, KeepsEveryPathPointInItsAreaAndFliesNoFurtherThanTheCurveSwings)
{
    const TFlight& flight = GetParam();
    TVNButterfly& butterfly = Add("Butterfly");
    butterfly.PathSpeed = flight.PathSpeed;
    // Five segments a path, so Points holds six: the start and five points to fly through.
    butterfly.Start(5, flight.Range, flight.MaxY, 800, 0, 0);
    // The jump is the range over √2, rounded: 100 gives 71, 150 gives 106 and 200 gives 141.
    EXPECT_EQ(butterfly.Jump, static_cast<int>(std::lround(flight.Range / std::sqrt(2.0))));

    // The curve through the points may swing a little past them: never by half a jump.
    const float margin = static_cast<float>(butterfly.Jump) / 2;
    int paths = 0;
    // No path point is negative, so the first tick always counts as a new path.
    TPathPoint lastStart{-1, -1};
    for (int tick = 0; tick < 4000; ++tick) {
        MoveOnly(1);
        ASSERT_EQ(butterfly.Points.size(), 6u);
        // The first point is where the butterfly was when the path was made.
        for (size_t i = 1; i < butterfly.Points.size(); ++i) {
            const TPathPoint& point = butterfly.Points[i];
            ASSERT_GE(point.X, 0);
            ASSERT_LE(point.X, 800);
            ASSERT_GE(point.Y, 0);
            ASSERT_LE(point.Y, flight.MaxY) << "tick " << tick;
        }
        // For Quick, a jump of 71 gives a margin of 35.5 pixels past each edge.
        ASSERT_GT(butterfly.X, -margin);
        ASSERT_LT(butterfly.X, 800 + margin);
        ASSERT_GT(butterfly.Y, -margin);
        ASSERT_LT(butterfly.Y, static_cast<float>(flight.MaxY) + margin) << "tick " << tick;
        // A changed start point means NewPath has made a new path since the last tick.
        if (butterfly.Points[0].X != lastStart.X || butterfly.Points[0].Y != lastStart.Y) {
            lastStart = butterfly.Points[0];
            ++paths;
        }
    }
    // A path of five segments at this speed lasts 5 / speed ticks, and a new one follows.
    EXPECT_GE(paths, static_cast<int>(4000 * flight.PathSpeed / 5) - 1);
}

INSTANTIATE_TEST_SUITE_P(Flights, ButterflyFlightTest, testing::ValuesIn(kFlights), FlightName);

TEST_F(ButterflyTest, APathStartedOutsideTheAreaComesBackInsideByAtMostAJump)
{
    TVNButterfly& butterfly = Add("Butterfly");
    butterfly.Start(5, 100, 450, 800, 0, 0);
    for (const TPoint2 outside :
         {TPoint2{-300, 200}, TPoint2{1200, 200}, TPoint2{400, -250}, TPoint2{400, 900}}) {
        // Emptied so that NewPath builds its path from the X and Y set just below rather than from
        // the old points.
        butterfly.Points.clear();
        butterfly.X = outside.X;
        butterfly.Y = outside.Y;
        butterfly.NewPath();
        ASSERT_EQ(butterfly.Points.size(), 6u);
        const TPathPoint& first = butterfly.Points[1];
        EXPECT_TRUE(first.X >= 0 && first.X <= 800 && first.Y >= 0 && first.Y <= 450)
            << first.X << ", " << first.Y;
        // Pushed in from the edge it was beyond by less than a jump.
        if (outside.X < 0) {
            EXPECT_LT(first.X, butterfly.Jump);
        } else if (outside.X > 800) {
            EXPECT_GT(first.X, 800 - butterfly.Jump);
        } else if (outside.Y < 0) {
            EXPECT_LT(first.Y, butterfly.Jump);
        } else {
            EXPECT_GT(first.Y, 450 - butterfly.Jump);
        }
    }
}

// Pinned has an area of no size at (200, 300). Still has the whole screen but a range of 0, so
// neither may wander.
TEST_F(ButterflyTest, AnAreaOfNoSizeAndARangeOfNothingKeepTheButterflyOnItsSpot)
{
    TVNButterfly& pinned = Add("Pinned");
    pinned.Start(5, 0, 300, 200, 300, 200);
    TVNButterfly& still = Add("Still");
    still.Start(5, 0, 600, 800, 0, 0);
    MoveOnly(300);

    // Each path starts where the butterfly is, a step of a pixel off the spot it turns on.
    ASSERT_EQ(pinned.Points.size(), 6u);
    for (size_t i = 1; i < pinned.Points.size(); ++i) {
        EXPECT_EQ(pinned.Points[i].X, 200);
        EXPECT_EQ(pinned.Points[i].Y, 300);
    }
    // Within a pixel and a half, because each path starts where the butterfly was, a step off the
    // spot.
    EXPECT_NEAR(pinned.X, 200, 1.5f);
    EXPECT_NEAR(pinned.Y, 300, 1.5f);
    ASSERT_EQ(still.Points.size(), 6u);
    // With a range of 0, every point stays within a pixel of the path's start, wherever that is.
    for (const TPathPoint& point : still.Points) {
        EXPECT_NEAR(point.X, still.Points[0].X, 1);
        EXPECT_NEAR(point.Y, still.Points[0].Y, 1);
    }
}

TEST_F(ButterflyTest, WithoutItsPictureItStillFliesAndTakesNoClick)
{
    // The picture goes before Add, so the animation is set up with no patterns at all.
    Engine->Images->Remove("butterfly.level");
    TVNButterfly& butterfly = Add("Butterfly");
    butterfly.Start(5, 100, 600, 800, 0, 0);
    EXPECT_EQ(butterfly.PatternCount(), 0);
    EXPECT_EQ(butterfly.AnimCount, 0);
    Run(60);
    // An empty rectangle, so no click can reach the butterfly, and Fleeing stays 0.
    EXPECT_EQ(butterfly.MouseRect.Left, butterfly.MouseRect.Right);
    EXPECT_EQ(butterfly.Fleeing, 0);
}

TEST_F(ButterflyTest, AClickSendsItToAnEdgeFadingOutAndThereItFadesInAndWandersOn)
{
    TVNButterfly& butterfly = Add("Butterfly");
    butterfly.Start(5, 100, 600, 800, 0, 0);
    // Fades in fast enough to be fully opaque well before the 60 ticks end.
    butterfly.FadeIn(255, 255, 255, 2);
    Run(60);
    ASSERT_EQ(butterfly.Alpha, 255);

    ClickOn(butterfly);
    ASSERT_EQ(butterfly.Fleeing, 1);
    // A flight holds just two points: where it was clicked and the edge it flees to.
    ASSERT_EQ(butterfly.Points.size(), 2u);
    EXPECT_TRUE(OnAnEdge(butterfly.Points[1], butterfly));
    EXPECT_EQ(butterfly.DrawMode, kDrawAlphaBlend);
    const TPathPoint edge = butterfly.Points[1];
    Run(10);
    EXPECT_LT(butterfly.Alpha, 255) << "fading out as it flees";

    // One segment at 0.05 a tick: at the edge within 21 ticks of the click.
    Run(12);
    EXPECT_EQ(butterfly.Fleeing, 0);
    ASSERT_EQ(butterfly.Points.size(), 6u);
    // The new path starts where the flight ended, at the edge.
    EXPECT_NEAR(butterfly.Points[0].X, edge.X, 3);
    EXPECT_NEAR(butterfly.Points[0].Y, edge.Y, 3);
    EXPECT_EQ(butterfly.TargetColor.A, 255) << "fading in again";
    const int alphaAtTheEdge = butterfly.Alpha;
    Run(20);
    EXPECT_GT(butterfly.Alpha, alphaAtTheEdge);
}

// The second click comes while the first flight is under way. The flight is kept, but the menu
// butterfly bursts sparks again.
TEST_F(ButterflyTest, AClickOnAFleeingButterflyKeepsItsFlightButTheMenuButterflyStillSparkles)
{
    auto& butterfly = Add<TVNMyButterfly>("Butterfly");
    butterfly.Start(5, 100, 600, 800, 0, 0);
    butterfly.FadeIn(255, 255, 255, 2);
    Run(60);

    ClickOn(butterfly);
    ASSERT_EQ(butterfly.Fleeing, 1);
    EXPECT_EQ(Bursts("menu.particle"), 1);
    const TPathPoint edge = butterfly.Points[1];

    ClickOn(butterfly);
    EXPECT_EQ(butterfly.Fleeing, 1);
    ASSERT_EQ(butterfly.Points.size(), 2u);
    EXPECT_EQ(butterfly.Points[1].X, edge.X);
    EXPECT_EQ(butterfly.Points[1].Y, edge.Y);
    EXPECT_EQ(Bursts("menu.particle"), 2);
}

TEST_F(ButterflyTest, ThePointerBrightensItAndAFrozenButterflyIgnoresPointerAndClick)
{
    TVNButterfly& butterfly = Add("Butterfly");
    butterfly.Start(5, 100, 600, 800, 0, 0);
    // Slowed almost to a stop, so the centre read here is still on the butterfly when the pointer
    // arrives.
    butterfly.PathSpeed = 0.001f;
    Run(2);
    const TPoint2 centre = MouseRectCentre(butterfly);
    MoveMouseNext(static_cast<int>(centre.X), static_cast<int>(centre.Y));
    Run(1);
    EXPECT_EQ(butterfly.DrawMode, kDrawColorDouble);
    // The bottom-left corner, off the butterfly, so the brightening must end.
    MoveMouseNext(0, 599);
    Run(1);
    EXPECT_EQ(butterfly.DrawMode, kDrawAlphaBlend);

    butterfly.Frozen = 1;
    const float x = butterfly.X;
    MoveMouseNext(static_cast<int>(centre.X), static_cast<int>(centre.Y));
    Run(1);
    ClickNext(static_cast<int>(centre.X), static_cast<int>(centre.Y));
    Run(2);
    EXPECT_EQ(butterfly.DrawMode, kDrawAlphaBlend);
    EXPECT_EQ(butterfly.Fleeing, 0);
    // Compared exactly: a frozen butterfly must not move by any fraction at all.
    EXPECT_EQ(butterfly.X, x) << "a frozen butterfly does not move";
}

// A spot under the menu bar where a butterfly is pinned.
struct TBehindTheMenu {
    const char* Name;
    int X;
    int Y;
};

// Lets gtest print the spot by its name in failure messages.
void PrintTo(const TBehindTheMenu& place, std::ostream* out)
{
    *out << place.Name;
}

class ButterflyBehindTheMenuTest : public ButterflyTest, public testing::WithParamInterface<TBehindTheMenu>
{
};

// The menu's bar lies over the butterflies: a press on it is the bar's alone.
TEST_P(ButterflyBehindTheMenuTest, APressOnTheMenuBarLeavesTheButterflyBehindItAlone)
{
    const TBehindTheMenu& place = GetParam();
    auto& butterfly = Add<TVNMyButterfly>("Butterfly");
    // A range of 0 and an area of no size hold it under the bar for the whole test.
    butterfly.Start(5, 0, place.Y, place.X, place.Y, place.X);
    butterfly.FadeIn(255, 255, 255, 2);
    ASSERT_NE(Engine->GUI->BuildWindow("GuiMenu"), nullptr);
    Run(60);
    ClickOn(butterfly);
    EXPECT_EQ(butterfly.Fleeing, 0);
    EXPECT_EQ(Bursts("menu.particle"), 0);
}

// 400, 540 is the middle of the bar's Play button. 280, 540 lies near the edge of the bar's panel.
INSTANTIATE_TEST_SUITE_P(Bar, ButterflyBehindTheMenuTest,
                         testing::Values(TBehindTheMenu{"UnderThePlayButton", 400, 540},
                                         TBehindTheMenu{"UnderThePanelsEdge", 280, 540}),
                         [](const testing::TestParamInfo<TBehindTheMenu>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(ButterflyTest, TheMenuButterflyTrailsSparksOnAboutOneTickInFive)
{
    auto& butterfly = Add<TVNMyButterfly>("Butterfly");
    butterfly.Start(5, 100, 600, 800, 0, 0);
    int sparks = 0;
    for (int tick = 0; tick < 500; ++tick) {
        MoveOnly(1);
        sparks += Sparks("menu.particle", true);
    }
    // One tick in five over 500 ticks is about 100 sparks, and the bounds allow 60 to 140.
    EXPECT_GT(sparks, 60);
    EXPECT_LT(sparks, 140);
}

} // namespace
