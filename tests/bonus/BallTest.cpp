// The thrown ball: its flight, what each box does when it touches it, the way back to the
// catapult and the end of the stage.
#include "bonus/VNAimGuide.h"
#include "bonus/VNBall.h"
#include "bonus/VNBonusBox.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNLanguage.h"
#include "flow/VNCommands.h"
#include "flow/VNFadeScreen.h"
#include "flow/VNGameScreen.h"
#include "game/VNCamera.h"
#include "particles/VNParticleFireworks.h"
#include "particles/VNParticleLabelBomb.h"
#include "particles/VNParticlePathdust.h"
#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"
#include "tests/bonus/CatapultStageGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The catapult stands at (200, 450); at power 3 the ball leaves it at (155, 440) and passes
// (215, 400) about 20 ticks later, where the fixture puts its target.
constexpr int kTargetX = 215;
constexpr int kTargetY = 400;

// The base, the boxes given (numbered from 1), and a coin far out of reach of a slow throw as
// the last box, so that the field is never cleared unless a test asks for it.
std::string Stage(const std::string& targets = "", int count = 0, bool keeper = true)
{
    // Box0 is the base and the targets take Box1 to Box count, so the keeper goes in slot count +
    // 1. With count 1 and a keeper, Count is 3; without a keeper, Count is 2.
    const int last = count + 1;
    std::string text = "[Box]\nCount=" + std::to_string(last + (keeper ? 1 : 0)) +
                       "\n[Box0]\nName=base\nImageName=catapult_base.level\nSpriteType=4\nStaticX=200\n"
                       "StaticY=450\n" +
                       targets;
    // The keeper is a small coin that uses the same collide type as the Points10 case, placed high
    // at the far right.
    if (keeper)
        text += "[Box" + std::to_string(last) +
                "]\nName=keeper\nImageName=pocket10.level\nSpriteType=8\nCollideType=11\nStaticX=750\n"
                "StaticY=150\nBodyWidth=20\nBodyHeight=20\n";
    return text;
}

// One box section with a 60 by 40 body, at the fixture's target point unless x and y are given.
// The extra text is appended after it unchanged, so it can add keys such as Mass or Frames.
std::string Target(int index, const std::string& name, int spriteType, int collideType,
                   const std::string& extra = "", int x = kTargetX, int y = kTargetY)
{
    return "[Box" + std::to_string(index) + "]\nName=" + name +
           "\nImageName=pocket10.level\nSpriteType=" + std::to_string(spriteType) +
           "\nCollideType=" + std::to_string(collideType) + "\nStaticX=" + std::to_string(x) +
           "\nStaticY=" + std::to_string(y) + "\nBodyWidth=60\nBodyHeight=40\n" + extra;
}

// Starts the stage at the lowest power, ready to throw.
void StartSlow(TCatapultStageGame& stage)
{
    // A failed ASSERT here only leaves this helper; the calling test keeps running.
    ASSERT_TRUE(stage.Start());
    // The lowest power is the slow throw that the target coordinates are worked out for.
    stage.Hud()->Power = VNGameBonus::THud::kMinPower;
}

// Runs until the box stops being a target or the shot ends; the ticks it took.
int RunUntilTouched(TCatapultStageGame& stage, const std::string& box, int limit = 60)
{
    // The score is taken first so that a box which scores but stays a target still counts as
    // touched. The loop also stops once the box is gone or inactive, or once the ball is back on
    // the catapult. Callers treat a result equal to the limit as never reached.
    const int32_t score = stage.Scene()->Score;
    for (int tick = 0; tick < limit; ++tick) {
        const VNGameBonus::TBox* target = stage.Box(box);
        if (target == nullptr || target->Active == 0 || stage.Ball()->Ready != 0 ||
            stage.Scene()->Score != score)
            return tick;
        stage.Run(1);
    }
    return limit;
}

