// The menus and a stage's pause played by the real game with a gamepad alone: the first name
// spelled with the d-pad and taken by A, the options reached with the d-pad's focus and left by B, a new game
// through the story, the map and the tutorial by A, the in-game menu opened and closed by Start, and the way
// back to the main menu chosen with the d-pad.
#include "flow/VNCommands.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace FlowScreens;

TEST(GamepadFlowTest, TheMenusAndAStagesPauseWithTheGamepadAlone)
{
    TFlowRun run;
    TFlowScript script(kFirstPromptClickable);
    // The player spells his name with the d-pad: up twice makes B, right a new letter, up
    // fourteen times turns it to o; A is Done.
    script.Pad("dpup").Pad("dpup").Pad("dpright");
    for (int i = 0; i < 14; ++i) {
        script.Pad("dpup");
    }
    script.Screenshot("pad-name").Pad("a").Wait(kFirstProfileToMenu);
    // The first move of the focus lands on Play, the next on Options.
    script.Wait(2).Pad("dpright").Wait(2).Pad("dpright").Wait(2).Screenshot("pad-focus-options");
    script.Pad("a").Wait(kWindowShown).Pad("b").Wait(kWindowGone);
    // Back to Play with the stick, then A all the way into the first stage.
    script.Stick("leftx", -32768).Wait(2).Stick("leftx", 0).Wait(2);
    script.Pad("a").Wait(kWindowShown).Pad("a").Wait(kSceneChange);
    script.Wait(2).Pad("a").Wait(kSceneChange);
    script.Wait(2).Pad("a").Wait(kSceneChange);
    script.Wait(2).Pad("a").Wait(kSceneChange);
    script.Wait(2).Pad("a").Wait(kWindowShown).Pad("a").Wait(kWindowGone);
    // Start pauses and resumes; then the menu's last button, Main menu, by the d-pad and Yes.
    script.Pad("start").Wait(kWindowShown).Pad("start").Wait(kWindowGone);
    script.Pad("start").Wait(kWindowShown);
    script.Pad("dpdown").Wait(2).Pad("dpdown").Wait(2).Pad("dpdown").Wait(2).Pad("dpdown").Wait(2);
    script.Screenshot("pad-focus-main-menu").Pad("a").Wait(kWindowShown).Pad("a").Wait(kSceneChange);
    script.Pad("a").Wait(kWindowGone);

    ASSERT_EQ(run.Run(script, script.Now(), 31), 0) << run.CommandLine();
    EXPECT_TRUE(run.TraceOf("error").empty()) << run.TraceOf("error").front();
    const std::vector<int> commands = run.CommandNumbers();
    EXPECT_TRUE(InOrder(commands, {cmdStartProfileOK,
                                   cmdMainMenuStart,
                                   cmdMenuOptions,
                                   cmdOptionsDone,
                                   cmdMenuPlay,
                                   cmdPlayNewGame,
                                   cmdStoryNext,
                                   cmdProgressContinue,
                                   cmdTutorialOK,
                                   cmdGameplayReady,
                                   cmdHint1OK,
                                   cmdGameplayMenu,
                                   cmdGameplayMenuBackToGame,
                                   cmdGameplayMenu,
                                   cmdGameplayMenuBackToMenu,
                                   cmdBackToMainMenuYes,
                                   cmdMainMenu,
                                   cmdHighScoresToMenu}))
        << testing::PrintToString(commands);
    const auto profiles = run.LoadProfiles();
    ASSERT_EQ(profiles->ProfilesCount(), 1);
    EXPECT_EQ(profiles->Profile(0).Name, "Bo");
}

} // namespace
