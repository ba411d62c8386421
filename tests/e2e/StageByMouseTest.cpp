// Whole stages through the real game binary, played with the mouse alone as a player would:
// from the main menu over the world map into the stage, through the ready window, across the
// stage to its exit or into its pit, through the end window, and the profile file the game
// leaves behind.
#include "engine/VNLevelTables.h"
#include "flow/VNCommands.h"
#include "tests/e2e/StageRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace stage_run;

using StageByMouseTest = StageRunTest;

TEST_F(StageByMouseTest, WonWithTheMouseAloneTheProfileGetsExactlyWhatTheRunCollected)
{
    WriteLevel(kExitLevel);
    WriteProfile();
    // At body height right of the knight: he walks up to the gap's edge. Above his head beyond
    // the gap: he jumps, walking on toward the pointer. At body height far right: he walks on
    // through the gold, the thorns and the heart into the exit.
    constexpr int kToTheEdge = kGoTick + 10;
    constexpr int kJump = kGoTick + 240;
    constexpr int kToTheExit = kGoTick + 400;
    // The win window's button: the first press finishes the panel's count, the second takes the
    // reward and goes on to the world map.
    constexpr int kSkipCount = kGoTick + 600;
    constexpr int kTakeReward = kGoTick + 640;
    constexpr int kMidJump = kJump + 30;
    const std::string midJump = ScreenshotPath("stage-by-mouse-mid-jump.png");
    const std::string script = IntoTheStage() + Click(kToTheEdge, 380, 400) + Click(kJump, 560, 150) +
                               Click(kToTheExit, 780, 400) + Click(kSkipCount, 400, 500) +
                               Click(kTakeReward, 400, 500);
    ASSERT_EQ(RunGame(script, kTakeReward + 20, {std::to_string(kMidJump) + ":" + midJump}), 0);

    const int won = TickOf(cmdWin);
    ASSERT_GT(won, kJump) << "commands: " << Flow();
    EXPECT_LT(won, kSkipCount) << "commands: " << Flow();
    EXPECT_EQ(TickOf(cmdLose), -1);
    const int rewarded = TickOf(cmdWinContinue);
    ASSERT_GT(rewarded, won) << "commands: " << Flow();

    // What the knight met on the way, by the sounds it made.
    std::vector<std::string> sounds;
    for (const std::string& line : TraceOf("sound")) {
        const size_t at = line.find("\"name\":\"");
        if (at != std::string::npos)
            sounds.push_back(line.substr(at + 8, line.find('"', at + 8) - at - 8));
    }
    const auto count = [&](const char* sound) { return std::count(sounds.begin(), sounds.end(), sound); };
    EXPECT_EQ(count("player_jump.wav"), 1);
    EXPECT_EQ(count("player_item.wav"), 2) << "two coins";
    EXPECT_EQ(count("player_bonusaddons.wav"), 1) << "the stone";
    EXPECT_EQ(count("player_hit.wav"), 1) << "the thorns";
    EXPECT_EQ(count("player_life.wav"), 1) << "the heart";
    EXPECT_EQ(count("player_win.wav"), 1) << "the exit";

    // The reward is saved as it is handed out.
    bool saved = false;
    for (const std::string& line : TraceOf("profile saved"))
        saved = saved || (Field(line, "tick") >= rewarded && Field(line, "ok") == 1);
    EXPECT_TRUE(saved);
    const TProfile profile = ReadProfile();
    EXPECT_EQ(profile.Name, "Rider");
    EXPECT_EQ(profile.Points, kPoints + kRunScore + kRunEnergy) << "score and the energy left, on foot";
    EXPECT_EQ(profile.Lifes, kLives + kRunLives);
    EXPECT_EQ(profile.BonusAddons, kStones + kRunStones);
    EXPECT_EQ(profile.Progress, kStage + 1);
    EXPECT_EQ(profile.Level, CountPlayableLevels(kStage + 1)) << "counted anew as it is saved";
    EXPECT_TRUE(fs::exists(midJump));
}

TEST_F(StageByMouseTest, LostByFallingIntoTheDeadlyPit)
{
    WriteLevel(kPitLevel);
    WriteProfile();
    // Just past the edge: the knight walks off it and drops into the pit. The lose window's
    // button then costs him a life and starts the stage again.
    constexpr int kOverTheEdge = kGoTick + 10;
    constexpr int kLoseContinue = kGoTick + 340;
    const std::string script =
        IntoTheStage() + Click(kOverTheEdge, 430, 400) + Click(kLoseContinue, 400, 500);
    const std::string inThePit = ScreenshotPath("stage-by-mouse-in-the-pit.png");
    ASSERT_EQ(RunGame(script, kLoseContinue + 160, {std::to_string(kLoseContinue - 110) + ":" + inThePit}),
              0);

    const int lost = TickOf(cmdLose);
    ASSERT_GT(lost, kOverTheEdge) << "commands: " << Flow();
    EXPECT_LT(lost, kLoseContinue) << "commands: " << Flow();
    EXPECT_EQ(TickOf(cmdWin), -1);
    const int charged = TickOf(cmdLoseContinue);
    ASSERT_GT(charged, lost) << "commands: " << Flow();
    std::vector<int> after;
    for (const TIssued& issued : Issued())
        if (issued.Tick > charged)
            after.push_back(issued.Command);
    EXPECT_NE(std::find(after.begin(), after.end(), int{cmdLevel}), after.end()) << "the stage starts again";

    const TProfile profile = ReadProfile();
    EXPECT_EQ(profile.Lifes, kLives - 1);
    EXPECT_EQ(profile.Points, kPoints);
    EXPECT_EQ(profile.BonusAddons, kStones);
    EXPECT_EQ(profile.Progress, kStage);
    EXPECT_TRUE(fs::exists(inThePit));
}

} // namespace
