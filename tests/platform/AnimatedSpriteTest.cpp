/*
 * Tests how TAnimatedSprite steps through a strip of patterns. SetAnim picks the range start ..
 * start + count − 1, the speed, looping, whether to animate, an optional mirror flag and the play
 * mode. Each Engine.Move(1) then adds the speed to AnimPos, and PatternIndex follows its whole
 * part. Forward and backward wrap around the range when looped, and ping-pong turns back at each
 * end. Without looping the sprite stops at the end, clears DoAnimate and sets AnimEnded. SetAnim
 * also pulls a PatternIndex that lies outside the new range back into it.
 */
#include "SpriteTestScene.h"

#include "platform/AnimatedSprite.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

// Mode is one of the kAnim play-mode constants; Start and Count give the pattern range.
struct TAnimCase {
    const char* Title;
    uint8_t Mode;
    bool Looped;
    int Start;
    int Count;
    float Speed;
    float StartPos;            // AnimPos before the first tick (PatternIndex stays inside the range)
    std::vector<int> Patterns; // PatternIndex after each tick
    bool StillAnimating;
    bool Ended;
};

void PrintTo(const TAnimCase& c, std::ostream* out)
{
    *out << c.Title;
}

class AnimatedSpriteModes : public testing::TestWithParam<TAnimCase>
{
};

TEST_P(AnimatedSpriteModes, StepThroughThePatterns)
{
    TSpriteTestScene scene;
    scene.AddPicture("strip.engine", 80, 10, 10, 10); // eight patterns
    auto* sprite = new TAnimatedSprite(&scene.Engine);
    const TAnimCase& c = GetParam();
    sprite->PatternIndex = c.Start;
    sprite->AnimPos = c.StartPos;
    sprite->SetAnim("strip.engine", c.Start, c.Count, c.Speed, c.Looped, true, c.Mode);
    std::vector<int> patterns;
    // One Move per expected entry, recording PatternIndex after each tick.
    for (size_t tick = 0; tick < c.Patterns.size(); ++tick) {
        scene.Engine.Move(1);
        patterns.push_back(sprite->PatternIndex);
    }
    EXPECT_EQ(patterns, c.Patterns);
    EXPECT_EQ(sprite->DoAnimate, c.StillAnimating);
    EXPECT_EQ(sprite->AnimEnded, c.Ended);
}

// Worked half-speed case: range 2..4, AnimPos 2 → 2.5, 3, 3.5, 4, 4.5, then 5 wraps to 2, giving
// 2, 3, 3, 4, 4, 2. In "forward not yet at the end", the last pattern is reached on tick 3 while
// AnimEnded is still false; stopping happens only on a later tick.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatedSpriteModes,
    testing::Values(
        TAnimCase{"forward looped", kAnimForward, true, 0, 4, 1, 0, {1, 2, 3, 0, 1, 2, 3, 0}, true, true},
        TAnimCase{"forward once", kAnimForward, false, 0, 4, 1, 0, {1, 2, 3, 3, 3, 3}, false, true},
        TAnimCase{"forward not yet at the end", kAnimForward, false, 0, 4, 1, 0, {1, 2, 3}, true, false},
        TAnimCase{"forward half speed from 2",
                  kAnimForward,
                  true,
                  2,
                  3,
                  0.5f,
                  2,
                  {2, 3, 3, 4, 4, 2, 2, 3},
                  true,
                  true},
        TAnimCase{"backward looped", kAnimBackward, true, 0, 4, 1, 3, {2, 1, 0, 3, 2, 1, 0, 3}, true, true},
        TAnimCase{"backward once", kAnimBackward, false, 0, 4, 1, 3, {2, 1, 0, 0, 0}, false, true},
        TAnimCase{"backward half speed keeps every pattern two ticks",
                  kAnimBackward,
                  true,
                  4,
                  2,
                  0.5f,
                  5,
                  {4, 4, 5, 5, 4, 4, 5, 5},
                  true,
                  true},
        TAnimCase{
            "ping-pong looped", kAnimPingPong, true, 0, 4, 1, 0, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, true, true},
        TAnimCase{"ping-pong once", kAnimPingPong, false, 0, 4, 1, 0, {1, 2, 3, 2, 1, 0, 0, 0}, false, true},
        TAnimCase{"ping-pong halfway", kAnimPingPong, false, 0, 4, 1, 0, {1, 2, 3, 2, 1}, true, false},
        TAnimCase{"ping-pong from the middle of the strip",
                  kAnimPingPong,
                  true,
                  3,
                  3,
                  1,
                  3,
                  {4, 5, 4, 3, 4, 5},
                  true,
                  true}));