// The top-level sprites of class T alive in the stage now.
template <typename T> std::vector<const T*> Alive(TCatapultStageGame& stage)
{
    // Only top-level items are searched; the dynamic_cast filters by class and sprites marked dead
    // are skipped.
    std::vector<const T*> found;
    const TSpriteEngine& sprites = *stage.Engine().SpriteEngine;
    for (int i = 0; i < sprites.Count(); ++i) {
        const auto* sprite = dynamic_cast<const T*>(sprites.Items(i));
        if (sprite != nullptr && !sprite->Deaded())
            found.push_back(sprite);
    }
    return found;
}

const TVNFadeScreen& Fader(TCatapultStageGame& stage)
{
    // The fader must exist under its name and be a TVNFadeScreen, because the result is
    // dereferenced without a check.
    return *dynamic_cast<const TVNFadeScreen*>(
        stage.Engine().SpriteEngine->FindSprite(TVNGameScreen::kFader));
}

// The screen darkens behind a big announcement for 60 ticks, then brightens again.
void ExpectPulse(TCatapultStageGame& stage)
{
    const TVNFadeScreen& fader = Fader(stage);
    EXPECT_TRUE(fader.Pulsing);
    EXPECT_EQ(fader.PulseLength, 60);
    // After 30 ticks the dark phase is at full alpha. After 130 ticks in all, the 60-tick pulse
    // has ended and alpha is back at zero.
    stage.Run(30);
    EXPECT_EQ(fader.Alpha, 255) << "the scene darkens behind the announcement";
    stage.Run(100);
    EXPECT_FALSE(fader.Pulsing);
    EXPECT_EQ(fader.Alpha, 0) << "and brightens again";
}

TEST(BallTest, FliesUnderGravityFromItsStartAtTheLaunchPower)
{
    // With no targets the stage holds only the base and the keeper, so Count is 2.
    TCatapultStageGame stage({Stage()});
    ASSERT_TRUE(stage.Start());
    stage.Hud()->Power = 6;
    // One tick lets the aim guide lay out its dots for the power just set.
    stage.Run(1);
    // The aim line shows where the stone goes: a dot every few ticks of its flight.
    const auto* guide = dynamic_cast<const TVNAimGuide*>(stage.Engine().SpriteEngine->FindSprite(TVNAimGuide::kName));
    ASSERT_NE(guide, nullptr);
    const std::vector<TPoint2> aimed = guide->Dots();
    ASSERT_FALSE(aimed.empty());
    // The click lands on the catapult's centre, which throws; the ball leaves its ready state
    // within five ticks.
    stage.Click(200, 450);
    TVNBall& ball = *stage.Ball();
    for (int tick = 0; tick < 5 && ball.Ready != 0; ++tick)
        stage.Run(1);
    ASSERT_EQ(ball.Ready, 0);
    EXPECT_TRUE(ball.Bound);
    // Thrown from 45 pixels left of and 10 above the catapult's centre (200, 450). The first
    // world step turns the force into velocity (6, -6); gravity adds 0.1 a tick downward.
    for (int step = 0; step < 30; ++step) {
        const THGEVector at = ball.Body()->GetPosition();
        // The horizontal speed stays at 6, so the number of steps k can be recovered from x. For
        // example, x = 185 gives k = 5, an expected y of 440 - 30 + 0.1 * 15 = 411.5, and a
        // vertical speed of -5.5.
        const float k = std::round((at.X - 155) / 6);
        ASSERT_GE(k, 1);
        EXPECT_NEAR(at.X, 155 + 6 * k, 1e-3);
        EXPECT_NEAR(at.Y, 440 - 6 * k + 0.1f * k * (k + 1) / 2, 1e-2) << "after " << k << " steps";
        EXPECT_NEAR(ball.Body()->GetVelocity().Y, -6 + 0.1f * k, 1e-3);
        // Dot n, counting from 1, lies n * kDotTicks steps into the flight. It is compared only on
        // those exact steps and only while the guide has that many dots.
        const auto dot = static_cast<size_t>(k) / TVNAimGuide::kDotTicks;
        if (static_cast<int>(k) % TVNAimGuide::kDotTicks == 0 && dot >= 1 && dot <= aimed.size()) {
            EXPECT_NEAR(aimed[dot - 1].X, at.X, 1e-2) << "after " << k << " steps";
            EXPECT_NEAR(aimed[dot - 1].Y, at.Y, 1e-2) << "after " << k << " steps";
        }
        stage.Run(1);
    }
    // The sprite shows where the body is.
    EXPECT_NEAR(ball.X, ball.Body()->GetPosition().X, 6.5);
}

