// Every window of the game, built by the game's own builders with the game's pictures: what
// each window holds, where its controls stand, the commands they issue, and the logic some
// builders carry (the best scores, the profile list, the volume sliders, the play question).
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "flow/VNCommands.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUICheckBox.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIForm.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUIImage.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUIMemo.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "gui/VNBasicGUITrackBar.h"
#include "gui/VNBasicGUITrackButton.h"
#include "gui/VNGuiWindows.h"
#include "platform/Archive.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "platform/Keyboard.h"
#include "sound/VNSoundEngine.h"
#include "tests/gui/GuiTestGame.h"
#include "tests/support/PictureChecks.h"

#include <cmath>
#include <map>
#include <optional>

namespace
{

// The pictures the windows name besides the GUI's own.
constexpr const char* kWindowPictures[] = {
    "logo.level",      "kamien.level", "stone.level",   "hint3.level",  "toadstool.level",
    "pitch.level",     "moneta.level", "moneta2.level", "kufer.level",  "horseshoe.level",
    "coinback.trophy", "coin1.trophy", "coin3.trophy",  "coin8.trophy",
};

// Fixture for the tests of this file. Its set-up puts the archive's GUI pictures under their names
// and loads the pictures the windows name, so a control built by any builder can find its picture.
// The helpers below reach the engine's GUI and profiles through it.
class WindowsTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        TArchive archive;
        // LH_BUILD_DIR fixes the archive at the build's data folder. On failure the archive's own
        // error is printed, and as a fatal assertion in SetUp it stops the test before its body
        // runs.
        ASSERT_TRUE(archive.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) << archive.LastError();
        for (int i = 0; i < archive.RecordCount(); ++i) {
            const std::string& name = archive.Record(i).Name;
            // Only the engine's GUI pictures are swapped in. "GUI_smallpanel.engine" passes both
            // the prefix test (rfind at 0 matches only at the start) and the suffix test, while
            // "logo.level" fails both and is left to the list below.
            if (name.rfind("GUI_", 0) == 0 && name.ends_with(".engine")) {
                // Any picture already held under this name is dropped first, so the picture read
                // from the archive is the one held under the name afterwards.
                Engine->Images->Remove(name);
                ASSERT_TRUE(Engine->Images->LoadFromArchive(archive, name)) << name;
            }
        }
        // The level and trophy pictures that the hint, credits and trophy windows show. Each must
        // be in the archive, or the set-up fails with its name.
        for (const char* name : kWindowPictures) {
            ASSERT_TRUE(Engine->Images->LoadFromArchive(archive, name)) << name;
        }
        // The helpers below dereference Engine->GUI without a check; this assertion covers them.
        ASSERT_NE(Engine->GUI, nullptr);
    }

    // Shorthand for the game's GUI, valid only once SetUp has passed the check on Engine->GUI.
    TVNBasicGUI& Windows() const { return *Engine->GUI; }
    // Builds a window through the game's builder with its argument, 0 when none. Callers pass a
    // command for GuiHighScores, which becomes its OK button's command, and a trophy number for
    // GuiTrophy. Building a window that is still open hands back the same frame, so tests that
    // need a fresh build close it and wait WindowDelay ticks first.
    TVNBasicGuiFrame* Build(std::string_view window, int argument = 0) const
    {
        return Windows().BuildWindow(window, argument);
    }
    // Shorthand for the game's profile store, which holds the players, the current one's index and
    // the best-score table.
    TVNProfiles& Profiles() const { return *Engine->Profiles; }
    // Creates the profiles in order; the last one is the current one.
    void AddProfiles(std::initializer_list<const char*> names) const
    {
        // An ASSERT inside this void helper returns from the helper only, so after a failed
        // creation the calling test goes on with that failure recorded.
        for (const char* name : names) {
            ASSERT_TRUE(Profiles().CreateProfile(name)) << name;
        }
    }
    // Counts the entries the game has traced under "error". Tests read it before and after a build
    // to see that nothing was logged on the way.
    size_t Errors() const { return Game->TraceOf("error").size(); }
};

// --- Every window ---

struct TWindowCase {
    // The window name as the GUI knows it, which is also how every control name of the window
    // begins.
    const char* Name;
    // Passed on to BuildWindow; it is 0 for windows that take none.
    int Argument;
};

// Gives each instance a distinct test name: the window's name, plus the argument when it is not 0.
// For example, {"GuiTrophy", 8} is named "GuiTrophy8", so the two trophy cases do not clash.
std::string WindowCaseName(const testing::TestParamInfo<TWindowCase>& info)
{
    return std::string(info.param.Name) +
           (info.param.Argument != 0 ? std::to_string(info.param.Argument) : "");
}

// The three TEST_Ps on this fixture run once for each entry of kEveryWindow.
class EveryWindowTest : public WindowsTest, public testing::WithParamInterface<TWindowCase>
{
};

// Every window the builders make. GuiTrophy is built for trophy 1 and for trophy 8, and
// GuiHighScores is given the command that goes back to the menu.
const TWindowCase kEveryWindow[] = {
    {"GuiMenu", 0},
    {"GuiProfiles", 0},
    {"GuiExit", 0},
    {"GuiRestart", 0},
    {"GuiOptions", 0},
    {"GuiOptionsCredits", 0},
    {"GuiControls", 0},
    {"GuiCredits", 0},
    {"GuiHighScores", cmdHighScoresToMenu},
    {"GuiMyProfiles", 0},
    {"GuiNewProfileEdit", 0},
    {"GuiStartProfileEdit", 0},
    {"GuiNewProfileWrongName", 0},
    {"GuiDeleteProfile", 0},
    {"GuiPlay", 0},
    {"GuiNewGame", 0},
    {"GuiGameStory", 0},
    {"GuiGameStory2", 0},
    {"GuiTutorial", 0},
    {"GuiTutorialBonus", 0},
    {"GuiGameProgress", 0},
    {"GuiGameplay", 0},
    {"GuiGameplayReady", 0},
    {"GuiGameplayMenu", 0},
    {"GuiBackToMainMenu", 0},
    {"GuiLose", 0},
    {"GuiGameOver", 0},
    {"GuiWin", 0},
    {"GuiGameEnd", 0},
    {"GuiHint1", 0},
    {"GuiHint2", 0},
    {"GuiHint3", 0},
    {"GuiHint4", 0},
    {"GuiHint5", 0},
    {"GuiHint6", 0},
    {"GuiHint8", 0},
    {"GuiTrophy", 1},
    {"GuiTrophy", 8},
};

// The instance names come from WindowCaseName, so a failing case names its window.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowTest, testing::ValuesIn(kEveryWindow), WindowCaseName);

// The whole life of each window: its controls are named after it, each has a picture and is fully
// faded in once the window is open, and no error is logged. It is not built a second time while
// open, and all of it is gone exactly WindowDelay ticks after the close.
TEST_P(EveryWindowTest, OpensWithItsPicturesAndGoesWindowDelayTicksAfterItsClose)
{
    // One player, so windows that greet or list the current player have a name to show.
    AddProfiles({"Anna"});
    const std::string window = GetParam().Name;
    const size_t errorsBefore = Errors();
    TVNBasicGuiFrame* frame = Build(window, GetParam().Argument);
    ASSERT_NE(frame, nullptr);
    // The child names are read before anything runs, so the test can later check that these same
    // controls faded in and then went.
    ASSERT_GT(frame->ChildCount(), 0);
    std::vector<std::string> controls;
    for (int i = 0; i < frame->ChildCount(); ++i) {
        controls.push_back(*frame->Child(i));
        // Each control name starts with the window name and an underscore, e.g.
        // "GuiMenu_MenuPlay", and names a control the test can find.
        EXPECT_TRUE(controls.back().starts_with(window + "_")) << controls.back();
        EXPECT_NE(Find<TVNBasicGuiControl>(controls.back()), nullptr) << controls.back();
    }
    // An alpha of 255 means fully faded in. A control left without its picture reports the picture
    // name it asked for.
    RunUntilOpen();
    for (const std::string& name : controls) {
        const auto* control = Find<TVNBasicGuiControl>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->Alpha, 255) << name;
        EXPECT_NE(control->Image(), nullptr) << name << " has no picture " << control->ImageName();
    }
    // gtest builds the message only when the check fails, that is when the trace has grown, so
    // back() has an entry to read.
    EXPECT_EQ(Errors(), errorsBefore) << Game->TraceOf("error").back();

    // Not built a second time while it is open.
    EXPECT_EQ(Build(window, GetParam().Argument), frame);
    // The child count is unchanged, so the second Build added no controls to the open frame.
    EXPECT_EQ(frame->ChildCount(), static_cast<int>(controls.size()));

    // The close is timed in ticks. Were WindowDelay 10, the window would still be found after 9
    // ticks and be gone after the 10th.
    Windows().CloseHandler(window);
    Run(Windows().WindowDelay - 1);
    EXPECT_EQ(Windows().FindWindow(window), frame);
    Run(1);
    EXPECT_EQ(Windows().FindWindow(window), nullptr);
    // The controls' sprites go with the window, so none of its names can still be found.
    for (const std::string& name : controls) {
        EXPECT_EQ(Engine->SpriteEngine->FindSprite(name), nullptr) << name;
    }
}

