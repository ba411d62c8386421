// The sequencer's rules: one step a tick, the step counter that stops at 200, a new command
// replacing the running one at once, and the commands that decide between branches.
#include "engine/VNGameFrame.h"
#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"
#include "engine/VNStageLinks.h"
#include "tests/engine/CommandTestServices.h"

namespace
{

using testing::ElementsAre;

// Control names the commands read from. The recording services key their edit and list maps by
// these exact strings, so a mistyped name reads back as no text and as selection -1 instead of
// failing.
constexpr std::string_view kStartEdit = "GuiStartProfileEdit_StartProfileEditEdit";
constexpr std::string_view kNewEdit = "GuiNewProfileEdit_NewProfileEditEdit";
constexpr std::string_view kProfileList = "GuiMyProfiles_MyProfilesListBox";

// IssueCommand only records the command, resets CommandStep to 0 and clears CommandDone. Nothing
// runs until the next tick, which moves the counter to 1 and runs step 1; that step's first
// request is the button sound.
TEST_F(CommandTest, IssuingStartsAtStepOneOnTheNextTick)
{
    Engine->IssueCommand(cmdExitNo);
    EXPECT_EQ(Engine->Command, cmdExitNo);
    EXPECT_EQ(Engine->CommandStep, 0);
    EXPECT_FALSE(Engine->CommandDone);
    EXPECT_EQ(Tick().front(), "play gui_button.wav");
    EXPECT_EQ(Engine->CommandStep, 1);
}

TEST_F(CommandTest, TheStepCounterStopsAt200AndNothingRunsOnceDone)
{
    // 250 ticks is more than the counter can climb, so the command has reached its end and stopped
    // there.
    Engine->IssueCommand(cmdNewGameNo);
    for (int i = 0; i < 250; ++i) {
        Tick();
    }
    EXPECT_EQ(Engine->CommandStep, kLastCommandStep);
    EXPECT_TRUE(Engine->CommandDone);
    // The result is empty, not "done": Tick adds "done" only on the tick where CommandDone turns
    // true, and a finished command makes no more requests.
    EXPECT_TRUE(Tick().empty());
}

TEST_F(CommandTest, AnUnusedNumberStillCountsItsStepsUpTo200)
{
    // Number 3 has no steps, so every tick is silent. The counter still climbs and sticks at the
    // last step, and CommandDone never turns true because no step ends the command.
    Engine->IssueCommand(3);
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(Tick().empty());
    }
    EXPECT_EQ(Engine->CommandStep, kLastCommandStep);
    EXPECT_FALSE(Engine->CommandDone);
}

// The first profile: steps 30 and 150 of command 14 are reached, and the main menu it issues at
// step 150 replaces it at once, so its step 151 never comes.
TEST_F(CommandTest, TheFirstProfileRunsItsLateStepsAndHandsOverToTheMenu)
{
    Services->Edits[std::string(kStartEdit)] = "Ada";
    Engine->IssueCommand(cmdStartProfileOK);
    std::map<int, std::vector<std::string>> steps;
    for (int i = 0; i < 151; ++i) {
        std::vector<std::string> requests = Tick();
        if (!requests.empty()) {
            // Keyed by tick number. While this command runs, tick i+1 runs step i+1, so keys 1, 30
            // and 150 are the profile command's steps and key 151 is the menu's step 1.
            steps[i + 1] = requests;
        }
    }
    // Only four of the 151 ticks made requests: ticks 1, 30, 150 and 151.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_THAT(steps[1], ElementsAre("play gui_button.wav", "close GuiStartProfileEdit", "loading label"));
    EXPECT_THAT(steps[30], ElementsAre("magic circle", "play magic.ogg"));
    EXPECT_THAT(steps[150], ElementsAre("open curtains", "lighten", "stop fader effect",
                                        "play curtain_open.wav", "music out"));
    // Tick 151 is the menu's first step, not the profile command's 151st.
    EXPECT_EQ(Engine->Command, cmdMainMenuStart);
    // The menu was issued during step 150 and ran its step 1 on the very next tick, without a tick
    // spent at step 0.
    EXPECT_EQ(Engine->CommandStep, 1);
    EXPECT_THAT(steps[151], ElementsAre("music MainTheme.ogg", "open GuiMenu", "open GuiProfiles"));
    // The profile is created from the edit's text and becomes the current one.
    ASSERT_EQ(Profiles->ProfilesCount(), 1);
    EXPECT_EQ(Profiles->Current()->Name, "Ada");
}

