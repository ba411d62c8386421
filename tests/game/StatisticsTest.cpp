#include "flow/VNGameFlow.h"
#include "game/VNStatistics.h"
#include "tests/game/HudTestLevel.h"

#include <vector>

namespace
{

using namespace lance_test;

class StatisticsTest : public TLevelFixture
{
protected:
    // The hero ends a level with these counters and the panel opens over it.
    TStatistics& Panel(int32_t score, int32_t stones, int32_t energy, bool won = true)
    {
        TVNMyPlayer& hero = Hero();
        hero.Score = score;
        hero.StonesCollected = stones;
        hero.Energy = energy;
        return *TStatistics::Open(Engine->SpriteEngine.get(), hero, won);
    }

    // Ticks until the panel has counted everything, at most `limit`.
    int CountToEnd(TStatistics& panel, int limit = 10000) const
    {
        int ticks = 0;
        while (panel.Finished == 0 && ticks < limit) {
            panel.DoMove(1);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(StatisticsTest, OpensOverTheWholeScreenFadingIn)
{
    Start();
    TStatistics& panel = Panel(0, 0, 0);
    EXPECT_EQ(panel.Name, "GameplayStatistics");
    EXPECT_EQ(panel.ImageName(), "sky.sky");
    EXPECT_EQ(panel.Alpha, 0);
    EXPECT_EQ(panel.DrawType, kDrawTypeRotated);
    EXPECT_FLOAT_EQ(panel.X, 400);
    EXPECT_FLOAT_EQ(panel.Y, 300);
    EXPECT_EQ(panel.Z(), 1);
    EXPECT_EQ(panel.Won, 1);
    EXPECT_EQ(panel.Phase, 1);
    EXPECT_EQ(panel.TargetColor.A, 255);
}

// Points, then stones, then the energy bonus, one a tick; each phase hands on a tick after its
// count has reached its target.
TEST_F(StatisticsTest, CountsPointsThenStonesThenTheEnergyBonus)
{
    Profile().Points = 1000;
    Profile().BonusAddons = 4;
    Start();
    Hero().SetOnFoot(true);
    TStatistics& panel = Panel(3, 2, 5);
    EXPECT_EQ(panel.ShownPoints, 1000);
    EXPECT_EQ(panel.TargetPoints, 1003);
    EXPECT_EQ(panel.TargetStones, 6);
    EXPECT_EQ(panel.EnergyBonus, 5);
    struct TStep {
        int32_t Phase, Points, Stones, Energy;
    };
    const std::vector<TStep> expected = {{1, 1001, 4, 0}, {1, 1002, 4, 0}, {1, 1003, 4, 0}, {2, 1003, 4, 0},
                                         {2, 1003, 5, 0}, {2, 1003, 6, 0}, {3, 1003, 6, 0}, {3, 1003, 6, 1}};
    for (const TStep& step : expected) {
        panel.DoMove(1);
        EXPECT_EQ(panel.Phase, step.Phase);
        EXPECT_EQ(panel.ShownPoints, step.Points);
        EXPECT_EQ(panel.ShownStones, step.Stones);
        EXPECT_EQ(panel.ShownEnergyBonus, step.Energy);
        EXPECT_TRUE(panel.Ticking());
    }
    EXPECT_EQ(CountToEnd(panel), 5);
    EXPECT_EQ(panel.Phase, 4);
    EXPECT_EQ(panel.ShownEnergyBonus, 5);
    EXPECT_FALSE(panel.Ticking());
}

TEST_F(StatisticsTest, NothingToCountFinishesInThreeTicks)
{
    Start();
    Hero().SetOnFoot(true);
    TStatistics& panel = Panel(0, 0, 0);
    EXPECT_EQ(CountToEnd(panel), 3);
}

// A falling-items stage lost to a deadly stone ends with energy below nothing: the count moves
// down to it and ends, showing what the reward takes off.
TEST_F(StatisticsTest, ANegativeEnergyBonusIsCountedDownAndTheCountEnds)
{
    Start();
    Hero().SetOnFoot(true);
    TStatistics& panel = Panel(20, 0, -1);
    // 20 points and a hand-over, a hand-over for the stones, one down and the end.
    EXPECT_EQ(CountToEnd(panel, 100), 20 + 1 + 1 + 1 + 1);
    EXPECT_EQ(panel.ShownEnergyBonus, -1);
    EXPECT_EQ(panel.Finished, 1);
}

// Skipping shows the final numbers at once and silences the ticking; the count goes on unseen.
TEST_F(StatisticsTest, SkipSilencesTheCounterWhileCountingGoesOn)
{
    Start();
    TStatistics& panel = Panel(50, 1, 10);
    panel.DoMove(1);
    EXPECT_TRUE(panel.Ticking());
    panel.SkipCounting();
    EXPECT_FALSE(panel.Ticking());
    EXPECT_FALSE(panel.CountingFinished());
    CountToEnd(panel);
    EXPECT_TRUE(panel.CountingFinished());
    panel.FinishCounting();
    EXPECT_EQ(panel.Finished, 1);
}

// The reward command's side of the panel: it waits for Finished and a press sets it.
TEST_F(StatisticsTest, TheRewardCommandFinishesTheCountThroughThePanel)
{
    Start();
    TStatistics& panel = Panel(500, 0, 50);
    IVNStatisticsPanel& asSeen = panel;
    panel.DoMove(1);
    EXPECT_FALSE(asSeen.CountingFinished());
    asSeen.SkipCounting();
    asSeen.FinishCounting();
    EXPECT_TRUE(asSeen.CountingFinished());
    EXPECT_EQ(panel.Skip, 1);
}

TEST_F(StatisticsTest, ALostLevelNeverCountsNorFinishesByItself)
{
    Start();
    Hero().Die();
    TStatistics* panel = TStatistics::Open(Engine->SpriteEngine.get(), Hero(), false);
    ASSERT_EQ(panel->Won, 0);
    for (int tick = 0; tick < 200; ++tick)
        panel->DoMove(1);
    EXPECT_FALSE(panel->Ticking());
    EXPECT_EQ(panel->Finished, 0);
    EXPECT_EQ(panel->ShownPoints, panel->StartPoints);
}

struct TRewardCase {
    const char* Name;
    bool OnFoot;
    int32_t Score;
    int32_t Stones;
    int32_t Energy;
};

class StatisticsRewardTest : public TLevelFixture, public testing::WithParamInterface<TRewardCase>
{
};

// What the panel ends on is what the reward command adds to the profile: points and energy, a
// hundred for finishing on horseback, and the stones.
TEST_P(StatisticsRewardTest, TheTotalsAreWhatTheRewardAddsToTheProfile)
{
    const TRewardCase& reward = GetParam();
    Profile().Points = 2000;
    Profile().BonusAddons = 3;
    Start();
    TVNMyPlayer& hero = Hero();
    hero.SetOnFoot(reward.OnFoot);
    hero.Score = reward.Score;
    hero.StonesCollected = reward.Stones;
    hero.Energy = reward.Energy;
    auto& panel = *TStatistics::Open(Engine->SpriteEngine.get(), hero, true);
    while (panel.Finished == 0)
        panel.DoMove(1);
    const int32_t profilePoints = 2000 + reward.Score + reward.Energy + (reward.OnFoot ? 0 : 100);
    EXPECT_EQ(panel.ShownPoints + panel.ShownEnergyBonus, profilePoints);
    EXPECT_EQ(panel.TargetPoints + panel.EnergyBonus, profilePoints);
    EXPECT_EQ(panel.ShownStones, 3 + reward.Stones);

    // The reward command itself, reading the hero, adds exactly that.
    Engine->Flow = std::make_unique<TVNGameFlow>(*Engine);
    Engine->IssueCommand(cmdWinContinue);
    for (int tick = 0; tick < 400 && !Engine->CommandDone; ++tick)
        Engine->Flow->CommandTick();
    EXPECT_TRUE(Engine->CommandDone);
    EXPECT_EQ(Profile().Points, profilePoints);
    EXPECT_EQ(Profile().BonusAddons, 3 + reward.Stones);
}

INSTANTIATE_TEST_SUITE_P(Rewards, StatisticsRewardTest,
                         testing::Values(TRewardCase{"OnFoot", true, 340, 2, 70},
                                         TRewardCase{"Riding", false, 30, 0, 100},
                                         TRewardCase{"NothingLeft", true, 0, 0, 0},
                                         TRewardCase{"DeadlyStone", true, 60, 1, -1}),
                         [](const testing::TestParamInfo<TRewardCase>& info) { return info.param.Name; });

TEST_F(StatisticsTest, ReleasesOnce)
{
    Start();
    TStatistics& panel = Panel(0, 0, 0);
    panel.Release();
    panel.Release();
    Run(1);
    EXPECT_EQ(Find(TStatistics::kName), nullptr);
}

} // namespace