// What the window keys press in each window: Enter (the pad's A) its default button, B its way
// back, the pad's Start its menu button or else the default one (0: the key does nothing there).
// A fresh profile has nothing to continue, so Enter starts a new game.
struct TWindowKeysCase {
    // The command Enter (the pad's A) should issue, or 0 when Enter does nothing in that window.
    uint8_t Enter;
    // The command B should issue, or 0 when B does nothing. The first name prompt has 0 here, so
    // it cannot be backed out of.
    uint8_t Back;
    // Left empty when Start acts as Enter does. GuiGameplay sets it, because there Start opens the
    // menu while Enter and B do nothing.
    std::optional<uint8_t> Start = std::nullopt;
};

// Keyed by window name, with an entry for each name in kEveryWindow; the one GuiTrophy entry
// serves both trophies. GuiProfiles answers no key at all.
const std::map<std::string, TWindowKeysCase> kWindowKeys = {
    {"GuiMenu", {cmdMenuPlay, cmdMenuExit}},
    {"GuiProfiles", {0, 0}},
    {"GuiExit", {cmdExitYes, cmdExitNo}},
    {"GuiRestart", {cmdRestartYes, cmdRestartNo}},
    {"GuiOptions", {cmdOptionsDone, cmdOptionsDone}},
    {"GuiOptionsCredits", {cmdOptionsCreditsOK, cmdOptionsCreditsOK}},
    {"GuiControls", {cmdControlsDone, cmdControlsDone}},
    {"GuiCredits", {cmdCreditsOK, cmdCreditsOK}},
    {"GuiHighScores", {cmdHighScoresToMenu, cmdHighScoresToMenu}},
    {"GuiMyProfiles", {cmdMyProfilesOK, cmdMyProfilesOK}},
    {"GuiNewProfileEdit", {cmdNewProfileOK, cmdNewProfileCancel}},
    {"GuiStartProfileEdit", {cmdStartProfileOK, 0}},
    {"GuiNewProfileWrongName", {cmdWrongNameOK, cmdWrongNameOK}},
    {"GuiDeleteProfile", {cmdDeleteProfileYes, cmdDeleteProfileNo}},
    {"GuiPlay", {cmdPlayNewGame, cmdPlayBack}},
    {"GuiNewGame", {cmdNewGameYes, cmdNewGameNo}},
    {"GuiGameStory", {cmdStoryNext, cmdStoryNext}},
    {"GuiGameStory2", {cmdStory2Next, cmdStory2Next}},
    {"GuiTutorial", {cmdTutorialOK, cmdTutorialOK}},
    {"GuiTutorialBonus", {cmdTutorialBonusOK, cmdTutorialBonusOK}},
    {"GuiGameProgress", {cmdProgressContinue, cmdProgressMainMenu}},
    {"GuiGameplay", {0, 0, cmdGameplayMenu}},
    {"GuiGameplayReady", {cmdGameplayReady, cmdGameplayReady}},
    {"GuiGameplayMenu", {cmdGameplayMenuBackToGame, cmdGameplayMenuBackToGame}},
    {"GuiBackToMainMenu", {cmdBackToMainMenuYes, cmdBackToMainMenuNo}},
    {"GuiLose", {cmdLoseContinue, cmdLoseContinue}},
    {"GuiGameOver", {cmdGameOverBackToMenu, cmdGameOverBackToMenu}},
    {"GuiWin", {cmdWinContinue, cmdWinContinue}},
    {"GuiGameEnd", {cmdGameEndContinue, cmdGameEndContinue}},
    {"GuiHint1", {cmdHint1OK, cmdHint1OK}},
    {"GuiHint2", {cmdHint2OK, cmdHint2OK}},
    {"GuiHint3", {cmdHint3OK, cmdHint3OK}},
    {"GuiHint4", {cmdHint4OK, cmdHint4OK}},
    {"GuiHint5", {cmdHint5OK, cmdHint5OK}},
    {"GuiHint6", {cmdHint6OK, cmdHint6OK}},
    {"GuiHint8", {cmdHint8OK, cmdHint8OK}},
    {"GuiTrophy", {cmdTrophyOK, cmdTrophyOK}},
};

// Runs the keys against every window. No key works before the pop-in ends; then Enter, B and Start
// are each checked against the table, and last comes the any-key press that only the ready window
// answers.
TEST_P(EveryWindowTest, EnterPressesItsDefaultButtonAndEscapeItsWayBackOnceItHasPoppedIn)
{
    AddProfiles({"Anna"});
    const std::string window = GetParam().Name;
    // Checked first, so that at() below cannot throw on a window the table lacks.
    ASSERT_TRUE(kWindowKeys.contains(window)) << window;
    const TWindowKeysCase expected = kWindowKeys.at(window);
    ASSERT_NE(Build(window, GetParam().Argument), nullptr);
    // Nothing takes a key while the window pops in, as nothing takes a click.
    EXPECT_FALSE(Windows().PressWindowKey(TMenuKey::Confirm));
    RunUntilOpen();
    // Start falls back to the Enter command unless the table names a command of its own for it.
    for (const auto& [key, command] : {std::pair{TMenuKey::Confirm, expected.Enter},
                                       std::pair{TMenuKey::Back, expected.Back},
                                       std::pair{TMenuKey::Menu, expected.Start.value_or(expected.Enter)}}) {
        // Cleared before each key, so a key that issues nothing leaves 0 and matches a 0 in the
        // table.
        Engine->Command = 0;
        // The return value must be true exactly when the table expects a command.
        EXPECT_EQ(Windows().PressWindowKey(key), command != 0) << static_cast<int>(key);
        EXPECT_EQ(Engine->Command, command) << static_cast<int>(key);
        // Only the press is under test: the command is not run.
        Engine->CommandDone = true;
    }
    // Any key or pad button goes on from the ready window alone.
    Engine->Command = 0;
    // Stands for any key or pad button pressed. Only GuiGameplayReady turns it into a command;
    // every other window must leave Command at 0.
    Windows().AnyPress();
    EXPECT_EQ(Engine->Command, window == "GuiGameplayReady" ? cmdGameplayReady : 0);
    Engine->CommandDone = true;
}

// Of two windows that answer the keys, the one drawn over the other takes them; a disabled
// one never does.
TEST_F(WindowsTest, TheKeysGoToTheWindowOnTopAndNeverToADisabledOne)
{
    // GuiGameplay answers Start with its menu command. GuiGameplayMenu, built second and drawn
    // over it, answers Start as it answers Enter, by going back to the game.
    AddProfiles({"Anna"});
    Build("GuiGameplay");
    Build("GuiGameplayMenu");
    RunUntilOpen();
    Engine->Command = 0;
    EXPECT_TRUE(Windows().PressWindowKey(TMenuKey::Menu));
    // Getting cmdGameplayMenuBackToGame rather than cmdGameplayMenu proves that the window on top
    // took the key.
    EXPECT_EQ(Engine->Command, cmdGameplayMenuBackToGame);
    Engine->CommandDone = true;
    // With both windows disabled, neither may take the key, and Command must stay at the 0 set
    // just before the press.
    Windows().SetWindowEnabled("GuiGameplayMenu", false);
    Windows().SetWindowEnabled("GuiGameplay", false);
    Engine->Command = 0;
    EXPECT_FALSE(Windows().PressWindowKey(TMenuKey::Menu));
    EXPECT_EQ(Engine->Command, 0);
}

// The arrows (and the d-pad) move a focus among the window's buttons; Enter presses the focused
// one. The first move lands on the default button.
TEST_F(WindowsTest, TheArrowsMoveTheFocusAndEnterPressesTheFocusedButton)
{
    // The menu bar's buttons stand at x 143 (Exit), 400 (Play) and 657 (Options), so Right and
    // Left walk them in that order.
    AddProfiles({"Anna"});
    TVNBasicGuiFrame* menu = Build("GuiMenu");
    ASSERT_NE(menu, nullptr);
    RunUntilOpen();
    // With no focus yet, the first move lands on Play, the default button, rather than on the
    // button to its right.
    EXPECT_TRUE(Windows().PressWindowKey(TMenuKey::Right));
    EXPECT_EQ(menu->Focus, "MenuPlay");
    Windows().PressWindowKey(TMenuKey::Right);
    EXPECT_EQ(menu->Focus, "MenuOptions");
    Windows().PressWindowKey(TMenuKey::Right);
    EXPECT_EQ(menu->Focus, "MenuOptions") << "nothing further right";
    Windows().PressWindowKey(TMenuKey::Left);
    Windows().PressWindowKey(TMenuKey::Left);
    // Two Lefts from Options go to Play, then to Exit.
    EXPECT_EQ(menu->Focus, "MenuExit");
    Engine->Command = 0;
    // Enter now presses the focused Exit, not the default Play, which would have issued
    // cmdMenuPlay.
    EXPECT_TRUE(Windows().PressWindowKey(TMenuKey::Confirm));
    EXPECT_EQ(Engine->Command, cmdMenuExit);
    Engine->CommandDone = true;
}

