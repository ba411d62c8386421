// A key chosen in the controls window through the real game binary: kept in the profile file,
// read again by the next start of the game and used in a stage.
#include "flow/VNCommands.h"
#include "tests/e2e/StageRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace stage_run;

using RemappedKeysTest = StageRunTest;

// The game's scan codes of K and Space.
constexpr int kKeyK = 37;
constexpr int kKeySpace = 57;

// Main menu, Options, "Controls...", the jump row's key button, K, Done, Done: each window has
// popped in before its button is pressed.
std::string ChooseKForJump()
{
    constexpr int kOptions = kMenuPlayTick;
    constexpr int kControls = kOptions + 60;
    constexpr int kJumpButton = kControls + 60;
    constexpr int kNewKey = kJumpButton + 10;
    constexpr int kControlsDone = kNewKey + 20;
    constexpr int kOptionsDone = kControlsDone + 60;
    const FlowScreens::TSpot controls = FlowScreens::kOptionsControls;
    const FlowScreens::TSpot optionsDone = FlowScreens::kOptionsDone;
    return Click(kOptions, 657, 540) + Click(kControls, controls.X, controls.Y) + Click(kJumpButton, 490, 244) +
           std::to_string(kNewKey) + " key K\n" + Click(kControlsDone, 520, 450) +
           Click(kOptionsDone, optionsDone.X, optionsDone.Y);
}

TEST_F(RemappedKeysTest, AJumpKeyChosenInOptionsIsKeptAndJumpsInTheNextGame)
{
    WriteLevel(kExitLevel);
    WriteProfile();
    ASSERT_EQ(RunGame(ChooseKForJump(), kMenuPlayTick + 300), 0);
    EXPECT_GT(TickOf(cmdControlsDone), TickOf(cmdOptionsControls)) << "commands: " << Flow();
    EXPECT_GT(TickOf(cmdOptionsDone), TickOf(cmdControlsDone)) << "commands: " << Flow();
    {
        TProfileFile file(Folder.File("data"), Home() + "/profiles.sav");
        ASSERT_TRUE(file.Profiles().Load());
        EXPECT_TRUE(file.Profiles().Keys.Has(TKeyAction::Jump, kKeyK));
        EXPECT_FALSE(file.Profiles().Keys.Has(TKeyAction::Jump, kKeySpace)) << "K replaced the jump keys";
    }

    // The next game: the walk and the jump of the keyboard's stage run, with K for Space.
    constexpr int kWalk = kGoTick + 10;
    constexpr int kStop = kWalk + 140;
    constexpr int kJump = kGoTick + 240;
    constexpr int kSkipCount = kGoTick + 600;
    constexpr int kTakeReward = kGoTick + 640;
    const std::string script = IntoTheStage() + HoldKey(kWalk, kStop, "Right") +
                               HoldKey(kJump, kJump + 40, "K") + HoldKey(kJump, kSkipCount - 20, "Right") +
                               Click(kSkipCount, 400, 500) + Click(kTakeReward, 400, 500);
    ASSERT_EQ(RunGame(script, kTakeReward + 20), 0);
    const TProfile profile = ExpectExitReached(kJump, kSkipCount);
    EXPECT_EQ(profile.Progress, kStage + 1);
}

} // namespace
