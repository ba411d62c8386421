// The campaign's flow played by the real game with the mouse alone: from a fresh home through
// the story, the world map and the tutorial into the first stage and back to the menu; and
// the last stage won, through the game's end, the closing story, the best scores and the
// credits.
#include "engine/VNLevelTables.h"
#include "flow/VNCommands.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using namespace FlowScreens;

TEST(CampaignFlowTest, ANewPlayerReachesTheFirstStageAndLeavesItForTheMenu)
{
    TFlowRun run;
    TFlowScript script(kFirstPromptClickable);
    // The offered name is taken as it stands.
    script.Click(kNamePromptOk.X, kNamePromptOk.Y).Wait(kFirstProfileToMenu).Screenshot("campaign-menu");
    script.Wait(2).Click(kMenuPlay.X, kMenuPlay.Y).Wait(kWindowShown);
    // Nothing to continue yet: New Game leads to the opening story.
    script.Click(kPlayNewGame.X, kPlayNewGame.Y).Wait(kSceneChange).Screenshot("campaign-story");
    script.Wait(2).Click(kStoryNext.X, kStoryNext.Y).Wait(kSceneChange).Screenshot("campaign-map");
    script.Wait(2).Click(kBarMiddle.X, kBarMiddle.Y).Wait(kSceneChange).Screenshot("campaign-tutorial");
    script.Wait(2).Click(kTutorialOk.X, kTutorialOk.Y).Wait(kSceneChange).Screenshot("campaign-ready");
    // Go, the first stage's hint, then the in-game menu and the way back.
    script.Wait(2).Click(kReadyGo.X, kReadyGo.Y).Wait(kWindowShown);
    script.Click(kHintOk.X, kHintOk.Y).Wait(kWindowGone);
    script.Click(kGameplayMenu.X, kGameplayMenu.Y).Wait(kWindowShown);
    script.Click(kGameplayMenuBackToMenu.X, kGameplayMenuBackToMenu.Y).Wait(kWindowShown);
    script.Click(kQuestionYes.X, kQuestionYes.Y).Wait(kSceneChange);
    script.Click(kScoresOk.X, kScoresOk.Y).Wait(kWindowShown).Screenshot("campaign-back-in-menu");

    ASSERT_EQ(run.Run(script, script.Now(), 23), 0) << run.CommandLine();
    EXPECT_TRUE(run.TraceOf("error").empty()) << run.TraceOf("error").front();

    const std::vector<int> commands = run.CommandNumbers();
    EXPECT_TRUE(InOrder(commands,
                        {cmdAfterLoading, cmdStartProfileOK, cmdMainMenuStart, cmdMenuPlay, cmdPlayNewGame,
                         cmdStory, cmdStoryNext, cmdProgressMap, cmdProgressContinue, cmdTutorial,
                         cmdTutorialOK, cmdLevel, cmdGameplayReady, cmdHint1OK, cmdGameplayMenu,
                         cmdGameplayMenuBackToMenu, cmdBackToMainMenuYes, cmdMainMenu, cmdHighScoresToMenu}))
        << testing::PrintToString(commands);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int{cmdLose}), 0)
        << "the stage was left, not lost";
    EXPECT_EQ(commands.back(), cmdHighScoresToMenu);

    // The new player stands at the first stage, the tutorial and the stage's hint seen for good.
    const auto profiles = run.LoadProfiles();
    ASSERT_EQ(profiles->ProfilesCount(), 1);
    const TProfile& player = profiles->Profile(0);
    EXPECT_FALSE(player.Name.empty());
    EXPECT_EQ(player.Progress, 1);
    EXPECT_TRUE(player.Continue);
    EXPECT_FALSE(player.Tutorial);
    EXPECT_TRUE(player.TutorialBonus);
    EXPECT_TRUE(player.HintSeen[1]);

    for (const char* shot : {"campaign-menu", "campaign-story", "campaign-map", "campaign-tutorial",
                             "campaign-ready", "campaign-back-in-menu"}) {
        const TPixels picture = run.Screenshot(shot);
        ASSERT_EQ(picture.Width, 800) << shot;
        // Every scene fills the screen with its picture; none is left black behind curtains.
        EXPECT_GT(LitShare(picture, 0, 0, 800, 600), 0.9) << shot;
    }
}

