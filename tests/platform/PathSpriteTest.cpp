/*
 * These tests cover TPathSprite, which moves along a Catmull-Rom spline through the points given
 * to AddPoint. Each engine Move advances its parameter by PathSpeed, and X and Y are truncated to
 * whole numbers. Segment counts whole segments while point indices wrap round the point list, and
 * Looped decides whether Segment wraps too. SquarePath builds the shared four-corner path, and
 * each test steps the scene's engine and reads X, Y, Segment or SegmentPos. The edge cases are no
 * points, one point, a step longer than a segment and a Segment set far ahead.
 */
#include "SpriteTestScene.h"

#include "platform/PathSprite.h"

#include <gtest/gtest.h>

namespace
{

// A square walked clockwise from the top-left corner.
TPathSprite* SquarePath(TSpriteEngine& engine, bool looped, float speed)
{
    auto* sprite = new TPathSprite(&engine);
    for (const TPathPoint& p :
         {TPathPoint{0, 0}, TPathPoint{100, 0}, TPathPoint{100, 100}, TPathPoint{0, 100}}) {
        // With y growing downward, the points (0,0), (100,0), (100,100), (0,100) go round
        // clockwise on screen.
        sprite->AddPoint(p.X, p.Y);
    }
    sprite->Looped = looped;
    sprite->PathSpeed = speed;
    return sprite;
}

// The position and segment expected once the engine has moved Tick times.
struct TPathStep {
    int Tick;
    float X;
    float Y;
    int Segment;
};

// Speed 0.25: the parameter runs 0, .25, .5, .75, 1 along segment 0, then .25 … 1 along the next.
TEST(PathSprite, FollowsTheCatmullRomSplineThroughItsPoints)
{
    TSpriteTestScene scene;
    TPathSprite* sprite = SquarePath(scene.Engine, true, 0.25f);
    // Segment s at parameter p is reached at tick 1 + 4s + 4p. For example, tick 9 is segment 1 at
    // p = 1, which is point 2. Parameter 1 stays in its segment until the next tick moves it on.
    // For the bulge, the neighbours (0,100) and (100,100) give Catmull-Rom y = 0.5·(−100·0.5 +
    // 100·0.25) = −12.5 at p = 0.5.
    const TPathStep expected[] = {
        {1, 0, 0, 0},     // at point 0
        {3, 50, -12, 0},  // halfway to point 1, bulging outward: y = −12.5 truncated
        {5, 100, 0, 0},   // at point 1, parameter exactly 1
        {6, 109, 20, 1},  // past point 1 down the right edge
        {9, 100, 100, 1}, // at point 2
        {17, 0, 0, 3},    // the closing segment ends back at point 0
        {18, 20, -9, 0}   // looped: segment 0 again
    };
    int tick = 0;
    for (const TPathStep& step : expected) {
        // The engine is only ever moved forward, so the table must list its ticks in rising order.
        while (tick < step.Tick) {
            scene.Engine.Move(1);
            ++tick;
        }
        EXPECT_FLOAT_EQ(sprite->X, step.X) << "tick " << tick;
        EXPECT_FLOAT_EQ(sprite->Y, step.Y) << "tick " << tick;
        EXPECT_EQ(sprite->Segment, step.Segment) << "tick " << tick;
    }
}

TEST(PathSprite, AnUnloopedPathKeepsCountingSegmentsWhileThePointsWrap)
{
    TSpriteTestScene scene;
    TPathSprite* looped = SquarePath(scene.Engine, true, 0.25f);
    TPathSprite* open = SquarePath(scene.Engine, false, 0.25f);
    for (int tick = 0; tick < 18; ++tick) {
        scene.Engine.Move(1);
    }
    EXPECT_EQ(looped->Segment, 0);
    // After 18 ticks the open path has counted segments 0 to 4, while the looped one wrapped to 0.
    // Point index 4 wraps to point 0, so both stand at the same place.
    EXPECT_EQ(open->Segment, 4);
    EXPECT_FLOAT_EQ(open->X, looped->X);
    EXPECT_FLOAT_EQ(open->Y, looped->Y);
}

TEST(PathSprite, AStepLongerThanASegmentCrossesSeveral)
{
    TSpriteTestScene scene;
    TPathSprite* sprite = SquarePath(scene.Engine, true, 2.5f);
    scene.Engine.Move(1);
    scene.Engine.Move(1); // parameter 2.5: two segments on, 0.5 into segment 2
    EXPECT_EQ(sprite->Segment, 2);
    EXPECT_FLOAT_EQ(sprite->SegmentPos, 0.5f + 2.5f);
    // Two segments on, the sprite is halfway along the bottom edge from (100,100) to (0,100), and
    // by symmetry the spline gives x = 50 there.
    EXPECT_FLOAT_EQ(sprite->X, 50);
}

TEST(PathSprite, WithoutPointsItStaysPut)
{
    TSpriteTestScene scene;
    auto* sprite = new TPathSprite(&scene.Engine);
    sprite->X = 33;
    sprite->Y = 44;
    sprite->Segment = 7;
    // With no points, Move leaves X and Y as set and SegmentPos at 0, even though Segment is 7.
    scene.Engine.Move(1);
    EXPECT_FLOAT_EQ(sprite->X, 33);
    EXPECT_FLOAT_EQ(sprite->Y, 44);
    EXPECT_FLOAT_EQ(sprite->SegmentPos, 0);
}

TEST(PathSprite, ASinglePointHoldsTheSprite)
{
    TSpriteTestScene scene;
    auto* sprite = new TPathSprite(&scene.Engine);
    sprite->AddPoint(-20, 75);
    sprite->PathSpeed = 0.4f;
    for (int tick = 0; tick < 5; ++tick) {
        // A lone point pins the sprite on every tick, whatever the speed.
        scene.Engine.Move(1);
        EXPECT_FLOAT_EQ(sprite->X, -20);
        EXPECT_FLOAT_EQ(sprite->Y, 75);
    }
}

TEST(PathSprite, ASegmentSetFarAheadWrapsRoundThePoints)
{
    TSpriteTestScene scene;
    TPathSprite* sprite = SquarePath(scene.Engine, false, 0);
    sprite->Segment = 2 * 4 + 1; // as a finished trip leaves it
    // Speed 0 keeps the parameter at 0, and segment 9 wraps to point 9 mod 4 = 1, which is
    // (100,0).
    scene.Engine.Move(1);
    EXPECT_FLOAT_EQ(sprite->X, 100);
    EXPECT_FLOAT_EQ(sprite->Y, 0);
}

TEST(PathSprite, TheFadeStillRuns)
{
    TSpriteTestScene scene;
    TPathSprite* sprite = SquarePath(scene.Engine, true, 0.1f);
    sprite->FadeIn(255, 255, 255, 50);
    scene.Engine.Move(1);
    scene.Engine.Move(1);
    // The path movement does not stop the sprite's fade: after two moves Alpha has reached 255.
    EXPECT_EQ(sprite->Alpha, 255);
}

} // namespace
