/*
 * Tests particle emitters that work in screen coordinates, and the spread helpers they draw from.
 * TVNParticleFireworks throws all its particles in one Burst call, TVNParticleStardust emits one
 * at a time on a chance until it reaches Total, and TVNParticlePathdust moves along a path of
 * points, leaving a spark per emission. Each emitter is added under Sprites(), and the tests run
 * the game tick by tick and read the particles back as its children. Once its last particle can
 * have faded, each emitter is expected to remove itself and its particles, leaving SpriteCount
 * back at Baseline. SpreadWhole, SpreadChannel, SpreadFine, ParticleByte and EstimatedLife are
 * checked on their own at the end.
 */
#include "engine/VNEngine.h"
#include "engine/VNUtils.h"
#include "particles/VNParticleEmitter.h"
#include "particles/VNParticleFireworks.h"
#include "particles/VNParticlePathdust.h"
#include "particles/VNParticleStardust.h"
#include "particles/VNParticleSystem.h"
#include "tests/particles/ParticleTestGame.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

// Returns the child at index as T; callers ask only for the type the emitter is known to create.
template <typename T> T& Child(const TSprite& parent, int index)
{
    return *dynamic_cast<T*>(parent.Items(index));
}

TEST_F(ParticleTest, FireworksThrowAnEvenRingAndGoAfterTheLongestLife)
{
    auto* burst = new TVNParticleFireworks(&Sprites());
    burst->SetName("burst");
    burst->SetPicture("firework.particle");
    // Everything set on the emitter is expected on each particle: the draw mode, the picture and
    // the depth passed to Burst.
    burst->DrawMode = 3;
    burst->Count = 15;
    burst->HoldSpread = 0;
    burst->FadeSpread = 0;
    burst->SpeedSpread = 0;
    // Positions are truncated to whole pixels, 123.7 to 123 and 456.2 to 456, and 55 becomes the
    // particles' Z.
    burst->Burst(123.7f, 456.2f, 55);
    ASSERT_EQ(ChildCount(*burst), 15);
    for (int d = 0; d < 15; ++d) {
        const auto& particle = Child<TVNParticleSimple>(*burst, d);
        EXPECT_EQ(particle.Direction, 17 * d) << "an even ring: 0, 17, 34 ... 238";
        // With the spreads at zero, every particle takes the emitter's defaults: 10 ticks held and
        // a fade step of 10. The directions step by 17, which is 255 split 15 ways.
        EXPECT_EQ(particle.HoldTicks, 10);
        EXPECT_EQ(particle.FadeStep, 10);
        EXPECT_FLOAT_EQ(particle.Speed, 1.0f);
        EXPECT_EQ(particle.X, 123);
        EXPECT_EQ(particle.Y, 456);
        EXPECT_EQ(particle.Z(), 55);
        EXPECT_EQ(particle.DrawMode, 3);
        EXPECT_EQ(particle.ImageName(), "firework.particle");
    }
    // MaxLife equals EstimatedLife(10, 10) = 60, and the burst is gone after 62 ticks.
    EXPECT_EQ(burst->MaxLife, 60);
    EXPECT_EQ(burst->Alpha, 0) << "the emitter itself is never seen";
    EXPECT_EQ(RunUntilGone("burst", 100), 62);
    EXPECT_EQ(SpriteCount(), Baseline) << "its particles go with it";
}

TEST_F(ParticleTest, FireworksNeverBurstGoOnTheirFirstTick)
{
    auto* burst = new TVNParticleFireworks(&Sprites());
    burst->SetName("idle");
    // Without a Burst there is nothing to wait for, so the emitter goes after one tick.
    EXPECT_EQ(RunUntilGone("idle", 10), 1);
}