// In the name prompt Left and Right move the caret, not the focus; Up and Down still do.
TEST_F(WindowsTest, TheNamePromptKeepsLeftAndRightForItsCaret)
{
    AddProfiles({"Anna"});
    TVNBasicGuiFrame* prompt = Build("GuiNewProfileEdit");
    ASSERT_NE(prompt, nullptr);
    RunUntilOpen();
    // Left goes to the edit's caret, so PressWindowKey returns false and no focus is set.
    EXPECT_FALSE(Windows().PressWindowKey(TMenuKey::Left));
    EXPECT_TRUE(prompt->Focus.empty());
    // The first Down lands on the default button, OK; the second moves on to Cancel.
    Windows().PressWindowKey(TMenuKey::Down);
    Windows().PressWindowKey(TMenuKey::Down);
    EXPECT_EQ(prompt->Focus, "NewProfileEditCancel");
    Engine->Command = 0;
    // Enter presses the focused Cancel rather than the default OK.
    Windows().PressWindowKey(TMenuKey::Confirm);
    EXPECT_EQ(Engine->Command, cmdNewProfileCancel);
    Engine->CommandDone = true;
}

// The gamepad alone in the list of players: up from Done onto the list, the d-pad walks the
// players (each becomes the current one at once), A closes the list as Done does.
TEST_F(WindowsTest, TheGamepadChoosesAPlayerInTheList)
{
    // Six players with the second one current, so the list has more players than rows and must
    // scroll to show the one chosen.
    AddProfiles({"Anna", "Bea", "Cid", "Dan", "Eve", "Flo"});
    Profiles().ActualProfile = 1;
    TVNBasicGuiFrame* list = Build("GuiMyProfiles");
    ASSERT_NE(list, nullptr);
    RunUntilOpen();
    // Four Ups take the focus from Done onto the list; the count pins how many moves that path
    // takes.
    for (int i = 0; i < 4; ++i) {
        Windows().PressPadKey(TMenuKey::Up);
    }
    EXPECT_EQ(list->Focus, "MyProfilesListBox");
    for (int i = 0; i < 4; ++i) {
        Windows().PressPadKey(TMenuKey::Down);
    }
    // Four Downs from player 1 land on player 5. Each press moves the current player by one, and
    // none is spent on moving the focus.
    EXPECT_EQ(Profiles().ActualProfile, 5);
    // Four rows and six players allow offsets 0 to 2. Player 5 shows only at offset 2, in the last
    // row.
    EXPECT_EQ(Find<TVNListBox>(TVNBasicGUI::kProfileList)->Offset, 2) << "the chosen player shows";
    // Up on the list moves back one player, from 5 to 4.
    Windows().PressPadKey(TMenuKey::Up);
    EXPECT_EQ(Profiles().ActualProfile, 4);
    Engine->Command = 0;
    // A closes the list with the same command Done issues.
    EXPECT_TRUE(Windows().PressPadKey(TMenuKey::Confirm));
    EXPECT_EQ(Engine->Command, cmdMyProfilesOK);
    Engine->CommandDone = true;
}

// In a name prompt the d-pad spells and B erases; with nothing left to erase B is Cancel.
TEST_F(WindowsTest, TheGamepadSpellsANameAndBCancelsAnEmptyPrompt)
{
    AddProfiles({"Anna"});
    TVNBasicGuiFrame* prompt = Build("GuiNewProfileEdit");
    ASSERT_NE(prompt, nullptr);
    RunUntilOpen();
    // The edit is found by the full control name the GUI class declares for it.
    auto* edit = Find<TVNEdit>(TVNBasicGUI::kNewProfileEdit);
    // On the pad each of these presses is taken by the edit, and together the four must spell
    // exactly "B ".
    for (const TMenuKey key : {TMenuKey::Up, TMenuKey::Up, TMenuKey::Right, TMenuKey::Down}) {
        EXPECT_TRUE(Windows().PressPadKey(key));
    }
    EXPECT_EQ(edit->Text(), "B ");
    EXPECT_TRUE(prompt->Focus.empty()) << "the d-pad spells rather than moving the focus";
    Engine->Command = 0;
    // The first two Bs erase the two characters one at a time and issue nothing.
    Windows().PressPadKey(TMenuKey::Back);
    Windows().PressPadKey(TMenuKey::Back);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(Engine->Command, 0);
    // The third B finds the prompt empty and acts as Cancel.
    EXPECT_TRUE(Windows().PressPadKey(TMenuKey::Back));
    EXPECT_EQ(Engine->Command, cmdNewProfileCancel);
    Engine->CommandDone = true;
}

// "Show tutorials again" in the options: greyed until a tutorial or hint has been seen, and
// greyed again once it has been pressed.
TEST_F(WindowsTest, ShowTutorialsAgainActsOnlyWhenThereIsSomethingToShow)
{
    AddProfiles({"Anna"});
    TVNBasicGuiFrame* options = Build("GuiOptions");
    ASSERT_NE(options, nullptr);
    RunUntilOpen();
    // The button is looked up afresh at each use, because it is rebuilt when the window is built
    // again below.
    auto again = [this] { return Find<TVNButton>("GuiOptions_OptionsTutorials"); };
    ASSERT_NE(again(), nullptr);
    // Active false is the greyed state.
    EXPECT_FALSE(again()->Active) << "a new player has seen nothing";
    // The window is closed and left for WindowDelay + 1 ticks, so it is gone and the next Build
    // runs the builder again. Otherwise Build would hand back the open frame with its old greyed
    // button.
    Windows().CloseWindow("GuiOptions");
    Run(Windows().WindowDelay + 1);
    // Marking one hint as seen for the current player is enough to make the button act.
    Profiles().Current()->HintSeen[1] = true;
    Build("GuiOptions");
    RunUntilOpen();
    ASSERT_TRUE(again()->Active);
    Engine->Command = 0;
    // Activate on an active button issues its command and reports true. The button greys again at
    // once.
    EXPECT_TRUE(again()->Activate());
    EXPECT_EQ(Engine->Command, cmdOptionsTutorialsAgain);
    EXPECT_FALSE(again()->Active);
    Engine->CommandDone = true;
}

// Disabling takes effect on every control at once; enabling takes effect only after WindowDelay
// ticks, as the close does.
TEST_P(EveryWindowTest, DisablesAtOnceAndEnablesWindowDelayTicksLater)
{
    AddProfiles({"Anna"});
    const std::string window = GetParam().Name;
    TVNBasicGuiFrame* frame = Build(window, GetParam().Argument);
    ASSERT_NE(frame, nullptr);
    RunUntilOpen();
    // Counts the window's enabled controls, looked up by the names the frame lists.
    auto enabledControls = [frame, this] {
        int enabled = 0;
        for (int i = 0; i < frame->ChildCount(); ++i) {
            enabled += Find<TVNBasicGuiControl>(*frame->Child(i))->Enabled ? 1 : 0;
        }
        return enabled;
    };
    Windows().EnableHandler(window, false);
    // The count is zero right after disabling, with no tick run.
    EXPECT_EQ(enabledControls(), 0);
    Windows().EnableHandler(window, true);
    // WindowDelay - 1 ticks after enabling, still no control is enabled; the next tick enables
    // every one.
    Run(Windows().WindowDelay - 1);
    EXPECT_EQ(enabledControls(), 0);
    Run(1);
    EXPECT_EQ(enabledControls(), frame->ChildCount());
}

// --- Where the pointer goes ---

struct TPointerCase {
    // The window to build.
    const char* Window;
    // Passed to BuildWindow, as in TWindowCase.
    int Argument;
    // Full name of the control the pointer ends on.
    const char* Control;
};

// Parametrized over the windows whose builders put the pointer on a control.
class DefaultControlTest : public WindowsTest, public testing::WithParamInterface<TPointerCase>
{
};

// Each window appears once, so its name alone makes a distinct test name. GuiHighScores gets the
// menu command as its argument, and GuiTrophy gets trophy 2.
INSTANTIATE_TEST_SUITE_P(
    Windows, DefaultControlTest,
    testing::Values(TPointerCase{"GuiExit", 0, "GuiExit_ExitNO"},
                    TPointerCase{"GuiRestart", 0, "GuiRestart_RestartNO"},
                    TPointerCase{"GuiOptions", 0, "GuiOptions_OptionsDone"},
                    TPointerCase{"GuiOptionsCredits", 0, "GuiOptionsCredits_CreditsOK"},
                    TPointerCase{"GuiControls", 0, "GuiControls_ControlsDone"},
                    TPointerCase{"GuiHighScores", cmdHighScoresToMenu, "GuiHighScores_HighScoresOK"},
                    TPointerCase{"GuiMyProfiles", 0, "GuiMyProfiles_MyProfilesOK"},
                    TPointerCase{"GuiStartProfileEdit", 0, "GuiStartProfileEdit_StartProfileEditOK"},
                    TPointerCase{"GuiDeleteProfile", 0, "GuiDeleteProfile_DeleteProfileNO"},
                    TPointerCase{"GuiPlay", 0, "GuiPlay_PlayNewGame"},
                    TPointerCase{"GuiNewGame", 0, "GuiNewGame_NewGameNO"},
                    TPointerCase{"GuiGameStory", 0, "GuiGameStory_GameStoryNext"},
                    TPointerCase{"GuiTutorial", 0, "GuiTutorial_TutorialOK"},
                    TPointerCase{"GuiGameProgress", 0, "GuiGameProgress_GameProgressContinue"},
                    TPointerCase{"GuiGameplayMenu", 0, "GuiGameplayMenu_GameplayMenuBackToGame"},
                    TPointerCase{"GuiWin", 0, "GuiWin_WinContinue"},
                    TPointerCase{"GuiHint3", 0, "GuiHint3_GuiHint3Button"},
                    TPointerCase{"GuiTrophy", 2, "GuiTrophy_GuiTrophyButton"}),
    [](const testing::TestParamInfo<TPointerCase>& info) { return std::string(info.param.Window); });

