/*
 * Checks sprites that live in level coordinates and are drawn relative to a TVNCamera: after each
 * tick, a sprite's screen X and Y are expected to be its LevelX and LevelY minus the camera's X
 * and Y, or equal to them when it has no camera. One parameterised suite builds still sprites of
 * five kinds through factory lambdas and moves the camera under them. Another starts each level
 * effect while the camera scrolls and waits until every sprite it made is gone. The fixture only
 * adds a camera to ParticleTest, whose Sprites, Run, SpriteCount and Baseline serve every test.
 * The remaining tests check pausing on a centred label and the trail and label a flight adds.
 */
#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "particles/VNCameraParticleFireworks.h"
#include "particles/VNCameraParticleStardust.h"
#include "particles/VNCameraParticleSystem.h"
#include "particles/VNParticleEffects.h"
#include "particles/VNParticlePathdust.h"
#include "platform/FontStore.h"
#include "tests/particles/ParticleTestGame.h"

#include <functional>
#include <ostream>

namespace
{

// One camera per test; the tests move it by setting X and Y directly between ticks.
class CameraParticleTest : public ParticleTest
{
protected:
    TVNCamera Camera;
};

// A named factory; the name becomes the test name and the printed parameter.
struct TPlaceCase {
    const char* Name;
    // Makes a still camera-bound sprite at level (500, 400).
    std::function<TSprite&(TSprite& parent, TVNCamera& camera)> Make;
};

// Lets gtest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const TPlaceCase& c)
{
    return out << c.Name;
}

// Joins the camera fixture with a TPlaceCase parameter.
class CameraBoundTest : public CameraParticleTest, public ::testing::WithParamInterface<TPlaceCase>
{
};

TEST_P(CameraBoundTest, StaysPutInTheLevelWhileTheCameraMoves)
{
    TSprite& sprite = GetParam().Make(Sprites(), Camera);
    // A dynamic_cast to a reference throws std::bad_cast, which fails the test, if the sprite made
    // is not a TVNLevelPlace.
    auto& place = dynamic_cast<TVNLevelPlace&>(sprite);
    // With the camera where it starts, one tick puts the sprite on screen at its level point, 500
    // by 400.
    Run(1);
    EXPECT_FLOAT_EQ(sprite.X, 500);
    EXPECT_FLOAT_EQ(sprite.Y, 400);
    // Moving the camera to (120, 60) must leave the level point alone and shift the screen point
    // to 500 - 120 = 380 and 400 - 60 = 340.
    Camera.X = 120;
    Camera.Y = 60;
    Run(1);
    EXPECT_FLOAT_EQ(place.LevelX, 500);
    EXPECT_FLOAT_EQ(place.LevelY, 400);
    EXPECT_FLOAT_EQ(sprite.X, 380);
    EXPECT_FLOAT_EQ(sprite.Y, 340);
    // Children, such as the particles of the fireworks and the stardust, must share the camera and
    // follow the same rule; kinds with no children skip this loop.
    for (int i = 0; i < sprite.Count(); ++i) {
        const auto* particle = dynamic_cast<TVNCameraParticleSimple*>(sprite.Items(i));
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->Camera, &Camera);
        EXPECT_FLOAT_EQ(particle->X, particle->LevelX - 120);
        EXPECT_FLOAT_EQ(particle->Y, particle->LevelY - 60);
    }
}

