// The end of a catapult stage: the panel's count, the gauges of the bonus HUD and what the
// reward command hands the profile.
#include "bonus/VNBall.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "flow/VNCommands.h"
#include "platform/SpriteEngine.h"
#include "tests/bonus/CatapultStageGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

// The base shared by every stage here; each caller puts its own [Box] Count line in front.
const std::string kBase =
    "[Box0]\nName=base\nImageName=catapult_base.level\nSpriteType=4\nStaticX=200\nStaticY=450\n";

// A winning pocket right in the path of a slow throw, and optionally a coin out of its reach.
std::string PocketStage(int collideType, bool keeper)
{
    // Count is 3 with the keeper and 2 without it.
    std::string text = "[Box]\nCount=" + std::string(keeper ? "3" : "2") + "\n" + kBase +
                       "[Box1]\nName=pocket\nImageName=pocket10.level\nSpriteType=10\nCollideType=" +
                       std::to_string(collideType) +
                       "\nStaticX=215\nStaticY=400\nBodyWidth=60\nBodyHeight=40\n";
    if (keeper)
        text += "[Box2]\nName=keeper\nImageName=pocket10.level\nSpriteType=8\nCollideType=11\nStaticX=750\n"
                "StaticY=150\nBodyWidth=20\nBodyHeight=20\n";
    return text;
}

TEST(BonusStatisticsTest, CountsPointsOneByOneThenTenForEveryStoneLeft)
{
    TCatapultStageGame stage({"[Box]\nCount=1\n" + kBase});
    ASSERT_TRUE(stage.Start());
    // A panel for 30 points and 2 stones, starting from the profile's 1000 points, aims at 1000 +
    // 30 + 2 * 10 = 1050.
    auto* panel = new TBonusStatistics(stage.Engine().SpriteEngine.get(), 30, 2);
    EXPECT_EQ(panel->StartPoints, 1000);
    EXPECT_EQ(panel->TargetPoints, 1050);
    // Points are counted one per tick, so 30 ticks show 1030. Each following tick turns one stone
    // into ten points, and counting is reported finished one tick after the target is reached.
    stage.Run(30);
    EXPECT_EQ(panel->ShownPoints, 1030);
    EXPECT_EQ(panel->ShownStones, 2);
    stage.Run(1);
    EXPECT_EQ(panel->ShownPoints, 1040);
    EXPECT_EQ(panel->ShownStones, 1);
    stage.Run(1);
    EXPECT_EQ(panel->ShownPoints, 1050);
    EXPECT_EQ(panel->ShownStones, 0);
    EXPECT_FALSE(panel->CountingFinished());
    stage.Run(1);
    EXPECT_TRUE(panel->CountingFinished());
}

TEST(BonusStatisticsTest, NothingToCountFinishesAtOnce)
{
    TCatapultStageGame stage({"[Box]\nCount=1\n" + kBase});
    ASSERT_TRUE(stage.Start());
    auto* panel = new TBonusStatistics(stage.Engine().SpriteEngine.get(), 0, 0);
    // With nothing to count, a single tick finishes the panel at the starting points.
    stage.Run(1);
    EXPECT_TRUE(panel->CountingFinished());
    EXPECT_EQ(panel->ShownPoints, 1000);
}