// The pointer starts at (5, 5), away from every control, so its arrival on the control can be
// seen.
TEST_P(DefaultControlTest, PointerEndsOnTheDefaultControlWithTheHand)
{
    AddProfiles({"Anna"});
    MoveTo(5, 5);
    Build(GetParam().Window, GetParam().Argument);
    const auto* control = Find<TVNBasicGuiControl>(GetParam().Control);
    ASSERT_NE(control, nullptr);
    // The hand cursor is in force right after the build, before any tick runs.
    EXPECT_EQ(Engine->PanelCursor, kCursorHand);
    Run(1); // the desktop's pointer move reaches the game as a mouse move
    // The control's X and Y are floats. lround turns each into the whole pixel the mouse reports,
    // e.g. 399.6 becomes 400.
    EXPECT_EQ(MouseX, std::lround(control->X));
    EXPECT_EQ(MouseY, std::lround(control->Y));
}

// The menu bar, the greeting and the in-game bar are not dialogs. After building each one and
// running a tick, the pointer is still at (5, 5).
TEST_F(WindowsTest, BarsLeaveThePointerWhereItIs)
{
    for (const char* window : {"GuiMenu", "GuiProfiles", "GuiGameplay"}) {
        MoveTo(5, 5);
        Build(window);
        Run(1);
        EXPECT_EQ(MouseX, 5) << window;
        EXPECT_EQ(MouseY, 5) << window;
    }
}

// --- What each control issues ---

struct TCommandCase {
    // The control name without its window prefix.
    const char* Control;
    // The command that control must carry.
    uint8_t Command;
};

// Buttons, check boxes and the greeting, with the window each lives in.
const std::pair<const char*, std::vector<TCommandCase>> kWindowCommands[] = {
    {"GuiMenu", {{"MenuExit", 5}, {"MenuPlay", 1}, {"MenuOptions", 2}}},
    {"GuiExit", {{"ExitYES", 10}, {"ExitNO", 11}}},
    {"GuiRestart", {{"RestartYES", 35}, {"RestartNO", 34}}},
    {"GuiOptions",
     {{"OptionsDone", 12},
      {"OptionsFullscreen", 29},
      {"OptionsWidescreen", 31},
      {"OptionsCustomCursors", 33},
      {"OptionsCredits", 4},
      {"OptionsLanguage", 96},
      {"OptionsControls", 91}}},
    {"GuiControls", {{"ControlsDone", 92}}},
    {"GuiOptionsCredits", {{"CreditsOK", 7}}},
    {"GuiCredits", {{"CreditsOK", 8}}},
    {"GuiMyProfiles", {{"MyProfilesOK", 15}, {"MyProfilesDelete", 16}, {"MyProfilesCreate", 17}}},
    {"GuiNewProfileEdit", {{"NewProfileEditOK", 13}, {"NewProfileEditCancel", 87}}},
    {"GuiStartProfileEdit", {{"StartProfileEditOK", 14}}},
    {"GuiNewProfileWrongName", {{"NewProfileWrongNameOK", 18}}},
    {"GuiDeleteProfile", {{"DeleteProfileYES", 19}, {"DeleteProfileNO", 20}}},
    {"GuiPlay", {{"PlayContinue", 21}, {"PlayNewGame", 22}, {"PlayBack", 86}}},
    {"GuiNewGame", {{"NewGameYES", 23}, {"NewGameNO", 24}}},
    {"GuiGameStory", {{"GameStoryNext", 40}}},
    {"GuiGameStory2", {{"GameStory2Next", 41}}},
    {"GuiTutorial", {{"TutorialOK", 25}}},
    {"GuiTutorialBonus", {{"TutorialOK", 26}}},
    {"GuiGameProgress",
     {{"GameProgressMainMenu", 37}, {"GameProgressContinue", 36}, {"GameProgressHighScores", 38}}},
    {"GuiGameplay", {{"GameplayButtonMenu", 46}}},
    {"GuiGameplayReady", {{"GameplayReadyButton", 47}}},
    {"GuiGameplayMenu",
     {{"GameplayMenuBackToMenu", 48},
      {"GameplayMenuBackToGame", 49},
      {"GameplayMenuRestart", 88},
      {"GameplayMenuOptions", 89}}},
    {"GuiBackToMainMenu", {{"BackToMainMenuYES", 50}, {"BackToMainMenuNO", 51}}},
    {"GuiLose", {{"LoseContinue", 52}}},
    {"GuiGameOver", {{"GameOverBackToMenu", 53}}},
    {"GuiWin", {{"WinContinue", 55}}},
    {"GuiGameEnd", {{"GameEndContinue", 56}}},
    {"GuiHint1", {{"GuiHint1Button", 57}}},
    {"GuiHint2", {{"GuiHint2Button", 58}}},
    {"GuiHint3", {{"GuiHint3Button", 59}}},
    {"GuiHint4", {{"GuiHint4Button", 60}}},
    {"GuiHint5", {{"GuiHint5Button", 61}}},
    {"GuiHint6", {{"GuiHint6Button", 62}}},
    {"GuiHint8", {{"GuiHint8Button", 64}}},
    {"GuiTrophy", {{"GuiTrophyButton", 75}}},
};

// Reads the command of a button or a check box. Any other control, or a null pointer, yields 0,
// because dynamic_cast of a pointer gives null when the type does not match.
uint8_t CommandOf(const TVNBasicGuiControl* control)
{
    if (const auto* button = dynamic_cast<const TVNButton*>(control)) {
        return button->Command;
    }
    if (const auto* box = dynamic_cast<const TVNCheckBox*>(control)) {
        return box->Command;
    }
    return 0;
}

