/*
 * Tests the camera's follow rule, the placing and release of camera-bound sprites, and the hero's
 * vertical motion. Follow takes a point's screen position and moves the camera toward holding that
 * point at its mode's target. The step is sin(fraction × 1.57) × FollowSpeed, where fraction is
 * the offset measured in screens and stops at one. Offsets within a pixel are ignored, and with
 * clamping on the camera stays between 0 and the largest position. The sprite tests run a bare
 * scene graph whose camera the sprites share. The player tests tick a hero from LevelY 1000
 * through jumps, cuts, falls and pauses.
 */
#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "game/VNCameraPlayer.h"
#include "game/VNCameraSprite.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

// The camera as the engine sets it up at start-up: a level of 8 × 8 screens.
TVNCamera EngineCamera(uint8_t followMode)
{
    // Only the follow mode varies between callers. Clamping is on, the level is 6400 × 4800 and
    // the speed is 10.
    TVNCamera camera;
    camera.Clamp = 1;
    camera.SetLevelWidth(8 * TVNCamera::kScreenWidth);
    camera.SetLevelHeight(8 * TVNCamera::kScreenHeight);
    camera.FollowSpeed = 10.0f;
    camera.FollowMode = followMode;
    return camera;
}

TEST(CameraTest, StartsAtTheOriginHoldingTheGoldenSection)
{
    // A default camera follows in mode 4 over a level of one screen, with clamping on.
    const TVNCamera camera;
    EXPECT_EQ(camera.Alive, 1);
    EXPECT_EQ(camera.FollowMode, 4);
    EXPECT_EQ(camera.Clamp, 1);
    EXPECT_EQ(camera.LevelWidth, 800);
    EXPECT_EQ(camera.LevelHeight, 600);
    EXPECT_FLOAT_EQ(camera.FollowSpeed, 10.0f);
}

TEST(CameraTest, LevelSizeSetsTheLargestPosition)
{
    const TVNCamera camera = EngineCamera(0);
    EXPECT_EQ(camera.LevelWidth, 6400);
    EXPECT_EQ(camera.LevelHeight, 4800);
    // The largest position is the level size less one screen: 6400 − 800 = 5600 and 4800 − 600 =
    // 4200.
    EXPECT_EQ(camera.MaxX, 5600);
    EXPECT_EQ(camera.MaxY, 4200);
}

// One mode and facing, and the screen point that this mode holds still.
struct TTargetCase {
    uint8_t Mode;
    uint8_t LookLeft;
    float TargetX;
    float TargetY;
};

class CameraTargetTest : public testing::TestWithParam<TTargetCase>
{
};

// A point on the target leaves the camera where it is; a point half a screen beyond it on both
// axes moves the camera by sin(0.5 × 1.57) × speed on each.
TEST_P(CameraTargetTest, HoldsThePointAtItsModesTarget)
{
    const TTargetCase& param = GetParam();
    TVNCamera camera = EngineCamera(param.Mode);
    camera.LookLeft = param.LookLeft;
    camera.X = 1000;
    camera.Y = 1000;

    camera.Follow(param.TargetX, param.TargetY);
    EXPECT_FLOAT_EQ(camera.X, 1000);
    EXPECT_FLOAT_EQ(camera.Y, 1000);

    // 400 is half of 800 and 300 is half of 600, so both axes get fraction 0.5. That gives
    // sin(0.785) × 10 ≈ 7.07 px, toward the point.
    camera.Follow(param.TargetX + 400, param.TargetY + 300);
    const float step = std::sin(0.5f * 1.57f) * 10.0f;
    EXPECT_FLOAT_EQ(camera.X, 1000 + step);
    EXPECT_FLOAT_EQ(camera.Y, 1000 + step);
}