TEST(BonusStatisticsTest, GaugesShowThePowerAndTheStonesUsedWithoutDividingByZero)
{
    struct TCase {
        int32_t Brought;
        float StonesAtStartScale;
    };
    // Zero stones brought and four stones brought both give an empty gauge at the start, so zero
    // brought does not divide by zero.
    for (const TCase& row : {TCase{0, 0.0f}, TCase{4, 0.0f}}) {
        TCatapultStageGame stage({"[Box]\nCount=1\n" + kBase, 4, row.Brought});
        ASSERT_TRUE(stage.Start());
        const VNGameBonus::THud& hud = *stage.Hud();
        EXPECT_FLOAT_EQ(hud.PowerScale(), 0.5f);
        const TVNGameBonus& scene = *stage.Scene();
        EXPECT_FLOAT_EQ(hud.StonesScale(scene.StonesLeft()), row.StonesAtStartScale) << row.Brought;
        // All thrown: the gauge is full; a stone won beyond those brought keeps it empty.
        EXPECT_FLOAT_EQ(hud.StonesScale(0), 1.0f);
        EXPECT_FLOAT_EQ(hud.StonesScale(scene.StonesLeft() + 1), 0.0f);
        const auto* power =
            dynamic_cast<TSpriteEx*>(stage.Engine().SpriteEngine->FindSprite(VNGameBonus::THud::kEnergyName));
        ASSERT_NE(power, nullptr);
        EXPECT_FLOAT_EQ(power->ScaleY, 0.5f);
        // The power gauge stands on y = 588 and grows upward with its scale.
        EXPECT_FLOAT_EQ(power->Y, 588 - power->PatternHeight() * 0.5f);
    }
    // With no stones brought, after a throw the stones gauge must be full and at a finite
    // position.
    TCatapultStageGame stage({PocketStage(28, true), 4, 0});
    ASSERT_TRUE(stage.Start());
    stage.Hud()->Power = VNGameBonus::THud::kMinPower;
    stage.Fire();
    stage.Run(2);
    const auto* stones =
        dynamic_cast<TSpriteEx*>(stage.Engine().SpriteEngine->FindSprite(VNGameBonus::THud::kRoadName));
    ASSERT_NE(stones, nullptr);
    EXPECT_FLOAT_EQ(stones->ScaleY, 1.0f);
    EXPECT_TRUE(std::isfinite(stones->Y));
}

// Plays the stage's one throw into the pocket, lets the panel count and presses the win
// window's button until the reward is handed out.
void PlayToReward(TCatapultStageGame& stage)
{
    ASSERT_TRUE(stage.Start());
    stage.Hud()->Power = VNGameBonus::THud::kMinPower;
    stage.Fire();
    ASSERT_TRUE(stage.RunUntilShotEnds(120));
    ASSERT_EQ(stage.Ball()->Finished, 1);
    // The first press only finishes the count; the second hands out the reward.
    stage.Run(5);
    stage.Engine().IssueCommand(cmdWinContinue);
    stage.Run(5);
    ASSERT_TRUE(stage.Statistics() == nullptr || stage.Statistics()->CountingFinished());
    stage.Engine().IssueCommand(cmdWinContinue);
    stage.Run(3);
}

TEST(BonusStatisticsTest, TheRewardCommandAddsTheStageScoreAndTenPointsAStone)
{
    TCatapultStageGame stage({PocketStage(30, true), 4, 1});
    PlayToReward(stage);
    const TProfile& profile = stage.Profile();
    // The one stone brought has been thrown, so only the stage's 50 points are added, and no
    // stones are carried back.
    EXPECT_EQ(profile.Points, 1000 + 50);
    EXPECT_EQ(profile.BonusAddons, 0);
    EXPECT_EQ(profile.Lifes, 4);
    EXPECT_EQ(profile.Progress, 5);
}

TEST(BonusStatisticsTest, AClearedFieldLeavesStonesThatBecomePointsAndMayWinALife)
{
    // With no keeper, the pocket hit clears the field and the fixed seed draws one of the three
    // rewards; the two stones left become 20 points.
    TCatapultStageGame stage({PocketStage(29, false), 4, 3, 1000, 4, 7});
    PlayToReward(stage);
    const TVNGameBonus* scene = stage.Scene();
    ASSERT_NE(scene, nullptr);
    const int32_t score = scene->Score;
    const int32_t lives = scene->LivesWon;
    EXPECT_TRUE((score == 20 && lives == 1) || score == 120 || score == 70) << score << " " << lives;
    const TProfile& profile = stage.Profile();
    EXPECT_EQ(profile.Points, 1000 + score + 10 * 2);
    EXPECT_EQ(profile.Lifes, 4 + lives);
    EXPECT_EQ(profile.BonusAddons, 0);
}

} // namespace