// One row per collide code: the score, lives and extra stones it should give, whether the ball is
// back on the catapult one tick later, and whether the box is removed.
struct TContactCase {
    const char* Name;
    int SpriteType;
    int CollideType;
    const char* Extra;
    int32_t Score;
    int32_t Lives;
    int32_t Stones;
    bool EndsShot;
    bool Released;
};

// gtest prints the row by its name instead of its raw bytes.
void PrintTo(const TContactCase& row, std::ostream* out)
{
    *out << row.Name;
}

class BallContactTest : public testing::TestWithParam<TContactCase>
{
};

TEST_P(BallContactTest, TheBoxDoesWhatItsCodeSays)
{
    const TContactCase& row = GetParam();
    // A single target plus the keeper, so hitting the target never clears the field.
    TCatapultStageGame stage({Stage(Target(1, "target", row.SpriteType, row.CollideType, row.Extra), 1)});
    StartSlow(stage);
    TVNGameBonus& scene = *stage.Scene();
    const int32_t stones = scene.StonesLeft();
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "target"), 60) << "the ball never reached the box";
    // One more tick lets the effects of the contact land before they are checked.
    stage.Run(1);
    EXPECT_EQ(scene.Score, row.Score);
    EXPECT_EQ(scene.LivesWon, row.Lives);
    // The throw itself uses one stone; row.Stones adds any stones won back.
    EXPECT_EQ(scene.StonesLeft(), stones - 1 + row.Stones);
    EXPECT_EQ(stage.Ball()->Ready, row.EndsShot ? 1 : 0);
    const VNGameBonus::TBox* target = stage.Box("target");
    EXPECT_EQ(target == nullptr || target->Deaded(), row.Released);
    if (target != nullptr) {
        // Only pockets (sprite type 10) other than the blocker (32) stay live targets; every other
        // box is deactivated by the contact.
        EXPECT_EQ(target->Active, row.SpriteType == 10 && row.CollideType != 32 ? 1 : 0);
    }
}

// Pockets end the shot and stay in place; pick-ups and the enemy are removed while the ball flies
// on; the lance obstacle does neither.
INSTANTIATE_TEST_SUITE_P(
    Codes, BallContactTest,
    testing::Values(TContactCase{"LosingPocket", 10, 27, "", 0, 0, 0, true, false},
                    TContactCase{"Pocket10", 10, 28, "", 10, 0, 0, true, false},
                    TContactCase{"Pocket20", 10, 29, "", 20, 0, 0, true, false},
                    TContactCase{"Pocket50", 10, 30, "", 50, 0, 0, true, false},
                    TContactCase{"Pocket100", 10, 31, "", 100, 0, 0, true, false},
                    TContactCase{"Blocker", 10, 32, "Frames=7\nSpeed=5\n", 0, 0, 0, true, false},
                    TContactCase{"Enemy", 5, 6, "", 15, 0, 0, false, true},
                    TContactCase{"Points10", 8, 11, "", 10, 0, 0, false, true},
                    TContactCase{"Points20", 8, 12, "", 20, 0, 0, false, true},
                    TContactCase{"Points50", 7, 13, "Mass=0\n", 50, 0, 0, false, true},
                    TContactCase{"Points100", 6, 14, "Mass=0\nPhysicsType=1\n", 100, 0, 0, false, true},
                    TContactCase{"SpecialItem", 8, 34, "", 50, 0, 0, false, true},
                    TContactCase{"ExtraLife", 8, 19, "", 0, 1, 0, false, true},
                    TContactCase{"Stone", 8, 26, "", 0, 0, 1, false, true},
                    TContactCase{"LanceObstacle", 9, 23, "Frames=4\n", 0, 0, 0, false, false}),
    [](const testing::TestParamInfo<TContactCase>& info) { return std::string(info.param.Name); });