TEST_F(CommandTest, TheFirstProfilePromptWithoutANameStops)
{
    // No edit text is set, so the name read back is empty.
    Engine->IssueCommand(cmdStartProfileOK);
    // Step 1 ends the command with no requests. Steps 30 and 150 never run over the next 160
    // ticks, and no profile is created.
    EXPECT_THAT(Tick(), ElementsAre("done"));
    for (int i = 0; i < 160; ++i) {
        EXPECT_TRUE(Tick().empty());
    }
    EXPECT_EQ(Profiles->ProfilesCount(), 0);
}

TEST_F(CommandTest, ACommandIssuedMidWayReplacesTheRunningOneAtOnce)
{
    Engine->IssueCommand(cmdMenuPlay);
    Tick();
    // Issued between ticks, after cmdMenuPlay ran only its step 1. The next tick runs cmdExitNo's
    // step 1, and the tick after runs its step 2.
    Engine->IssueCommand(cmdExitNo);
    // cmdMenuPlay's step 2 (darken) never runs.
    EXPECT_THAT(Tick(),
                ElementsAre("play gui_button.wav", "close GuiExit", "enable GuiMenu", "open GuiProfiles"));
    EXPECT_THAT(Tick(), ElementsAre("lighten"));
}

TEST_F(CommandTest, AfterLoadingWithoutAProfileThePromptOpensBehindClosedCurtains)
{
    // Makes step 1 ask for the game's own cursor. With the setting left as created, the same step
    // asks for the system cursor, as the next test shows.
    Profiles->CustomCursors = true;
    // Steps 1 to 3 run, and step 3 ends the command with no further requests.
    EXPECT_EQ(Transcript(cmdAfterLoading),
              "1: place curtains closed | own cursor; 2: open GuiStartProfileEdit | "
              "darken | fader effect 1 202 | play start.ogg | music GameStart.ogg; "
              "3: done");
}

TEST_F(CommandTest, AfterLoadingWithAProfileTheMenuFollows)
{
    AddProfile();
    // Only two ticks run. Step 1 sets the cursor, and the second tick makes no requests of its own
    // but issues the main menu.
    EXPECT_EQ(Transcript(cmdAfterLoading, 2), "1: system cursor");
    EXPECT_EQ(Engine->Command, cmdMainMenuStart);
    // Step 0 means the menu was issued within the second tick and its first step waits for the
    // third. Had it been issued in tick 1, the menu's step 1 would already have run.
    EXPECT_EQ(Engine->CommandStep, 0);
}

// A scene that only records the transitions the commands start.
class TRecordedScene : public TVNGameFrame
{
public:
    // The given name is how a command reaches this object rather than another scene, as the
    // recorded transitions show.
    explicit TRecordedScene(TSprite* parent, const std::string& name) : TVNGameFrame(parent)
    {
        SetName(name);
    }

    // Records the call first, then calls the base so the frame's own transition still takes place.
    void StartTransition(uint8_t mode, uint8_t nextCommand) override
    {
        Transitions.push_back({mode, nextCommand});
        TVNGameFrame::StartTransition(mode, nextCommand);
    }

    // Pairs of transition mode and the command to issue afterwards, in call order.
    std::vector<std::pair<uint8_t, uint8_t>> Transitions;
};

// One case: the profile's Progress and the command the menu's fade-out must lead to.
struct TMenuExit {
    int Progress;
    uint8_t Next;
};

class MenuLeavesTest : public CommandTest, public testing::WithParamInterface<TMenuExit>
{
};