// Builds every window in the table and checks each listed control's command. Then it checks the
// greeting's command, which belongs to a profile panel rather than a button.
TEST_F(WindowsTest, EveryButtonAndCheckBoxIssuesItsCommand)
{
    AddProfiles({"Anna"});
    for (const auto& [window, cases] : kWindowCommands) {
        // The same argument, 3, goes to every builder, so GuiTrophy shows its third trophy.
        ASSERT_NE(Build(window, 3), nullptr) << window;
        for (const TCommandCase& entry : cases) {
            const std::string name = std::string(window) + "_" + entry.Control;
            const auto* control = Find<TVNBasicGuiControl>(name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(CommandOf(control), entry.Command) << name;
        }
    }
    // Before GuiProfiles is built its panel cannot be found; once it is built, the panel issues
    // cmdMenuProfiles.
    EXPECT_EQ(Find<TVNProfilePanel>("GuiProfiles_ProfilesPanel"), nullptr);
    Build("GuiProfiles");
    EXPECT_EQ(Find<TVNProfilePanel>("GuiProfiles_ProfilesPanel")->Command, cmdMenuProfiles);
}

TEST_F(WindowsTest, ClickOnAnOpenDialogButtonIssuesItsCommandOnce)
{
    Build("GuiNewGame");
    RunUntilOpen();
    // The click at (520, 350) must land on No. Comparing with a one-element vector proves that
    // exactly one command came of it.
    Click(520, 350);
    EXPECT_EQ(ClickCommands(), std::vector<int>{cmdNewGameNo});
}

// --- The main menu ---

TEST_F(WindowsTest, MenuBarHasThreeButtonsOnTheirPanelsAndTheVersionAtTheCorner)
{
    // For each button of the bar, checks its x, the shared y of 540, Z 39 for the button and 38
    // for its small panel. The button therefore draws over the panel at the same x.
    Build("GuiMenu");
    for (const auto& [button, x] :
         {std::pair{"MenuExit", 143}, std::pair{"MenuPlay", 400}, {"MenuOptions", 657}}) {
        const auto* control = Find<TVNButton>(std::string("GuiMenu_") + button);
        const auto* panel = Find<TVNForm>(std::string("GuiMenu_") + button + "Panel");
        ASSERT_NE(control, nullptr) << button;
        ASSERT_NE(panel, nullptr) << button;
        EXPECT_EQ(control->X, x);
        EXPECT_EQ(control->Y, 540);
        EXPECT_EQ(control->Z(), 39);
        EXPECT_EQ(panel->X, x);
        EXPECT_EQ(panel->Z(), 38);
        EXPECT_EQ(panel->ImageName(), "GUI_smallpanel.engine");
    }
    // The version label is centered on X, so its left edge is X minus half the text's width in the
    // small font. A width of 20, for example, would put X at 35.
    const auto* version = Find<TVNLabel>("GuiMenu_Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Caption, "1.2");
    EXPECT_TRUE(version->Centered);
    const float width = Engine->Fonts->TextWidth(Engine->SmallFont, "1.2");
    EXPECT_FLOAT_EQ(version->X - width / 2, 25); // the text starts 25 pixels from the edge
}

TEST_F(WindowsTest, GreetingNamesTheCurrentProfile)
{
    // Bartłomiej is created last, so that profile is current, and its name carries a letter
    // outside ASCII.
    AddProfiles({"Anna", "Bartłomiej"});
    Build("GuiProfiles");
    const auto* panel = Find<TVNProfilePanel>("GuiProfiles_ProfilesPanel");
    ASSERT_NE(panel, nullptr);
    // The texts read as message ids, here with the name appended, because these tests run without
    // the English texts loaded.
    EXPECT_EQ(panel->Title, "GUI_Menu Welcome Bartłomiej!");
    EXPECT_EQ(panel->Link, "GUI_Menu (If this is not you, click here.)");
    EXPECT_EQ(panel->X, 400);
    EXPECT_EQ(panel->Y, 210);
}

// --- Options and the in-game menu: the volume sliders ---

struct TSliderCase {
    // The window to build.
    const char* Window;
    // The full name of the window's music slider.
    const char* Music;
    // The full name of the window's effects slider.
    const char* Sound;
};

// Runs the slider tests on both windows that hold volume sliders.
class VolumeSliderTest : public WindowsTest, public testing::WithParamInterface<TSliderCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Windows, VolumeSliderTest,
    testing::Values(TSliderCase{"GuiOptions", "GuiOptions_OptionsTrackBarMusic",
                                "GuiOptions_OptionsTrackBarSound"},
                    TSliderCase{"GuiGameplayMenu", "GuiGameplayMenu_GameplayMenuTrackBarMusic",
                                "GuiGameplayMenu_GameplayMenuTrackBarSound"}),
    [](const testing::TestParamInfo<TSliderCase>& info) { return std::string(info.param.Window); });

// The volumes are set before the build, so the sliders must read them when they are made.
TEST_P(VolumeSliderTest, SlidersStartAtTheVolumesInForce)
{
    Engine->SoundEngine->SetMusicVolume(30);
    Engine->SoundEngine->SetFxVolume(80);
    Build(GetParam().Window);
    RunUntilOpen();
    for (const auto& [name, volume] : {std::pair{GetParam().Music, 30}, std::pair{GetParam().Sound, 80}}) {
        auto* bar = Find<TVNTrackBar>(name);
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->MaxValue, 100);
        // The track is as long as the bar's picture is wide, and the thumb is named after the bar
        // with "_Button" appended.
        EXPECT_EQ(bar->TrackLength, bar->PatternWidth());
        EXPECT_EQ(bar->ThumbName, std::string(name) + "_Button");
        EXPECT_EQ(bar->ReadValue(), volume) << name;
    }
}

// Both volumes start at 50, the middle, so a move either way shows.
TEST_P(VolumeSliderTest, DraggingTheThumbChangesTheVolumeWhileItMoves)
{
    Engine->SoundEngine->SetMusicVolume(50);
    Engine->SoundEngine->SetFxVolume(50);
    Build(GetParam().Window);
    RunUntilOpen();
    const auto* music = Find<TVNTrackBar>(GetParam().Music);
    const auto* thumb = Find<TVNTrackButton>(music->ThumbName);
    // The bar is centered on X, so its track starts half its picture's width to the left. A bar at
    // 400 with a 200-wide picture starts at 300.
    const int trackLeft = static_cast<int>(music->X - music->PatternWidth() / 2.0f);
    MoveTo(static_cast<int>(thumb->X), static_cast<int>(thumb->Y));
    Press();
    // A quarter of the way along the track from its left end. With a track of 200 that is x 350, a
    // volume of 25 out of 100, give or take one for rounding.
    MoveTo(trackLeft + music->TrackLength / 4, static_cast<int>(thumb->Y));
    Run(1);
    // Still held: the music has followed the thumb, the effects have not moved.
    EXPECT_NEAR(Engine->SoundEngine->MusicVolume, 25, 1);
    EXPECT_EQ(Engine->SoundEngine->FxVolume, 50);
    // The thumb is dragged 100 pixels past the left end.
    MoveTo(trackLeft - 100, static_cast<int>(thumb->Y)); // past the end
    Run(1);
    // The volume stops at 0 and goes no lower.
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 0);
    Release();

    const auto* sound = Find<TVNTrackBar>(GetParam().Sound);
    const auto* soundThumb = Find<TVNTrackButton>(sound->ThumbName);
    MoveTo(static_cast<int>(soundThumb->X), static_cast<int>(soundThumb->Y));
    Press();
    // The thumb is dragged well past the right end, so the effects volume stops at its maximum of
    // 100.
    MoveTo(trackLeft + sound->TrackLength + 100, static_cast<int>(soundThumb->Y));
    Run(1);
    Release();
    EXPECT_EQ(Engine->SoundEngine->FxVolume, 100);
    // The music stays at the 0 it was left at.
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 0);
}

// Fullscreen and custom cursors follow each pass's value, and widescreen follows its opposite. A
// box that showed another box's setting would fail one of the two passes.
TEST_F(WindowsTest, OptionsCheckBoxesShowTheProfileSettings)
{
    for (const bool on : {false, true}) {
        Profiles().Fullscreen = on;
        Profiles().Widescreen = !on;
        Profiles().CustomCursors = on;
        Build("GuiOptions");
        EXPECT_EQ(Find<TVNCheckBox>("GuiOptions_OptionsFullscreen")->Checked, on);
        EXPECT_EQ(Find<TVNCheckBox>("GuiOptions_OptionsWidescreen")->Checked, !on);
        EXPECT_EQ(Find<TVNCheckBox>("GuiOptions_OptionsCustomCursors")->Checked, on);
        // Also checks that the custom cursors box keeps an indent of 10 before its caption.
        EXPECT_EQ(Find<TVNCheckBox>("GuiOptions_OptionsCustomCursors")->CaptionIndent, 10);
        // The window is closed and left for WindowDelay ticks, after which it is gone, so the
        // second pass builds it anew with the new settings.
        Windows().CloseHandler("GuiOptions");
        Run(Windows().WindowDelay);
    }
}

// --- Credits ---

TEST_F(WindowsTest, CreditsRollWithTheLibrariesWebAddress)
{
    // Both credits windows build the same rolling memo and logo.
    for (const char* window : {"GuiOptionsCredits", "GuiCredits"}) {
        Build(window);
        const auto* memo = Find<TVNMemo>(std::string(window) + "_CreditsMemo");
        ASSERT_NE(memo, nullptr) << window;
        EXPECT_TRUE(memo->Rolling);
        // Room between the lines, on a band of their own over the shield.
        EXPECT_EQ(memo->LineSpacing, 2);
        EXPECT_TRUE(memo->Backed);
        ASSERT_EQ(memo->LineCount(), 23);
        EXPECT_EQ(memo->Line(0)->Text, "Credits GameDesignAndProgramming");
        EXPECT_EQ(memo->Line(0)->Colors.Top, Windows().HotTextColors.Top);
        EXPECT_EQ(memo->Line(11)->Text, "(www.libsdl.org)");
        EXPECT_EQ(memo->Line(11)->Colors.Top, GuiColor(210, 200, 190));
        EXPECT_EQ(memo->Line(22)->Text, "Credits Site");
        // The roll starts at the bottom edge of its band.
        EXPECT_FLOAT_EQ(memo->FirstLineY, 275 + 125);
        // The logo picture shows beside the roll.
        EXPECT_EQ(Find<TVNImage>(std::string(window) + "_Image1")->ImageName(), "logo.level");
    }
}

// --- Best scores ---

class HighScoresTest : public WindowsTest
{
protected:
    // Fills the best-score table with Best1 to Best6, from 600 down to 100 in steps of 100, before
    // Anna is made the current player.
    void SetUp() override
    {
        WindowsTest::SetUp();
        const int32_t points[kHighScoreCount] = {600, 500, 400, 300, 200, 100};
        for (int i = 0; i < kHighScoreCount; ++i) {
            Profiles().HighScores[i] = {"Best" + std::to_string(i + 1), points[i]};
        }
        AddProfiles({"Anna"});
    }

    // Sets the current player's points, the score the builder weighs against the table.
    void Score(int32_t points) const { Profiles().Current()->Points = points; }

    // Returns the table as "name:points" strings, top to bottom, for whole-table comparisons.
    std::vector<std::string> TableNames() const
    {
        std::vector<std::string> names;
        for (const THighScore& entry : Profiles().HighScores) {
            names.push_back(entry.Name + ":" + std::to_string(entry.Points));
        }
        return names;
    }