TEST(BallTest, AKnockedOutBlockerPlaysOnceAndIsOutOfTheWay)
{
    TCatapultStageGame stage({Stage(Target(1, "blocker", 10, 32, "Frames=7\nSpeed=5\n"), 1)});
    StartSlow(stage);
    // Before it is hit, the blocker's animation stands still.
    EXPECT_FALSE(stage.Box("blocker")->DoAnimate);
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "blocker"), 60);
    const VNGameBonus::TBox& blocker = *stage.Box("blocker");
    EXPECT_TRUE(blocker.DoAnimate);
    EXPECT_FALSE(blocker.AnimLooped);
    // The hit plays the blocker's animation once, without a loop, and moves its body far off to
    // the left.
    EXPECT_FLOAT_EQ(blocker.Body()->GetPosition().X, -500);
    // Thrown again along the same path the ball no longer meets it.
    stage.Run(10);
    stage.Fire();
    stage.Run(30);
    EXPECT_EQ(stage.Ball()->Ready, 0);
}

TEST(BallTest, ADormantBoxStartsFallingAndIsNoLongerATarget)
{
    TCatapultStageGame stage({Stage(Target(1, "crate", 6, 9, "Mass=2\nPhysicsType=1\n"), 1)});
    StartSlow(stage);
    const VNGameBonus::TBox& crate = *stage.Box("crate");
    // The crate has no active body until it is touched.
    EXPECT_FALSE(crate.Bound);
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "crate"), 60);
    EXPECT_TRUE(crate.Bound);
    EXPECT_EQ(crate.Active, 0);
    stage.Run(30);
    // Once touched it is bound to the physics world and falls below where it stood.
    EXPECT_GT(crate.Body()->GetPosition().Y, kTargetY);
}

TEST(BallTest, ABoxThatTakesNoContactsNeverReacts)
{
    TCatapultStageGame stage({Stage(Target(1, "cloud", 8, 3), 1)});
    StartSlow(stage);
    stage.Fire();
    // Forty ticks is well past the point where the ball crosses the box; collide type 3 neither
    // scores nor deactivates it.
    stage.Run(40);
    EXPECT_EQ(stage.Box("cloud")->Active, 1);
    EXPECT_EQ(stage.Scene()->Score, 0);
}

TEST(BallTest, ReturnsToTheCatapultForTheNextShot)
{
    TCatapultStageGame stage({Stage(Target(1, "pocket", 10, 28), 1)});
    StartSlow(stage);
    stage.Fire();
    ASSERT_TRUE(stage.RunUntilShotEnds(60));
    TVNBall& ball = *stage.Ball();
    // A pocket ends the shot: the ball is unbound and parked off screen at (-100, -100), but the
    // stage goes on.
    EXPECT_EQ(ball.Ready, 1);
    EXPECT_EQ(ball.Finished, 0);
    EXPECT_FALSE(ball.Bound);
    EXPECT_FLOAT_EQ(ball.X, -100);
    EXPECT_FLOAT_EQ(ball.Y, -100);
    // The catapult's arm comes back down.
    EXPECT_EQ(stage.Catapult()->AnimPlayMode, kAnimBackward);
    // Parked, it ignores contacts for five ticks, then it can be thrown again.
    EXPECT_LT(ball.ArmTicks, TVNBall::kArmedTicks);
    // Six ticks cover the five-tick wait. The second throw then lands in the same 10-point pocket,
    // so the score reaches 20.
    stage.Run(6);
    stage.Fire();
    EXPECT_EQ(ball.Ready, 0);
    ASSERT_TRUE(stage.RunUntilShotEnds(60));
    EXPECT_EQ(stage.Scene()->Score, 20);
}

