// The windows on the way into and through a game: the play and new-game questions, the story
// and tutorial panels, the world map's bar, the in-game button, menu and pause, the
// back-to-menu question and the end-of-stage and end-of-game panels.
#include "data/VNProfiles.h"
#include "engine/VNGameCommands.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNBasicGUIMemo.h"
#include "gui/VNGuiWindowsTable.h"
#include "platform/FontStore.h"

#include <array>

namespace
{

using enum TControlClass;

// A window made of table rows alone, the pointer ending on one of them (none when empty), and
// the controls Enter and Escape press.
struct TTableWindow {
    std::string_view Name;
    std::span<const TControlRow> Rows;
    // An empty value skips the PointTo call in ShowTableWindow.
    std::string_view PointerTo;
    std::string_view Confirm;
    std::string_view Back;
    // A third key target, empty by default. Of the table windows, only GuiGameplay sets it, and
    // that entry leaves Confirm and Back empty.
    std::string_view Menu = {};
    // Any key, pad button or press beside the window confirms it.
    bool AnyPressConfirms = false;
};

// Only Back names a picture of its own. ShowPlay may grey Continue and send Enter to New Game
// instead.
constexpr TControlRow kPlayRows[] = {
    {Form,
     "PlayPanel",
     "GUI_smallform.engine",
     "GUI_Play Play",
     400,
     300,
     100,
     0,
     {"GUI_Play Text1", "GUI_Play Text2", "GUI_Play Text3", "GUI_Play Text4"}},
    {Button, "PlayContinue", "", "GUI_Play Continue", 400, 330, 101, cmdPlayContinue},
    {Button, "PlayNewGame", "", "GUI_Play New Game", 400, 380, 101, cmdPlayNewGame},
    {Button, "PlayBack", "GUI_gameplaybutton.engine", "GUI_Play Back", 400, 422, 101, cmdPlayBack},
};

// Yes and No sit 120 to either side of the panel's centre x of 400, a layout that BackToMainMenu
// repeats.
constexpr TControlRow kNewGameRows[] = {
    {Form,
     "NewGamePanel",
     "GUI_panel.engine",
     "GUI_NewGame New Game",
     400,
     300,
     100,
     0,
     {"GUI_NewGame Text1", "GUI_NewGame Text2"}},
    {Button, "NewGameYES", "", "GUI_NewGame Yes", 280, 350, 101, cmdNewGameYes},
    {Button, "NewGameNO", "", "GUI_NewGame No", 520, 350, 101, cmdNewGameNo},
};

constexpr TControlRow kBackToMainMenuRows[] = {
    {Form,
     "BackToMainMenuPanel",
     "GUI_panel.engine",
     "GUI_BackToMainMenu BackToMainMenu",
     400,
     300,
     100,
     0,
     {"GUI_BackToMainMenu Text1", "GUI_BackToMainMenu Text2"}},
    {Button, "BackToMainMenuYES", "", "GUI_BackToMainMenu Yes", 280, 350, 101, cmdBackToMainMenuYes},
    {Button, "BackToMainMenuNO", "", "GUI_BackToMainMenu No", 520, 350, 101, cmdBackToMainMenuNo},
};

// The Next button shares the panel's position, one z step above it so it draws on the panel. The
// page text is a memo that ShowStoryPage adds.
constexpr TControlRow kGameStoryRows[] = {
    {Form, "GameStoryNextPanel", "GUI_smallpanel.engine", "", 400, 500, 100, 0, {}, kBarTitleOffset},
    {Button, "GameStoryNext", "", "GUI_GameStory Next", 400, 500, 101, cmdStoryNext},
};

// The same as the first story page except for its names and the command that Next issues.
constexpr TControlRow kGameStory2Rows[] = {
    {Form, "GameStory2NextPanel", "GUI_smallpanel.engine", "", 400, 500, 100, 0, {}, kBarTitleOffset},
    {Button, "GameStory2Next", "", "GUI_GameStory Next", 400, 500, 101, cmdStory2Next},
};

// Shared by both tutorial windows, which differ only in the command their OK button issues.
constexpr TControlRow kTutorialPanelRow = {Form,
                                           "TutorialPanel",
                                           "GUI_panel.engine",
                                           "GUI_Tutorial Tutorial",
                                           400,
                                           450,
                                           100,
                                           0,
                                           {"GUI_Tutorial Text1", "GUI_Tutorial Text2"}};

// Each tutorial shows once per player (the options can show them again), so OK is all there is.
constexpr TControlRow kTutorialRows[] = {
    kTutorialPanelRow,
    {Button, "TutorialOK", "", "GUI_Tutorial OK", 400, 500, 101, cmdTutorialOK},
};

// The OK button keeps the name TutorialOK, so both table entries point their keys at it alike.
constexpr TControlRow kTutorialBonusRows[] = {
    kTutorialPanelRow,
    {Button, "TutorialOK", "", "GUI_Tutorial OK", 400, 500, 101, cmdTutorialBonusOK},
};

// Three bar slots at x 143, 400 and 657, each a panel at z 38 with its button at z 39 on it.
// Continue takes the centre slot.
constexpr TControlRow kGameProgressRows[] = {
    {Form, "GameProgressMainMenuPanel", "GUI_smallpanel.engine", "", 143, 540, 38, 0, {}, kBarTitleOffset},
    {Button, "GameProgressMainMenu", "", "GUI_GameProgress Back To Main Menu", 143, 540, 39,
     cmdProgressMainMenu},
    {Form, "GameProgressPanel", "GUI_smallpanel.engine", "", 400, 540, 38, 0, {}, kBarTitleOffset},
    {Button, "GameProgressContinue", "", "GUI_GameProgress Continue", 400, 540, 39, cmdProgressContinue},
    {Form, "GameProgressHighScoresPanel", "GUI_smallpanel.engine", "", 657, 540, 38, 0, {}, kBarTitleOffset},
    {Button, "GameProgressHighScores", "", "GUI_GameProgress HighScores", 657, 540, 39,
     cmdProgressHighScores},
};

// The map's route label ends here; from this stage on the second route is travelled.
constexpr float kRouteLabelRight = 775;
constexpr float kRouteLabelTop = 460;
// A profile Progress of 49 reads as route 1/2; 50 and above reads as 2/2.
constexpr int32_t kSecondRouteProgress = 50;

// The single in-game button, at the top right, which the table's Menu key also presses.
constexpr TControlRow kGameplayRows[] = {
    {Button, "GameplayButtonMenu", "GUI_gameplaybutton.engine", "GUI_Gameplay Menu", 667, 42, 100,
     cmdGameplayMenu},
};

// The Go button, which the table entry makes Enter, Escape and any press trigger.
constexpr TControlRow kGameplayReadyRows[] = {
    {Form,
     "GameplayReadyForm",
     "GUI_smallform.engine",
     "GUI_GameplayReady Pause",
     400,
     300,
     100,
     0,
     {"GUI_GameplayReady Pause Text1", "GUI_GameplayReady Pause Text2", "GUI_GameplayReady Pause Text3",
      "GUI_GameplayReady Pause Text4", "GUI_GameplayReady Pause Text5"}},
    {Button, "GameplayReadyButton", "", "GUI_GameplayReady Go", 400, 400, 101, cmdGameplayReady},
};

// Only the form is listed here. ShowGameplayMenu adds the sliders and then the bottom rows beneath
// it.
constexpr TControlRow kGameplayMenuTopRows[] = {
    {Form, "GameplayMenuForm", "GUI_form.engine", "GUI_Gameplay Menu", 400, 300, 100},
};

// Music sits at y 180 and sound at y 228, both above the first bottom button at y 318.
constexpr TSliderRow kGameplayMenuSliders[] = {
    {"GameplayMenuTrackBarMusic", "GUI_Options Music:", 180, TVolume::Music},
    {"GameplayMenuTrackBarSound", "GUI_Options Sound:", 228, TVolume::Effects},
};

// Four buttons 52 apart, from y 318 to y 474.
constexpr TControlRow kGameplayMenuBottomRows[] = {
    {Button, "GameplayMenuBackToGame", "", "GUI_GameplayMenu Back To Game", 400, 318, 101,
     cmdGameplayMenuBackToGame},
    {Button, "GameplayMenuRestart", "", "GUI_GameplayMenu Restart stage", 400, 370, 101, cmdGameplayMenuRestart},
    {Button, "GameplayMenuOptions", "", "GUI_GameplayMenu Options", 400, 422, 101, cmdGameplayMenuOptions},
    {Button, "GameplayMenuBackToMenu", "", "GUI_GameplayMenu Back To Main Menu", 400, 474, 101,
     cmdGameplayMenuBackToMenu},
};

// The end panels: a small panel at the bottom with one button on it.
constexpr std::array<TControlRow, 2> EndPanel(std::string_view panel, std::string_view button,
                                              std::string_view text, uint8_t command)
{
    // Both rows share x 400 and y 500. The button lies one z step over the panel.
    return {{{Form, panel, "GUI_smallpanel.engine", "", 400, 500, 100, 0, {}, kBarTitleOffset},
             {Button, button, "", text, 400, 500, 101, command}}};
}

// The four end windows differ only in their names, caption and command.
constexpr auto kLoseRows =
    EndPanel("LoseContinuePanel", "LoseContinue", "GUI_Lose Continue", cmdLoseContinue);
constexpr auto kGameOverRows =
    EndPanel("GameOverPanel", "GameOverBackToMenu", "GUI_GameOver Back To Menu", cmdGameOverBackToMenu);
constexpr auto kWinRows = EndPanel("WinPanel", "WinContinue", "GUI_Win Continue", cmdWinContinue);
constexpr auto kGameEndRows =
    EndPanel("GameEndPanel", "GameEndContinue", "GUI_GameEnd Continue", cmdGameEndContinue);

// In a stage, the in-game bar's menu opens by Start (and by Escape, which has no other use
// there; the pad's B crouches); in the ready window any key, pad button or click starts the
// stage as Go does, so the first move a player makes is not lost on it.
constexpr TTableWindow kTableWindows[] = {
    {"GuiNewGame", kNewGameRows, "NewGameNO", "NewGameYES", "NewGameNO"},
    {"GuiBackToMainMenu", kBackToMainMenuRows, "BackToMainMenuNO", "BackToMainMenuYES", "BackToMainMenuNO"},
    {"GuiTutorial", kTutorialRows, "TutorialOK", "TutorialOK", "TutorialOK"},
    {"GuiTutorialBonus", kTutorialBonusRows, "TutorialOK", "TutorialOK", "TutorialOK"},
    {"GuiGameplay", kGameplayRows, "", "", "", "GameplayButtonMenu"},
    {"GuiGameplayReady", kGameplayReadyRows, "GameplayReadyButton", "GameplayReadyButton",
     "GameplayReadyButton", "", true},
    {"GuiLose", kLoseRows, "LoseContinue", "LoseContinue", "LoseContinue"},
    {"GuiGameOver", kGameOverRows, "GameOverBackToMenu", "GameOverBackToMenu", "GameOverBackToMenu"},
    {"GuiWin", kWinRows, "WinContinue", "WinContinue", "WinContinue"},
    {"GuiGameEnd", kGameEndRows, "GameEndContinue", "GameEndContinue", "GameEndContinue"},
};

// The two story pages: a line greeting the player, then the page's text.
struct TStoryPage {
    std::string_view Window;
    std::span<const TControlRow> Rows;
    // The control name of the memo that ShowStoryPage adds.
    std::string_view Memo;
    std::string_view Greeting;
    // Message ids of the lines after the greeting; an empty one is an empty line.
    std::span<const std::string_view> Lines;
    // The Next button. Enter, Escape and the pointer all go to it.
    std::string_view PointerTo;
};

// Text1 is the page's greeting, so these lines start at Text2. The two empty ids put a blank line
// right after the greeting and another before Text9.
constexpr std::string_view kStoryLines[] = {
    "",
    "GameStory Text2",
    "GameStory Text3",
    "GameStory Text4",
    "GameStory Text5",
    "GameStory Text6",
    "GameStory Text7",
    "GameStory Text8",
    "",
    "GameStory Text9",
};

// Here the blank lines fall after the greeting and before Text5.
constexpr std::string_view kStory2Lines[] = {
    "",
    "GameStory2 Text2",
    "GameStory2 Text3",
    "GameStory2 Text4",
    "",
    "GameStory2 Text5",
    "GameStory2 Text6",
    "GameStory2 Text7",
    "GameStory2 Text8",
    "GameStory2 Text9",
};

constexpr TStoryPage kStoryPages[] = {
    {"GuiGameStory", kGameStoryRows, "GameStoryMemo", "GameStory Text1", kStoryLines, "GameStoryNext"},
    {"GuiGameStory2", kGameStory2Rows, "GameStory2Memo", "GameStory2 Text1", kStory2Lines, "GameStory2Next"},
};

// Builds the rows, then fills Keys in order: Confirm, Back, Menu and AnyPressConfirms.
void ShowTableWindow(TVNBasicGUI& gui, const TTableWindow& window)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, std::string(window.Name), window.Rows);
    frame.Keys = {std::string(window.Confirm), std::string(window.Back), std::string(window.Menu),
                  window.AnyPressConfirms};
    // GuiGameplay has no pointer target, so PointTo is skipped for it.
    if (!window.PointerTo.empty()) {
        PointTo(gui, frame, window.PointerTo);
    }
}