    // The memo's highlighted lines.
    std::vector<int> Highlighted() const
    {
        // When there is no memo, no line counts as highlighted.
        const auto* memo = Find<TVNMemo>("GuiHighScores_HighScoresMemo");
        std::vector<int> lines;
        for (int i = 0; memo != nullptr && i < memo->LineCount(); ++i) {
            // A line counts as highlighted when its top colour is the GUI's hot text colour.
            if (memo->Line(i)->Colors.Top == Windows().HotTextColors.Top) {
                lines.push_back(i);
            }
        }
        return lines;
    }

    // Closes the table, waits WindowDelay ticks for it to go, and builds it again, so the builder
    // runs a second time for the same game.
    void Reopen(uint8_t okCommand)
    {
        Windows().CloseHandler("GuiHighScores");
        Run(Windows().WindowDelay);
        Build("GuiHighScores", okCommand);
    }
};

// A score of 400 ties Best3. Anna goes in below it, at index 3, and Best6 with 100 falls off the
// table.
TEST_F(HighScoresTest, EqualScoreGoesBelowTheOneAlreadyThere)
{
    Score(400);
    Build("GuiHighScores", cmdHighScoresToMenu);
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Best1:600", "Best2:500", "Best3:400", "Anna:400",
                                                      "Best4:300", "Best5:200"}));
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    const auto* memo = Find<TVNMemo>("GuiHighScores_HighScoresMemo");
    // A memo line holds the rank, counted from 1, then the name and the points, separated by tabs.
    EXPECT_EQ(memo->Line(3)->Text, "4.\tAnna\t400");
    EXPECT_EQ(memo->Line(0)->Text, "1.\tBest1\t600");
    // The argument given to the build becomes the OK button's command.
    EXPECT_EQ(Find<TVNButton>("GuiHighScores_HighScoresOK")->Command, cmdHighScoresToMenu);
}

// A score of 100 ties the last entry. An equal score goes below it, which is past the end, so the
// table stays as it was.
TEST_F(HighScoresTest, ScoreBelowEveryEntryIsNotRecorded)
{
    Score(100);
    const std::vector<std::string> before = TableNames();
    Build("GuiHighScores", cmdHighScoresToMenu);
    EXPECT_EQ(TableNames(), before);
    EXPECT_TRUE(Highlighted().empty());
}

// With cmdHighScoresToProgress as the argument, the table is only shown: nothing is entered or
// lit, even for a score above every entry.
TEST_F(HighScoresTest, FromTheWorldMapTheTableIsOnlyShown)
{
    Score(1000);
    const std::vector<std::string> before = TableNames();
    Build("GuiHighScores", cmdHighScoresToProgress);
    EXPECT_EQ(TableNames(), before);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Find<TVNButton>("GuiHighScores_HighScoresOK")->Command, cmdHighScoresToProgress);
}

// A score of 450 enters between 500 and 400, at index 2. Built again for the same game, the table
// gains no second Anna:450, and the existing entry stays lit.
TEST_F(HighScoresTest, TheSameGameIsEnteredOnce)
{
    Score(450);
    Build("GuiHighScores", cmdHighScoresToMenu);
    Reopen(cmdHighScoresToMenu);
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Best1:600", "Best2:500", "Anna:450", "Best3:400",
                                                      "Best4:300", "Best5:200"}));
    EXPECT_EQ(Highlighted(), std::vector<int>{2}); // shown where it stands
    Score(700);                                    // the game went on and scored more
    Reopen(cmdHighScoresToMenu);
    // At 700 the same game goes in again, at the top. The 450 entry keeps its place, Best5 falls
    // off, and only the new line is lit.
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"Anna:700", "Best1:600", "Best2:500", "Anna:450",
                                                      "Best3:400", "Best4:300"}));
    EXPECT_EQ(Highlighted(), std::vector<int>{0});
}

TEST_F(HighScoresTest, NoProfileNoEntry)
{
    // An ActualProfile of -1 means there is no current player.
    Profiles().ActualProfile = -1;
    const std::vector<std::string> before = TableNames();
    // With no current player RecordHighScore answers -1, and the build that follows leaves the
    // table as it was.
    EXPECT_EQ(RecordHighScore(Profiles()), -1);
    Build("GuiHighScores", cmdHighScoresToMenu);
    EXPECT_EQ(TableNames(), before);
}

// --- Profiles ---

TEST_F(WindowsTest, ProfileListShowsEveryPlayerAndScrollsToTheCurrentOne)
{
    // Six players, and below the last of them is made current.
    AddProfiles({"Anna", "Bert", "Cleo", "Dirk", "Emil", "Fred"});
    Profiles().ActualProfile = 5;
    Build("GuiMyProfiles");
    const auto* list = Find<TVNListBox>("GuiMyProfiles_MyProfilesListBox");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ItemCount(), 6);
    EXPECT_EQ(list->VisibleRows, 4);
    EXPECT_EQ(list->ListWidth, 210);
    // MaxOffset is 6 players minus 4 rows, which is 2, and the list scrolls all the way there to
    // show player 5.
    EXPECT_EQ(list->MaxOffset, 2);
    EXPECT_EQ(list->Selected, 5);
    EXPECT_EQ(list->Offset, 2);
    // The arrows and the thumb take their names from the list.
    EXPECT_EQ(list->UpButtonName, "GuiMyProfiles_MyProfilesListBox_ButtonUp");
    EXPECT_EQ(list->DownButtonName, "GuiMyProfiles_MyProfilesListBox_ButtonDown");
    EXPECT_EQ(list->ThumbName, "GuiMyProfiles_MyProfilesListBox_TrackBarButton");
}

TEST_F(WindowsTest, ProfileListWithoutACurrentPlayerStartsAtTheTopWithNothingSelected)
{
    AddProfiles({"Anna", "Bert", "Cleo", "Dirk", "Emil", "Fred"});
    Profiles().ActualProfile = -1;
    Build("GuiMyProfiles");
    const auto* list = Find<TVNListBox>("GuiMyProfiles_MyProfilesListBox");
    EXPECT_EQ(list->Selected, -1);
    EXPECT_EQ(list->Offset, 0);
    // The thumb stands at the top of its track, as the list does.
    const auto* thumb = Find<TVNBasicGuiControl>(list->ThumbName);
    const auto* up = Find<TVNBasicGuiControl>(list->UpButtonName);
    // The thumb's Y must be less than the up arrow's Y plus both heights, that is within one thumb
    // height of the arrow's bottom edge.
    EXPECT_LT(thumb->Y, up->Y + up->PatternHeight() + thumb->PatternHeight());
}

TEST_F(WindowsTest, ChoosingARowMakesThatPlayerTheCurrentOneAndTheArrowsScroll)
{
    AddProfiles({"Anna", "Bert", "Cleo", "Dirk", "Emil", "Fred"});
    Profiles().ActualProfile = 0;
    Build("GuiMyProfiles");
    RunUntilOpen();
    auto* list = Find<TVNListBox>("GuiMyProfiles_MyProfilesListBox");
    // One row is as high as a line of the small font.
    const float rowHeight = Engine->Fonts->TextHeight(Engine->SmallFont, " ");
    // A point 2.5 rows below the list's top is the middle of the third row. At offset 0 that is
    // player 2, Cleo.
    Click(350, static_cast<int>(list->TopY + rowHeight * 2.5f));
    EXPECT_EQ(list->Selected, 2);
    EXPECT_EQ(Profiles().ActualProfile, 2);
    const auto* down = Find<TVNBasicGuiControl>(list->DownButtonName);
    // A click on the down arrow scrolls the list by one row.
    Click(static_cast<int>(down->X), static_cast<int>(down->Y));
    EXPECT_EQ(list->Offset, 1);
    // The delete question names the player chosen last.
    Build("GuiDeleteProfile");
    const auto* panel = Find<TVNForm>("GuiDeleteProfile_DeleteProfilePanel");
    // The question names Cleo, chosen by the click, even though the list has since scrolled.
    EXPECT_EQ(panel->Line1, "GUI_DeleteProfile This will permanently remove 'Name' 'Cleo'");
    EXPECT_EQ(panel->Line2, "GUI_DeleteProfile from the player rooster! ");
}

TEST_F(WindowsTest, NamePromptOffersTheExampleNameForReplacing)
{
    for (const char* window : {"GuiStartProfileEdit", "GuiNewProfileEdit"}) {
        Build(window);
        // substr(3) drops "Gui", so "GuiNewProfileEdit" gives "NewProfileEdit" and the edit's name
        // is "GuiNewProfileEdit_NewProfileEditEdit".
        const std::string prefix = std::string(window).substr(3);
        auto* edit = Find<TVNEdit>(std::string(window) + "_" + prefix + "Edit");
        ASSERT_NE(edit, nullptr) << window;
        EXPECT_EQ(edit->Text(), "GUI_NewProfile Example name");
        // The caret at the end and the anchor at 0 select the whole example name, so the first key
        // typed replaces it.
        EXPECT_EQ(edit->CaretPos, edit->Length());
        EXPECT_EQ(edit->AnchorPos, 0);
        const auto* panel = Find<TVNForm>(std::string(window) + "_" + prefix + "Panel");
        EXPECT_TRUE(panel->Line1.empty());
        EXPECT_EQ(panel->Line2, "GUI_NewProfile Please enter Your name:");
    }
    // The first prompt lies above everything else.
    EXPECT_EQ(Find<TVNForm>("GuiStartProfileEdit_StartProfileEditPanel")->Z(), 210);
    EXPECT_EQ(Find<TVNEdit>("GuiStartProfileEdit_StartProfileEditEdit")->Z(), 211);
    // Both prompts are open and each takes the key, so in each the selected example name becomes
    // "Z".
    Windows().KeyPress(U'Z');
    EXPECT_EQ(Find<TVNEdit>("GuiStartProfileEdit_StartProfileEditEdit")->Text(), "Z");
    EXPECT_EQ(Find<TVNEdit>("GuiNewProfileEdit_NewProfileEditEdit")->Text(), "Z");
}

