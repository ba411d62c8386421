// The windows of the main menu: the bar, the greeting, the exit and restart questions, the
// options, the credits and the best scores.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNLanguageChoice.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUICheckBox.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNBasicGUIMemo.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "gui/VNGuiWindows.h"
#include "gui/VNGuiWindowsTable.h"
#include "platform/FontStore.h"

#include <utility>

namespace
{

using enum TControlClass;

// The bar at the bottom of the main menu.
constexpr TControlRow kMenuRows[] = {
    {Form, "MenuExitPanel", "GUI_smallpanel.engine", "", 143, 540, 38, 0, {}, kBarTitleOffset},
    {Button, "MenuExit", "", "GUI_Menu Exit", 143, 540, 39, cmdMenuExit},
    {Form, "MenuPlayPanel", "GUI_smallpanel.engine", "", 400, 540, 38, 0, {}, kBarTitleOffset},
    {Button, "MenuPlay", "", "GUI_Menu Play", 400, 540, 39, cmdMenuPlay},
    {Form, "MenuOptionsPanel", "GUI_smallpanel.engine", "", 657, 540, 38, 0, {}, kBarTitleOffset},
    {Button, "MenuOptions", "", "GUI_Menu Options", 657, 540, 39, cmdMenuOptions},
};

// The game's version in the top-left corner, shown as it stands.
constexpr std::string_view kVersion = "1.2";
constexpr float kVersionMargin = 25;

constexpr TControlRow kExitRows[] = {
    {Form,
     "ExitPanel",
     "GUI_panel.engine",
     "GUI_Exit Exit",
     400,
     300,
     100,
     0,
     {"GUI_Exit Question1", "GUI_Exit Question2"}},
    {Button, "ExitYES", "", "GUI_Exit Yes", 280, 350, 101, cmdExitYes},
    {Button, "ExitNO", "", "GUI_Exit No", 520, 350, 101, cmdExitNo},
};

constexpr TControlRow kRestartRows[] = {
    {Form,
     "RestartPanel",
     "GUI_panel.engine",
     "GUI_Restart Restart",
     400,
     300,
     100,
     0,
     {"GUI_Restart Do You want to start the game again?",
      "GUI_Restart (The game must be restarted to take effect.)"}},
    {Button, "RestartYES", "", "GUI_Restart Yes", 280, 350, 101, cmdRestartYes},
    {Button, "RestartNO", "", "GUI_Restart No", 520, 350, 101, cmdRestartNo},
};

constexpr TControlRow kOptionsTopRows[] = {
    {Form, "OptionsForm", "GUI_form.engine", "GUI_Options Options", 400, 300, 100},
    {Button, "OptionsDone", "", "GUI_Options Done", 400, 462, 101, cmdOptionsDone},
};

constexpr TControlRow kOptionsBottomRows[] = {
    {CheckBox, "OptionsFullscreen", "", "GUI_Options FullScreen", 400, 290, 101, cmdOptionsFullscreen},
    {CheckBox, "OptionsWidescreen", "", "GUI_Options Widescreen", 400, 325, 101, cmdOptionsWidescreen},
    {CheckBox, "OptionsCustomCursors", "", "GUI_Options CustomCursors", 400, 360, 101,
     cmdOptionsCustomCursors},
    {Button, "OptionsCredits", "GUI_nilbutton.engine", "GUI_Menu Credits", 560, 422, 101, cmdOptionsCredits},
};

// The language row: its caption in the language in use, then that language's own name, which
// a click (or Enter on it) turns to the next language the game has. Beside it the window's size,
// turned the same way.
constexpr TControlRow kOptionsLanguageRows[] = {
    {Button, "OptionsLanguage", "GUI_nilbutton.engine", "GUI_Options Language:", 290, 390, 101,
     cmdOptionsLanguage},
    {Button, "OptionsWindowSize", "GUI_nilbutton.engine", "GUI_Options Window:", 510, 390, 101,
     cmdOptionsWindowSize},
};

// What the window size row shows for each choice.
constexpr std::pair<TWindowSize, std::string_view> kWindowSizeTexts[] = {
    {TWindowSize::Single, "GUI_Options WindowSize 1x"},
    {TWindowSize::OneAndHalf, "GUI_Options WindowSize 1.5x"},
    {TWindowSize::Double, "GUI_Options WindowSize 2x"},
    {TWindowSize::Desktop, "GUI_Options WindowSize Desktop"},
};
// The way to see every tutorial and hint again, between the controls and the credits. Over the
// rows above, so that its reason, shown above it, is not hidden by their captions.
constexpr TControlRow kOptionsTutorialsRow[] = {
    {Button, "OptionsTutorials", "GUI_nilbutton.engine", "GUI_Options Show tutorials again", 400, 422, 102,
     cmdOptionsTutorialsAgain},
};

// The keys have a window of their own, so the options stay short.
constexpr TControlRow kOptionsControlsRow[] = {
    {Button, "OptionsControls", "GUI_nilbutton.engine", "GUI_Options Controls", 240, 422, 101,
     cmdOptionsControls},
};

// The credits dialog, opened from the options and after the last stage.
struct TCreditsWindow {
    std::string_view Name;
    std::string_view OkText;
    uint8_t OkCommand;
};
constexpr TCreditsWindow kOptionsCredits{"GuiOptionsCredits", "GUI_OptionsCredits OK", cmdOptionsCreditsOK};
constexpr TCreditsWindow kCredits{"GuiCredits", "GUI_Credits OK", cmdCreditsOK};

// How a credits line is coloured: headings, names, and the gaps between the groups.
enum class TCreditKind : uint8_t { Heading, Author, Gap };

struct TCreditLine {
    TCreditKind Kind;
    // A message id, or (Literal) a text shown as it stands.
    std::string_view Text;
    bool Literal = false;
};

constexpr TCreditLine kCreditLines[] = {
    {TCreditKind::Heading, "Credits GameDesignAndProgramming"},
    {TCreditKind::Author, "Credits GameDesignAuthor"},
    {TCreditKind::Gap, ""},
    {TCreditKind::Heading, "Credits Graphics"},
    {TCreditKind::Author, "Credits GraphicsAuthor"},
    {TCreditKind::Gap, ""},
    {TCreditKind::Heading, "Credits Music"},
    {TCreditKind::Author, "Credits MusicsAuthor"},
    {TCreditKind::Gap, ""},
    {TCreditKind::Heading, "Credits Asphyre"},
    {TCreditKind::Author, "Credits AsphyreAuthor"},
    {TCreditKind::Author, "(www.libsdl.org)", true},
    {TCreditKind::Gap, ""},
    {TCreditKind::Heading, "Credits Beta Testers"},
    {TCreditKind::Author, "Credits Tester1"},
    {TCreditKind::Author, "Credits Tester2"},
    {TCreditKind::Gap, ""},
    {TCreditKind::Heading, "Credits ThanksTo"},
    {TCreditKind::Author, "Credits Thanks1"},
    {TCreditKind::Gap, ""},
    {TCreditKind::Heading, "Credits Hollowfen"},
    {TCreditKind::Heading, "Credits Rights"},
    {TCreditKind::Heading, "Credits Site"},
};

// The names under the credits' headings.
constexpr TColorPair kAuthorColors{GuiColor(210, 200, 190), GuiColor(140, 130, 120)};

constexpr TControlRow kHighScoresRows[] = {
    {Form, "HighScoresForm", "GUI_form.engine", "GUI_HighScores HighScores", 400, 300, 100},
};

constexpr TSliderRow kOptionsSliders[] = {
    {"OptionsTrackBarMusic", "GUI_Options Music:", 195, TVolume::Music},
    {"OptionsTrackBarSound", "GUI_Options Sound:", 245, TVolume::Effects},
};

// A Yes or No question: the pointer rests on No; Enter answers Yes, Escape No.
void ShowQuestion(TVNBasicGUI& gui, const std::string& window, std::span<const TControlRow> rows,
                  const std::string& prefix)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, window, rows);
    frame.Keys = {prefix + "YES", prefix + "NO"};
    PointTo(gui, frame, prefix + "NO");
}

