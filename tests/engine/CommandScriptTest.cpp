// Every command's script, step by step, with a profile that is playing a game: what each one
// asks of the windows, the curtains, the fader, the sound and the profile store, in order.
#include "engine/VNGameFrame.h"
#include "tests/engine/CommandTestServices.h"

#include <ostream>

namespace
{

// One command number and the exact transcript its script must produce.
struct TScriptCase {
    uint8_t Command;
    std::string Transcript;
};

// gtest uses this to label a failing case, so the label shows only the command number and not the
// whole transcript.
void PrintTo(const TScriptCase& script, std::ostream* out)
{
    *out << "command " << static_cast<int>(script.Command);
}

// Each parameter runs one command's script through CommandTest's Transcript. Transcript renders
// each step that asked for something as "step: request | request". It joins the steps with "; ",
// so a jump from "1:" to "4:" means steps 2 and 3 asked for nothing.
class CommandScriptTest : public CommandTest, public testing::WithParamInterface<TScriptCase>
{
protected:
    // The scripts alone: this test's game has no level files, and a stage of either kind that
    // cannot read its level would add the requests of its own message.
    void SetUp() override
    {
        // Both stage kinds get a bare TVNGameFrame, so the stage commands create a frame that adds
        // no requests of its own.
        CommandTest::SetUp();
        for (const TSceneKind stage : {TSceneKind::Gameplay, TSceneKind::GameBonus}) {
            Sequencer->Scenes().Add(stage, "TVNGameFrame",
                                    [](TSprite* parent) { return new TVNGameFrame(parent); });
        }
    }
};

TEST_P(CommandScriptTest, RunsItsStepsInOrder)
{
    // Progress 3 puts the profile in a running game for the map and stage commands.
    TProfile& profile = AddProfile();
    profile.Progress = 3;
    EXPECT_EQ(Transcript(GetParam().Command), GetParam().Transcript);
}

// Menu, options, credits, exit and profile screens. Most open with the button sound; cmdExitYes
// only terminates and finishes within step 1.
INSTANTIATE_TEST_SUITE_P(
    Menu, CommandScriptTest,
    testing::Values(
        TScriptCase{cmdMenuPlay,
                    "1: play gui_button.wav | disable GuiMenu | close GuiProfiles | open GuiPlay; "
                    "2: darken; 3: done"},
        TScriptCase{cmdMenuOptions, "1: play gui_button.wav | disable GuiMenu | close GuiProfiles | open "
                                    "GuiOptions; 2: darken; 3: done"},
        TScriptCase{cmdOptionsCredits,
                    "1: play gui_button.wav | close GuiOptions | open GuiOptionsCredits; 2: done"},
        TScriptCase{cmdMenuExit, "1: play gui_button.wav | close GuiProfiles | disable GuiMenu | open "
                                 "GuiExit; 2: darken; 3: done"},
        TScriptCase{cmdHighScoresToCredits,
                    "1: play gui_button.wav | close GuiHighScores | open GuiCredits; 2: done"},
        TScriptCase{cmdOptionsCreditsOK,
                    "1: play gui_button.wav | close GuiOptionsCredits | open GuiOptions; 2: done"},
        TScriptCase{cmdOptionsLanguage, "1: play gui_button.wav | next language | save; 2: done"},
        TScriptCase{cmdOptionsWindowSize, "1: play gui_button.wav | next window size | save; 2: done"},
        TScriptCase{cmdCreditsOK, "1: play gui_button.wav | close GuiCredits; 2: lighten | open GuiProfiles "
                                  "| open GuiMenu; 3: done"},
        TScriptCase{cmdMenuProfiles,
                    "1: play gui_button.wav | disable GuiMenu | close GuiProfiles | open GuiMyProfiles; "
                    "2: darken; 3: done"},
        TScriptCase{cmdExitYes, "1: terminate | done"},
        TScriptCase{cmdExitNo, "1: play gui_button.wav | close GuiExit | enable GuiMenu | open GuiProfiles; "
                               "2: lighten; 3: done"},
        TScriptCase{cmdMyProfilesCreate,
                    "1: play gui_button.wav | close GuiMyProfiles | open GuiNewProfileEdit; 2: done"},
        TScriptCase{cmdWrongNameOK,
                    "1: play gui_button.wav | open GuiNewProfileEdit | caret to end "
                    "GuiNewProfileEdit_NewProfileEditEdit | close GuiNewProfileWrongName; 2: done"},
        TScriptCase{cmdDeleteProfileNo,
                    "1: play gui_button.wav | close GuiDeleteProfile | open GuiMyProfiles; 2: done"},
        TScriptCase{cmdNewProfileCancel,
                    "1: play gui_button.wav | close GuiNewProfileEdit | open GuiMyProfiles; 2: done"},
        TScriptCase{cmdPlayBack,
                    "1: play gui_button.wav | close GuiPlay | enable GuiMenu | open GuiProfiles; "
                    "2: lighten; 3: done"},
        TScriptCase{cmdNewGameNo, "1: play gui_button.wav | close GuiNewGame | open GuiPlay; 2: done"},
        TScriptCase{cmdOptionsTutorialsAgain, "1: play gui_button.wav | save; 2: done"},
        TScriptCase{cmdHighScoresToMenu, "1: play gui_button.wav | close GuiHighScores | open GuiProfiles | "
                                         "open GuiMenu; 2: lighten; 3: done"},
        TScriptCase{cmdMainMenu, "1: music MainTheme.ogg | open GuiHighScores 65 | darken; "
                                 "4: open curtains | play curtain_open.wav; 5: done"},
        TScriptCase{cmdMenuAfterGame, "1: music MainTheme.ogg | open GuiHighScores 65 | darken; "
                                      "4: open curtains | play curtain_open.wav; 5: done"},
        TScriptCase{cmdMainMenuStart, "1: music MainTheme.ogg | open GuiMenu | open GuiProfiles; 5: done"},
        TScriptCase{cmdPlayContinue,
                    "1: close curtains | play curtain_close.wav | play gui_button.wav | close GuiProfiles | "
                    "close GuiPlay | close GuiMenu | music out; 2: lighten; 3: done"}));

// Progress map, story, tutorial and game-end screens. Each one that opens a screen starts its
// music at step 1 and opens the curtains at step 4.
INSTANTIATE_TEST_SUITE_P(
    Map, CommandScriptTest,
    testing::Values(
        TScriptCase{cmdProgressMainMenu, "1: play gui_button.wav | close GuiGameProgress | music out; "
                                         "3: close curtains | play curtain_close.wav; 4: done"},
        TScriptCase{
            cmdProgressHighScores,
            "1: play gui_button.wav | disable GuiGameProgress | open GuiHighScores 39; 2: darken; 3: done"},
        TScriptCase{
            cmdHighScoresToProgress,
            "1: play gui_button.wav | close GuiHighScores | enable GuiGameProgress; 2: lighten; 3: done"},
        TScriptCase{cmdStoryNext,
                    "1: close curtains | play curtain_close.wav | music out | play gui_button.wav | "
                    "close GuiGameStory; 3: done"},
        TScriptCase{cmdStory2Next,
                    "1: close curtains | play curtain_close.wav | music out | play gui_button.wav | "
                    "close GuiGameStory2; 3: done"},
        TScriptCase{
            cmdStory,
            "1: music GameTutorial.ogg | open GuiGameStory; 4: open curtains | play curtain_open.wav; "
            "5: done"},
        TScriptCase{cmdStory2, "1: music GameTutorial.ogg | open GuiGameStory2; 4: open curtains | "
                               "play curtain_open.wav; 5: done"},
        TScriptCase{cmdTutorial, "1: music GameTutorial.ogg | open GuiTutorial; 4: open curtains | "
                                 "play curtain_open.wav; 5: done"},
        TScriptCase{cmdTutorialBonus, "1: music GameTutorial.ogg | open GuiTutorialBonus; 4: open curtains | "
                                      "play curtain_open.wav; 5: done"},
        TScriptCase{cmdProgressMap, "1: music MainTheme.ogg | open GuiGameProgress; 4: open curtains | "
                                    "play curtain_open.wav; 5: done"},
        TScriptCase{cmdGameEnd,
                    "1: music GameEnd.ogg | open GuiGameEnd; 4: open curtains | play curtain_open.wav; "
                    "5: done"}));

// In-stage windows, hints, win and lose, and game over. Game over also starts fader effect 3 1 and
// saves at step 4.
INSTANTIATE_TEST_SUITE_P(
    Stage, CommandScriptTest,
    testing::Values(
        TScriptCase{
            cmdLevel,
            "1: music GamePlay2.ogg | open GuiGameplay | disable GuiGameplay | open GuiGameplayReady | "
            "darken; 4: open curtains | play curtain_open.wav; 5: done"},
        TScriptCase{cmdBonusLevel,
                    "1: music CatapultStage.ogg | open GuiGameplay | disable GuiGameplay | "
                    "open GuiGameplayReady | darken; 4: open curtains | play curtain_open.wav; 5: done"},
        TScriptCase{
            cmdGameplayMenu,
            "1: play gui_button.wav | disable GuiGameplay | open GuiGameplayMenu; 2: darken; 3: done"},
        TScriptCase{cmdGameplayMenuBackToMenu,
                    "1: play gui_button.wav | close GuiGameplayMenu | open GuiBackToMainMenu; 2: done"},
        TScriptCase{
            cmdGameplayMenuBackToGame,
            "1: play gui_button.wav | close GuiGameplayMenu | enable GuiGameplay; 2: lighten; 3: done"},
        TScriptCase{cmdBackToMainMenuYes,
                    "1: play gui_button.wav | close GuiGameplay | close GuiBackToMainMenu | "
                    "music out | lighten; 2: close curtains | play curtain_close.wav; 3: done"},
        TScriptCase{cmdGameplayMenuOptions,
                    "1: play gui_button.wav | close GuiGameplayMenu | open GuiOptions; 2: done"},
        TScriptCase{cmdBackToMainMenuNo,
                    "1: play gui_button.wav | close GuiBackToMainMenu | open GuiGameplayMenu; 2: done"},
        TScriptCase{cmdGameOverBackToMenu,
                    "1: stop fader effect | play gui_button.wav; 2: close GuiGameOver | "
                    "music out | close curtains | play curtain_close.wav; 3: done"},
        TScriptCase{cmdGameEndContinue, "1: play gui_button.wav | close GuiGameEnd | music out; "
                                        "2: close curtains | play curtain_close.wav; 3: done"},
        TScriptCase{cmdHint1OK,
                    "1: play gui_button.wav | close GuiHint1 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdHint2OK,
                    "1: play gui_button.wav | close GuiHint2 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdHint3OK,
                    "1: play gui_button.wav | close GuiHint3 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdHint4OK,
                    "1: play gui_button.wav | close GuiHint4 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdHint5OK,
                    "1: play gui_button.wav | close GuiHint5 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdHint6OK,
                    "1: play gui_button.wav | close GuiHint6 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdHint8OK,
                    "1: play gui_button.wav | close GuiHint8 | enable GuiGameplay | lighten; 2: done"},
        TScriptCase{cmdLose, "1: close GuiGameplay; 2: open GuiLose; 3: done"},
        TScriptCase{cmdWin, "1: close GuiGameplay; 2: open GuiWin; 3: done"},
        TScriptCase{cmdGameOver,
                    "1: music GameOver.ogg | open GuiGameOver; 4: open curtains | play curtain_open.wav | "
                    "fader effect 3 1 | save; 5: done"}));

// Numbers the game does not use do nothing, and are never marked done.
TEST_F(CommandTest, AnUnusedNumberDoesNothingAndNeverFinishes)
{
    // Ten ticks are enough to show that these numbers make no requests and leave CommandDone
    // unset.
    for (uint8_t unused : {0, 3, 30, 42, 63, 67, 85, 255}) {
        EXPECT_EQ(FindCommandScript(unused), nullptr) << static_cast<int>(unused);
        EXPECT_EQ(Transcript(unused, 10), "") << static_cast<int>(unused);
        EXPECT_FALSE(Engine->CommandDone) << static_cast<int>(unused);
    }
}

// For all 256 numbers, each script found must carry its own number and a name starting with "cmd".
// Each of its steps must lie in [1, kLastCommandStep).
TEST_F(CommandTest, EveryUsedNumberHasOneScriptNamedForIt)
{
    int scripts = 0;
    for (int number = 0; number < 256; ++number) {
        const TCommandScript* script = FindCommandScript(static_cast<uint8_t>(number));
        if (script == nullptr) {
            continue;
        }
        ++scripts;
        EXPECT_EQ(script->Number, number);
        EXPECT_TRUE(script->Name.starts_with("cmd")) << script->Name;
        for (const TCommandStep& step : script->Steps) {
            EXPECT_GE(step.Step, 1) << script->Name;
            EXPECT_LT(step.Step, kLastCommandStep) << script->Name;
        }
    }
    // The lookup and the script table must agree, at 83 scripts.
    EXPECT_EQ(scripts, static_cast<int>(CommandScripts().size()));
    EXPECT_EQ(scripts, 83);
}

} // namespace
