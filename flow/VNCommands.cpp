/*
 * Drives the game's menus, stage flow and profile changes as scripted commands: each command
 * number maps to a list of steps, and each step to the actions run when the engine's step counter
 * reaches that number. TVNCommandSequencer::Tick advances the counter once per call, runs the
 * command's every-tick actions, then the actions of the matching step; a Done action stops the
 * command, and Issue hands control to another command. Actions are closures built from small
 * phrase functions. They reach windows, sound, fader and profiles through IVNCommandServices, and
 * reach scenes and panels by sprite name through the VNStageLinks interfaces. State shared between
 * steps lives on the sequencer: StageSettled keeps a stage's reward or lost life from being taken
 * twice, and Route carries the branch picked in the win command's first step into its later steps.
 */
#include "flow/VNCommands.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNGameFrame.h"
#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"
#include "engine/VNStageLinks.h"
#include "flow/VNEngineCommandServices.h"
#include "gui/VNGuiWindows.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace
{

using TActions = std::vector<TCommandAction>;
using TCondition = std::function<bool(TVNCommandSequencer&)>;
using TNextCommand = std::function<uint8_t(TVNCommandSequencer&)>;

// These are the names the scenes and panels carry in the sprite tree. FadesIn gives each created
// scene its name, so a later Find lookup reaches a scene only if it was created under the same
// name.
constexpr std::string_view kStageScene = "GamePlay";
constexpr std::string_view kCatapultScene = "GameBonus";
constexpr std::string_view kMenuScene = "GameMenu";
constexpr std::string_view kMapScene = "GameProgress";
constexpr std::string_view kHero = "GameplayPlayer";
constexpr std::string_view kStageStatistics = "GameplayStatistics";
constexpr std::string_view kCatapultStatistics = "GameBonusStatistics";
constexpr std::string_view kProfileList = "GuiMyProfiles_MyProfilesListBox";
constexpr std::string_view kNewProfileEdit = "GuiNewProfileEdit_NewProfileEditEdit";
constexpr std::string_view kStartProfileEdit = "GuiStartProfileEdit_StartProfileEditEdit";
constexpr std::string_view kProfilesPanel = "GuiProfiles_ProfilesPanel";

// A sprite of the scene graph by name, as the interface it is asked for.
template <typename TInterface> TInterface* Find(TVNCommandSequencer& run, std::string_view name)
{
    // Without a sprite engine nothing is found. Otherwise dynamic_cast yields null both when no
    // sprite has the name and when the sprite found does not implement TInterface, so every caller
    // checks the result.
    TSpriteEngine* sprites = run.Game().SpriteEngine.get();
    return sprites != nullptr ? dynamic_cast<TInterface*>(sprites->FindSprite(name)) : nullptr;
}

// The selected profile's Progress; a game without a profile stands at the first stage.
int Progress(TVNCommandSequencer& run)
{
    // With no selected profile the result is 1, so GameFinished is false and AfterMenu picks the
    // opening story.
    const TProfile* profile = run.CurrentProfile();
    return profile != nullptr ? profile->Progress : 1;
}

// Actions run in list order. An action that issues a new command does not stop the rest of the
// list.
void RunAll(const TActions& actions, TVNCommandSequencer& run)
{
    for (const TCommandAction& action : actions) {
        action(run);
    }
}

// --- The phrases of the script ---

TCommandAction Click()
{
    return [](TVNCommandSequencer& run) { run.Services().PlayEffect("gui_button.wav"); };
}

// The closure keeps the string_view, not a copy of its text, so that text must outlive the
// scripts; every call here passes a literal or a constant.
TCommandAction Play(std::string_view sample)
{
    return [sample](TVNCommandSequencer& run) { run.Services().PlayEffect(sample); };
}

TCommandAction Music(std::string_view sample)
{
    return [sample](TVNCommandSequencer& run) { run.Services().PlayMusic(sample); };
}

// The music of the stage being entered.
TCommandAction StageMusic()
{
    // The stage is read when the action runs, not when the script is built, so the music follows
    // the profile's current Progress.
    return [](TVNCommandSequencer& run) { run.Services().PlayMusic(LevelMusic(Progress(run))); };
}

TCommandAction MusicOut()
{
    return [](TVNCommandSequencer& run) { run.Services().FadeMusicOut(); };
}

TCommandAction CloseCurtains()
{
    return [](TVNCommandSequencer& run) {
        run.Services().CloseCurtains();
        run.Services().PlayEffect("curtain_close.wav");
    };
}

TCommandAction OpenCurtains()
{
    return [](TVNCommandSequencer& run) {
        run.Services().OpenCurtains();
        run.Services().PlayEffect("curtain_open.wav");
    };
}

// Only the curtains' own movement, for the step that plays the sound later on its own.
TCommandAction OpenCurtainsSilently()
{
    return [](TVNCommandSequencer& run) { run.Services().OpenCurtains(); };
}

TCommandAction PlaceCurtainsClosed()
{
    return [](TVNCommandSequencer& run) { run.Services().PlaceCurtainsClosed(); };
}

TCommandAction Darken()
{
    return [](TVNCommandSequencer& run) { run.Services().ShowFader(); };
}

TCommandAction Lighten()
{
    return [](TVNCommandSequencer& run) { run.Services().HideFader(); };
}

TCommandAction FaderEffect(int mode, int z)
{
    return [mode, z](TVNCommandSequencer& run) { run.Services().SetFaderEffect(mode, z); };
}

TCommandAction StopFaderEffect()
{
    return [](TVNCommandSequencer& run) { run.Services().StopFaderEffect(); };
}

TCommandAction Open(std::string_view window)
{
    // std::nullopt tells the window builder that no argument comes with it, unlike OpenWith.
    return [window](TVNCommandSequencer& run) { run.Services().OpenWindow(window, std::nullopt); };
}

// A window whose builder takes an argument (the high-score OK command, the trophy number).
TCommandAction OpenWith(std::string_view window, std::function<int(TVNCommandSequencer&)> argument)
{
    // The argument is computed when the window opens. cmdMenuAfterGame uses this to choose the
    // high-score OK command from the progress at that moment.
    return [window, argument](TVNCommandSequencer& run) { run.Services().OpenWindow(window, argument(run)); };
}

TCommandAction Close(std::string_view window)
{
    return [window](TVNCommandSequencer& run) { run.Services().CloseWindow(window); };
}

TCommandAction Disable(std::string_view window)
{
    return [window](TVNCommandSequencer& run) { run.Services().EnableWindow(window, false); };
}

TCommandAction Enable(std::string_view window)
{
    return [window](TVNCommandSequencer& run) { run.Services().EnableWindow(window, true); };
}

TSprite* CreateScene(TVNCommandSequencer& run, TSceneKind kind)
{
    TVNEngine& game = run.Game();
    if (game.SpriteEngine == nullptr) {
        return nullptr;
    }
    // Creation problems go to the engine's error report. With no sprite engine nothing is created
    // and the result is null.
    return run.Scenes().Create(kind, game.SpriteEngine.get(),
                               [&game](const std::string& message) { game.ReportError(message); });
}

// A start-up scene: it runs by itself and issues its own next command.
TCommandAction Create(TSceneKind kind)
{
    // The created scene is neither named nor given a transition here.
    return [kind](TVNCommandSequencer& run) { CreateScene(run, kind); };
}

TCommandAction FadesIn(TSceneKind kind, std::string_view name)
{
    return [kind, name](TVNCommandSequencer& run) {
        TSprite* scene = CreateScene(run, kind);
        if (scene == nullptr) {
            return;
        }
        // The name is what lets later Leaves, Waits and interface lookups find the scene. An
        // example is SwitchFallingItemsOn, which runs right after this in the same step of
        // cmdLevel.
        scene->SetName(std::string(name));
        if (auto* frame = dynamic_cast<TVNGameFrame*>(scene)) {
            // Only a TVNGameFrame gets the fade-in, and it is given 0 as its next command.
            frame->StartTransition(kTransitionFadeIn, 0);
        }
    };
}

// A new stage begins: its result is still to be taken into the profile.
TCommandAction StageFadesIn(TSceneKind kind, std::string_view name)
{
    const TCommandAction fadeIn = FadesIn(kind, name);
    return [fadeIn](TVNCommandSequencer& run) {
        // Clearing the flag before the scene is created reopens the single reward or lost-life
        // charge for the new stage.
        run.StageSettled = false;
        fadeIn(run);
    };
}

TCommandAction Transition(std::string_view scene, uint8_t mode, TNextCommand next)
{
    return [scene, mode, next](TVNCommandSequencer& run) {
        // A scene that is absent, or is not a TVNGameFrame, starts no transition, and then next is
        // never evaluated.
        if (auto* frame = Find<TVNGameFrame>(run, scene)) {
            // next is evaluated now, so it sees every change made by earlier actions. In
            // cmdPlayNewGame, ResetProgress runs before Leaves, so AfterMenu reads the progress
            // after the reset.
            frame->StartTransition(mode, next(run));
        }
    };
}

TCommandAction Leaves(std::string_view scene, TNextCommand next)
{
    return Transition(scene, kTransitionFadeOut, std::move(next));
}

TCommandAction Leaves(std::string_view scene, uint8_t next)
{
    // The fixed-number form wraps the number in a function that ignores the sequencer.
    return Leaves(scene, [next](TVNCommandSequencer&) { return next; });
}

TCommandAction Waits(std::string_view scene, TNextCommand next)
{
    return Transition(scene, kTransitionWait, std::move(next));
}

TCommandAction Waits(std::string_view scene, uint8_t next)
{
    return Waits(scene, [next](TVNCommandSequencer&) { return next; });
}

TCommandAction Save()
{
    return [](TVNCommandSequencer& run) { run.Services().SaveProfiles(); };
}

TCommandAction Done()
{
    // This only marks the command finished. Later actions of the same step still run, as Terminate
    // does after it in cmdExitYes.
    return [](TVNCommandSequencer& run) { run.FinishCommand(); };
}

TCommandAction Issue(uint8_t command)
{
    // The engine switches to the new command. The Tick that ran this action still works through
    // the old command's script, whose pointer it took at the start.
    return [command](TVNCommandSequencer& run) { run.Game().IssueCommand(command); };
}

TCommandAction SetPaused(bool paused)
{
    return [paused](TVNCommandSequencer& run) { run.Game().SetPaused(paused); };
}

TCommandAction When(TCondition condition, TActions then, TActions otherwise = {})
{
    // Both branch lists are copied into the closure. The condition is tested each time the action
    // runs, and only one list runs.
    return [condition, then, otherwise](TVNCommandSequencer& run) {
        RunAll(condition(run) ? then : otherwise, run);
    };
}

// Changes the selected profile; nothing without one.
TCommandAction ChangeProfile(std::function<void(TProfile&)> change)
{
    return [change](TVNCommandSequencer& run) {
        if (TProfile* profile = run.CurrentProfile()) {
            change(*profile);
        }
    };
}

// Changes the profile store's options; nothing without a store.
TCommandAction ChangeOptions(std::function<void(TVNProfiles&, IVNCommandServices&)> change)
{
    return [change](TVNCommandSequencer& run) {
        if (TVNProfiles* profiles = run.Services().Profiles()) {
            change(*profiles, run.Services());
        }
    };
}

TCommandAction ResetProgress()
{
    return [](TVNCommandSequencer& run) {
        if (TVNProfiles* profiles = run.Services().Profiles()) {
            // In the new-game commands this runs before SetContinue(true). In cmdGameOver it runs
            // after RecordScore, so the lost game's score is recorded first.
            profiles->ResetGame();
        }
    };
}

// A lost game's score enters the best scores before the profile starts again.
TCommandAction RecordScore()
{
    return [](TVNCommandSequencer& run) {
        if (TVNProfiles* profiles = run.Services().Profiles()) {
            RecordHighScore(*profiles);
        }
    };
}

TCommandAction SetContinue(bool value)
{
    // Without a profile nothing changes.
    return ChangeProfile([value](TProfile& profile) { profile.Continue = value; });
}

// --- Conditions ---

bool NoProfile(TVNCommandSequencer& run)
{
    return run.CurrentProfile() == nullptr;
}

bool HasProfile(TVNCommandSequencer& run)
{
    return run.CurrentProfile() != nullptr;
}

bool GameFinished(TVNCommandSequencer& run)
{
    // True once Progress has passed LastLevel, that is, after the last stage's reward has raised
    // it to LastLevel + 1.
    return Progress(run) > LastLevel;
}

bool TrophyDue(TVNCommandSequencer& run)
{
    // TrophyIndex is set by FindDueTrophy, which cmdProgressMap runs on every tick.
    return run.Game().TrophyIndex > 0;
}

TCondition ProfileFlag(bool TProfile::*flag)
{
    return [flag](TVNCommandSequencer& run) {
        const TProfile* profile = run.CurrentProfile();
        // flag points to a bool member of TProfile. No profile reads as false.
        return profile != nullptr && profile->*flag;
    };
}

TCondition StageKindIs(int kind)
{
    // Compares LevelKind of the current progress with the kind asked for; the scripts ask for
    // kLevelCatapult and kLevelFallingItems.
    return [kind](TVNCommandSequencer& run) { return LevelKind(Progress(run)) == kind; };
}

TCondition SceneExists(std::string_view name)
{
    return [name](TVNCommandSequencer& run) { return Find<TSprite>(run, name) != nullptr; };
}

bool DirectX9(TVNCommandSequencer& run)
{
    const TVNProfiles* profiles = run.Services().Profiles();
    // The flag comes from the profile store; with no store it reads as false.
    return profiles != nullptr && profiles->DirectX9;
}

// The display options chosen are the ones in force, so no restart is needed.
bool DisplayInForce(TVNCommandSequencer& run)
{
    const TVNProfiles* profiles = run.Services().Profiles();
    // Fullscreen and Widescreen must both match what the services report as in force. One mismatch
    // sends OptionsDone to the restart question.
    return profiles != nullptr && run.Services().FullScreenActive() == profiles->Fullscreen &&
           run.Services().WidescreenInForce() == profiles->Widescreen;
}

// Where the main menu goes when a game starts or goes on: the opening story at the first
// stage, the world map during the campaign, the game end after it.
uint8_t AfterMenu(TVNCommandSequencer& run)
{
    const int progress = Progress(run);
    // Progress 1 leads to cmdStory, 2 up to LastLevel to cmdProgressMap, and anything above
    // LastLevel to cmdGameEnd.
    if (progress == 1) {
        return cmdStory;
    }
    return progress <= LastLevel ? cmdProgressMap : cmdGameEnd;
}

uint8_t AfterStage(TVNCommandSequencer& run)
{
    // The win command calls this after the reward has raised Progress, so winning the last stage
    // leads to cmdGameEnd.
    return GameFinished(run) ? cmdGameEnd : cmdProgressMap;
}

// --- Profiles and their windows ---

// Creates a profile named by the edit's text: `created` runs when it is made, `taken` when the
// store refuses the name, `empty` when the edit holds no text.
TCommandAction CreateProfileFrom(std::string_view edit, TActions created, TActions taken, TActions empty = {})
{
    // The edit is read when the action runs. The three lists are copied into the closure, and
    // exactly one of them runs.
    return [edit, created, taken, empty](TVNCommandSequencer& run) {
        // Spaces typed before or after a name are not part of it ("Ann " is Ann).
        std::string name = run.Services().EditText(edit);
        // Only the space character is trimmed. For text of nothing but spaces, find_first_not_of
        // gives npos and the whole string is erased; "  Ann " becomes "Ann " here.
        name.erase(0, name.find_first_not_of(' '));
        // On an empty string find_last_not_of gives npos, and npos + 1 wraps to 0, so this erase
        // is harmless. "Ann " becomes "Ann".
        name.erase(name.find_last_not_of(' ') + 1);
        TVNProfiles* profiles = run.Services().Profiles();
        if (name.empty()) {
            RunAll(empty, run);
        } else if (profiles != nullptr && profiles->CreateProfile(name)) {
            RunAll(created, run);
        } else {
            RunAll(taken, run);
        }
    };
}

// The profiles list with the new profile selected in it.
TCommandAction ListTheNewProfile()
{
    return [](TVNCommandSequencer& run) {
        // The list is refilled before the selection, so the new profile's row exists when it is
        // selected by name.
        run.Services().FillProfileList(kProfileList);
        if (const TProfile* profile = run.CurrentProfile()) {
            run.Services().SelectListText(kProfileList, profile->Name);
        }
    };
}

bool ListRowIsProfile(TVNCommandSequencer& run)
{
    const TVNProfiles* profiles = run.Services().Profiles();
    // A row below 0, or at ProfilesCount() or above, is not a profile, and then the delete
    // question is not offered.
    const int row = run.Services().ListSelection(kProfileList);
    return profiles != nullptr && row >= 0 && row < profiles->ProfilesCount();
}

TCommandAction DeleteCurrentProfile()
{
    return [](TVNCommandSequencer& run) {
        TVNProfiles* profiles = run.Services().Profiles();
        if (profiles == nullptr) {
            return;
        }
        // The profile removed is the store's ActualProfile.
        profiles->DeleteProfile(profiles->ActualProfile);
        run.Services().FillProfileList(kProfileList);
        // The first profile left becomes the current one.
        const int selected = profiles->ProfilesCount() == 0 ? -1 : 0;
        // With profiles left, row 0 is selected in both the list and the store. With none left, -1
        // goes to both.
        run.Services().SelectListRow(kProfileList, selected);
        profiles->ActualProfile = selected;
    };
}

TCommandAction GreetTheProfile()
{
    return [](TVNCommandSequencer& run) {
        if (const TProfile* profile = run.CurrentProfile()) {
            // The title becomes the translated welcome text, a space, the name and "!"; for Ann it
            // ends in " Ann!".
            run.Services().SetPanelTitle(kProfilesPanel,
                                         Translate("GUI_Menu Welcome") + " " + profile->Name + "!");
        }
    };
}

// A check box's state into a profile flag, inverted for the "do not show again" boxes.
// A display option from its check box; with the live-switching device it applies at once.
TCommandAction DisplayOptionFromCheck(bool TVNProfiles::*option, std::string_view checkBox)
{
    return ChangeOptions([option, checkBox](TVNProfiles& profiles, IVNCommandServices& services) {
        // The check box's state is stored as it is.
        profiles.*option = services.IsChecked(checkBox);
        // Without the DirectX9 flag the new value waits for OptionsDone. That asks for a restart
        // when the stored value differs from the mode in force.
        if (profiles.DirectX9) {
            services.ApplyDisplayMode();
        }
    });
}

TCommandAction ApplyCursorOption()
{
    return ChangeOptions([](TVNProfiles& profiles, IVNCommandServices& services) {
        // This passes the stored CustomCursors flag, so the flag must be read from the check box
        // first, as cmdOptionsCustomCursors does.
        services.ApplyCursorOption(profiles.CustomCursors);
    });
}

// --- Stages ---

// The hint window that introduces a new feature at some stages.
struct THintStage {
    // The Progress value at which the hint is offered.
    int Progress;
    // The window "GuiHint" + Number.
    int Number;
};
// Each Progress appears once here, and find_if takes the first match.
constexpr std::array<THintStage, 7> kHintStages = {{
    {1, 1},
    {2, 6},
    {5, 3},
    {7, 2},
    {10, 4},
    {17, 5},
    {24, 8},
}};

// Opens the stage's hint window the first time the player meets it, or lets the stage start
// at once.
TCommandAction HintOrPlay()
{
    return [](TVNCommandSequencer& run) {
        const int progress = Progress(run);
        const auto hint =
            std::find_if(kHintStages.begin(), kHintStages.end(),
                         [progress](const THintStage& stage) { return stage.Progress == progress; });
        TProfile* profile = run.CurrentProfile();
        // The hint opens only when there is a profile, the stage is listed and the hint is not yet
        // seen. HintSeen is indexed by the window number, so Progress 5 opens GuiHint3 the first
        // time only.
        if (hint != kHintStages.end() && profile != nullptr && !profile->HintSeen[hint->Number]) {
            // The hint is marked seen before the window opens, so replaying the stage goes
            // straight to play.
            profile->HintSeen[hint->Number] = true;
            run.Services().OpenWindow("GuiHint" + std::to_string(hint->Number), std::nullopt);
            // The stage stays paused with GuiGameplay disabled. The hint's OK command, built by
            // HintOK, enables it, lightens and unpauses.
            return;
        }
        // The same enable, fader and unpause that HintOK's first step does.
        run.Services().EnableWindow("GuiGameplay", true);
        run.Services().HideFader();
        run.Game().SetPaused(false);
    };
}

TStageTakings TakingsOf(TVNCommandSequencer& run, std::string_view name)
{
    // A missing hero or catapult scene gives all-zero takings.
    const auto* source = Find<IVNStageTakings>(run, name);
    return source != nullptr ? source->Takings() : TStageTakings{};
}

// A lost life: the lives picked up in the stage count, one is lost. Taken once per stage.
TCommandAction ChargeLostLife()
{
    return [](TVNCommandSequencer& run) {
        TProfile* profile = run.CurrentProfile();
        // One charge per stage: StageSettled stays true until StageFadesIn clears it for the next
        // stage.
        if (profile == nullptr || run.StageSettled) {
            return;
        }
        run.StageSettled = true;
        // For example, Lifes 1 with 2 picked up gives 1 + 2 − 1 = 2. Lifes 0 with none picked up
        // gives −1, which LivesBelowZero then reports.
        profile->Lifes += TakingsOf(run, kHero).Lives - 1;
    };
}

bool LivesBelowZero(TVNCommandSequencer& run)
{
    const TProfile* profile = run.CurrentProfile();
    // Lifes of 0 still plays on; only −1 or less ends the game.
    return profile != nullptr && profile->Lifes < 0;
}

// A panel that is missing has nothing left to count.
bool CountingFinished(TVNCommandSequencer& run, std::string_view panel)
{
    const auto* statistics = Find<IVNStatisticsPanel>(run, panel);
    // A missing panel counts as finished, so the win command goes straight to the reward.
    return statistics == nullptr || statistics->CountingFinished();
}

TCommandAction ChooseStageRoute()
{
    return [](TVNCommandSequencer& run) {
        // The ordinary stage is checked first. The catapult scene is looked at only when no
        // "GamePlay" sprite exists.
        if (Find<TSprite>(run, kStageScene) != nullptr) {
            // Route is kept on the sequencer because steps 2 and 3 run on later ticks and must
            // follow the branch picked here.
            run.Route = CountingFinished(run, kStageStatistics) ? TStageRoute::GameplayReward
                                                                : TStageRoute::GameplayCount;
        } else if (Find<TSprite>(run, kCatapultScene) != nullptr) {
            run.Route = CountingFinished(run, kCatapultStatistics) ? TStageRoute::CatapultReward
                                                                   : TStageRoute::CatapultCount;
        } else {
            run.Route = TStageRoute::None;
        }
    };
}

// Actions for one branch of the reward command.
TCommandAction OnRoute(TStageRoute route, TActions actions)
{
    return [route, actions](TVNCommandSequencer& run) {
        // Compares against the Route that ChooseStageRoute set in step 1 of the same command.
        if (run.Route == route) {
            RunAll(actions, run);
        }
    };
}

TCommandAction Statistics(std::string_view panel, void (IVNStatisticsPanel::*operation)())
{
    return [panel, operation](TVNCommandSequencer& run) {
        // Calls the panel operation through a member-function pointer. A missing panel or a sprite
        // without the interface is skipped.
        if (auto* statistics = Find<IVNStatisticsPanel>(run, panel)) {
            (statistics->*operation)();
        }
    };
}

// An ordinary or falling-items stage won: score, energy and the ride, lives and stones.
TCommandAction HandOutStageReward()
{
    return [](TVNCommandSequencer& run) {
        TProfile* profile = run.CurrentProfile();
        // The reward is paid once per stage. A second press after StageSettled is set changes
        // nothing.
        if (profile == nullptr || run.StageSettled) {
            return;
        }
        run.StageSettled = true;
        const TStageTakings takings = TakingsOf(run, kHero);
        // For example, score 500 and energy 40 with the ride (OnFoot false) give 500 + 40 + 100 =
        // 640 points.
        profile->Points += takings.Score + takings.Energy;
        if (!profile->OnFoot) {
            profile->Points += 100;
        }
        profile->Lifes += takings.Lives;
        // Stones are banked in BonusAddons until a catapult stage spends them.
        profile->BonusAddons += takings.Stones;
        profile->Progress += 1;
        // Progress advances in every case. Level advances only when the stage scene is missing or
        // its falling items are off.
        const auto* stage = Find<IVNFallingItemsStage>(run, kStageScene);
        if (stage == nullptr || !stage->FallingItemsOn()) {
            profile->Level += 1;
        }
    };
}

// A catapult stage won: its score and ten points for every add-on, the lives won; the stones
// carried in are used up.
TCommandAction HandOutCatapultReward()
{
    return [](TVNCommandSequencer& run) {
        TProfile* profile = run.CurrentProfile();
        if (profile == nullptr || run.StageSettled) {
            return;
        }
        run.StageSettled = true;
        const TStageTakings takings = TakingsOf(run, kCatapultScene);
        // For example, score 300, an add-on count of 4 and 6 banked stones give 300 + 10 × (4 + 6)
        // = 400.
        profile->Points += takings.Score + 10 * (takings.Stones + profile->BonusAddons);
        profile->Lifes += takings.Lives;
        // The banked stones are cleared only after they have been counted above.
        profile->BonusAddons = 0;
        profile->Progress += 1;
        profile->Level += 1;
    };
}

TCommandAction SwitchFallingItemsOn()
{
    return [](TVNCommandSequencer& run) {
        if (auto* stage = Find<IVNFallingItemsStage>(run, kStageScene)) {
            // cmdLevel calls this right after the scene is created and named, in the same step.
            stage->SetFallingItems(true);
        }
    };
}

TCommandAction AnnounceBonusStage()
{
    return [](TVNCommandSequencer& run) {
        if (auto* map = Find<IVNWorldMap>(run, kMapScene)) {
            map->SetBonus(true);
        }
    };
}

TCommandAction FindDueTrophy()
{
    return [](TVNCommandSequencer& run) {
        const TProfile* profile = run.CurrentProfile();
        // Without a profile the index is 0, which TrophyDue reads as no trophy due.
        run.Game().TrophyIndex = profile != nullptr ? DueTrophy(*profile) : 0;
    };
}

TCommandAction AwardTrophy()
{
    return [](TVNCommandSequencer& run) {
        TProfile* profile = run.CurrentProfile();
        const int trophy = run.Game().TrophyIndex;
        // Indices outside 1 to kTrophyCount are ignored; 0 means no trophy is due.
        if (profile != nullptr && trophy >= 1 && trophy <= kTrophyCount) {
            profile->Trophy[trophy] = true;
        }
    };
}

// --- Effects and the application ---

TCommandAction LoadingLabel()
{
    return [](TVNCommandSequencer& run) { run.Services().ShowLoadingLabel(); };
}

TCommandAction MagicCircle()
{
    return [](TVNCommandSequencer& run) { run.Services().MagicCircleEffect(); };
}

TCommandAction Fireworks()
{
    return [](TVNCommandSequencer& run) { run.Services().TrophyFireworks(); };
}

TCommandAction Terminate()
{
    return [](TVNCommandSequencer& run) { run.Services().Terminate(); };
}

TCommandAction Restart()
{
    return [](TVNCommandSequencer& run) { run.Services().Restart(); };
}

// The stage or catapult stage now running waits, then goes on with its kind's next command.
TCommandAction StageWaits(uint8_t stageNext, uint8_t catapultNext)
{
    // "GamePlay" takes precedence over the catapult scene. With neither scene present, nothing
    // waits.
    return When(SceneExists(kStageScene), {Waits(kStageScene, stageNext)},
                {When(SceneExists(kCatapultScene), {Waits(kCatapultScene, catapultNext)})});
}

// Done in the options: back to where they were opened from (`back`), or to the restart
// question when a display option needs a new start.
TActions OptionsDone(const TActions& back)
{
    // Only this branch, where the display options are already in force, clears the Options flag.
    TActions kept = {Click(), ChangeOptions([](TVNProfiles& profiles, IVNCommandServices&) {
                         profiles.Options = false;
                     }),
                     Close("GuiOptions")};
    kept.insert(kept.end(), back.begin(), back.end());
    // The DirectX9 branch closes and returns without touching Options, since the modes were
    // applied as they were chosen.
    TActions always = {Click(), Close("GuiOptions")};
    always.insert(always.end(), back.begin(), back.end());
    // There are three cases: with the DirectX9 flag set, `always` runs; with the display in force,
    // `kept` runs; otherwise the restart window opens and `back` is not run.
    return {When(DirectX9, always, {When(DisplayInForce, kept, {Click(), Close("GuiOptions"), Open("GuiRestart")})})};
}

// The commands that close a hint window and let the stage start.
TCommandScript HintOK(uint8_t number, std::string_view name, std::string_view window)
{
    // Step 2 finishes the command one tick after the window closes.
    return {
        number,
        name,
        {{1, {Click(), Close(window), Enable("GuiGameplay"), Lighten(), SetPaused(false)}}, {2, {Done()}}}};
}

// The script of every command. Each step lists its actions in the order they run.
std::vector<TCommandScript> BuildScripts()
{
    // Each entry holds a command number, its name, its steps, and optionally actions run on every
    // tick before the step's own. Step numbers count ticks since the command began, so a gap such
    // as 2 then 4 is a tick with no action.
    return {
        {cmdMenuPlay,
         "cmdMenuPlay",
         {{1,
           {Click(), Disable("GuiMenu"), Close("GuiProfiles"),
            ChangeOptions([](TVNProfiles& profiles, IVNCommandServices&) { profiles.GameType = 1; }),
            Open("GuiPlay")}},
          {2, {Darken()}},
          {3, {Done()}}}},
        {cmdMenuOptions,
         "cmdMenuOptions",
         {{1, {Click(), Disable("GuiMenu"), Close("GuiProfiles"), Open("GuiOptions")}},
          {2, {Darken()}},
          {3, {Done()}}}},
        {cmdOptionsCredits,
         "cmdOptionsCredits",
         {{1, {Click(), Close("GuiOptions"), Open("GuiOptionsCredits")}}, {2, {Done()}}}},
        {cmdMenuExit,
         "cmdMenuExit",
         {{1, {Click(), Close("GuiProfiles"), Disable("GuiMenu"), Open("GuiExit")}},
          {2, {Darken()}},
          {3, {Done()}}}},
        {cmdHighScoresToCredits,
         "cmdHighScoresToCredits",
         {{1, {Click(), Close("GuiHighScores"), Open("GuiCredits")}}, {2, {Done()}}}},
        {cmdOptionsCreditsOK,
         "cmdOptionsCreditsOK",
         {{1, {Click(), Close("GuiOptionsCredits"), Open("GuiOptions")}}, {2, {Done()}}}},
        {cmdCreditsOK,
         "cmdCreditsOK",
         {{1, {Click(), Close("GuiCredits")}},
          {2, {Lighten(), Open("GuiProfiles"), Open("GuiMenu")}},
          {3, {Done()}}}},
        {cmdMenuProfiles,
         "cmdMenuProfiles",
         {{1, {Click(), Disable("GuiMenu"), Close("GuiProfiles"), Open("GuiMyProfiles")}},
          {2, {Darken()}},
          {3, {Done()}}}},
        {cmdExitYes, "cmdExitYes", {{1, {Done(), Terminate()}}}},
        {cmdExitNo,
         "cmdExitNo",
         {{1, {Click(), Close("GuiExit"), Enable("GuiMenu"), Open("GuiProfiles")}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        {cmdOptionsDone,
         "cmdOptionsDone",
         {{1, OptionsDone({Open("GuiProfiles"), Enable("GuiMenu"), Lighten()})}, {2, {Done()}}}},
        {cmdGameplayOptionsDone,
         "cmdGameplayOptionsDone",
         {{1, OptionsDone({Open("GuiGameplayMenu")})}, {2, {Done()}}}},
        // Every tutorial and hint shows again, as for a new player.
        {cmdOptionsTutorialsAgain,
         "cmdOptionsTutorialsAgain",
         {{1, {Click(), ChangeProfile([](TProfile& profile) { profile.ShowTutorialsAgain(); }), Save()}},
          {2, {Done()}}}},
        {cmdOptionsControls,
         "cmdOptionsControls",
         {{1, {Click(), Close("GuiOptions"), Open("GuiControls")}}, {2, {Done()}}}},
        // The keys are kept as soon as the player is done with them.
        {cmdControlsDone,
         "cmdControlsDone",
         {{1, {Click(), Close("GuiControls"), Open("GuiOptions"), Save()}}, {2, {Done()}}}},
        {cmdNewProfileCancel,
         "cmdNewProfileCancel",
         {{1, {Click(), Close("GuiNewProfileEdit"), Open("GuiMyProfiles")}}, {2, {Done()}}}},
        {cmdNewProfileOK,
         "cmdNewProfileOK",
         {{1,
           {CreateProfileFrom(
               kNewProfileEdit,
               {Click(), Open("GuiMyProfiles"), ListTheNewProfile(), Close("GuiNewProfileEdit")},
               {Click(), Close("GuiNewProfileEdit"), Open("GuiNewProfileWrongName")})}},
          {2, {Done()}}}},
        {cmdStartProfileOK,
         "cmdStartProfileOK",
         {{1,
           {CreateProfileFrom(kStartProfileEdit, {Click(), Close("GuiStartProfileEdit"), LoadingLabel()},
                              {Done()}, {Done()})}},
          {30, {MagicCircle(), Play("magic.ogg")}},
          {150,
           {OpenCurtainsSilently(), Lighten(), StopFaderEffect(), Issue(cmdMainMenuStart),
            Play("curtain_open.wav"), MusicOut()}}}},
        {cmdMyProfilesOK,
         "cmdMyProfilesOK",
         {{1,
           {When(NoProfile, {Click(), Close("GuiMyProfiles"), Open("GuiNewProfileEdit")},
                 {Click(), Close("GuiMyProfiles"), Open("GuiProfiles"), Enable("GuiMenu"), GreetTheProfile(),
                  Lighten()})}},
          {3, {Done()}}}},
        {cmdMyProfilesDelete,
         "cmdMyProfilesDelete",
         {{1, {When(ListRowIsProfile, {Click(), Close("GuiMyProfiles"), Open("GuiDeleteProfile")})}},
          {2, {Done()}}}},
        {cmdMyProfilesCreate,
         "cmdMyProfilesCreate",
         {{1, {Click(), Close("GuiMyProfiles"), Open("GuiNewProfileEdit")}}, {2, {Done()}}}},
        {cmdWrongNameOK,
         "cmdWrongNameOK",
         {{1,
           {Click(), Open("GuiNewProfileEdit"),
            [](TVNCommandSequencer& run) { run.Services().MoveCaretToEnd(kNewProfileEdit); },
            Close("GuiNewProfileWrongName")}},
          {2, {Done()}}}},
        {cmdDeleteProfileYes,
         "cmdDeleteProfileYes",
         {{1, {Click(), Close("GuiDeleteProfile"), Open("GuiMyProfiles"), DeleteCurrentProfile()}},
          {2, {Done()}}}},
        {cmdDeleteProfileNo,
         "cmdDeleteProfileNo",
         {{1, {Click(), Close("GuiDeleteProfile"), Open("GuiMyProfiles")}}, {2, {Done()}}}},
        {cmdPlayContinue,
         "cmdPlayContinue",
         {{1,
           {CloseCurtains(), Click(), Close("GuiProfiles"), Close("GuiPlay"), Close("GuiMenu"),
            Leaves(kMenuScene, AfterMenu), MusicOut()}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        {cmdPlayBack,
         "cmdPlayBack",
         {{1, {Click(), Close("GuiPlay"), Enable("GuiMenu"), Open("GuiProfiles")}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        {cmdPlayNewGame,
         "cmdPlayNewGame",
         {{1,
           {When(ProfileFlag(&TProfile::Continue), {Click(), Close("GuiPlay"), Open("GuiNewGame")},
                 {CloseCurtains(), Click(), ResetProgress(), Close("GuiProfiles"), Close("GuiPlay"),
                  Close("GuiMenu"), SetContinue(true), Leaves(kMenuScene, AfterMenu), MusicOut(),
                  Lighten()})}},
          {2, {Done()}}}},
        {cmdNewGameYes,
         "cmdNewGameYes",
         {{1,
           {CloseCurtains(), Click(), ResetProgress(), Close("GuiProfiles"), Close("GuiNewGame"),
            Close("GuiMenu"), SetContinue(true), Leaves(kMenuScene, AfterMenu), MusicOut()}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        {cmdNewGameNo, "cmdNewGameNo", {{1, {Click(), Close("GuiNewGame"), Open("GuiPlay")}}, {2, {Done()}}}},
        {cmdTutorialOK,
         "cmdTutorialOK",
         {{1,
           {Click(), ChangeProfile([](TProfile& profile) { profile.Tutorial = false; }), Close("GuiTutorial"),
            Leaves("GameTutorial", cmdLevel), MusicOut(), CloseCurtains()}},
          {2, {Done()}}}},
        {cmdTutorialBonusOK,
         "cmdTutorialBonusOK",
         {{1,
           {Click(), ChangeProfile([](TProfile& profile) { profile.TutorialBonus = false; }),
            Close("GuiTutorialBonus"), Leaves("GameTutorialBonus", cmdBonusLevel), MusicOut(),
            CloseCurtains()}},
          {2, {Done()}}}},
        {cmdOptionsFullscreen,
         "cmdOptionsFullscreen",
         {{1, {Click(), DisplayOptionFromCheck(&TVNProfiles::Fullscreen, "GuiOptions_OptionsFullscreen")}},
          {2, {Done()}}}},
        {cmdOptionsWidescreen,
         "cmdOptionsWidescreen",
         {{1, {Click(), DisplayOptionFromCheck(&TVNProfiles::Widescreen, "GuiOptions_OptionsWidescreen")}},
          {2, {Done()}}}},
        {cmdOptionsCustomCursors,
         "cmdOptionsCustomCursors",
         {{1,
           {Click(), ChangeOptions([](TVNProfiles& profiles, IVNCommandServices& services) {
                // The check box is read into the flag before ApplyCursorOption, the next action of
                // this step, passes the flag on.
                profiles.CustomCursors = services.IsChecked("GuiOptions_OptionsCustomCursors");
            }),
            ApplyCursorOption()}},
          {2, {Done()}}}},
        {cmdOptionsLanguage,
         "cmdOptionsLanguage",
         {{1, {Click(), [](TVNCommandSequencer& run) { run.Services().SwitchToNextLanguage(); }, Save()}},
          {2, {Done()}}}},
        {cmdOptionsWindowSize,
         "cmdOptionsWindowSize",
         {{1, {Click(), [](TVNCommandSequencer& run) { run.Services().SwitchToNextWindowSize(); }, Save()}},
          {2, {Done()}}}},
        {cmdRestartNo,
         "cmdRestartNo",
         {{1, {ChangeOptions([](TVNProfiles& profiles, IVNCommandServices& services) {
               // Storing the modes in force makes DisplayInForce true again, so a later
               // OptionsDone no longer asks for a restart.
               profiles.Fullscreen = services.FullScreenActive();
               profiles.Widescreen = services.WidescreenInForce();
           })}},
          {2, {Click(), Close("GuiRestart"), Open("GuiOptions")}},
          {3, {Done()}}}},
        // The marker is on disk before the game goes down, and the new run starts only once
        // this one has shut down: the two never share the profile file.
        {cmdRestartYes,
         "cmdRestartYes",
         {{1,
           {Click(),
            ChangeOptions([](TVNProfiles& profiles, IVNCommandServices&) { profiles.Options = true; }),
            Save(), Restart()}},
          {2, {Done()}}}},
        {cmdProgressContinue,
         "cmdProgressContinue",
         {{1,
           {Click(), Close("GuiGameProgress"), MusicOut(),
            When(StageKindIs(kLevelCatapult),
                 {When(ProfileFlag(&TProfile::TutorialBonus), {Leaves(kMapScene, cmdTutorialBonus)},
                       {Leaves(kMapScene, cmdBonusLevel), MusicOut()})},
                 {When(ProfileFlag(&TProfile::Tutorial), {Leaves(kMapScene, cmdTutorial)},
                       {Leaves(kMapScene, cmdLevel), MusicOut()})})}},
          {2, {CloseCurtains()}},
          {3, {Done()}}}},
        {cmdProgressMainMenu,
         "cmdProgressMainMenu",
         {{1, {Click(), Close("GuiGameProgress"), MusicOut()}},
          {2, {Leaves(kMapScene, cmdMainMenu)}},
          {3, {CloseCurtains()}},
          {4, {Done()}}}},
        {cmdProgressHighScores,
         "cmdProgressHighScores",
         {{1,
           {Click(), Disable("GuiGameProgress"),
            OpenWith("GuiHighScores", [](TVNCommandSequencer&) { return int{cmdHighScoresToProgress}; })}},
          {2, {Darken()}},
          {3, {Done()}}}},
        {cmdHighScoresToProgress,
         "cmdHighScoresToProgress",
         {{1, {Click(), Close("GuiHighScores"), Enable("GuiGameProgress")}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        {cmdStoryNext,
         "cmdStoryNext",
         {{1, {CloseCurtains(), MusicOut(), Click(), Close("GuiGameStory")}},
          {2, {Leaves("GameStory", cmdProgressMap)}},
          {3, {Done()}}}},
        {cmdStory2Next,
         "cmdStory2Next",
         {{1, {CloseCurtains(), MusicOut(), Click(), Close("GuiGameStory2")}},
          {2, {Leaves("GameStory2", cmdMenuAfterGame)}},
          {3, {Done()}}}},
        {cmdGameplayMenu,
         "cmdGameplayMenu",
         {{1, {Click(), SetPaused(true), Disable("GuiGameplay"), Open("GuiGameplayMenu")}},
          {2, {Darken()}},
          {3, {Done()}}}},
        {cmdGameplayReady,
         "cmdGameplayReady",
         {{1, {Click(), Close("GuiGameplayReady"), HintOrPlay()}}, {2, {Done()}}}},
        {cmdGameplayMenuBackToMenu,
         "cmdGameplayMenuBackToMenu",
         {{1, {Click(), Close("GuiGameplayMenu"), Open("GuiBackToMainMenu")}}, {2, {Done()}}}},
        {cmdGameplayMenuBackToGame,
         "cmdGameplayMenuBackToGame",
         {{1, {Click(), Close("GuiGameplayMenu"), Enable("GuiGameplay"), SetPaused(false)}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        // Starting the stage again costs a life, as dying does.
        {cmdGameplayMenuRestart,
         "cmdGameplayMenuRestart",
         {{1, {Click(), Close("GuiGameplayMenu"), Close("GuiGameplay"), ChargeLostLife(), Save()}},
          {2,
           {When(LivesBelowZero, {SetContinue(false), StageWaits(cmdGameOver, cmdGameOver)},
                 {StageWaits(cmdLevel, cmdBonusLevel)}),
            MusicOut(), Lighten(), CloseCurtains()}},
          {3, {Done()}}}},
        {cmdGameplayMenuOptions,
         "cmdGameplayMenuOptions",
         {{1, {Click(), Close("GuiGameplayMenu"), Open("GuiOptions")}}, {2, {Done()}}}},
        {cmdBackToMainMenuYes,
         "cmdBackToMainMenuYes",
         {{1,
           {Click(), Close("GuiGameplay"), Close("GuiBackToMainMenu"),
            When(SceneExists(kStageScene), {Leaves(kStageScene, cmdMainMenu)},
                 {When(SceneExists(kCatapultScene), {Leaves(kCatapultScene, cmdMainMenu)})}),
            MusicOut(), Lighten()}},
          {2, {CloseCurtains()}},
          {3, {Done()}}}},
        {cmdBackToMainMenuNo,
         "cmdBackToMainMenuNo",
         {{1, {Click(), Close("GuiBackToMainMenu"), Open("GuiGameplayMenu")}}, {2, {Done()}}}},
        {cmdLoseContinue,
         "cmdLoseContinue",
         {{1, {Click(), ChargeLostLife(), Save()}},
          {2,
           {Close("GuiLose"),
            When(LivesBelowZero, {SetContinue(false), Waits(kStageScene, cmdGameOver)},
                 {Waits(kStageScene, cmdLevel)}),
            MusicOut(), CloseCurtains()}},
          {3, {Done()}}}},
        {cmdGameOverBackToMenu,
         "cmdGameOverBackToMenu",
         {{1, {StopFaderEffect(), Click()}},
          {2, {Close("GuiGameOver"), Leaves("GameOver", cmdMenuAfterGame), MusicOut(), CloseCurtains()}},
          {3, {Done()}}}},
        {cmdMenuAfterGame,
         "cmdMenuAfterGame",
         {{1,
           {Music("MainTheme.ogg"),
            OpenWith("GuiHighScores",
                     [](TVNCommandSequencer& run) {
                         // The high-score window's OK leads to the credits when the game was
                         // finished, and to the menu otherwise.
                         return int{GameFinished(run) ? cmdHighScoresToCredits : cmdHighScoresToMenu};
                     }),
            Darken()}},
          {2, {FadesIn(TSceneKind::GameMenu, kMenuScene)}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
        // The first press while the panel counts only finishes the count; the next one hands out
        // the reward, once.
        {cmdWinContinue,
         "cmdWinContinue",
         {{1,
           {ChooseStageRoute(),
            OnRoute(TStageRoute::GameplayCount,
                    {Statistics(kStageStatistics, &IVNStatisticsPanel::SkipCounting)}),
            OnRoute(TStageRoute::GameplayReward, {Click(), HandOutStageReward(), Save()}),
            OnRoute(TStageRoute::CatapultCount,
                    {Statistics(kCatapultStatistics, &IVNStatisticsPanel::SkipCounting)}),
            OnRoute(TStageRoute::CatapultReward, {Click(), HandOutCatapultReward(), Save()})}},
          {2,
           {OnRoute(TStageRoute::GameplayCount,
                    {Statistics(kStageStatistics, &IVNStatisticsPanel::FinishCounting), Done()}),
            OnRoute(TStageRoute::GameplayReward,
                    {CloseCurtains(), Close("GuiWin"), Waits(kStageScene, AfterStage), MusicOut()}),
            OnRoute(TStageRoute::CatapultCount,
                    {Statistics(kCatapultStatistics, &IVNStatisticsPanel::FinishCounting), Done()}),
            OnRoute(TStageRoute::CatapultReward,
                    {CloseCurtains(), Close("GuiWin"), Waits(kCatapultScene, AfterStage), MusicOut()})}},
          {3,
           {OnRoute(TStageRoute::GameplayReward, {Done()}),
            OnRoute(TStageRoute::CatapultReward, {Done()})}}}},
        {cmdGameEndContinue,
         "cmdGameEndContinue",
         {{1, {Click(), Close("GuiGameEnd"), When(GameFinished, {Leaves("GameEnd", cmdStory2)}), MusicOut()}},
          {2, {CloseCurtains()}},
          {3, {Done()}}}},
        HintOK(cmdHint1OK, "cmdHint1OK", "GuiHint1"),
        HintOK(cmdHint2OK, "cmdHint2OK", "GuiHint2"),
        HintOK(cmdHint3OK, "cmdHint3OK", "GuiHint3"),
        HintOK(cmdHint4OK, "cmdHint4OK", "GuiHint4"),
        HintOK(cmdHint5OK, "cmdHint5OK", "GuiHint5"),
        HintOK(cmdHint6OK, "cmdHint6OK", "GuiHint6"),
        HintOK(cmdHint8OK, "cmdHint8OK", "GuiHint8"),
        {cmdHighScoresToMenu,
         "cmdHighScoresToMenu",
         {{1, {Click(), Close("GuiHighScores"), Open("GuiProfiles"), Open("GuiMenu")}},
          {2, {Lighten()}},
          {3, {Done()}}}},
        {cmdMainMenu,
         "cmdMainMenu",
         {{1,
           {Music("MainTheme.ogg"),
            OpenWith("GuiHighScores", [](TVNCommandSequencer&) { return int{cmdHighScoresToMenu}; }),
            Darken()}},
          {2, {FadesIn(TSceneKind::GameMenu, kMenuScene)}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
        {cmdSplash, "cmdSplash", {{1, {Create(TSceneKind::Splash)}}, {2, {Done()}}}},
        {cmdLogo, "cmdLogo", {{1, {Create(TSceneKind::Logo)}}, {2, {Done()}}}},
        {cmdLoading, "cmdLoading", {{1, {Create(TSceneKind::Loading)}}, {2, {Done()}}}},
        {cmdAfterLoading,
         "cmdAfterLoading",
         {{1, {When(NoProfile, {PlaceCurtainsClosed()}), ApplyCursorOption()}},
          {2,
           {When(HasProfile, {Issue(cmdMainMenuStart)},
                 {Open("GuiStartProfileEdit"), Darken(), FaderEffect(1, 202), Play("start.ogg"),
                  Music("GameStart.ogg")})}},
          {3, {Done()}}}},
        {cmdMainMenuStart,
         "cmdMainMenuStart",
         {{1, {Music("MainTheme.ogg"), Open("GuiMenu"), Open("GuiProfiles")}},
          {2, {FadesIn(TSceneKind::GameMenu, kMenuScene)}},
          {4, {When(NoProfile, {OpenCurtains()})}},
          {5, {Done()}}}},
        {cmdStory,
         "cmdStory",
         {{1, {Music("GameTutorial.ogg"), Open("GuiGameStory")}},
          {2, {FadesIn(TSceneKind::GameStory, "GameStory")}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
        {cmdStory2,
         "cmdStory2",
         {{1, {Music("GameTutorial.ogg"), Open("GuiGameStory2")}},
          {2, {FadesIn(TSceneKind::GameStory2, "GameStory2")}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
        {cmdTrophyOK,
         "cmdTrophyOK",
         {{1, {Close("GuiTrophy"), Click()}},
          {2, {Open("GuiGameProgress"), Lighten()}},
          {30, {Play("trophy.ogg"), AwardTrophy()}},
          {31, {Done()}}}},
        {cmdTutorial,
         "cmdTutorial",
         {{1, {Music("GameTutorial.ogg"), Open("GuiTutorial")}},
          {2, {FadesIn(TSceneKind::GameTutorial, "GameTutorial")}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
        {cmdTutorialBonus,
         "cmdTutorialBonus",
         {{1, {Music("GameTutorial.ogg"), Open("GuiTutorialBonus")}},
          {2, {FadesIn(TSceneKind::GameTutorialBonus, "GameTutorialBonus")}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
        // The map, and the trophy window first when the points have earned one.
        {cmdProgressMap,
         "cmdProgressMap",
         {{1,
           {When(TrophyDue,
                 {Music("MainTheme.ogg"),
                  OpenWith("GuiTrophy", [](TVNCommandSequencer& run) { return run.Game().TrophyIndex; }),
                  Darken(), Fireworks()},
                 {Music("MainTheme.ogg"), Open("GuiGameProgress")})}},
          {2,
           {FadesIn(TSceneKind::GameProgress, kMapScene),
            When(StageKindIs(kLevelFallingItems), {AnnounceBonusStage()})}},
          {4, {OpenCurtains()}},
          {5, {When(TrophyDue, {Play("magic.ogg")}, {Done()})}},
          {6, {Done()}}},
         {FindDueTrophy()}},
        {cmdLevel,
         "cmdLevel",
         {{1,
           {StageMusic(), Open("GuiGameplay"), Disable("GuiGameplay"), Open("GuiGameplayReady"), Darken()}},
          {2,
           {StageFadesIn(TSceneKind::Gameplay, kStageScene),
            When(StageKindIs(kLevelFallingItems), {SwitchFallingItemsOn()})}},
          {4, {OpenCurtains()}},
          {5, {Done()}}},
         {SetPaused(true)}},
        {cmdBonusLevel,
         "cmdBonusLevel",
         {{1,
           {Music("CatapultStage.ogg"), Open("GuiGameplay"), Disable("GuiGameplay"), Open("GuiGameplayReady"),
            Darken()}},
          {2, {StageFadesIn(TSceneKind::GameBonus, kCatapultScene)}},
          {4, {OpenCurtains()}},
          {5, {Done()}}},
         {SetPaused(true)}},
        {cmdLose, "cmdLose", {{1, {Close("GuiGameplay")}}, {2, {Open("GuiLose")}}, {3, {Done()}}}},
        {cmdGameOver,
         "cmdGameOver",
         {{1, {Music("GameOver.ogg"), Open("GuiGameOver")}},
          {2, {FadesIn(TSceneKind::GameOver, "GameOver")}},
          {4, {OpenCurtains(), FaderEffect(3, 1), RecordScore(), ResetProgress(), Save()}},
          {5, {Done()}}}},
        {cmdWin, "cmdWin", {{1, {Close("GuiGameplay")}}, {2, {Open("GuiWin")}}, {3, {Done()}}}},
        {cmdGameEnd,
         "cmdGameEnd",
         {{1, {Music("GameEnd.ogg"), Open("GuiGameEnd")}},
          {2, {FadesIn(TSceneKind::GameEnd, "GameEnd")}},
          {4, {OpenCurtains()}},
          {5, {Done()}}}},
    };
}

} // namespace

// The scripts are built on the first call only. A function-local static is initialised once, even
// when first calls come at the same time, and pointers into it stay valid afterwards.
const std::vector<TCommandScript>& CommandScripts()
{
    static const std::vector<TCommandScript> scripts = BuildScripts();
    return scripts;
}

const TCommandScript* FindCommandScript(uint8_t number)
{
    const std::vector<TCommandScript>& scripts = CommandScripts();
    // A linear search in which the first script with the number wins; an unknown number gives
    // null.
    const auto found = std::find_if(scripts.begin(), scripts.end(), [number](const TCommandScript& script) {
        return script.Number == number;
    });
    return found != scripts.end() ? &*found : nullptr;
}

// Delegates with services that act on this same engine. The second constructor lets another
// IVNCommandServices be supplied instead.
TVNCommandSequencer::TVNCommandSequencer(TVNEngine& engine)
    : TVNCommandSequencer(engine, std::make_unique<TVNEngineCommandServices>(engine))
{
}

TVNCommandSequencer::TVNCommandSequencer(TVNEngine& engine, std::unique_ptr<IVNCommandServices> services)
    : Engine(engine), CommandServices(std::move(services))
{
}

TVNCommandSequencer::~TVNCommandSequencer() = default;

void TVNCommandSequencer::Tick()
{
    // The counter stops at kLastCommandStep and keeps advancing even after the command is done.
    if (Engine.CommandStep < kLastCommandStep) {
        ++Engine.CommandStep;
    }
    // A finished command runs nothing, not even its every-tick actions. So cmdLevel's
    // SetPaused(true) holds the game paused only while that command runs.
    if (Engine.CommandDone) {
        return;
    }
    const TCommandScript* script = FindCommandScript(Engine.Command);
    // For an unknown command number nothing runs, but the counter still advances.
    if (script == nullptr) {
        return;
    }
    // Every-tick actions run before the step's own. That way cmdProgressMap's FindDueTrophy sets
    // TrophyIndex before its steps test TrophyDue.
    RunAll(script->EveryTick, *this);
    // The step is read once. If an action issues a command that resets the counter, the loop still
    // matches this old value against the old script.
    const int step = Engine.CommandStep;
    for (const TCommandStep& entry : script->Steps) {
        // Every entry with this step number runs, in list order. A step number with no entry
        // passes without action.
        if (entry.Step == step) {
            RunAll(entry.Actions, *this);
        }
    }
}

TProfile* TVNCommandSequencer::CurrentProfile() const
{
    TVNProfiles* profiles = CommandServices->Profiles();
    // Null when there is no store or no current profile; every phrase that changes a profile
    // checks for this.
    return profiles != nullptr ? profiles->Current() : nullptr;
}

void TVNCommandSequencer::FinishCommand()
{
    // A command issued by an earlier action of this step has put the counter back to 0.
    if (Engine.CommandStep > 0) {
        // Without this check, Done after Issue in the same step would mark the newly issued
        // command finished before its first step ran.
        Engine.CommandDone = true;
    }
}
