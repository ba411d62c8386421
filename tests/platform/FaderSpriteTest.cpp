/*
 * Checks the fader sprite's timing on an engine driven one tick per Move(1). FadeIn and FadeOut
 * set a target colour and a speed in percent per tick; FadePos advances by that speed each tick,
 * and Alpha follows it rounded to the nearest whole value. FadeDone turns on three ticks after the
 * target is reached. A new fade resets the progress and clears FadeDone at once. The speed is
 * clamped to 0–100.
 */
#include "SpriteTestScene.h"

#include "platform/FaderSprite.h"

#include <gtest/gtest.h>

namespace
{

struct TFadeCase {
    float Speed;
    // For example 100/3 ≈ 33.3 gives 34 and 100/0.5 gives 200. A speed of 250 is clamped to 100
    // and takes one tick.
    int TicksToTarget; // 100 / speed, rounded up
};

class FaderSpriteTiming : public testing::TestWithParam<TFadeCase>
{
};

// A fade at speed s reaches its target after 100 / s ticks and reports FadeDone three ticks later.
TEST_P(FaderSpriteTiming, FadeInReachesFullAlphaThenReportsDoneThreeTicksLater)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    sprite->FadeIn(255, 128, 0, GetParam().Speed);
    const int target = GetParam().TicksToTarget;
    // Runs four ticks past the target, so FadeDone is also seen to stay on once set.
    for (int tick = 1; tick <= target + 4; ++tick) {
        scene.Engine.Move(1);
        EXPECT_EQ(sprite->Alpha == 255, tick >= target) << "tick " << tick;
        EXPECT_EQ(sprite->FadeDone, tick >= target + 3) << "tick " << tick;
    }
    // The colour given to FadeIn holds throughout; only Alpha moves.
    EXPECT_EQ(sprite->Red, 255);
    EXPECT_EQ(sprite->Green, 128);
    EXPECT_EQ(sprite->Blue, 0);
}

TEST_P(FaderSpriteTiming, FadeOutReachesNoAlphaInTheSameTime)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    sprite->FadeOut(255, 255, 255, GetParam().Speed);
    const int target = GetParam().TicksToTarget;
    for (int tick = 1; tick <= target + 4; ++tick) {
        scene.Engine.Move(1);
        EXPECT_EQ(sprite->Alpha == 0, tick >= target) << "tick " << tick;
        EXPECT_EQ(sprite->FadeDone, tick >= target + 3) << "tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, FaderSpriteTiming,
                         testing::Values(TFadeCase{4, 25}, TFadeCase{2, 50}, TFadeCase{10, 10},
                                         TFadeCase{100, 1}, TFadeCase{250, 1}, TFadeCase{3, 34},
                                         TFadeCase{0.5f, 200}));

TEST(FaderSprite, AlphaGrowsLinearlyAndRounded)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    sprite->FadeIn(255, 255, 255, 4);
    std::vector<int> alphas;
    for (int tick = 0; tick < 3; ++tick) {
        scene.Engine.Move(1);
        alphas.push_back(sprite->Alpha);
    }
    // Rounded, not truncated: 255·0.04 = 10.2 gives 10, 20.4 gives 20, and 30.6 gives 31.
    EXPECT_EQ(alphas, (std::vector<int>{10, 20, 31})); // 255 × 4 %, 8 %, 12 %
}

// With no fade call, a fader advances 0.1 % a tick. After 990 ticks that is 255·0.99 = 252.45,
// giving 252. It reaches 255 at 1000 ticks, and the colour stays black.
TEST(FaderSprite, ANewFaderStartsTransparentBlackAndCreepsTowardOpaque)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    EXPECT_EQ(sprite->Alpha, 0);
    EXPECT_EQ(sprite->Red, 0);
    for (int tick = 0; tick < 990; ++tick) {
        scene.Engine.Move(1);
    }
    EXPECT_EQ(sprite->Alpha, 252); // 99 % of the way
    for (int tick = 990; tick < 1000; ++tick) {
        scene.Engine.Move(1);
    }
    EXPECT_EQ(sprite->Alpha, 255);
    EXPECT_EQ(sprite->Red, 0);
}

TEST(FaderSprite, TheFadeColourOverridesColoursSetOtherwise)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    sprite->FadeIn(10, 20, 30, 100);
    scene.Engine.Move(1);
    // SetColor between ticks is overwritten: the next tick puts back the fade's colour. Speed 100
    // has already brought Alpha to 255.
    sprite->SetColor(1, 2, 3, 4);
    scene.Engine.Move(1);
    EXPECT_EQ(sprite->Red, 10);
    EXPECT_EQ(sprite->Green, 20);
    EXPECT_EQ(sprite->Blue, 30);
    EXPECT_EQ(sprite->Alpha, 255);
}

TEST(FaderSprite, ANewFadeRestartsProgressAndClearsDone)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    // At speed 50 the target comes at tick 2 and FadeDone at tick 5, so six ticks leave it done.
    sprite->FadeIn(255, 255, 255, 50);
    for (int tick = 0; tick < 6; ++tick) {
        scene.Engine.Move(1);
    }
    ASSERT_TRUE(sprite->FadeDone);
    sprite->FadeOut(255, 255, 255, 50);
    // FadeOut clears FadeDone and FadePos straight away, before any tick.
    EXPECT_FALSE(sprite->FadeDone);
    EXPECT_FLOAT_EQ(sprite->FadePos, 0);
    scene.Engine.Move(1);
    // Halfway out, 255·0.5 = 127.5 reads back as 128. Zero comes at the second tick, and done at
    // the fifth.
    EXPECT_EQ(sprite->Alpha, 128);
    scene.Engine.Move(1);
    EXPECT_EQ(sprite->Alpha, 0);
    for (int tick = 0; tick < 2; ++tick) {
        scene.Engine.Move(1);
        EXPECT_FALSE(sprite->FadeDone);
    }
    scene.Engine.Move(1);
    EXPECT_TRUE(sprite->FadeDone);
}

TEST(FaderSprite, SpeedsAreClampedToZeroToOneHundred)
{
    TSpriteTestScene scene;
    auto* sprite = new TFaderSprite(&scene.Engine);
    // A negative speed becomes 0, so ten ticks bring no progress and the fade never completes.
    // 1000 becomes 100.
    sprite->FadeIn(255, 255, 255, -5);
    EXPECT_FLOAT_EQ(sprite->FadeSpeed, 0);
    for (int tick = 0; tick < 10; ++tick) {
        scene.Engine.Move(1);
    }
    EXPECT_EQ(sprite->Alpha, 0);
    EXPECT_FALSE(sprite->FadeDone);
    sprite->FadeIn(255, 255, 255, 1000);
    EXPECT_FLOAT_EQ(sprite->FadeSpeed, 100);
}

} // namespace