// Every form made still: no speed, no gravity.
INSTANTIATE_TEST_SUITE_P(Particles, CameraBoundTest,
                         ::testing::Values(TPlaceCase{"Simple",
                                                      [](TSprite& parent, TVNCamera& camera) -> TSprite& {
                                                          // The sprite is created under the given parent,
                                                          // which these tests pass as Sprites().
                                                          auto* particle =
                                                              new TVNCameraParticleSimple(&parent);
                                                          particle->SetPicture("dust.particle");
                                                          // Speed 0 keeps it on its point, so the only change
                                                          // in screen place comes from the camera.
                                                          particle->Speed = 0;
                                                          particle->Camera = &camera;
                                                          particle->LevelX = 500;
                                                          particle->LevelY = 400;
                                                          return *particle;
                                                      }},
                                           TPlaceCase{"Spring",
                                                      [](TSprite& parent, TVNCamera& camera) -> TSprite& {
                                                          auto* spring = new TVNCameraParticleSpring(&parent);
                                                          spring->SetImageName("horseshoe.level");
                                                          spring->Speed = 0;
                                                          // No bounces and no gravity, so the spring neither
                                                          // jumps nor falls.
                                                          spring->Bounces = 0;
                                                          spring->Gravity = 0;
                                                          spring->Camera = &camera;
                                                          spring->LevelX = 500;
                                                          spring->LevelY = 400;
                                                          return *spring;
                                                      }},
                                           TPlaceCase{"UncentredLabel",
                                                      [](TSprite& parent, TVNCamera& camera) -> TSprite& {
                                                          auto* label = new TVNCameraParticleLabel(&parent);
                                                          label->Text = "+1 life";
                                                          label->Font = Engine->BigFont;
                                                          // Uncentred, so its top-left corner rather than its
                                                          // middle sits on the point, and the expected 500 by
                                                          // 400 holds only that way.
                                                          label->Centred = 0;
                                                          label->Camera = &camera;
                                                          label->LevelX = 500;
                                                          label->LevelY = 400;
                                                          return *label;
                                                      }},
                                           TPlaceCase{"Fireworks",
                                                      [](TSprite& parent, TVNCamera& camera) -> TSprite& {
                                                          auto* burst =
                                                              new TVNCameraParticleFireworks(&parent);
                                                          burst->SetPicture("dust.particle");
                                                          // Six particles at speed 0 with no speed spread all
                                                          // stay on the burst point.
                                                          burst->Count = 6;
                                                          burst->Speed = 0;
                                                          burst->SpeedSpread = 0;
                                                          burst->Camera = &camera;
                                                          // The burst point is given in level coordinates; the
                                                          // third argument is the depth, as EmitterTest checks
                                                          // through Z.
                                                          burst->Burst(500, 400, 11);
                                                          return *burst;
                                                      }},
                                           TPlaceCase{"Stardust",
                                                      [](TSprite& parent, TVNCamera& camera) -> TSprite& {
                                                          auto* dust = new TVNCameraParticleStardust(&parent);
                                                          dust->SetPicture("dust.particle");
                                                          // An emit chance of 1 lets the stardust emit on
                                                          // every tick, four particles in all.
                                                          dust->EmitChance = 1;
                                                          dust->Total = 4;
                                                          dust->Speed = 0;
                                                          dust->SpeedSpread = 0;
                                                          dust->Camera = &camera;
                                                          dust->LevelX = 500;
                                                          dust->LevelY = 400;
                                                          return *dust;
                                                      }}),
                         [](const ::testing::TestParamInfo<TPlaceCase>& info) {
                             // Cases are named after their Name field, Simple, Spring and so on.
                             return std::string(info.param.Name);
                         });

// Labels are centred by default, so the screen point is the level point less half the text's size.
TEST_F(CameraParticleTest, CentredLabelStandsOnItsPointAndHoldsStillWhilePaused)
{
    auto* label = new TVNCameraParticleLabel(&Sprites());
    label->Text = "+100 points";
    label->Font = Engine->BigFont;
    label->Camera = &Camera;
    label->LevelX = 300;
    label->LevelY = 200;
    EXPECT_EQ(label->Centred, 1);
    // The half sizes come from the same font store and font the label is drawn with.
    const float halfWidth = Engine->Fonts->TextWidth(Engine->BigFont, label->Text) / 2;
    const float halfHeight = Engine->Fonts->TextHeight(Engine->BigFont, label->Text) / 2;
    Run(1);
    EXPECT_FLOAT_EQ(label->X, 300 - halfWidth);
    EXPECT_FLOAT_EQ(label->Y, 200 - halfHeight);
    // While paused, the camera moves to 50 but the screen position must stay put, yet Age still
    // counts: one tick before the pause plus three during it gives 4.
    Engine->SetPaused(true);
    Camera.X = 50;
    Run(3);
    EXPECT_FLOAT_EQ(label->X, 300 - halfWidth) << "the screen position waits for the game";
    EXPECT_EQ(label->Age, 4) << "while the label lives on";
    Engine->SetPaused(false);
    Run(1);
    // The first unpaused tick catches up: 300 - 50 gives 250, less half the width.
    EXPECT_FLOAT_EQ(label->X, 250 - halfWidth) << "and jumps to its level position after the pause";
}

// Without a camera no offset is taken, so level (42, 24) is screen (42, 24).
TEST_F(CameraParticleTest, WithoutACameraTheLevelIsTheScreen)
{
    auto* particle = new TVNCameraParticleSimple(&Sprites());
    particle->SetPicture("dust.particle");
    particle->Speed = 0;
    particle->LevelX = 42;
    particle->LevelY = 24;
    Run(1);
    EXPECT_FLOAT_EQ(particle->X, 42);
    EXPECT_FLOAT_EQ(particle->Y, 24);
}

// A named starter that fires one effect at the given camera.
struct TEffectCase {
    const char* Name;
    std::function<void(TVNCamera&)> Start;
};

std::ostream& operator<<(std::ostream& out, const TEffectCase& c)
{
    return out << c.Name;
}

class CameraEffectTest : public CameraParticleTest, public ::testing::WithParamInterface<TEffectCase>
{
};

// The camera starts at (200, 100) and scrolls 3 px right each tick; the effect must make at least
// one sprite, outlast five ticks, be gone within 600 ticks and trace no error.
TEST_P(CameraEffectTest, RunsToItsEndAndLeavesNoSpriteBehindWhileTheLevelScrolls)
{
    Camera.X = 200;
    Camera.Y = 100;
    GetParam().Start(Camera);
    EXPECT_GT(SpriteCount(), Baseline) << "the effect made nothing";
    int ticks = 0;
    for (; ticks < 600 && SpriteCount() > Baseline; ++ticks) {
        Camera.X += 3;
        Run(1);
    }
    // On failure, the message says how many sprites are still above the baseline.
    EXPECT_LT(ticks, 600) << SpriteCount() - Baseline << " sprites left";
    EXPECT_GT(ticks, 5) << "the effect was over at once";
    // gtest evaluates the streamed message only when the check fails, so front() is called only on
    // a non-empty trace.
    EXPECT_TRUE(Game->TraceOf("error").empty()) << Game->TraceOf("error").front();
}