TEST_F(ParticleTest, FireworksSpreadTheirParticlesWithinTheBands)
{
    auto* burst = new TVNParticleFireworks(&Sprites());
    burst->SetPicture("hitenemy.particle");
    // 116 particles give every value of the hold band the chance to appear.
    burst->Count = 116;
    burst->HoldTicks = 10;
    burst->HoldSpread = 5;
    burst->FadeStep = 15;
    burst->FadeSpread = 10;
    burst->Speed = 1.5f;
    burst->SpeedSpread = 0.5f;
    burst->SpinSpread = 0.1f;
    burst->RedSpread = 63;
    burst->Burst(400, 300, 11);
    int longest = 0;
    std::set<int> holds;
    for (int i = 0; i < ChildCount(*burst); ++i) {
        const auto& particle = Child<TVNParticleSimple>(*burst, i);
        // A hold of 10 with spread 5 falls in 8 .. 12, the same band SpreadWhole shows for (10,
        // 5).
        EXPECT_GE(particle.HoldTicks, 8);
        EXPECT_LE(particle.HoldTicks, 12);
        EXPECT_GE(particle.FadeStep, 11);
        EXPECT_LE(particle.FadeStep, 20);
        // A speed of 1.5 with spread 0.5 stays within 1.25 .. 1.75, allowing a small float
        // tolerance.
        EXPECT_GT(particle.Speed, 1.25f - 1e-4f);
        EXPECT_LE(particle.Speed, 1.75f + 1e-4f);
        // Red 255 with spread 63 slides down to 193 .. 255, as SpreadChannel(255, 63) does; Green
        // has no spread and stays 255.
        EXPECT_GE(particle.Red, 255 - 62);
        EXPECT_EQ(particle.Green, 255);
        holds.insert(particle.HoldTicks);
        longest = std::max(longest, EstimatedLife(particle.HoldTicks, particle.FadeStep));
    }
    EXPECT_EQ(holds.size(), 5u) << "every hold of the band comes up among 116 particles";
    // MaxLife is the longest estimated life over all the particles, so the emitter outlives each
    // of them.
    EXPECT_EQ(burst->MaxLife, longest);
}

