// The menus as a new player meets them, played by the real game from a fresh home folder: the
// first name typed at the prompt, the options, the profiles (one more made, chosen and deleted
// again), the best scores by way of the world map, and the exit question answered No.
#include "flow/VNCommands.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using namespace FlowScreens;

TEST(MenuFlowTest, APlayerNamesHimselfSetsTheOptionsManagesProfilesAndStays)
{
    TFlowRun run;
    TFlowScript script(kFirstPromptClickable);
    // The example name is selected, so what is typed replaces it.
    script.Type("Ann").Wait(5).Click(kNamePromptOk.X, kNamePromptOk.Y);
    script.Wait(kFirstProfileToMenu).Screenshot("menu-greeting");

    // Options: the music slider from 75 down to 25, custom cursors on, Done.
    script.Wait(2).Click(kMenuOptions.X, kMenuOptions.Y).Wait(kWindowShown);
    script.Drag({kVolumeThumbX(75), kMusicSliderY}, {kVolumeThumbX(25), kMusicSliderY}).Wait(2);
    script.Click(kCustomCursorsBox.X, kCustomCursorsBox.Y).Wait(kWindowShown).Screenshot("options");
    script.Wait(2).Click(kOptionsDone.X, kOptionsDone.Y).Wait(kWindowGone);

    // Profiles: the greeting's link, a second player, chosen in the list, deleted again.
    script.Click(kGreetingLink.X, kGreetingLink.Y).Wait(kWindowShown);
    script.Click(kProfilesCreate.X, kProfilesCreate.Y).Wait(kWindowShown);
    script.Type("Bob").Wait(5).Click(kNewProfileOk.X, kNewProfileOk.Y).Wait(kWindowShown);
    script.Click(kListX, ProfileRowY(0)).Wait(5).Click(kListX, ProfileRowY(1)).Wait(5).Screenshot("profiles");
    script.Wait(2).Click(kProfilesDelete.X, kProfilesDelete.Y).Wait(kWindowShown);
    script.Click(kQuestionYes.X, kQuestionYes.Y).Wait(kWindowShown);
    script.Click(kProfilesDone.X, kProfilesDone.Y).Wait(kWindowGone);

    // The best scores, from the world map a new game leads to, and back to the menu.
    script.Click(kMenuPlay.X, kMenuPlay.Y).Wait(kWindowShown);
    script.Click(kPlayNewGame.X, kPlayNewGame.Y).Wait(kSceneChange);
    script.Click(kStoryNext.X, kStoryNext.Y).Wait(kSceneChange);
    script.Click(kBarRight.X, kBarRight.Y).Wait(kWindowShown);
    script.Click(kScoresOk.X, kScoresOk.Y).Wait(kWindowGone);
    script.Click(kBarLeft.X, kBarLeft.Y).Wait(kSceneChange).Screenshot("menu-scores");
    script.Wait(2).Click(kScoresOk.X, kScoresOk.Y).Wait(kWindowShown);

    // Exit? No.
    script.Click(kBarLeft.X, kBarLeft.Y).Wait(kWindowShown);
    script.Click(kQuestionNo.X, kQuestionNo.Y).Wait(kWindowGone);

    ASSERT_EQ(run.Run(script, script.Now(), 11), 0) << run.CommandLine();
    EXPECT_TRUE(run.TraceOf("error").empty()) << run.TraceOf("error").front();

    const std::vector<int> commands = run.CommandNumbers();
    EXPECT_TRUE(InOrder(commands, {cmdAfterLoading,
                                   cmdStartProfileOK,
                                   cmdMainMenuStart,
                                   cmdMenuOptions,
                                   cmdOptionsCustomCursors,
                                   cmdOptionsDone,
                                   cmdMenuProfiles,
                                   cmdMyProfilesCreate,
                                   cmdNewProfileOK,
                                   cmdMyProfilesDelete,
                                   cmdDeleteProfileYes,
                                   cmdMyProfilesOK,
                                   cmdMenuPlay,
                                   cmdPlayNewGame,
                                   cmdStory,
                                   cmdStoryNext,
                                   cmdProgressMap,
                                   cmdProgressHighScores,
                                   cmdHighScoresToProgress,
                                   cmdProgressMainMenu,
                                   cmdMainMenu,
                                   cmdHighScoresToMenu,
                                   cmdMenuExit,
                                   cmdExitNo}))
        << testing::PrintToString(commands);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int{cmdExitYes}), 0);
    EXPECT_EQ(commands.back(), cmdExitNo) << "nothing after the answer";

    // What the shut-down saved: Ann alone, the quieter music, the custom cursors.
    const auto profiles = run.LoadProfiles();
    ASSERT_EQ(profiles->ProfilesCount(), 1);
    EXPECT_EQ(profiles->Profile(0).Name, "Ann");
    EXPECT_EQ(profiles->ActualProfile, 0);
    EXPECT_NEAR(profiles->MusicVol, 25, 2);
    EXPECT_EQ(profiles->FxVol, 80) << "the effects slider was not touched";
    EXPECT_TRUE(profiles->CustomCursors);
    EXPECT_TRUE(profiles->Profile(0).Continue) << "a new game was started";
    // The first run's best scores are named in the player's language, not by message ids.
    for (const THighScore& entry : profiles->HighScores) {
        EXPECT_FALSE(entry.Name.empty());
        EXPECT_EQ(entry.Name.find("HIGHSCORE"), std::string::npos) << entry.Name;
    }

    for (const char* shot : {"menu-greeting", "options", "profiles", "menu-scores"}) {
        const TPixels picture = run.Screenshot(shot);
        EXPECT_EQ(picture.Width, 800) << shot;
        EXPECT_EQ(picture.Height, 600) << shot;
    }
    // The bar and the greeting over the menu's picture; the option form; the profiles form.
    EXPECT_GT(LitShare(run.Screenshot("menu-greeting"), 0, 500, 800, 580), 0.5);
    EXPECT_GT(LitShare(run.Screenshot("options"), 160, 100, 640, 500), 0.9);
    EXPECT_GT(LitShare(run.Screenshot("profiles"), 160, 100, 640, 500), 0.9);
}

} // namespace