// Screen points: PointsFlight turns the pick-up into level space by adding the camera, as the test
// below shows with 320 + 1000 = 1320 and 380 + 500 = 880.
const TPoint2 kPickUp{320, 380};
const TPoint2 kCounter{400, 40};

INSTANTIATE_TEST_SUITE_P(
    LevelEffects, CameraEffectTest,
    ::testing::Values(TEffectCase{"PictureSpring",
                                  [](TVNCamera& c) { PictureSpringEffect("horseshoe.level", 500, 400, &c); }},
                      TEffectCase{"HitEnemy", [](TVNCamera& c) { HitEnemyEffect(500, 400, &c); }},
                      TEffectCase{"Button", [](TVNCamera& c) { ButtonEffect(500, 400, &c); }},
                      TEffectCase{"Poison", [](TVNCamera& c) { PoisonEffect(500, 400, &c); }},
                      TEffectCase{"Dimming", [](TVNCamera& c) { DimmingEffect(500, 400, &c); }},
                      TEffectCase{"DustBurst", [](TVNCamera& c) { DustBurstEffect(500, 400, &c); }},
                      TEffectCase{"LandingDust", [](TVNCamera& c) { LandingDustEffect(500, 400, &c); }},
                      TEffectCase{"ClimbDust", [](TVNCamera& c) { ClimbDustEffect(500, 400, &c); }},
                      TEffectCase{"EnergyFlight",
                                  [](TVNCamera& c) {
                                      // Each flight goes from the same pick-up to its own counter
                                      // point at height 40.
                                      EnergyFlight(kPickUp, {47, 40}, &c, "+10 energy");
                                  }},
                      TEffectCase{"StonesFlight",
                                  [](TVNCamera& c) {
                                      StonesFlight(kPickUp, {207, 40}, &c, "+1 stone");
                                  }},
                      TEffectCase{"PointsFlight",
                                  [](TVNCamera& c) { PointsFlight(kPickUp, kCounter, &c, "+100 points"); }},
                      TEffectCase{"LifeFlight",
                                  [](TVNCamera& c) {
                                      LifeFlight(kPickUp, {127, 40}, &c, "+1 life");
                                  }}),
    [](const ::testing::TestParamInfo<TEffectCase>& info) { return std::string(info.param.Name); });

// The trail is the last sprite but one and the label is the last. The trail's points stay in
// screen space: they start at 320, end at height 40 and bend through a middle point taken from the
// box 200 .. 600 by 40 .. 380.
TEST_F(CameraParticleTest, PointsFlightTrailsToTheCounterWhileItsTextRises)
{
    Camera.X = 1000;
    Camera.Y = 500;
    PointsFlight(kPickUp, kCounter, &Camera, "+100 points");
    auto* trail = dynamic_cast<TVNParticlePathdust*>(Sprites().Items(Sprites().Count() - 2));
    auto* label = dynamic_cast<TVNCameraParticleLabel*>(Sprites().Items(Sprites().Count() - 1));
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(trail->Points.size(), 3u);
    EXPECT_EQ(trail->Points[0].X, 320);
    EXPECT_EQ(trail->Points[2].Y, 40);
    EXPECT_GE(trail->Points[1].X, 200);
    EXPECT_LT(trail->Points[1].X, 600);
    EXPECT_GE(trail->Points[1].Y, 40);
    EXPECT_LT(trail->Points[1].Y, 380);
    EXPECT_FLOAT_EQ(label->LevelX, 1320) << "the text starts on the pick-up, in the level";
    EXPECT_FLOAT_EQ(label->LevelY, 880);
    EXPECT_EQ(label->Colors.Top, 0xFFFFFFC0u);
    EXPECT_EQ(label->Z(), 55);
    // After 12 ticks the frame is saved for inspection and must show lit pixels where the risen
    // text is expected; the label's screen Y must be above the pick-up's 380.
    Run(12);
    const TPixels frame = Game->Screenshot();
    Save(frame, "particles-points-flight.png");
    EXPECT_GT(LitPixels(frame, 200, 300, 440, 400), 100) << "the text, risen a little";
    EXPECT_LT(label->Y, 380);
}

// The middle point lay between the two end heights in the test above, so with both ends at height
// 40 it is expected at 40 as well.
TEST_F(CameraParticleTest, AFlightAlongOneHeightKeepsItsMiddleAtThatHeight)
{
    EnergyFlight({100, 40}, {47, 40}, &Camera, "+5 energy");
    auto* trail = dynamic_cast<TVNParticlePathdust*>(Sprites().Items(Sprites().Count() - 2));
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->Points[1].Y, 40);
}

} // namespace
