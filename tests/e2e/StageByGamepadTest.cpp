// A whole stage through the real game binary with a gamepad alone: A through the menus into
// the stage and past the ready window, the stick to walk, A to jump, A on the win panel.
#include "flow/VNCommands.h"
#include "tests/e2e/StageRun.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace stage_run;

using StageByGamepadTest = StageRunTest;

std::string Pad(int tick, const std::string& action)
{
    return std::to_string(tick) + " pad " + action + "\n";
}

// A tapped: down at `tick`, up at the next.
std::string PressA(int tick)
{
    return Pad(tick, "down a") + Pad(tick + 1, "up a");
}

TEST_F(StageByGamepadTest, WonWithTheGamepadAlone)
{
    WriteLevel(kExitLevel);
    WriteProfile();
    // The same way in and the same walk as by the mouse and the keys: the stick right up to the
    // gap's edge, A held with the stick right across it, on into the exit.
    constexpr int kWalk = kGoTick + 10;
    constexpr int kStop = kWalk + 140;
    constexpr int kJump = kGoTick + 240;
    constexpr int kSkipCount = kGoTick + 600;
    constexpr int kTakeReward = kGoTick + 640;
    const std::string script = PressA(kMenuPlayTick) + PressA(kPlayContinueTick) + PressA(kMapContinueTick) +
                               PressA(kGoTick) + Pad(kWalk, "axis leftx 32767") + Pad(kStop, "axis leftx 0") +
                               Pad(kJump, "down a") + Pad(kJump, "axis leftx 32767") +
                               Pad(kJump + 40, "up a") + Pad(kSkipCount - 20, "axis leftx 0") +
                               PressA(kSkipCount) + PressA(kTakeReward);
    ASSERT_EQ(RunGame(script, kTakeReward + 20), 0);

    const TProfile profile = ExpectExitReached(kJump, kSkipCount);
    EXPECT_EQ(profile.Points, kPoints + kRunScore + kRunEnergy);
    EXPECT_EQ(profile.Progress, kStage + 1);
}

} // namespace