void ShowMenu(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiMenu", kMenuRows);
    frame.Keys = {"MenuPlay", "MenuExit"};
    TVNLabel& version = gui.AddControl<TVNLabel>(frame, "Version");
    version.Caption = std::string(kVersion);
    version.Font = Engine->SmallFont;
    version.Centered = true;
    version.X = Engine->Fonts->TextWidth(Engine->SmallFont, version.Caption) / 2 + kVersionMargin;
    version.Y = kVersionMargin;
    version.SetZ(39);
}

void ShowProfiles(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = gui.CreateFrame("GuiProfiles");
    TVNProfilePanel& panel = gui.AddControl<TVNProfilePanel>(frame, "ProfilesPanel");
    const std::string name = CurrentProfileName();
    // Without a profile the greeting stands alone rather than greeting nobody.
    panel.Title = GuiText("GUI_Menu Welcome") + (name.empty() ? "" : " " + name) + "!";
    panel.Link = GuiText("GUI_Menu (If this is not you, click here.)");
    panel.Command = cmdMenuProfiles;
    panel.X = 400;
    panel.Y = 210;
    panel.SetZ(100);
}

void ShowCreditsWindow(TVNBasicGUI& gui, const TCreditsWindow& window)
{
    const TControlRow rows[] = {
        {Form, "CreditsForm", "GUI_form.engine", "GUI_OptionsCredits Credits", 400, 300, 100},
        {Button, "CreditsOK", "", window.OkText, 400, 450, 101, window.OkCommand},
        {Image, "Image1", "logo.level", "", 400, 300, 101},
    };
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, std::string(window.Name), rows);
    frame.Keys = {"CreditsOK", "CreditsOK"};
    TVNMemo& memo = gui.AddControl<TVNMemo>(frame, "CreditsMemo");
    memo.X = 400;
    memo.Y = 275;
    memo.SetZ(102);
    // The credits roll over the shield: lines with room between them, on a shaded band.
    memo.LineSpacing = 2;
    memo.Backed = true;
    memo.ViewHeight = 250;
    memo.Rolling = true;
    for (const TCreditLine& line : kCreditLines) {
        const TColorPair colors = line.Kind == TCreditKind::Heading  ? gui.HotTextColors
                                  : line.Kind == TCreditKind::Author ? kAuthorColors
                                                                     : gui.TextColors;
        memo.AddLine(line.Literal ? std::string(line.Text) : GuiText(line.Text), colors, Engine->SmallFont);
    }
    memo.Layout();
    PointTo(gui, frame, "CreditsOK");
}

