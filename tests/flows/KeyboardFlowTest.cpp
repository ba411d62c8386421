// The menus and a stage's windows played by the real game with Enter and Escape: every window
// is left by Escape and confirmed by Enter, the mouse only reaching the buttons that have no
// key of their own (Options, Create, Delete, the in-game menu's Restart and Main menu).
#include "flow/VNCommands.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using namespace FlowScreens;

// Escape, then the same window opened again (by `reopen`) and Enter.
TEST(KeyboardFlowTest, EveryWindowIsLeftByEscapeAndConfirmedByEnter)
{
    TFlowRun run;
    TFlowScript script(kFirstPromptClickable);
    // The first prompt has no way back: Escape leaves it up, Enter takes the name.
    script.Type("Ann").Wait(5).Key("Escape").Wait(5).Key("Return").Wait(kFirstProfileToMenu);

    // The exit question: Escape is No.
    script.Wait(2).Key("Escape").Wait(kWindowShown).Key("Escape").Wait(kWindowGone);
    // The options: Escape and Enter are both Done; their credits close by Escape.
    script.Click(kMenuOptions.X, kMenuOptions.Y).Wait(kWindowShown).Key("Escape").Wait(kWindowGone);
    script.Click(kMenuOptions.X, kMenuOptions.Y).Wait(kWindowShown);
    script.Click(kOptionsCredits.X, kOptionsCredits.Y).Wait(kWindowShown).Key("Escape").Wait(kWindowShown).Key("Return").Wait(kWindowGone);

    // The profiles: Escape and Enter are Done; a new player's prompt is cancelled by Escape and
    // confirmed by Enter; a name taken twice is refused, and that notice goes by Escape.
    script.Click(kGreetingLink.X, kGreetingLink.Y).Wait(kWindowShown).Key("Escape").Wait(kWindowGone);
    script.Click(kGreetingLink.X, kGreetingLink.Y).Wait(kWindowShown);
    script.Click(kProfilesCreate.X, kProfilesCreate.Y).Wait(kWindowShown).Screenshot("keys-new-player");
    script.Key("Escape").Wait(kWindowShown);
    script.Click(kProfilesCreate.X, kProfilesCreate.Y).Wait(kWindowShown);
    script.Type("Bob").Wait(5).Key("Return").Wait(kWindowShown);
    script.Click(kProfilesCreate.X, kProfilesCreate.Y).Wait(kWindowShown);
    script.Type("Bob").Wait(5).Key("Return").Wait(kWindowShown).Key("Escape").Wait(kWindowShown);
    script.Key("Escape").Wait(kWindowShown);
    // Delete Bob: Escape is No, Enter is Yes.
    script.Click(kProfilesDelete.X, kProfilesDelete.Y).Wait(kWindowShown).Key("Escape").Wait(kWindowShown);
    script.Click(kProfilesDelete.X, kProfilesDelete.Y).Wait(kWindowShown).Key("Return").Wait(kWindowShown);
    script.Key("Return").Wait(kWindowGone);

    // Play: Enter opens it, Escape goes back, Enter again starts a new game (nothing to
    // continue yet); the story goes on by Enter, the world map back to the menu by Escape, and
    // the best scores there go by Escape.
    script.Key("Return").Wait(kWindowShown).Screenshot("keys-play").Key("Escape").Wait(kWindowGone);
    script.Key("Return").Wait(kWindowShown).Key("Return").Wait(kSceneChange);
    script.Wait(2).Key("Return").Wait(kSceneChange);
    script.Wait(2).Key("Escape").Wait(kSceneChange);
    script.Wait(2).Key("Escape").Wait(kWindowGone);

    // Back into the game by Enter alone: Continue, the story again (still on the first stage),
    // the map, the tutorial and the ready window to the first stage's hint.
    script.Key("Return").Wait(kWindowShown).Key("Return").Wait(kSceneChange);
    script.Wait(2).Key("Return").Wait(kSceneChange);
    script.Wait(2).Key("Return").Wait(kSceneChange);
    script.Wait(2).Key("Return").Wait(kSceneChange);
    script.Wait(2).Key("Return").Wait(kWindowShown).Key("Return").Wait(kWindowGone);
    // Escape opens the in-game menu and closes it again; the way back to the menu is asked,
    // answered No by Escape and Yes by Enter; the best scores go by Enter.
    script.Key("Escape").Wait(kWindowShown).Key("Escape").Wait(kWindowGone).Screenshot("keys-resumed");
    script.Key("Escape").Wait(kWindowShown).Screenshot("keys-in-game-menu");
    script.Click(kGameplayMenuBackToMenu.X, kGameplayMenuBackToMenu.Y).Wait(kWindowShown);
    script.Key("Escape").Wait(kWindowShown);
    script.Click(kGameplayMenuBackToMenu.X, kGameplayMenuBackToMenu.Y).Wait(kWindowShown);
    script.Key("Return").Wait(kSceneChange);
    script.Key("Return").Wait(kWindowGone);
    // The exit question: Enter is Yes, and the game ends.
    script.Key("Escape").Wait(kWindowShown).Key("Return").Wait(kWindowGone);

    ASSERT_EQ(run.Run(script, script.Now(), 29), 0) << run.CommandLine();
    EXPECT_TRUE(run.TraceOf("error").empty()) << run.TraceOf("error").front();

    const std::vector<int> commands = run.CommandNumbers();
    EXPECT_TRUE(InOrder(commands, {cmdStartProfileOK,
                                   cmdMainMenuStart,
                                   cmdMenuExit,
                                   cmdExitNo,
                                   cmdMenuOptions,
                                   cmdOptionsDone,
                                   cmdMenuOptions,
                                   cmdOptionsCredits,
                                   cmdOptionsCreditsOK,
                                   cmdOptionsDone,
                                   cmdMenuProfiles,
                                   cmdMyProfilesOK,
                                   cmdMenuProfiles,
                                   cmdMyProfilesCreate,
                                   cmdNewProfileCancel,
                                   cmdMyProfilesCreate,
                                   cmdNewProfileOK,
                                   cmdMyProfilesCreate,
                                   cmdNewProfileOK,
                                   cmdWrongNameOK,
                                   cmdNewProfileCancel,
                                   cmdMyProfilesDelete,
                                   cmdDeleteProfileNo,
                                   cmdMyProfilesDelete,
                                   cmdDeleteProfileYes,
                                   cmdMyProfilesOK,
                                   cmdMenuPlay,
                                   cmdPlayBack,
                                   cmdMenuPlay,
                                   cmdPlayNewGame,
                                   cmdStoryNext,
                                   cmdProgressMainMenu,
                                   cmdHighScoresToMenu,
                                   cmdMenuPlay,
                                   cmdPlayContinue,
                                   cmdStoryNext,
                                   cmdProgressContinue,
                                   cmdTutorialOK,
                                   cmdGameplayReady,
                                   cmdHint1OK,
                                   cmdGameplayMenu,
                                   cmdGameplayMenuBackToGame,
                                   cmdGameplayMenu,
                                   cmdGameplayMenuBackToMenu,
                                   cmdBackToMainMenuNo,
                                   cmdGameplayMenuBackToMenu,
                                   cmdBackToMainMenuYes,
                                   cmdHighScoresToMenu,
                                   cmdMenuExit,
                                   cmdExitYes}))
        << testing::PrintToString(commands);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int{cmdStartProfileOK}), 1)
        << "Escape does not leave the first prompt";

    const auto profiles = run.LoadProfiles();
    ASSERT_EQ(profiles->ProfilesCount(), 1) << "Bob was made and deleted again";
    EXPECT_EQ(profiles->Profile(0).Name, "Ann");
}

} // namespace