TEST_P(MenuLeavesTest, ContinueLeavesForTheStoryTheMapOrTheEnd)
{
    // AddProfile returns the new current profile by reference, so this assignment sets the
    // Progress the command reads.
    AddProfile().Progress = GetParam().Progress;
    auto* menu = new TRecordedScene(Engine->SpriteEngine.get(), "GameMenu");
    Transcript(cmdPlayContinue);
    // Across all of cmdPlayContinue's steps, the menu's transition must start only once.
    ASSERT_EQ(menu->Transitions.size(), 1u);
    EXPECT_EQ(menu->Transitions[0].first, kTransitionFadeOut);
    EXPECT_EQ(menu->Transitions[0].second, GetParam().Next);
}

// Boundary cases: Progress 1 leads to the story, 2 and 98 lead to the progress map, and 99 leads
// to the end.
INSTANTIATE_TEST_SUITE_P(Progress, MenuLeavesTest,
                         testing::Values(TMenuExit{1, cmdStory}, TMenuExit{2, cmdProgressMap},
                                         TMenuExit{98, cmdProgressMap}, TMenuExit{99, cmdGameEnd}),
                         [](const testing::TestParamInfo<TMenuExit>& info) {
                             // Test names come from Progress, which differs in each of these
                             // cases.
                             return "Progress" + std::to_string(info.param.Progress);
                         });

TEST_F(CommandTest, ANewGameAsksFirstWhenAGameCanBeContinued)
{
    TProfile& profile = AddProfile();
    profile.Continue = true;
    profile.Progress = 12;
    // Step 1 only swaps to the question window, and step 2 ends the command. The answer comes
    // later as a command of its own, so Progress stays 12 until then.
    EXPECT_EQ(Transcript(cmdPlayNewGame),
              "1: play gui_button.wav | close GuiPlay | open GuiNewGame; 2: done");
    EXPECT_EQ(profile.Progress, 12);

    // Created after the first transcript, so only cmdNewGameYes's transition is recorded.
    auto* menu = new TRecordedScene(Engine->SpriteEngine.get(), "GameMenu");
    EXPECT_EQ(Transcript(cmdNewGameYes), "1: close curtains | play curtain_close.wav | play gui_button.wav | "
                                         "close GuiProfiles | close GuiNewGame | close GuiMenu | music out; "
                                         "2: lighten; 3: done");
    // Yes restarts at Progress 1, leaves Continue set, and fades the menu out towards the story.
    EXPECT_EQ(profile.Progress, 1);
    EXPECT_TRUE(profile.Continue);
    ASSERT_EQ(menu->Transitions.size(), 1u);
    EXPECT_EQ(menu->Transitions[0].second, cmdStory);
}

struct THintCase {
    int Progress;
    // The full transcript expected for a profile at this Progress.
    std::string Transcript;
};

class ReadyTest : public CommandTest, public testing::WithParamInterface<THintCase>
{
};

// The transcript when no hint is due: the ready window closes, play resumes and the command ends
// at step 2.
const std::string kStartsAtOnce =
    "1: play gui_button.wav | close GuiGameplayReady | enable GuiGameplay | lighten; 2: done";

TEST_P(ReadyTest, ShowsTheStagesHintTheFirstTimeOrStartsAtOnce)
{
    AddProfile().Progress = GetParam().Progress;
    // Set first, so the test can see whether the command lifts the pause.
    Engine->Paused = true;
    EXPECT_EQ(Transcript(cmdGameplayReady), GetParam().Transcript);
    // A hint window keeps the game paused, and every transcript without one must lift the pause.
    EXPECT_EQ(Engine->Paused, GetParam().Transcript.find("open GuiHint") != std::string::npos);
    // The next try at the stage (after a lost life, or in a new game) starts at once.
    Engine->Paused = true;
    // The same profile at the same Progress gets no hint the second time, so one showing is enough
    // to stop it coming back.
    EXPECT_EQ(Transcript(cmdGameplayReady), kStartsAtOnce);
    EXPECT_FALSE(Engine->Paused);
}