TEST(BallTest, TheLastStoneIntoAWinningPocketEndsTheStageAsWon)
{
    // The further setup values give this stage a single stone, so this throw is the last one.
    TCatapultStageGame stage({Stage(Target(1, "pocket", 10, 30), 1), 4, 1});
    StartSlow(stage);
    stage.Fire();
    ASSERT_TRUE(stage.RunUntilShotEnds(60));
    EXPECT_EQ(stage.Scene()->Score, 50);
    EXPECT_EQ(stage.Scene()->StonesLeft(), 0);
    EXPECT_EQ(stage.Ball()->Finished, 1);
    EXPECT_EQ(stage.Ball()->Ready, 0);
    ASSERT_NE(stage.Statistics(), nullptr);
    // Two ticks let the win command be issued once the stage is finished.
    stage.Run(2);
    const std::vector<int> issued = stage.Game().Commands();
    EXPECT_EQ(issued.back(), cmdWin);
    // The stage is over: presses do nothing, and a late contact ends no second shot.
    stage.Click(200, 450);
    stage.Run(3);
    EXPECT_EQ(stage.Ball()->Ready, 0);
    // Ending the shot directly after the finish must not bring the ball back to the ready state.
    stage.Ball()->EndShot();
    EXPECT_EQ(stage.Ball()->Ready, 0);
    stage.Run(2);
    const std::vector<int> later = stage.Game().Commands();
    // The win command is issued exactly once over the whole run.
    EXPECT_EQ(std::count(later.begin(), later.end(), int{cmdWin}), 1);
}

TEST(BallTest, HittingTheLastTargetEndsTheStageAtTheNextShotEndWithTheReward)
{
    TCatapultStageGame stage(
        {Stage(Target(1, "enemy", 5, 6) + Target(2, "pocket", 10, 27, "", 400, 560), 2, false)});
    StartSlow(stage);
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "enemy"), 60);
    stage.Run(1);
    EXPECT_EQ(stage.Scene()->Score, 15);
    EXPECT_EQ(stage.Ball()->Finished, 0);
    EXPECT_EQ(stage.Ball()->Ready, 0);
    // The field is cleared by the hit, but the stage only finishes when this shot ends.
    ASSERT_TRUE(stage.RunUntilShotEnds(300));
    EXPECT_EQ(stage.Ball()->Finished, 1);
    // A life, 100 points or 50 points for clearing the field.
    const TVNGameBonus& scene = *stage.Scene();
    // The clearing reward is drawn at random: either a life with the score unchanged at 15, or 100
    // or 50 extra points.
    EXPECT_TRUE((scene.LivesWon == 1 && scene.Score == 15) || scene.Score == 115 || scene.Score == 65)
        << scene.LivesWon << " " << scene.Score;
    // The stones not yet thrown stay in hand when the field is cleared.
    EXPECT_EQ(scene.StonesLeft(), 2);
}

// Clearing the field is announced over a darkened screen, in the colours of its reward.
struct TRewardCase {
    const char* Name;
    int32_t LivesWon;
    TColorPair Colors;
};

void PrintTo(const TRewardCase& c, std::ostream* out)
{
    *out << c.Name;
}

class BallRewardTest : public testing::TestWithParam<TRewardCase>
{
};

TEST_P(BallRewardTest, TheAllItemsRewardIsAnnouncedInItsColoursOverADarkenedScreen)
{
    const TRewardCase& c = GetParam();
    TCatapultStageGame::TSetup setup{
        Stage(Target(1, "enemy", 5, 6) + Target(2, "pocket", 10, 27, "", 400, 560), 2, false)};
    // The reward is drawn at random: the field is cleared again under new seeds until it is this one.
    std::unique_ptr<TCatapultStageGame> game;
    // Each seed gets a fresh game. The old game is destroyed by reset before the new one is built,
    // and the loop stops at the first seed that draws the wanted reward.
    for (setup.Seed = 1; setup.Seed <= 20; ++setup.Seed) {
        game.reset();
        game = std::make_unique<TCatapultStageGame>(setup);
        StartSlow(*game);
        game->Fire();
        ASSERT_TRUE(game->RunUntilShotEnds(300));
        ASSERT_EQ(game->Ball()->Finished, 1);
        if (game->Scene()->LivesWon == c.LivesWon)
            break;
    }
    TCatapultStageGame& stage = *game;
    ASSERT_EQ(stage.Scene()->LivesWon, c.LivesWon) << "no seed drew this reward";
    const std::vector<const TVNParticleLabelBomb*> labels = Alive<TVNParticleLabelBomb>(stage);
    // The headline comes first and the reward's own line second; both use the reward's colours.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->Text, Translate("GameCatapult ALL ITEMS COLLECTED!"));
    for (const TVNParticleLabelBomb* label : labels) {
        EXPECT_EQ(label->Colors.Top, c.Colors.Top) << label->Text;
        EXPECT_EQ(label->Colors.Bottom, c.Colors.Bottom) << label->Text;
    }
    ExpectPulse(stage);
}