// A row's caption followed by its value between the marks that say a click turns it.
void ShowRowValue(TVNBasicGuiFrame& frame, std::string_view control, std::string_view value)
{
    if (auto* row = WindowControl<TVNButton>(frame, control)) {
        row->Caption += " \u2039 " + std::string(value) + " \u203A";
    }
}

void AddLanguageRow(TVNBasicGUI& gui, TVNBasicGuiFrame& frame)
{
    AddControls(gui, frame, kOptionsLanguageRows);
    ShowRowValue(frame, "OptionsLanguage", OwnLanguageName(Engine->Language));
    const TWindowSize size = Engine->WindowSizeInForce();
    for (const auto& [choice, text] : kWindowSizeTexts) {
        if (choice == size) {
            ShowRowValue(frame, "OptionsWindowSize", GuiText(text));
        }
    }
}

// Greyed while there is nothing to show again, and at once after a click.
void AddTutorialsRow(TVNBasicGUI& gui, TVNBasicGuiFrame& frame)
{
    AddControls(gui, frame, kOptionsTutorialsRow);
    auto* again = WindowControl<TVNButton>(frame, "OptionsTutorials");
    if (again == nullptr) {
        return;
    }
    const TProfile* player = Engine->Profiles != nullptr ? Engine->Profiles->Current() : nullptr;
    again->SetActive(player != nullptr && player->SeenAnyTutorial());
    again->InactiveReason = GuiText("GUI_Options Every tutorial and hint will be shown.");
    again->OnClick = [](TVNBasicGuiControl& sender) {
        Engine->IssueCommand(cmdOptionsTutorialsAgain);
        static_cast<TVNButton&>(sender).SetActive(false);
    };
}

void ShowOptions(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiOptions", kOptionsTopRows);
    // The options take effect as they are changed: Escape leaves them as Done does.
    frame.Keys = {"OptionsDone", "OptionsDone"};
    // Opened from the in-game menu, Done goes back there.
    const bool inStage = Engine->SpriteEngine->FindSprite("GamePlay") != nullptr ||
                         Engine->SpriteEngine->FindSprite("GameBonus") != nullptr;
    if (auto* done = WindowControl<TVNButton>(frame, "OptionsDone"); done != nullptr && inStage) {
        done->Command = cmdGameplayOptionsDone;
    }
    for (const TSliderRow& slider : kOptionsSliders) {
        AddVolumeSlider(gui, frame, slider);
    }
    AddControls(gui, frame, kOptionsBottomRows);
    AddLanguageRow(gui, frame);
    AddTutorialsRow(gui, frame);
    AddControls(gui, frame, kOptionsControlsRow);
    if (const TVNProfiles* profiles = Engine->Profiles.get()) {
        for (const auto& [name, setting] : {std::pair{"OptionsFullscreen", profiles->Fullscreen},
                                            std::pair{"OptionsWidescreen", profiles->Widescreen},
                                            std::pair{"OptionsCustomCursors", profiles->CustomCursors}}) {
            if (auto* box = WindowControl<TVNCheckBox>(frame, name)) {
                box->SetChecked(setting);
            }
        }
    }
    PointTo(gui, frame, "OptionsDone");
}

} // namespace

