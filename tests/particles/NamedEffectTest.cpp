/*
 * Runs each named screen effect in a headless game as one parameterized case. Each case checks
 * that the effect makes sprites, is still running after five ticks, removes every sprite it made
 * within kLongestEffect ticks, and leaves no error trace. The cases are lambdas in a table, so
 * each one starts its effect with fixed arguments and takes its test name from Name. Further
 * fixture tests call effects with no game at all, check that two special items add up rather than
 * merge, and check where the magic circle and the fireworks with curtain dust leave lit pixels in
 * saved screenshots.
 */
#include "engine/VNEngine.h"
#include "particles/VNParticleEffects.h"
#include "tests/particles/ParticleTestGame.h"

#include <functional>
#include <ostream>

namespace
{

// One table row: the suffix for the test's name and the call that starts the effect.
struct TNamedEffectCase {
    const char* Name;
    std::function<void()> Start;
};

// Lets gtest print a case by its name in failure messages, rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const TNamedEffectCase& c)
{
    return out << c.Name;
}

class NamedEffectTest : public ParticleTest, public ::testing::WithParamInterface<TNamedEffectCase>
{
};

// Long enough for the slowest effect (a label that waits 80 ticks before it bursts).
constexpr int kLongestEffect = 600;

TEST_P(NamedEffectTest, RunsToItsEndAndLeavesNoSpriteBehind)
{
    GetParam().Start();
    EXPECT_GT(SpriteCount(), Baseline) << "the effect made nothing";
    Run(5);
    EXPECT_GT(SpriteCount(), Baseline) << "the effect was over at once";
    // RunUntilCount returns 0 when the limit passes with sprites still above Baseline, so any
    // positive tick count passes.
    EXPECT_GT(RunUntilCount(Baseline, kLongestEffect), 0) << SpriteCount() - Baseline << " sprites left";
    // gtest streams the message only when the check fails, so front() is reached only when at
    // least one error trace exists.
    EXPECT_TRUE(Game->TraceOf("error").empty()) << Game->TraceOf("error").front();
}

// Each Name becomes the test's suffix, for example
// ScreenEffects/NamedEffectTest.RunsToItsEndAndLeavesNoSpriteBehind/SpecialItem, so names must
// stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    ScreenEffects, NamedEffectTest,
    ::testing::Values(TNamedEffectCase{"SpecialItem", [] { SpecialItemEffect("Golden Spur", 2); }},
                      TNamedEffectCase{"ProgressLabel", [] { ProgressLabelEffect("SUPER!", "+50 points"); }},
                      TNamedEffectCase{"ScreenHitEnemy", [] { ScreenHitEnemy(300, 200); }},
                      TNamedEffectCase{"ScreenStonesLabel",
                                  [] {
                                      ScreenStonesLabel({320, 380}, {207, 40}, "+1 stone");
                                  }},
                      TNamedEffectCase{"ScreenLifeLabel",
                                  [] {
                                      ScreenLifeLabel({320, 380}, {127, 40}, "+1 life");
                                  }},
                      TNamedEffectCase{"CurtainEdgeDust", [] { CurtainEdgeDust(); }},
                      TNamedEffectCase{"CurtainCentreDust", [] { CurtainCentreDust(); }},
                      TNamedEffectCase{"CurtainRingDust", [] { CurtainRingDust(); }},
                      TNamedEffectCase{"MagicCircle", [] { MagicCircleEffect(); }},
                      TNamedEffectCase{"TrophyFireworks", [] { TrophyFireworks(); }},
                      TNamedEffectCase{"EditSparkle", [] { EditSparkle(300, 200, 110); }}),
    [](const ::testing::TestParamInfo<TNamedEffectCase>& info) { return std::string(info.param.Name); });

TEST_F(ParticleTest, EffectsWithoutAGameDoNothing)
{
    // Game is dropped before the calls, and the test only needs each call to return without
    // crashing; TearDown then resets an already empty pointer.
    Game.reset();
    TrophyFireworks();
    MagicCircleEffect();
    SpecialItemEffect("x", 1);
    CurtainRingDust();
    EditSparkle(1, 2, 3);
}

TEST_F(ParticleTest, TwoSpecialItemsInARowShowTwoOfEverything)
{
    SpecialItemEffect("One", 1);
    // Sprites added by one special item, counted straight after the call with no tick run.
    const int one = SpriteCount() - Baseline;
    SpecialItemEffect("Two", 3);
    EXPECT_EQ(SpriteCount() - Baseline, 2 * one) << "nothing is merged";
}

TEST_F(ParticleTest, MagicCircleDrawsTwoRingsRoundTheMiddle)
{
    MagicCircleEffect();
    Run(60);
    const TPixels frame = Game->Screenshot();
    Save(frame, "particles-magic-circle.png");
    // The trail has gone most of the way round: sparks in all four quarters of the ring.
    EXPECT_GT(LitPixels(frame, 350, 450, 450, 560), 50) << "bottom";
    EXPECT_GT(LitPixels(frame, 530, 250, 660, 350), 50) << "right";
    EXPECT_GT(LitPixels(frame, 350, 40, 450, 150), 50) << "top";
    EXPECT_GT(LitPixels(frame, 140, 250, 270, 350), 50) << "left";
    // A 140 × 140 box centred on (400, 300).
    EXPECT_EQ(LitPixels(frame, 330, 230, 470, 370), 0) << "the middle stays clear";
}

TEST_F(ParticleTest, TrophyFireworksAndCurtainDustMidFlight)
{
    TrophyFireworks();
    CurtainEdgeDust();
    CurtainRingDust();
    Run(20);
    const TPixels frame = Game->Screenshot();
    Save(frame, "particles-fireworks-and-curtain-dust.png");
    // After 20 ticks the burst must still fill part of the 200 × 200 box round the middle, and the
    // dust must fill part of the 40-pixel strips at x 0 and x 760.
    EXPECT_GT(LitPixels(frame, 300, 200, 500, 400), 200) << "the burst round the middle";
    EXPECT_GT(LitPixels(frame, 0, 0, 40, 600), 20) << "dust down the left edge";
    EXPECT_GT(LitPixels(frame, 760, 0, 800, 600), 20) << "dust down the right edge";
}

} // namespace