INSTANTIATE_TEST_SUITE_P(Rewards, BallRewardTest,
                         testing::Values(TRewardCase{"Life", 1, {0xFFC0FFFF, 0xFFBAC9C9}},
                                         TRewardCase{"Points", 0, {0xFFFFFFC0, 0xFFDFDFA0}}),
                         [](const testing::TestParamInfo<TRewardCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(BallTest, ASpecialItemIsAnnouncedOverADarkenedScreen)
{
    TCatapultStageGame stage({Stage(Target(1, "spur", 8, 34), 1)});
    StartSlow(stage);
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "spur"), 60);
    ASSERT_EQ(Alive<TVNParticleLabelBomb>(stage).size(), 1u);
    ExpectPulse(stage);
}

// What the ball collects flies to its counter with a trail and a text of the catapult's own look.
struct TPickupLookCase {
    const char* Name;
    int CollideType;
    const char* Trail;
    // The trail's base colour and its spreads, each as 0xRRGGBB.
    uint32_t TrailBase;
    uint32_t TrailSpread;
    TColorPair TextColors;
    bool Centred;
};

void PrintTo(const TPickupLookCase& c, std::ostream* out)
{
    *out << c.Name;
}

class BallPickupLookTest : public testing::TestWithParam<TPickupLookCase>
{
};

TEST_P(BallPickupLookTest, ThePickUpFliesToItsCounterInTheCatapultsLook)
{
    const TPickupLookCase& c = GetParam();
    TCatapultStageGame stage({Stage(Target(1, "item", 8, c.CollideType), 1)});
    StartSlow(stage);
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "item"), 60);
    // The target's screen x, less the camera and rounded, is taken before the tick that spawns the
    // label.
    const float startX = std::trunc(std::round(kTargetX - stage.Engine().Camera->X));
    stage.Run(1);

    const std::vector<const TVNParticlePathdust*> trails = Alive<TVNParticlePathdust>(stage);
    ASSERT_EQ(trails.size(), 1u);
    const TVNParticlePathdust& trail = *trails[0];
    EXPECT_EQ(trail.PictureName, c.Trail);
    // Takes one byte of an 0xRRGGBB value: a shift of 16 gives red, 8 gives green and 0 gives
    // blue.
    const auto channel = [](uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
    EXPECT_EQ(trail.BaseRed, channel(c.TrailBase, 16));
    EXPECT_EQ(trail.BaseGreen, channel(c.TrailBase, 8));
    EXPECT_EQ(trail.BaseBlue, channel(c.TrailBase, 0));
    EXPECT_EQ(trail.RedSpread, channel(c.TrailSpread, 16));
    EXPECT_EQ(trail.GreenSpread, channel(c.TrailSpread, 8));
    EXPECT_EQ(trail.BlueSpread, channel(c.TrailSpread, 0));

    const std::vector<const TVNParticleLabel*> labels = Alive<TVNParticleLabel>(stage);
    ASSERT_EQ(labels.size(), 1u);
    const TVNParticleLabel& label = *labels[0];
    EXPECT_EQ(label.Colors.Top, c.TextColors.Top);
    EXPECT_EQ(label.Colors.Bottom, c.TextColors.Bottom);
    const TVNEngine& engine = stage.Engine();
    // A centred label starts half its width in the big font to the left of the pick-up.
    const float halfWidth = engine.Fonts->TextWidth(engine.BigFont, label.Text) / 2;
    EXPECT_NEAR(label.X, c.Centred ? startX - halfWidth : startX, 1)
        << "centred on the pick-up, or from its corner";
}