// Mode 0 holds the centre whatever the facing, and mode 1 holds it lower, at 400. Modes 2 and 3
// pick the left or right third by LookLeft, at height 300 or 400. Mode 4 takes 0.382 or 0.618 of
// the width by facing, and 0.618 of the height. Mode 9 holds the origin.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, CameraTargetTest,
    testing::Values(TTargetCase{0, 0, 400, 300}, TTargetCase{0, 1, 400, 300}, TTargetCase{1, 0, 400, 400},
                    TTargetCase{2, 0, 800.0f / 3, 300}, TTargetCase{2, 1, 1600.0f / 3, 300},
                    TTargetCase{3, 0, 800.0f / 3, 400}, TTargetCase{3, 1, 1600.0f / 3, 400},
                    TTargetCase{4, 0, 0.382f * 800, 0.618f * 600},
                    TTargetCase{4, 1, 0.618f * 800, 0.618f * 600}, TTargetCase{9, 0, 0, 0}));

TEST(CameraTest, PointsWithinAPixelOfTheTargetDoNotMoveIt)
{
    // One pixel on either side of 400, 300 leaves the camera at 500, 500.
    for (const float offset : {-1.0f, 1.0f}) {
        TVNCamera camera = EngineCamera(0);
        camera.X = 500;
        camera.Y = 500;
        camera.Follow(400 + offset, 300 + offset);
        EXPECT_FLOAT_EQ(camera.X, 500) << offset;
        EXPECT_FLOAT_EQ(camera.Y, 500) << offset;
    }
}

TEST(CameraTest, MovesFullSpeedWhenTheTargetIsAScreenAway)
{
    TVNCamera camera = EngineCamera(0);
    camera.X = 500;
    camera.Y = 500;
    // A full screen short on both axes gives fraction 1, and the full step sin(1.57) × 10 is taken
    // backwards.
    camera.Follow(400 - 800, 300 - 600);
    const float step = std::sin(1.57f) * 10.0f;
    EXPECT_FLOAT_EQ(camera.X, 500 - step);
    EXPECT_FLOAT_EQ(camera.Y, 500 - step);
}

// Following a point that runs off any edge of the world stops the view at that edge: the
// camera stays within 0..5600 × 0..4200.
TEST(CameraTest, ClampingKeepsTheViewInsideTheWorld)
{
    struct TRun {
        float DeltaX;
        float DeltaY;
        float EdgeX;
        float EdgeY;
    };
    // 2000 ticks carry the hero 10000 px by 8000 px in one direction, far past an edge. The camera
    // must stay in bounds on every tick and end pinned at 5600, 4200 or at 0, 0.
    for (const TRun run : {TRun{+5, +4, 5600, 4200}, TRun{-5, -4, 0, 0}}) {
        TVNCamera camera = EngineCamera(0);
        camera.X = 2800;
        camera.Y = 2100;
        // A hero walking away: his screen position is his level position minus the camera's.
        float heroX = 3200;
        float heroY = 2400;
        for (int tick = 0; tick < 2000; ++tick) {
            heroX += run.DeltaX;
            heroY += run.DeltaY;
            // The hero's screen position is taken against the camera's current position, so it
            // shifts as the camera moves.
            camera.Follow(heroX - camera.X, heroY - camera.Y);
            ASSERT_GE(camera.X, 0);
            ASSERT_LE(camera.X, 5600);
            ASSERT_GE(camera.Y, 0);
            ASSERT_LE(camera.Y, 4200);
        }
        EXPECT_FLOAT_EQ(camera.X, run.EdgeX);
        EXPECT_FLOAT_EQ(camera.Y, run.EdgeY);
    }
}

// A hero far off screen (a level whose camera starts away from him) draws the camera at full
// speed toward him, never away.
TEST(CameraTest, AFarPointIsFollowedAtFullSpeed)
{
    TVNCamera camera = EngineCamera(0);
    camera.Clamp = 0;
    // Offsets of one to seven screens all give the same full step, because the fraction stops at
    // one screen.
    for (const float distance : {1.0f, 2.5f, 4.0f, 7.0f}) {
        camera.X = 0;
        camera.Y = 0;
        camera.Follow(400 + distance * 800, 300 + distance * 600);
        EXPECT_FLOAT_EQ(camera.X, std::sin(1.57f) * 10.0f) << distance;
        EXPECT_FLOAT_EQ(camera.Y, std::sin(1.57f) * 10.0f) << distance;
    }
}