void ShowHighScores(TVNBasicGUI& gui, uint8_t okCommand)
{
    int highlighted = -1;
    if (okCommand != cmdHighScoresToProgress && Engine->Profiles != nullptr) {
        highlighted = RecordHighScore(*Engine->Profiles);
    }
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiHighScores", kHighScoresRows);
    frame.Keys = {"HighScoresOK", "HighScoresOK"};
    const TControlRow ok{Button, "HighScoresOK", "", "GUI_HighScores OK", 400, 450, 101, okCommand};
    AddControls(gui, frame, {&ok, 1});
    TVNMemo& memo = gui.AddControl<TVNMemo>(frame, "HighScoresMemo");
    memo.X = 400;
    memo.Y = 280;
    memo.SetZ(102);
    memo.LineSpacing = 5;
    memo.ViewHeight = 250;
    memo.Rolling = false;
    // Places, names and points in columns: places and points right-aligned, names left-aligned.
    memo.Columns = {{-120, true}, {-105, false}, {150, true}};
    for (int i = 0; i < kHighScoreCount; ++i) {
        const THighScore& entry =
            Engine->Profiles != nullptr ? Engine->Profiles->HighScores[i] : THighScore{};
        memo.AddLine(std::to_string(i + 1) + ".\t" + entry.Name + "\t" + std::to_string(entry.Points),
                     i == highlighted ? gui.HotTextColors : gui.LabelColors, Engine->SmallFont);
    }
    memo.Layout();
    PointTo(gui, frame, "HighScoresOK");
}

int RecordHighScore(TVNProfiles& profiles)
{
    const TProfile* profile = profiles.Current();
    if (profile == nullptr) {
        return -1;
    }
    auto& table = profiles.HighScores;
    const int32_t score = profile->Points;
    // The same game seen again (back in the menu a second time, or after a restart) is already
    // in the table: it is shown there, not entered twice.
    for (int i = 0; i < kHighScoreCount; ++i) {
        if (table[i].Points == score && table[i].Name == profile->Name) {
            return i;
        }
    }
    // The first entry strictly below the score: an equal score goes below the one already there.
    int place = -1;
    for (int i = kHighScoreCount - 1; i >= 0; --i) {
        if (table[i].Points < score) {
            place = i;
        }
    }
    if (place < 0) {
        return -1;
    }
    for (int i = kHighScoreCount - 1; i > place; --i) {
        table[i] = table[i - 1];
    }
    table[place] = {profile->Name, score};
    return place;
}

void RegisterMenuWindows(TVNBasicGUI& gui)
{
    gui.RegisterWindow("GuiMenu", [](TVNBasicGUI& g, int) { ShowMenu(g); });
    gui.RegisterWindow("GuiProfiles", [](TVNBasicGUI& g, int) { ShowProfiles(g); });
    gui.RegisterWindow("GuiExit", [](TVNBasicGUI& g, int) { ShowQuestion(g, "GuiExit", kExitRows, "Exit"); });
    gui.RegisterWindow("GuiRestart",
                       [](TVNBasicGUI& g, int) { ShowQuestion(g, "GuiRestart", kRestartRows, "Restart"); });
    gui.RegisterWindow("GuiOptions", [](TVNBasicGUI& g, int) { ShowOptions(g); });
    gui.RegisterWindow("GuiOptionsCredits",
                       [](TVNBasicGUI& g, int) { ShowCreditsWindow(g, kOptionsCredits); });
    gui.RegisterWindow("GuiCredits", [](TVNBasicGUI& g, int) { ShowCreditsWindow(g, kCredits); });
    gui.RegisterWindow("GuiHighScores", [](TVNBasicGUI& g, int okCommand) {
        ShowHighScores(g, static_cast<uint8_t>(okCommand));
    });
}