INSTANTIATE_TEST_SUITE_P(
    PickUps, BallPickupLookTest,
    testing::Values(
        TPickupLookCase{"Life", 19, "life.particle", 0xFF3232, 0x320A0A, {0xFF80FFFF, 0xFF7AC9C9}, true},
        TPickupLookCase{
            "Stone", 26, "bonusaddons.particle", 0xFFFFFF, 0x646464, {0xFFFFC0FF, 0xFFD889D8}, false},
        TPickupLookCase{"Points", 11, "points.particle", 0xFFFFFF, 0x646464, {0xFFFFFFC0, 0xFFDFDFA0}, true}),
    [](const testing::TestParamInfo<TPickupLookCase>& info) { return std::string(info.param.Name); });

TEST(BallTest, AnEnemyHitBurstsWithTheCatapultsSparks)
{
    TCatapultStageGame stage({Stage(Target(1, "enemy", 5, 6), 1)});
    StartSlow(stage);
    stage.Fire();
    ASSERT_LT(RunUntilTouched(stage, "enemy"), 60);
    std::vector<const TVNParticleFireworks*> sparks;
    for (const TVNParticleFireworks* burst : Alive<TVNParticleFireworks>(stage)) {
        // Other fireworks may be alive too, so only the hit-enemy burst is kept.
        if (burst->PictureName == "hitenemy.particle")
            sparks.push_back(burst);
    }
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->Count, 116);
    EXPECT_EQ(sparks[0]->FadeStep, 10);
    EXPECT_EQ(sparks[0]->FadeSpread, 10);
}

TEST(BallTest, FourScoringHitsInOneShotEarnTheComboBonus)
{
    std::string targets;
    for (int i = 0; i < 4; ++i)
        targets += Target(i + 1, "coin" + std::to_string(i), 8, 11, "", 175 + 20 * i, 425 - 14 * i);
    // A motionless enemy far away remains as a target, so collecting the coins does not clear the
    // field.
    targets += Target(5, "enemy", 5, 6, "MoveSpeed=0\n", 700, 200);
    TCatapultStageGame stage({Stage(targets, 5)});
    StartSlow(stage);
    stage.Fire();
    stage.Run(40);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stage.Box("coin" + std::to_string(i)), nullptr) << i;
    // Four 10-point coins plus a 10-point bonus for reaching four hits in one shot; the combo
    // counter is back at zero afterwards.
    EXPECT_EQ(stage.Scene()->Score, 4 * 10 + 10);
    EXPECT_EQ(stage.Ball()->ComboCount, 0);
}

TEST(BallTest, AShotThatLeavesThePlayfieldEndsWithoutPoints)
{
    TCatapultStageGame stage({Stage()});
    StartSlow(stage);
    // Power 15 throws the ball out of the playfield; the shot ends with no score and one stone
    // spent.
    stage.Hud()->Power = 15;
    stage.Fire();
    ASSERT_TRUE(stage.RunUntilShotEnds(600));
    EXPECT_EQ(stage.Ball()->Ready, 1);
    EXPECT_EQ(stage.Scene()->Score, 0);
    EXPECT_EQ(stage.Scene()->StonesLeft(), 2);
}

TEST(BallTest, AShotThatComesToRestAwayFromPocketsEnds)
{
    // A floor to land on and nothing to score in.
    TCatapultStageGame stage(
        {Stage("[Box1]\nName=floor\nImageName=pocket10.level\nSpriteType=6\nCollideType=0\n"
               "StaticX=400\nStaticY=520\nBodyWidth=800\nBodyHeight=40\nMass=0\n",
               1)});
    StartSlow(stage);
    stage.Fire();
    // Sixty ticks in, the ball is still out; the shot ends only after it has rested for
    // kRestTicks.
    stage.Run(60);
    EXPECT_EQ(stage.Ball()->Ready, 0);
    ASSERT_TRUE(stage.RunUntilShotEnds(TVNBall::kRestTicks + 200));
    EXPECT_EQ(stage.Ball()->Ready, 1);
    EXPECT_EQ(stage.Scene()->Score, 0);
}

} // namespace