TEST(CameraTest, WithoutClampingItFollowsBeyondTheEdges)
{
    TVNCamera camera = EngineCamera(0);
    camera.Clamp = 0;
    // A point a screen up and to the left, with clamping off, takes the camera below 0 on both
    // axes in one step.
    camera.Follow(400 - 800, 300 - 600);
    EXPECT_LT(camera.X, 0);
    EXPECT_LT(camera.Y, 0);
}

TEST(CameraTest, FollowingTheHeroSettlesWithHimAtTheTarget)
{
    // Mode 1 holds its point at 400, 400. After 1000 ticks the hero's screen position is within 2
    // px of it.
    TVNCamera camera = EngineCamera(1);
    const float heroX = 3000;
    const float heroY = 2000;
    for (int tick = 0; tick < 1000; ++tick)
        camera.Follow(heroX - camera.X, heroY - camera.Y);
    EXPECT_NEAR(heroX - camera.X, 400, 2);
    EXPECT_NEAR(heroY - camera.Y, 400, 2);
}

// Camera-bound sprites over a bare scene graph.
class CameraSpriteTest : public testing::Test
{
protected:
    void Tick() { Bare.Tick(); }

    // Bare is declared before Camera, so the engine exists when the reference to its camera is
    // bound.
    TBareEngine Bare;
    TVNCamera& Camera = Bare.Camera();
};

TEST_F(CameraSpriteTest, DrawsAtItsLevelPositionMinusTheCamera)
{
    auto* horse = new TVNCameraSprite(Engine->SpriteEngine.get(), &Camera);
    // After one tick the sprite sits at 1500 − 1200 = 300 and 700 − 250 = 450.
    horse->LevelX = 1500;
    horse->LevelY = 700;
    Camera.X = 1200;
    Camera.Y = 250;
    Tick();
    EXPECT_FLOAT_EQ(horse->X, 300);
    EXPECT_FLOAT_EQ(horse->Y, 450);
}

TEST_F(CameraSpriteTest, ReleasingTwiceFreesOnce)
{
    auto* horse = new TVNCameraSprite(Engine->SpriteEngine.get(), &Camera);
    horse->Name = "GameplayHorse";
    auto* hero = new TVNCameraPlayer(Engine->SpriteEngine.get(), &Camera);
    hero->Name = "GameplayPlayer";
    // Each sprite is released twice. After one tick neither name is found and the engine holds no
    // sprites.
    horse->Release();
    horse->Release();
    hero->Release();
    hero->Release();
    Tick();
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("GameplayHorse"), nullptr);
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("GameplayPlayer"), nullptr);
    EXPECT_EQ(Engine->SpriteEngine->Count(), 0);
}

class CameraPlayerTest : public CameraSpriteTest
{
protected:
    void SetUp() override
    {
        CameraSpriteTest::SetUp();
        // The base SetUp runs first, and the hero starts at LevelY 1000, which the rises and falls
        // are measured from.
        Hero = new TVNCameraPlayer(Engine->SpriteEngine.get(), &Camera);
        Hero->LevelY = 1000;
    }

    // Ticks until the hero stops rising; how many it took.
    int RiseTicks()
    {
        // The cap of 1000 ends the loop if the hero never leaves the rising mode.
        int ticks = 0;
        while (Hero->VerticalMode == kVerticalRising && ticks < 1000) {
            Tick();
            ++ticks;
        }
        return ticks;
    }

    TVNCameraPlayer* Hero = nullptr;
};

TEST_F(CameraPlayerTest, AHeldJumpRisesThirtySixTicksAndAbout126Pixels)
{
    // The request is taken on the first tick, which starts the rise. Counting that tick, rising
    // lasts 36 ticks, then falling begins about 126 px above 1000.
    Hero->JumpRequest = 1;
    Tick();
    EXPECT_EQ(Hero->VerticalMode, kVerticalRising);
    EXPECT_EQ(Hero->JumpRequest, 0);
    EXPECT_EQ(1 + RiseTicks(), 36);
    EXPECT_EQ(Hero->VerticalMode, kVerticalFalling);
    EXPECT_NEAR(1000 - Hero->LevelY, 126, 1);
}