// Null when the engine has no profile store or no profile is current. Callers check for null
// before reading.
const TProfile* CurrentProfile()
{
    return Engine->Profiles != nullptr ? Engine->Profiles->Current() : nullptr;
}

// With a current profile that can continue, Enter and the pointer go to Continue and Escape goes
// to Back. Otherwise Continue is greyed and Enter and the pointer move to New Game.
void ShowPlay(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiPlay", kPlayRows);
    frame.Keys = {"PlayContinue", "PlayBack"};
    const TProfile* profile = CurrentProfile();
    if (profile != nullptr && profile->Continue) {
        PointTo(gui, frame, "PlayContinue");
        return;
    }
    // Moved so that Enter does not land on the greyed Continue.
    frame.Keys.Confirm = "PlayNewGame";
    // Nothing to continue: the button stays in view, greyed, and the pointer offers a new game.
    if (auto* resume = WindowControl<TVNButton>(frame, "PlayContinue")) {
        resume->SetActive(false);
        resume->InactiveReason = GuiText("GUI_Play Nothing to continue yet");
    }
    // Reached whether or not the Continue button exists; only the greying needs it.
    PointTo(gui, frame, "PlayNewGame");
}

// Builds the page's panel and Next button, then a memo at (100, 250). The memo holds the greeting
// with the profile's name (greeting G and name P give "G P!"), followed by one line per entry of
// Lines.
void ShowStoryPage(TVNBasicGUI& gui, const TStoryPage& page)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, std::string(page.Window), page.Rows);
    frame.Keys = {std::string(page.PointerTo), std::string(page.PointerTo)};
    TVNMemo& memo = gui.AddControl<TVNMemo>(frame, page.Memo);
    memo.X = 100;
    memo.Y = 250;
    memo.SetZ(100);
    // Unlike the credits, the page does not roll and its lines are not centred.
    memo.LineSpacing = 0;
    memo.ViewHeight = 500;
    memo.Rolling = false;
    memo.CenterLines = false;
    memo.PopScale = false;
    memo.Backed = true;
    memo.AddLine(GuiText(page.Greeting) + " " + CurrentProfileName() + "!", gui.TextColors,
                 Engine->SmallFont);
    for (const std::string_view line : page.Lines) {
        memo.AddLine(GuiText(line), gui.TextColors, Engine->SmallFont);
    }
    // Layout comes after the last line is added, as for every memo in these windows.
    memo.Layout();
    PointTo(gui, frame, page.PointerTo);
}