// When ping-pong turns back at the far end, AnimSpeed must not be left changed once the run is
// over.
TEST(AnimatedSprite, PingPongOnceLeavesTheSpeedAsItWasSet)
{
    TSpriteTestScene scene;
    scene.AddPicture("strip.engine", 80, 10, 10, 10);
    auto* sprite = new TAnimatedSprite(&scene.Engine);
    sprite->SetAnim("strip.engine", 0, 3, 1, false, true, kAnimPingPong);
    for (int tick = 0; tick < 10; ++tick) {
        scene.Engine.Move(1);
    }
    EXPECT_FALSE(sprite->DoAnimate);
    EXPECT_FLOAT_EQ(sprite->AnimSpeed, 1);
}

TEST(AnimatedSprite, NothingMovesUntilAnimatingIsSwitchedOn)
{
    TSpriteTestScene scene;
    scene.AddPicture("strip.engine", 80, 10, 10, 10);
    auto* sprite = new TAnimatedSprite(&scene.Engine);
    // The sixth argument, false, leaves DoAnimate off, so Move leaves the pattern alone until it
    // is switched on.
    sprite->SetAnim("strip.engine", 0, 8, 1, true, false, kAnimForward);
    scene.Engine.Move(1);
    EXPECT_EQ(sprite->PatternIndex, 0);
    sprite->DoAnimate = true;
    scene.Engine.Move(1);
    EXPECT_EQ(sprite->PatternIndex, 1);
}

struct TSetAnimCase {
    int PatternBefore;
    int Start;
    int Count;
    int PatternAfter;
    float PosAfter;
};

class AnimatedSpriteSetAnim : public testing::TestWithParam<TSetAnimCase>
{
};

// A PatternIndex outside start .. start + count − 1 becomes start mod count, AnimPos start.
TEST_P(AnimatedSpriteSetAnim, MovesAPatternOutsideTheRange)
{
    TSpriteTestScene scene;
    scene.AddPicture("strip.engine", 80, 10, 10, 10);
    auto* sprite = new TAnimatedSprite(&scene.Engine);
    sprite->PatternIndex = GetParam().PatternBefore;
    // AnimPos stays −1 only if SetAnim left it alone, which it does when the index was already in
    // range.
    sprite->AnimPos = -1;
    sprite->SetAnim("strip.engine", GetParam().Start, GetParam().Count, 1, true, true, true, kAnimForward);
    EXPECT_EQ(sprite->PatternIndex, GetParam().PatternAfter);
    EXPECT_FLOAT_EQ(sprite->AnimPos, GetParam().PosAfter);
    EXPECT_TRUE(sprite->MirrorX);
}

// {1, 0, 4}: 1 is inside 0..3, so nothing changes. {4, 0, 4}: 4 is outside, so the index becomes 0
// mod 4 = 0. With count 0 ({3, 0, 0} and {3, 2, 0}), the index and AnimPos both become start, with
// no division.
INSTANTIATE_TEST_SUITE_P(Ranges, AnimatedSpriteSetAnim,
                         testing::Values(TSetAnimCase{1, 0, 4, 1, -1}, TSetAnimCase{4, 0, 4, 0, 0},
                                         TSetAnimCase{0, 2, 3, 2, 2}, TSetAnimCase{0, 5, 3, 2, 5},
                                         TSetAnimCase{7, 5, 3, 7, -1}, TSetAnimCase{3, 0, 0, 0, 0},
                                         TSetAnimCase{3, 2, 0, 2, 2}));

// A picture that failed to load has no patterns: nothing divides by its count, nothing moves.
TEST(AnimatedSprite, AnEmptyRangeIsHarmless)
{
    TSpriteTestScene scene;
    auto* sprite = new TAnimatedSprite(&scene.Engine);
    // The count passed is whatever PatternCount reports for a sprite whose picture never loaded.
    sprite->SetAnim("missing.level", 0, sprite->PatternCount(), 0.5f, true, true, kAnimPingPong);
    // The failed load is reported once, in scene.Errors.
    EXPECT_EQ(scene.Errors.size(), 1u);
    for (uint8_t mode : {kAnimForward, kAnimBackward, kAnimPingPong}) {
        // Each mode is set directly in turn, and on the empty range none of them may move the
        // pattern.
        sprite->AnimPlayMode = mode;
        scene.Engine.Move(1);
        EXPECT_EQ(sprite->PatternIndex, 0);
    }
}

} // namespace