// --- The game flow ---

TEST_F(WindowsTest, PlayWithNothingToContinueOffersOnlyANewGame)
{
    AddProfiles({"Anna"});
    // Runs once without a game to continue and once with one. The Continue button is visible both
    // times but acts only in the second.
    for (const bool resumable : {false, true}) {
        Profiles().Current()->Continue = resumable;
        Build("GuiPlay");
        RunUntilOpen();
        const auto* resume = Find<TVNButton>("GuiPlay_PlayContinue");
        EXPECT_EQ(resume->Active, resumable);
        EXPECT_EQ(resume->Visible, true);
        // The click at (400, 330) must issue a command only when Continue is active.
        Click(400, 330);
        EXPECT_EQ(ClickCommands().empty(), !resumable);
        // The window is closed and left for WindowDelay ticks, so the next pass builds it anew.
        Windows().CloseHandler("GuiPlay");
        Run(Windows().WindowDelay);
    }
}

// Each case pairs a progress value with the route text its label must end with.
class RouteLabelTest : public WindowsTest, public testing::WithParamInterface<std::pair<int, const char*>>
{
};

// Progress 1 and 49 expect the route out, and 50 and 98 the route home, so the change between 49
// and 50 is pinned.
INSTANTIATE_TEST_SUITE_P(Windows, RouteLabelTest,
                         testing::Values(std::pair{1, " 1/2 GameProgress Route out"},
                                         std::pair{49, " 1/2 GameProgress Route out"},
                                         std::pair{50, " 2/2 GameProgress Route home"},
                                         std::pair{98, " 2/2 GameProgress Route home"}),
                         [](const auto& info) { return "Progress" + std::to_string(info.param.first); });

// The label is left-aligned and placed so that its text ends at x 775, that is X plus the
// caption's width in the small font.
TEST_P(RouteLabelTest, WorldMapLabelNamesTheRouteAndEndsAtTheRightMargin)
{
    AddProfiles({"Anna"});
    Profiles().Current()->Progress = GetParam().first;
    Build("GuiGameProgress");
    const auto* label = Find<TVNLabel>("GuiGameProgress_GameProgressLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption, std::string("GameProgress Path:") + GetParam().second);
    EXPECT_FALSE(label->Centered);
    EXPECT_FLOAT_EQ(label->X + Engine->Fonts->TextWidth(Engine->SmallFont, label->Caption), 775);
    EXPECT_EQ(label->Y, 460);
}

TEST_F(WindowsTest, TrophyShowsItsOwnTextsAndCoin)
{
    // For trophy 3, the texts carry the number and the coin picture is coin3.
    Build("GuiTrophy", 3);
    const auto* form = Find<TVNForm>("GuiTrophy_GuiTrophyForm");
    EXPECT_EQ(form->Title, "GUI_Trophy Hint");
    EXPECT_EQ(form->Line1, "GUI_Trophy3 Text1 ");
    EXPECT_EQ(form->Line2, "GUI_Trophy3 Text2 ");
    EXPECT_EQ(Find<TVNImage>("GuiTrophy_GuiTrophyImage1")->ImageName(), "coinback.trophy");
    const auto* coin = Find<TVNImage>("GuiTrophy_GuiTrophyImage2");
    EXPECT_EQ(coin->ImageName(), "coin3.trophy");
    // The coin lies over its back.
    EXPECT_GT(coin->Z(), Find<TVNImage>("GuiTrophy_GuiTrophyImage1")->Z());
}

TEST_F(WindowsTest, TrophyOutsideTheEightHasNoTextsAndNoCoin)
{
    const size_t errorsBefore = Errors();
    // 9 lies outside the eight trophies. The window still opens with its form and button, but with
    // empty texts, no coin and no error logged.
    Build("GuiTrophy", 9);
    const auto* form = Find<TVNForm>("GuiTrophy_GuiTrophyForm");
    EXPECT_TRUE(form->Line1.empty());
    EXPECT_TRUE(form->Line2.empty());
    EXPECT_EQ(Find<TVNImage>("GuiTrophy_GuiTrophyImage2"), nullptr);
    EXPECT_NE(Find<TVNButton>("GuiTrophy_GuiTrophyButton"), nullptr);
    EXPECT_EQ(Errors(), errorsBefore);
}

TEST_F(WindowsTest, HintControlsRepeatTheWindowNameAndShowTheirPictures)
{
    // Hint 4 shows three toadstool pictures: one at (400, 280) and two lower, at (360, 310) and
    // (440, 310). All are at Z 102, under the button at 103.
    Build("GuiHint4");
    for (const auto& [image, x, y] :
         {std::tuple{"GuiHint4_GuiHint4Image1", 400, 280}, std::tuple{"GuiHint4_GuiHint4Image2", 360, 310},
          std::tuple{"GuiHint4_GuiHint4Image3", 440, 310}}) {
        const auto* picture = Find<TVNImage>(image);
        ASSERT_NE(picture, nullptr) << image;
        EXPECT_EQ(picture->ImageName(), "toadstool.level");
        EXPECT_EQ(picture->X, x);
        EXPECT_EQ(picture->Y, y);
        EXPECT_EQ(picture->Z(), 102);
    }
    const auto* form = Find<TVNForm>("GuiHint4_GuiHint4Form");
    // The title uses the first hint's message id and is set 30 off.
    EXPECT_EQ(form->Title, "GUI_Hint1 Hint");
    EXPECT_EQ(form->TitleOffset, 30);
    EXPECT_EQ(form->Line1, "GUI_Hint4 Text1");
    EXPECT_EQ(Find<TVNButton>("GuiHint4_GuiHint4Button")->Z(), 103);
    Build("GuiHint6");
    // GuiHint6 has a fourth picture.
    EXPECT_EQ(Find<TVNImage>("GuiHint6_GuiHint6Image4")->ImageName(), "kufer.level");
}

TEST_F(WindowsTest, StoryPageGreetsThePlayerAndStartsAtTheLeft)
{
    // The story greets the current player by name.
    AddProfiles({"Anna"});
    Build("GuiGameStory");
    const auto* memo = Find<TVNMemo>("GuiGameStory_GameStoryMemo");
    ASSERT_NE(memo, nullptr);
    ASSERT_EQ(memo->LineCount(), 11);
    EXPECT_EQ(memo->Line(0)->Text, "GameStory Text1 Anna!");
    EXPECT_TRUE(memo->Line(1)->Text.empty());
    EXPECT_EQ(memo->Line(10)->Text, "GameStory Text9");
    // The lines start at the left rather than being centered, and they do not pop in scaled.
    EXPECT_FALSE(memo->CenterLines);
    EXPECT_FALSE(memo->PopScale);
    Build("GuiGameStory2");
    const auto* memo2 = Find<TVNMemo>("GuiGameStory2_GameStory2Memo");
    ASSERT_EQ(memo2->LineCount(), 11);
    // The second page greets the player in the same way.
    EXPECT_EQ(memo2->Line(0)->Text, "GameStory2 Text1 Anna!");
    EXPECT_TRUE(memo2->Line(5)->Text.empty());
}

TEST_F(WindowsTest, InGameMenuButtonWearsItsOwnPictureInTheSmallFont)
{
    Build("GuiGameplay");
    const auto* button = Find<TVNButton>("GuiGameplay_GameplayButtonMenu");
    // One picture serves for both the normal and the hover state.
    EXPECT_EQ(button->ImageName(), "GUI_gameplaybutton.engine");
    EXPECT_EQ(button->NormalImage, "GUI_gameplaybutton.engine");
    EXPECT_EQ(button->HoverImage, "GUI_gameplaybutton.engine");
    EXPECT_EQ(button->Font, Engine->SmallFont);
    // The button is placed at (667, 42).
    EXPECT_EQ(button->X, 667);
    EXPECT_EQ(button->Y, 42);
}

} // namespace

