// Whole stages through the real game binary with the keyboard: steered by a player whose profile
// asks for the mouse's hints (the keys steer whatever the hints are), and started again from the
// in-game menu.
#include "flow/VNCommands.h"
#include "tests/e2e/StageRun.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace stage_run;

using StageByKeyboardTest = StageRunTest;

TEST_F(StageByKeyboardTest, WonWithTheKeysOnAProfileThatChoseTheMouseHints)
{
    WriteLevel(kExitLevel);
    WriteProfile();
    ASSERT_FALSE(ReadProfile().UnKey) << "the profile shows the mouse's hints";
    // No Go: the first press of Right puts "Get ready!" away and walks the knight from the start
    // (x 150) toward the gap's edge at x 400; it is let go short of it. Space held with Right
    // jumps him across; Right held on walks him through the gold, the thorns and the heart into
    // the exit.
    constexpr int kWalk = kGoTick + 10;
    constexpr int kStop = kWalk + 140;
    constexpr int kJump = kGoTick + 240;
    constexpr int kSkipCount = kGoTick + 600;
    constexpr int kTakeReward = kGoTick + 640;
    const std::string script =
        IntoTheReadyWindow() + HoldKey(kWalk, kStop, "Right") + HoldKey(kJump, kJump + 40, "Space") +
        HoldKey(kJump, kSkipCount - 20, "Right") + Click(kSkipCount, 400, 500) + Click(kTakeReward, 400, 500);
    ASSERT_EQ(RunGame(script, kTakeReward + 20), 0);

    const int goOn = TickOf(cmdGameplayReady);
    EXPECT_TRUE(goOn >= kWalk - 1 && goOn <= kWalk + 1)
        << "Right went on from the ready window; commands: " << Flow();
    const TProfile profile = ExpectExitReached(kJump, kSkipCount);
    EXPECT_EQ(profile.Points, kPoints + kRunScore + kRunEnergy);
    EXPECT_EQ(profile.Lifes, kLives + kRunLives);
    EXPECT_EQ(profile.BonusAddons, kStones + kRunStones);
    EXPECT_EQ(profile.Progress, kStage + 1);
    EXPECT_FALSE(profile.UnKey) << "playing by the keys leaves the hints the player chose";
}

// Escape opens the in-game menu; its Restart starts the stage again at the price of a life.
TEST_F(StageByKeyboardTest, RestartFromTheInGameMenuCostsALifeAsDyingDoes)
{
    WriteLevel(kExitLevel);
    WriteProfile();
    // The in-game bar takes keys once it has come back after Go; the menu pops in before its
    // Restart (the second of its buttons) takes a click.
    constexpr int kMenu = kGoTick + 40;
    constexpr int kRestart = kMenu + 40;
    const std::string script =
        IntoTheStage() + std::to_string(kMenu) + " key Escape\n" + Click(kRestart, 400, 370);
    ASSERT_EQ(RunGame(script, kRestart + 300), 0);

    const int restarted = TickOf(cmdGameplayMenuRestart);
    ASSERT_GT(restarted, TickOf(cmdGameplayMenu)) << "commands: " << Flow();
    bool againAfter = false;
    for (const TIssued& issued : Issued())
        againAfter = againAfter || (issued.Command == cmdLevel && issued.Tick > restarted);
    EXPECT_TRUE(againAfter) << "the stage starts again; commands: " << Flow();
    EXPECT_EQ(TickOf(cmdLose), -1);

    const TProfile profile = ReadProfile();
    EXPECT_EQ(profile.Lifes, kLives - 1);
    EXPECT_EQ(profile.Points, kPoints);
    EXPECT_EQ(profile.Progress, kStage);
}

} // namespace