// Enter continues and Escape goes back to the main menu. The route label reads 1/2 or 2/2 by the
// profile's Progress, and 1/2 when there is no profile.
void ShowGameProgress(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiGameProgress", kGameProgressRows);
    frame.Keys = {"GameProgressContinue", "GameProgressMainMenu"};
    const TProfile* profile = CurrentProfile();
    const bool secondRoute = profile != nullptr && profile->Progress >= kSecondRouteProgress;
    TVNLabel& label = gui.AddControl<TVNLabel>(frame, "GameProgressLabel");
    // The road crosses the lands twice, out and home again: the label says which crossing this is.
    label.Caption = GuiText("GameProgress Path:") + (secondRoute ? " 2/2 " : " 1/2 ") +
                    GuiText(secondRoute ? "GameProgress Route home" : "GameProgress Route out");
    label.Font = Engine->SmallFont;
    label.Centered = false;
    // Right-aligned by hand because the label is not centred: a caption 200 wide gets X 575.
    label.X = kRouteLabelRight - Engine->Fonts->TextWidth(Engine->SmallFont, label.Caption);
    label.Y = kRouteLabelTop;
    // z 39, the same level as the bar's buttons.
    label.SetZ(39);
    label.Backed = true;
    PointTo(gui, frame, "GameProgressContinue");
}