namespace
{

// The main menu's windows in the game's own words, saved for people to look at.
class WindowScreenshotTest : public WindowsTest
{
protected:
    // Loads the real English texts from the build folder, so captions read as words rather than
    // message ids.
    void SetUp() override
    {
        WindowsTest::SetUp();
        SelectLanguage("en", LH_BUILD_DIR);
        // Five players with the last one current, so all four rows of the list are filled and it
        // scrolls to show the current player.
        AddProfiles({"Anna", "Bartłomiej", "Cleo", "Dirk", "Emil"});
    }
    void TearDown() override
    {
        // Back to the message ids the other tests read.
        SelectLanguage("en", Folder.Path());
        WindowsTest::TearDown();
    }
};

// Where the texts of these windows stand on the screen.
constexpr TPictureArea kMenuBarCaptions[] = {{31, 513, 255, 567}, {288, 513, 512, 567}, {545, 513, 769, 567}};
// The greeting's area. The options shot expects no text pixels in it once that window has gone.
constexpr TPictureArea kGreeting{295, 230, 505, 278};
// The dialogs' title area, shared by the options and the profile list.
constexpr TPictureArea kDialogTitle{330, 108, 470, 135};
// The area of the dialogs' Done caption.
constexpr TPictureArea kDialogDone{288, 423, 512, 477};

// Three screens in turn, each saved as a picture and checked for text where text should be.
TEST_F(WindowScreenshotTest, MainMenuOptionsAndProfiles)
{
    Build("GuiMenu");
    Build("GuiProfiles");
    RunUntilOpen();
    Run(2);
    // Reading "Play" rather than a message id shows the English texts are in force.
    EXPECT_EQ(Find<TVNButton>("GuiMenu_MenuPlay")->Caption, "Play");
    const TPixels menu = Game->SaveScreenshot("gui-window-menu.png");
    for (const TPictureArea& caption : kMenuBarCaptions) {
        // Each caption area must hold more than 100 text pixels.
        EXPECT_GT(GuiTextPixels(menu, caption), 100) << "menu bar caption at x " << caption.Left;
    }
    EXPECT_GT(GuiTextPixels(menu, kGreeting), 500);

    // The menu bar is disabled, as under a dialog, rather than closed, while the greeting is
    // closed.
    Windows().EnableHandler("GuiMenu", false);
    Windows().CloseHandler("GuiProfiles");
    Build("GuiOptions");
    RunUntilOpen();
    Run(2);
    const TPixels options = Game->SaveScreenshot("gui-window-options.png");
    EXPECT_GT(GuiTextPixels(options, kDialogTitle), 100);
    EXPECT_GT(GuiTextPixels(options, kDialogDone), 100);
    // The greeting, closed in the same tick the options were built, is gone by the time they are
    // open.
    EXPECT_EQ(GuiTextPixels(options, kGreeting), 0) << "the greeting has gone with its window";
    EXPECT_GT(GuiTextPixels(options, kMenuBarCaptions[1]), 100) << "the disabled menu bar stays";

    Windows().CloseHandler("GuiOptions");
    Build("GuiMyProfiles");
    RunUntilOpen();
    Run(2);
    const TPixels profiles = Game->SaveScreenshot("gui-window-profiles.png");
    EXPECT_GT(GuiTextPixels(profiles, kDialogTitle), 100);
    EXPECT_GT(GuiTextPixels(profiles, kDialogDone), 100);
    // The list shows a name in each of its four rows, left of its scroll track: light names, and
    // the selected one written dark on its gold bar.
    const TVNListBox* list = Find<TVNListBox>(TVNBasicGUI::kProfileList);
    ASSERT_NE(list, nullptr);
    const float rowHeight = Engine->Fonts->TextHeight(Engine->SmallFont, " ");
    for (int row = 0; row < 4; ++row) {
        // Each row starts 2 pixels below the list's top, one font line per row.
        const int top = static_cast<int>(list->TopY + 2 + rowHeight * static_cast<float>(row));
        const TPictureArea area{297, top, 479, top + static_cast<int>(rowHeight)};
        // Selected minus Offset is the screen row of the current player. At an offset of 1, Emil
        // at index 4 would be row 3.
        if (row == list->Selected - list->Offset)
            EXPECT_GE(TextContrast(profiles, area), 4.5) << "row " << row;
        else
            EXPECT_GT(GuiTextPixels(profiles, area), 40) << "row " << row;
    }
}

// The prompts' Done cannot act on a name of nothing but spaces: it greys, Enter leaves the
// prompt up and shows why, and a letter typed makes it act again.
TEST_F(WindowsTest, NamePromptsDoneWaitsForANameAndSaysSo)
{
    ASSERT_NE(Build("GuiNewProfileEdit"), nullptr);
    RunUntilOpen();
    auto* edit = Find<TVNEdit>(TVNBasicGUI::kNewProfileEdit);
    auto* done = Find<TVNButton>("GuiNewProfileEdit_NewProfileEditOK");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(done, nullptr);
    // The example name has letters, so Done acts from the start.
    EXPECT_TRUE(done->Active) << "the example name is a name";
    // The name is now only spaces; a tick passes before Done's state is read.
    edit->SetText("  ");
    Run(1);
    EXPECT_FALSE(done->Active);
    // A greyed Done shows its inactive picture.
    EXPECT_EQ(done->ImageName(), done->InactiveImage);
    Engine->Command = 0;
    // Enter on the greyed Done reports that nothing was done and issues nothing, but the button
    // now shows why.
    EXPECT_FALSE(Windows().PressWindowKey(TMenuKey::Confirm));
    EXPECT_EQ(Engine->Command, 0);
    EXPECT_TRUE(done->ShowsReason());
    EXPECT_EQ(done->InactiveReason, Translate("GUI_NewProfile Type a name first"));
    // A name with letters and one tick make Done act again, and Enter then issues its command.
    edit->SetText("Bo");
    Run(1);
    EXPECT_TRUE(done->Active);
    EXPECT_TRUE(Windows().PressWindowKey(TMenuKey::Confirm));
    EXPECT_EQ(Engine->Command, cmdNewProfileOK);
}

// --- The controls window ---

// A key button pressed waits for a key: a key of another action and Enter are refused with a
// word on why, B (or Escape) keeps the old keys, a free key is taken, and Defaults undoes it.
TEST_F(WindowsTest, TheControlsWindowTakesAFreeKeyAndSaysWhyItRefusesOthers)
{
    AddProfiles({"Anna"});
    const size_t errorsBefore = Errors();
    ASSERT_NE(Build("GuiControls"), nullptr);
    RunUntilOpen();
    // The Jump key button's name comes from TVNKeyChoice, as does each action's text below.
    auto* jump = Find<TVNButton>(TVNKeyChoice::ButtonName(TKeyAction::Jump));
    auto* message = Find<TVNLabel>("GuiControls_ControlsMessage");
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(message, nullptr);
    // A key button's caption lists every key of its action, separated by commas.
    EXPECT_EQ(jump->Caption, "Space, Up, W");
    TVNKeyChoice& choice = Windows().KeyChoice;
    // Take refuses any key while no key button is waiting.
    EXPECT_FALSE(choice.Take(kKeyD)) << "no button waits yet";

    ASSERT_TRUE(jump->Activate());
    EXPECT_EQ(jump->Caption, Translate("GUI_Controls Press a key"));
    // A belongs to another action. Take still reports the key taken, yet the keys stay the
    // defaults, and the message names the action that owns A, Left.
    EXPECT_TRUE(choice.Take(kKeyA));
    EXPECT_TRUE(Profiles().Keys.IsDefault());
    EXPECT_NE(message->Caption.find(TVNKeyChoice::ActionText(TKeyAction::Left)), std::string::npos)
        << message->Caption;
    // After a refusal the button goes back to listing the old keys.
    EXPECT_EQ(jump->Caption, "Space, Up, W");

    ASSERT_TRUE(jump->Activate());
    // Enter is refused with a message of its own.
    EXPECT_TRUE(choice.Take(kKeyEnter));
    EXPECT_TRUE(Profiles().Keys.IsDefault());
    EXPECT_EQ(message->Caption, Translate("GUI_Controls Enter is kept for the buttons and the horse"));

    ASSERT_TRUE(jump->Activate());
    Engine->Command = 0;
    // B pressed while a button waits gives up the waiting. The press counts as taken, no command
    // is issued, and the old caption returns.
    EXPECT_TRUE(Windows().PressWindowKey(TMenuKey::Back));
    EXPECT_EQ(Engine->Command, 0) << "B gave up waiting; the window stays";
    EXPECT_EQ(jump->Caption, "Space, Up, W");

    // The key the test expects the window to name "K".
    constexpr int kKeyK = 37;
    ASSERT_TRUE(jump->Activate());
    // A free key is taken: it becomes a key of Jump, and the caption then reads only "K".
    EXPECT_TRUE(choice.Take(kKeyK));
    EXPECT_EQ(jump->Caption, "K");
    EXPECT_TRUE(Profiles().Keys.Has(TKeyAction::Jump, kKeyK));

    // Defaults puts every action back to its default keys, and the captions follow.
    ASSERT_TRUE(Find<TVNButton>("GuiControls_ControlsDefaults")->Activate());
    EXPECT_TRUE(Profiles().Keys.IsDefault());
    EXPECT_EQ(jump->Caption, "Space, Up, W");
    EXPECT_EQ(Errors(), errorsBefore) << Game->TraceOf("error").back();
}

} // namespace