TEST_F(CameraPlayerTest, ReleasingTheKeyCutsTheRiseOnce)
{
    Hero->JumpRequest = 1;
    Tick();
    const float speed = Hero->VelocityY; // -7 + 0.2 after the first tick
    // Letting go for one tick stores the speed in CutVelocity, multiplies it by 0.6 and adds
    // 0.185. It also sets JumpHeld back to 1, so the next tick only adds 0.185.
    Hero->JumpHeld = 0;
    Tick();
    EXPECT_FLOAT_EQ(Hero->CutVelocity, speed);
    EXPECT_FLOAT_EQ(Hero->VelocityY, speed * 0.6f + 0.185f);
    EXPECT_EQ(Hero->JumpHeld, 1);
    // Pressing the key again does not bring the speed back.
    const float afterCut = Hero->VelocityY;
    Tick();
    EXPECT_FLOAT_EQ(Hero->VelocityY, afterCut + 0.185f);
}

TEST_F(CameraPlayerTest, FallingIsLimitedToTheFallSpeed)
{
    // In 100 ticks the speed reaches its cap of 5 and the hero falls more than 400 px.
    Hero->SetVerticalMode(kVerticalFalling);
    for (int tick = 0; tick < 100; ++tick)
        Tick();
    EXPECT_FLOAT_EQ(Hero->VelocityY, 5.0f);
    EXPECT_GT(Hero->LevelY, 1000 + 400);
}

TEST_F(CameraPlayerTest, GroundAndFallingStartFromRest)
{
    struct TCase {
        uint8_t Mode;
        float Velocity;
    };
    for (const TCase c : {TCase{kVerticalGround, 0}, TCase{kVerticalRising, -3}, TCase{kVerticalFalling, 0},
                          TCase{kVerticalHanging, -3}, TCase{kVerticalClimbing, -3}}) {
        // Setting ground or falling zeroes the speed. Rising, hanging and climbing keep the −3 set
        // here.
        Hero->VelocityY = -3;
        Hero->SetVerticalMode(c.Mode);
        EXPECT_EQ(Hero->VerticalMode, c.Mode);
        EXPECT_FLOAT_EQ(Hero->VelocityY, c.Velocity) << int(c.Mode);
    }
}

TEST_F(CameraPlayerTest, HangingAndClimbingMoveNothing)
{
    // In either mode, a tick leaves LevelY at 1000 despite the speed of 2, keeps the mode, and
    // drops the jump request.
    for (const uint8_t mode : {kVerticalHanging, kVerticalClimbing}) {
        Hero->SetVerticalMode(mode);
        Hero->VelocityY = 2;
        Hero->JumpRequest = 1;
        Tick();
        EXPECT_FLOAT_EQ(Hero->LevelY, 1000);
        EXPECT_EQ(Hero->VerticalMode, mode);
        EXPECT_EQ(Hero->JumpRequest, 0);
    }
}

TEST_F(CameraPlayerTest, PausedTheHeroNeitherRisesNorFallsButStillAnimates)
{
    // Falling starts the hero from rest. Two paused ticks then leave the position and speed alone,
    // while the animation at speed 1 steps AnimPos from 0 to 2.
    Hero->SetVerticalMode(kVerticalFalling);
    Hero->AnimCount = 4;
    Hero->AnimSpeed = 1;
    Hero->DoAnimate = true;
    Engine->Paused = true;
    Tick();
    Tick();
    EXPECT_FLOAT_EQ(Hero->LevelY, 1000);
    EXPECT_FLOAT_EQ(Hero->VelocityY, 0);
    EXPECT_FLOAT_EQ(Hero->AnimPos, 2);
}

} // namespace