// Adds the form, then both volume sliders, the four bottom buttons and a memo at z 202 above them.
// Enter, Escape and the menu key all return to the game.
void ShowGameplayMenu(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiGameplayMenu", kGameplayMenuTopRows);
    for (const TSliderRow& slider : kGameplayMenuSliders) {
        AddVolumeSlider(gui, frame, slider);
    }
    AddControls(gui, frame, kGameplayMenuBottomRows);
    frame.Keys = {"GameplayMenuBackToGame", "GameplayMenuBackToGame", "GameplayMenuBackToGame"};
    TVNMemo& memo = gui.AddControl<TVNMemo>(frame, "GameplayMenuMemo");
    memo.X = 400;
    memo.Y = 262;
    memo.SetZ(202);
    memo.LineSpacing = 0;
    memo.ViewHeight = 250;
    memo.Rolling = false;
    // Two message lines, with an empty id as the third.
    for (const std::string_view line : {"GUI_GameplayMenu Memo1", "GUI_GameplayMenu Memo2", ""}) {
        memo.AddLine(GuiText(line), gui.TextColors, Engine->SmallFont);
    }
    memo.Layout();
    PointTo(gui, frame, "GameplayMenuBackToGame");
}

} // namespace

// The builders capture table entries by reference. The tables are namespace-scope constexpr
// arrays, so the entries live for the whole program.
void RegisterFlowWindows(TVNBasicGUI& gui)
{
    for (const TTableWindow& window : kTableWindows) {
        gui.RegisterWindow(std::string(window.Name),
                           [&window](TVNBasicGUI& g, int) { ShowTableWindow(g, window); });
    }
    for (const TStoryPage& page : kStoryPages) {
        gui.RegisterWindow(std::string(page.Window),
                           [&page](TVNBasicGUI& g, int) { ShowStoryPage(g, page); });
    }
    // These three read the profile or add controls beyond their rows, so each has its own builder.
    gui.RegisterWindow("GuiPlay", [](TVNBasicGUI& g, int) { ShowPlay(g); });
    gui.RegisterWindow("GuiGameProgress", [](TVNBasicGUI& g, int) { ShowGameProgress(g); });
    gui.RegisterWindow("GuiGameplayMenu", [](TVNBasicGUI& g, int) { ShowGameplayMenu(g); });
}