// Each hinted Progress opens its own hint window, while Progress 3 has none and starts at once.
INSTANTIATE_TEST_SUITE_P(
    Hints, ReadyTest,
    testing::Values(THintCase{1, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint1; 2: done"},
                    THintCase{2, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint6; 2: done"},
                    THintCase{5, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint3; 2: done"},
                    THintCase{7, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint2; 2: done"},
                    THintCase{10, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint4; 2: done"},
                    THintCase{17, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint5; 2: done"},
                    THintCase{24, "1: play gui_button.wav | close GuiGameplayReady | open GuiHint8; 2: done"},
                    THintCase{3, kStartsAtOnce}),
    [](const testing::TestParamInfo<THintCase>& info) {
        return "Progress" + std::to_string(info.param.Progress);
    });

TEST_F(CommandTest, AStageKeepsTheGamePausedUntilTheReadyButton)
{
    AddProfile();
    // The command's own pause, with a scene that cannot end the stage early (this test's game
    // has no level files, and a level that cannot be read lifts the pause for its message).
    Sequencer->Scenes().Add(TSceneKind::Gameplay, "TRecordedScene",
                            [](TSprite* parent) { return new TRecordedScene(parent, ""); });
    Engine->IssueCommand(cmdLevel);
    // Up to its last step, 5.
    for (int i = 0; i < 5; ++i) {
        // Cleared before each tick, so each true comes from that tick's step and not from an
        // earlier one.
        Engine->Paused = false;
        Tick();
        EXPECT_TRUE(Engine->Paused) << "tick " << i + 1;
    }
    // Once done, the command leaves the pause alone.
    Engine->Paused = false;
    // A sixth tick, run after the command is done.
    Tick();
    EXPECT_FALSE(Engine->Paused);
}

// --- The world map and its trophies ---

TEST_F(CommandTest, TheMapAwardsTheFirstTrophyDueAndCommand75RecordsIt)
{
    // 10 000 points make trophy 1 due on the first map visit.
    AddProfile().Points = 10000;
    // Steps 2 and 3 make no requests, and the map command ends at step 6 after the magic sound.
    EXPECT_EQ(Transcript(cmdProgressMap),
              "1: music MainTheme.ogg | open GuiTrophy 1 | darken | fireworks; "
              "4: open curtains | play curtain_open.wav; 5: play magic.ogg; 6: done");
    EXPECT_EQ(Engine->TrophyIndex, 1);
    // The map only shows the trophy and sets TrophyIndex. The profile records the trophy only once
    // cmdTrophyOK runs.
    EXPECT_FALSE(Profiles->Current()->Trophy[1]);

    const std::string trophyOK = Transcript(cmdTrophyOK);
    // Steps 3 to 29 are silent. The trophy sound comes at step 30 and the command ends at 31,
    // within Transcript's 40 ticks.
    EXPECT_EQ(trophyOK, "1: close GuiTrophy | play gui_button.wav; 2: open GuiGameProgress | lighten; "
                        "30: play trophy.ogg; 31: done");
    EXPECT_TRUE(Profiles->Current()->Trophy[1]);

    // 10 000 points do not exceed the second limit: the next visit finds nothing due.
    EXPECT_EQ(Transcript(cmdProgressMap), "1: music MainTheme.ogg | open GuiGameProgress; "
                                          "4: open curtains | play curtain_open.wav; 5: done");
    // With nothing due, TrophyIndex is 0.
    EXPECT_EQ(Engine->TrophyIndex, 0);
}

// A map scene that also implements the world-map interface, so the command can hand it the bonus
// flag, which it records.
class TRecordedMap final : public TRecordedScene, public IVNWorldMap
{
public:
    using TRecordedScene::TRecordedScene;
    void SetBonus(bool bonus) override { Bonus = bonus; }
    bool Bonus = false;
};

TEST_F(CommandTest, TheMapCreatedForAFallingItemsStageAnnouncesABonus)
{
    AddProfile().Progress = 14;
    TRecordedMap* map = nullptr;
    // The factory captures map by reference to hand the created scene back to the test.
    Sequencer->Scenes().Add(TSceneKind::GameProgress, "TRecordedMap", [&map](TSprite* parent) {
        // Made with an empty name; the check below shows the sequencer names it GameProgress
        // itself.
        map = new TRecordedMap(parent, "");
        return map;
    });
    Transcript(cmdProgressMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Name, "GameProgress");
    EXPECT_TRUE(map->Bonus);
    ASSERT_FALSE(map->Transitions.empty());
    // The created map opens with a fade-in.
    EXPECT_EQ(map->Transitions[0].first, kTransitionFadeIn);
}

// One case: the profile's state, the command the map must lead to, and how many music fade-outs
// the first tick asks for.
struct TMapExit {
    int Progress;
    bool Tutorial;
    bool TutorialBonus;
    uint8_t Next;
    int MusicOuts;
};

class MapContinueTest : public CommandTest, public testing::WithParamInterface<TMapExit>
{
};

TEST_P(MapContinueTest, GoesToTheTutorialOrStraightToTheStage)
{
    TProfile& profile = AddProfile();
    profile.Progress = GetParam().Progress;
    profile.Tutorial = GetParam().Tutorial;
    profile.TutorialBonus = GetParam().TutorialBonus;
    auto* map = new TRecordedScene(Engine->SpriteEngine.get(), "GameProgress");
    Engine->IssueCommand(cmdProgressContinue);
    const std::vector<std::string> first = Tick();
    // A due tutorial fades the music out once, while going straight to a stage asks for the
    // fade-out twice in the same tick.
    EXPECT_EQ(std::count(first.begin(), first.end(), "music out"), GetParam().MusicOuts);
    ASSERT_EQ(map->Transitions.size(), 1u);
    EXPECT_EQ(map->Transitions[0].second, GetParam().Next);
    // Whatever the next command is, the second tick closes the curtains.
    EXPECT_THAT(Tick(), ElementsAre("close curtains", "play curtain_close.wav"));
}

// At Progress 1 and 7, Tutorial alone picks the tutorial or the level. At Progress 2,
// TutorialBonus picks the bonus tutorial or the bonus level, even with Tutorial set.
INSTANTIATE_TEST_SUITE_P(
    StageKinds, MapContinueTest,
    testing::Values(TMapExit{1, true, true, cmdTutorial, 1}, TMapExit{1, false, true, cmdLevel, 2},
                    TMapExit{7, true, false, cmdTutorial, 1}, TMapExit{7, false, false, cmdLevel, 2},
                    TMapExit{2, true, true, cmdTutorialBonus, 1}, TMapExit{2, true, false, cmdBonusLevel, 2}),
    [](const testing::TestParamInfo<TMapExit>& info) {
        // Names add both flags because the same Progress appears in several cases.
        return "Progress" + std::to_string(info.param.Progress) +
               (info.param.Tutorial ? "_TutorialDue" : "_TutorialSeen") +
               (info.param.TutorialBonus ? "_BonusTutorialDue" : "_BonusTutorialSeen");
    });

// --- Profiles ---

TEST_F(CommandTest, ANewProfileIsListedAndSelected)
{
    AddProfile("Ada");
    Services->Edits[std::string(kNewEdit)] = "Brom";
    // The list is refilled and the new name selected before the entry window closes, and done
    // comes at step 2.
    EXPECT_EQ(Transcript(cmdNewProfileOK),
              "1: play gui_button.wav | open GuiMyProfiles | fill " + std::string(kProfileList) +
                  " | select Brom in " + std::string(kProfileList) + " | close GuiNewProfileEdit; 2: done");
    EXPECT_EQ(Profiles->ProfilesCount(), 2);
    // The new profile becomes current.
    EXPECT_EQ(Profiles->Current()->Name, "Brom");
}

TEST_F(CommandTest, ATakenNameOpensTheWrongNameWindowAndAnEmptyOneDoesNothing)
{
    AddProfile("Ada");
    // This differs from Ada only in case, so it counts as taken.
    Services->Edits[std::string(kNewEdit)] = "ADA";
    EXPECT_EQ(Transcript(cmdNewProfileOK),
              "1: play gui_button.wav | close GuiNewProfileEdit | open GuiNewProfileWrongName; 2: done");
    for (const char* blank : {"", "   "}) {
        Services->Edits[std::string(kNewEdit)] = blank;
        // Empty and spaces-only names make step 1 silent and end the command at step 2 without
        // touching any window.
        EXPECT_EQ(Transcript(cmdNewProfileOK), "2: done") << '"' << blank << '"';
    }
    // Neither the taken name nor the blank ones added a profile.
    EXPECT_EQ(Profiles->ProfilesCount(), 1);
}

TEST_F(CommandTest, SpacesAroundANewNameAreNotPartOfIt)
{
    AddProfile("Ada");
    // Leading and trailing spaces are dropped, and the inner space stays.
    Services->Edits[std::string(kNewEdit)] = "  Brom Hal ";
    Transcript(cmdNewProfileOK);
    ASSERT_EQ(Profiles->ProfilesCount(), 2);
    EXPECT_EQ(Profiles->Current()->Name, "Brom Hal");
    Services->Edits[std::string(kNewEdit)] = " ada";
    EXPECT_EQ(Transcript(cmdNewProfileOK),
              "1: play gui_button.wav | close GuiNewProfileEdit | open GuiNewProfileWrongName; 2: done")
        << "a taken name with a space before it is still taken";
}

TEST_F(CommandTest, DeletingOnlyWithARowOfTheListSelected)
{
    AddProfile("Ada");
    // No selection is set, so ListSelection gives -1 and the command does nothing.
    EXPECT_EQ(Transcript(cmdMyProfilesDelete), "2: done");
    Services->Selection[std::string(kProfileList)] = 1;
    // Row 1 is past the end of a one-profile list and is ignored the same way.
    EXPECT_EQ(Transcript(cmdMyProfilesDelete), "2: done");
    Services->Selection[std::string(kProfileList)] = 0;
    EXPECT_EQ(Transcript(cmdMyProfilesDelete),
              "1: play gui_button.wav | close GuiMyProfiles | open GuiDeleteProfile; 2: done");
}

TEST_F(CommandTest, DeletingSelectsTheFirstProfileLeftOrNone)
{
    AddProfile("Ada");
    AddProfile("Brom");
    // With no list selection set, the profile removed is the current one, Brom, added last. Ada is
    // left and selected as row 0.
    EXPECT_EQ(Transcript(cmdDeleteProfileYes),
              "1: play gui_button.wav | close GuiDeleteProfile | open GuiMyProfiles | "
              "fill " +
                  std::string(kProfileList) + " | select row 0; 2: done");
    ASSERT_EQ(Profiles->ProfilesCount(), 1);
    EXPECT_EQ(Profiles->ActualProfile, 0);
    EXPECT_EQ(Profiles->Current()->Name, "Ada");

    // Deleting the last profile leaves no current profile and no selected row.
    Transcript(cmdDeleteProfileYes);
    EXPECT_EQ(Profiles->ProfilesCount(), 0);
    EXPECT_EQ(Profiles->ActualProfile, -1);
    EXPECT_EQ(Services->ListSelection(kProfileList), -1);
}

TEST_F(CommandTest, ProfilesOKGreetsThePlayerOrAsksForAName)
{
    // With no profiles, OK asks for a name instead. Both branches end at step 3.
    EXPECT_EQ(Transcript(cmdMyProfilesOK),
              "1: play gui_button.wav | close GuiMyProfiles | open GuiNewProfileEdit; 3: done");
    AddProfile("Ada");
    // With a profile, the panel title is the translated welcome followed by the current name and
    // an exclamation mark.
    EXPECT_EQ(Transcript(cmdMyProfilesOK),
              "1: play gui_button.wav | close GuiMyProfiles | open GuiProfiles | "
              "enable GuiMenu | title GuiProfiles_ProfilesPanel " +
                  Translate("GUI_Menu Welcome") + " Ada! | lighten; 3: done");
}

TEST_F(CommandTest, EachTutorialIsSeenOnceAndTheOptionsShowThemAgain)
{
    TProfile& profile = AddProfile();
    // Seeing the first tutorial clears only Tutorial.
    Transcript(cmdTutorialOK);
    EXPECT_FALSE(profile.Tutorial);
    EXPECT_TRUE(profile.TutorialBonus);
    Transcript(cmdTutorialBonusOK);
    EXPECT_FALSE(profile.TutorialBonus);
    // Marks one hint as seen, so the reset below can be shown to clear it.
    profile.HintSeen[3] = true;
    // Both tutorials become due again and SeenAnyTutorial turns false.
    Transcript(cmdOptionsTutorialsAgain);
    EXPECT_TRUE(profile.Tutorial);
    EXPECT_TRUE(profile.TutorialBonus);
    EXPECT_FALSE(profile.SeenAnyTutorial());
}

// --- Options ---

TEST_F(CommandTest, DisplayOptionsApplyAtOnceWithTheLiveDevice)
{
    // With the live device, a changed box is applied at once and stored in the profile.
    Profiles->DirectX9 = true;
    Services->Checked["GuiOptions_OptionsFullscreen"] = true;
    EXPECT_EQ(Transcript(cmdOptionsFullscreen), "1: play gui_button.wav | apply display mode; 2: done");
    EXPECT_TRUE(Profiles->Fullscreen);
    Services->Checked["GuiOptions_OptionsWidescreen"] = true;
    EXPECT_EQ(Transcript(cmdOptionsWidescreen), "1: play gui_button.wav | apply display mode; 2: done");
    EXPECT_TRUE(Profiles->Widescreen);
    EXPECT_EQ(
        Transcript(cmdOptionsDone),
        "1: play gui_button.wav | close GuiOptions | open GuiProfiles | enable GuiMenu | lighten; 2: done");
}

TEST_F(CommandTest, WithoutTheLiveDeviceAChangedDisplayAsksForARestart)
{
    // Without the live device, the box only changes the profile, and finishing the options asks
    // for a restart.
    Profiles->DirectX9 = false;
    Profiles->Options = true;
    Services->Checked["GuiOptions_OptionsFullscreen"] = true;
    // Step 1 only plays the click; nothing is applied.
    EXPECT_EQ(Transcript(cmdOptionsFullscreen), "1: play gui_button.wav; 2: done");
    EXPECT_EQ(Transcript(cmdOptionsDone),
              "1: play gui_button.wav | close GuiOptions | open GuiRestart; 2: done");

    // "No" puts the options back to what is in force.
    EXPECT_EQ(Transcript(cmdRestartNo),
              "2: play gui_button.wav | close GuiRestart | open GuiOptions; 3: done");
    // No puts Fullscreen back to what FullScreenActive reports, false here. No's step 1 is silent,
    // and it ends at step 3.
    EXPECT_FALSE(Profiles->Fullscreen);
    EXPECT_EQ(
        Transcript(cmdOptionsDone),
        "1: play gui_button.wav | close GuiOptions | open GuiProfiles | enable GuiMenu | lighten; 2: done");
    // The second OptionsDone returns to the menu and clears Options.
    EXPECT_FALSE(Profiles->Options);
}

// The restart marker is saved before the game goes down; the new run starts after shut-down.
TEST_F(CommandTest, RestartSavesTheMarkerFirst)
{
    EXPECT_EQ(Transcript(cmdRestartYes), "1: play gui_button.wav | save | restart; 2: done");
    EXPECT_TRUE(Profiles->Options);
}

TEST_F(CommandTest, TheCursorOptionFollowsItsCheckBox)
{
    Services->Checked["GuiOptions_OptionsCustomCursors"] = true;
    // The box's state sets the profile flag and asks for the game's own cursor in the same step.
    EXPECT_EQ(Transcript(cmdOptionsCustomCursors), "1: play gui_button.wav | own cursor; 2: done");
    EXPECT_TRUE(Profiles->CustomCursors);
}

TEST_F(CommandTest, PlayChoosesTheGameType)
{
    // cmdMenuPlay runs to its end, which sets GameType to 1.
    Transcript(cmdMenuPlay);
    EXPECT_EQ(Profiles->GameType, 1);
}

} // namespace