// A stage 98 whose exit stands right beside the knight's start, on a meadow.
const std::string kLastStage =
    "[Sky]\nImageName=meadow.sky\n[Background]\nImageName=meadow_back.image\n"
    "[Box]\nCount=3\n"
    "[Box0]\nName=start\nImageName=nil.level\nSpriteType=4\nStaticX=150\nStaticY=380\n"
    "[Box1]\nName=ground\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=400\n"
    "StaticY=550\nCollideType=0\nBodyWidth=800\nBodyHeight=100\n"
    "[Box2]\nName=exit\nImageName=exit.level\nSpriteType=8\nStaticX=200\nStaticY=420\n"
    "CollideType=20\nFrames=8\nSpeed=8\nBodyWidth=120\nBodyHeight=160\n";

TEST(CampaignFlowTest, WinningTheLastStageEndsTheGameWithTheStoryTheBestScoresAndTheCredits)
{
    TFlowRun run;
    run.UseOwnDataCopy();
    run.WriteStage(LastLevel, kLastStage);
    run.WriteProfiles([](TVNProfiles& profiles) {
        ASSERT_TRUE(profiles.CreateProfile("Cid"));
        TProfile& player = *profiles.Current();
        player.Progress = LastLevel;
        player.Level = CountPlayableLevels(LastLevel);
        player.Continue = true;
        player.Tutorial = false;
        player.Points = 2500;
    });

    // With a profile the game goes from the loading screen straight to the menu.
    TFlowScript script(kStartUpEnds + kSceneChange / 2);
    script.Click(kMenuPlay.X, kMenuPlay.Y).Wait(kWindowShown);
    script.Click(kPlayContinue.X, kPlayContinue.Y).Wait(kSceneChange);
    script.Click(kBarMiddle.X, kBarMiddle.Y).Wait(kSceneChange);
    script.Click(kReadyGo.X, kReadyGo.Y).Wait(kWindowShown + 60);
    // The first press finishes the panel's count, the second takes the reward.
    script.Click(kEndPanelButton.X, kEndPanelButton.Y).Wait(5);
    script.Click(kEndPanelButton.X, kEndPanelButton.Y).Wait(kStageEnd).Screenshot("game-end");
    script.Wait(2).Click(kEndPanelButton.X, kEndPanelButton.Y).Wait(kSceneChange).Screenshot("closing-story");
    script.Wait(2).Click(kStoryNext.X, kStoryNext.Y).Wait(kSceneChange).Screenshot("final-scores");
    script.Wait(2).Click(kScoresOk.X, kScoresOk.Y).Wait(kWindowShown).Screenshot("credits");
    script.Wait(2).Click(kCreditsOk.X, kCreditsOk.Y).Wait(kWindowShown);

    ASSERT_EQ(run.Run(script, script.Now(), 98), 0) << run.CommandLine();
    EXPECT_TRUE(run.TraceOf("error").empty()) << run.TraceOf("error").front();

    const std::vector<int> commands = run.CommandNumbers();
    EXPECT_TRUE(InOrder(commands,
                        {cmdMainMenuStart, cmdMenuPlay, cmdPlayContinue, cmdProgressMap, cmdProgressContinue,
                         cmdLevel, cmdGameplayReady, cmdWin, cmdWinContinue, cmdGameEnd, cmdGameEndContinue,
                         cmdStory2, cmdStory2Next, cmdMenuAfterGame, cmdHighScoresToCredits, cmdCreditsOK}))
        << testing::PrintToString(commands);
    EXPECT_EQ(commands.back(), cmdCreditsOK);

    // The finished game: past the last stage, its score in the best scores, above the 1000.
    const auto profiles = run.LoadProfiles();
    ASSERT_EQ(profiles->ProfilesCount(), 1);
    const TProfile& player = profiles->Profile(0);
    EXPECT_EQ(player.Progress, LastLevel + 1);
    EXPECT_GT(player.Points, 2500);
    EXPECT_EQ(profiles->HighScores[2].Name, "Cid");
    EXPECT_EQ(profiles->HighScores[2].Points, player.Points);
    EXPECT_EQ(profiles->HighScores[3].Points, 1000) << "the others move down";

    for (const char* shot : {"game-end", "closing-story", "final-scores", "credits"}) {
        const TPixels picture = run.Screenshot(shot);
        ASSERT_EQ(picture.Width, 800) << shot;
        EXPECT_GT(LitShare(picture, 0, 0, 800, 600), 0.9) << shot;
    }
}

} // namespace