TEST_F(ParticleTest, StardustEmitsOnItsFirstTicksWhenEveryDrawSucceeds)
{
    auto* dust = new TVNParticleStardust(&Sprites());
    dust->SetName("dust");
    dust->SetPicture("dust.particle");
    // With a chance of 1 every draw succeeds, so one particle comes on each tick until Total, 5,
    // is reached.
    dust->EmitChance = 1;
    dust->Total = 5;
    dust->X = 200;
    dust->Y = 100;
    for (int tick = 1; tick <= 5; ++tick) {
        Run(1);
        EXPECT_EQ(dust->Count(), tick);
    }
    Run(1);
    EXPECT_EQ(dust->Count(), 5) << "no more than Total";
    const int gone = RunUntilGone("dust", 200);
    EXPECT_GT(gone, 0);
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(ParticleTest, StardustWaitsForItsLastParticleBeforeItGoes)
{
    auto* dust = new TVNParticleStardust(&Sprites());
    dust->SetName("dust");
    dust->SetPicture("dust.particle");
    dust->EmitChance = 3;
    dust->Total = 8;
    dust->HoldSpread = 0;
    dust->FadeSpread = 0;
    // Every particle lives 52 ticks; the emitter must see each of them released.
    int emitted = 0;
    // Emitted is read only while the emitter still exists, so the last tick on which it rose is
    // the tick of the last emission.
    int lastEmission = 0;
    int tick = 0;
    while (Find<TSprite>("dust") != nullptr && tick < 1000) {
        ++tick;
        Run(1);
        if (Find<TSprite>("dust") != nullptr && dust->Emitted > emitted) {
            emitted = dust->Emitted;
            lastEmission = tick;
        }
    }
    EXPECT_EQ(emitted, 8);
    // Its particles live 52 ticks, so the emitter may go no sooner than 51 ticks after the last
    // one appeared.
    EXPECT_GE(tick, lastEmission + 51) << "not before its last particle has faded";
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(ParticleTest, StardustDirectionsSpreadAroundTheBase)
{
    auto* dust = new TVNParticleStardust(&Sprites());
    dust->SetPicture("buttons.particle");
    dust->EmitChance = 1;
    dust->Total = 40;
    dust->Direction = 189;
    dust->DirectionSpread = 23;
    Run(40);
    std::set<int> directions;
    for (int i = 0; i < dust->Count(); ++i) {
        directions.insert(Child<TVNParticleSimple>(*dust, i).Direction);
    }
    // Direction 189 with spread 23 must stay between 189 + 11 - 22 = 178 and 189 + 11 = 200, and
    // 40 draws must give more than 10 distinct values.
    EXPECT_GE(*directions.begin(), 189 + 11 - 22);
    EXPECT_LE(*directions.rbegin(), 189 + 11);
    EXPECT_GT(directions.size(), 10u);
}

TEST_F(ParticleTest, CirclePathClosesOnItsFirstPointAndStopsTheTrailThere)
{
    auto* circle = new TVNParticlePathdust(&Sprites());
    circle->SetName("circle");
    circle->SetImageName("dust.particle");
    circle->SetPicture("dust.particle");
    circle->EmitChance = 1;
    circle->PathSpeed = 0.15f;
    // Sparks that outlive the trip round, so that every new one shows in the count.
    circle->HoldTicks = 200;
    circle->HoldSpread = 0;
    // The circle of radius 205 about (400, 300) has eleven points, the last equal to the first. It
    // starts at (400, 505), below the centre since y grows downward, which is where the emitter
    // itself is placed, and point 5 is at (400, 95), above the centre.
    circle->CirclePath({400, 300}, 205);
    ASSERT_EQ(circle->Points.size(), 11u);
    EXPECT_EQ(circle->PointCount, 11);
    EXPECT_EQ(circle->Points.front().X, circle->Points.back().X);
    EXPECT_EQ(circle->Points.front().Y, circle->Points.back().Y);
    EXPECT_EQ(circle->Points.front().X, 400);
    EXPECT_EQ(circle->Points.front().Y, 505);
    EXPECT_EQ(circle->Points[5].X, 400) << "half way round, straight above the centre";
    EXPECT_EQ(circle->Points[5].Y, 95);
    EXPECT_EQ(circle->X, 400);
    EXPECT_EQ(circle->Y, 505);

    // Sparks come on every tick until Segment reaches 10, one past the last of the ten segments,
    // and never after. The 200-tick hold keeps each spark alive, so the count rises on every
    // emission.
    bool reachedLastSegment = false;
    int tick = 0;
    for (; tick < 1000 && Find<TSprite>("circle") != nullptr; ++tick) {
        const int before = circle->Count();
        Run(1);
        if (Find<TSprite>("circle") == nullptr) {
            break;
        }
        reachedLastSegment = reachedLastSegment || circle->Segment == 10;
        const bool emitted = circle->Count() > before;
        EXPECT_EQ(emitted, !reachedLastSegment) << "tick " << tick + 1 << ", segment " << circle->Segment;
        // Between the points, positions stay within 12 px of the radius; the first and last
        // segments are left out of this check.
        if (circle->Segment >= 1 && circle->Segment <= 8) {
            EXPECT_LE(std::abs(std::hypot(circle->X - 400, circle->Y - 300) - 205), 12) << "on the circle";
        }
    }
    EXPECT_TRUE(reachedLastSegment);
    EXPECT_LT(tick, 1000) << "it goes once its trail has faded";
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(ParticleTest, ThreePointPathRunsFromStartThroughTheMiddleToTheTarget)
{
    auto* flight = new TVNParticlePathdust(&Sprites());
    flight->SetName("flight");
    flight->SetImageName("points.particle");
    flight->SetPicture("points.particle");
    flight->EmitChance = 1;
    flight->PathSpeed = 0.25f;
    // PathSpeed 0.25 takes four ticks per segment: one tick puts the emitter on the start, four
    // more on the middle and four more on the target.
    flight->ThreePointPath({100, 500}, {300, 200}, {400, 40});
    EXPECT_EQ(flight->PictureWidth, 16);
    Run(1);
    EXPECT_EQ(flight->X, 100);
    EXPECT_EQ(flight->Y, 500);
    Run(4);
    EXPECT_EQ(flight->X, 300);
    EXPECT_EQ(flight->Y, 200);
    Run(4);
    EXPECT_EQ(flight->X, 400);
    EXPECT_EQ(flight->Y, 40);
    // Nine ticks give nine sparks; Segment 2, one past the last of the two segments, stops the
    // emitting.
    EXPECT_EQ(flight->Count(), 9) << "a spark on every tick of the two segments";
    Run(1);
    EXPECT_EQ(flight->Segment, 2);
    EXPECT_EQ(flight->Count(), 9) << "none on the way back";
    EXPECT_GT(RunUntilGone("flight", 300), 0);
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(ParticleTest, PathDustWithoutAPathNeitherMovesNorEmits)
{
    auto* idle = new TVNParticlePathdust(&Sprites());
    idle->SetName("idle");
    idle->SetPicture("dust.particle");
    idle->EmitChance = 1;
    idle->X = 320;
    idle->Y = 240;
    // With no path the emitter stays at (320, 240) with no sparks and waits for Release; Release
    // is called twice, and the emitter is still gone after one tick.
    Run(100);
    ASSERT_EQ(Find<TVNParticlePathdust>("idle"), idle) << "it waits for its scene to free it";
    EXPECT_EQ(idle->X, 320);
    EXPECT_EQ(idle->Y, 240);
    EXPECT_EQ(idle->Count(), 0);
    idle->Release();
    EXPECT_TRUE(idle->Points.empty());
    idle->Release();
    Run(1);
    EXPECT_EQ(SpriteCount(), Baseline);
}

struct TSpreadCase {
    int Base;
    int Spread;
    int Low;
    int High;
};

TEST_F(ParticleTest, SpreadRulesStayInTheirBands)
{
    // Each case gives a base, a spread and the smallest and largest values expected over 2000
    // draws. Spread 0 gives the base alone, and (63, 255) reaches -64, so SpreadWhole does not
    // clamp.
    const TSpreadCase wholes[] = {{10, 5, 8, 12}, {10, 0, 10, 10}, {10, 20, 1, 20}, {63, 255, -64, 190}};
    for (const TSpreadCase& c : wholes) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            seen.insert(SpreadWhole(c.Base, c.Spread));
        }
        EXPECT_EQ(*seen.begin(), c.Low) << c.Base << " ± " << c.Spread;
        EXPECT_EQ(*seen.rbegin(), c.High) << c.Base << " ± " << c.Spread;
    }
    // A channel's band slides to stay within 0 .. 255.
    const TSpreadCase channels[] = {
        {255, 10, 246, 255}, {230, 30, 215, 244}, {5, 20, 0, 19}, {255, 63, 193, 255}, {10, 0, 10, 10}};
    // Channels stay in 0 .. 255 by sliding their band: 255 with spread 10 gives 246 .. 255, and 5
    // with spread 20 gives 0 .. 19.
    for (const TSpreadCase& c : channels) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            seen.insert(SpreadChannel(c.Base, c.Spread));
        }
        EXPECT_EQ(*seen.begin(), c.Low) << c.Base << " ± " << c.Spread;
        EXPECT_EQ(*seen.rbegin(), c.High) << c.Base << " ± " << c.Spread;
    }
    float low = 10;
    float high = 0;
    for (int i = 0; i < 2000; ++i) {
        const float speed = SpreadFine(2.07f, 1.5f);
        low = std::min(low, speed);
        high = std::max(high, speed);
    }
    // The band for SpreadFine(2.07, 1.5) tops out at 2.07 + 0.75, half the spread above the base.
    EXPECT_NEAR(low, 2.07f - 1.49f + 0.75f, 1e-4);
    EXPECT_NEAR(high, 2.07f + 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(SpreadFine(0.02f, 0), 0.02f);
}

TEST(ParticleRules, HoldsAndFadeStepsNeverReachZeroAndLivesNeverDivideByIt)
{
    // ParticleByte clamps to 1 .. 255, so a hold or a fade step is never zero.
    EXPECT_EQ(ParticleByte(0), 1);
    EXPECT_EQ(ParticleByte(-7), 1);
    EXPECT_EQ(ParticleByte(12), 12);
    EXPECT_EQ(ParticleByte(300), 255);
    // The three lives agree with the hold plus twice 255 divided by the step: 10 + 2 * 25 = 60 and
    // 5 + 2 * 1 = 7, and with the step raised to 1, 10 + 2 * 255 = 520.
    EXPECT_EQ(EstimatedLife(10, 10), 60);
    EXPECT_EQ(EstimatedLife(5, 255), 7);
    EXPECT_EQ(EstimatedLife(10, 0), 520) << "a fade step of 0 counts as 1";
}

TEST_F(ParticleTest, RandomOfNothingIsZero)
{
    // Zero and negative ranges give 0.
    for (const int n : {0, -1, -255}) {
        EXPECT_EQ(Random(n), 0) << n;
    }
    EXPECT_EQ(SpreadWhole(10, 0), 10);
    EXPECT_EQ(SpreadChannel(0, 0), 0);
    // The expected 1.4 is 1.5 plus half of -0.2, with no random part.
    EXPECT_FLOAT_EQ(SpreadFine(1.5f, -0.2f), 1.4f) << "a negative spread draws nothing either";
}

} // namespace
