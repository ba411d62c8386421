// The hint panels shown before the stages that bring something new, and the trophy panel.
#include "data/VNProfiles.h"
#include "engine/VNGameCommands.h"
#include "gui/VNGuiWindowsTable.h"

#include <array>
#include <deque>
#include <vector>

namespace
{

using enum TControlClass;

// One picture of a hint: its level picture name and where it goes in the window.
struct THintPicture {
    std::string_view Picture;
    float X;
    float Y;
};

// A hint window. Number gives its name GuiHint<Number>, the three z values stack the form,
// pictures and button, and Command is what its OK button issues.
struct THint {
    int Number;
    int FormZ;
    std::array<std::string_view, 5> Lines;
    std::span<const THintPicture> Pictures;
    int PictureZ;
    int ButtonZ;
    uint8_t Command;
};

// Three copies of one picture in a triangle, 30 to either side of x 400.
constexpr THintPicture kHint1Pictures[] = {
    {"kamien.level", 400, 310}, {"kamien.level", 370, 330}, {"kamien.level", 430, 330}};
constexpr THintPicture kHint2Pictures[] = {{"stone.level", 400, 300}};
constexpr THintPicture kHint3Pictures[] = {{"hint3.level", 400, 330}};
constexpr THintPicture kHint4Pictures[] = {
    {"toadstool.level", 400, 280}, {"toadstool.level", 360, 310}, {"toadstool.level", 440, 310}};
constexpr THintPicture kHint5Pictures[] = {{"pitch.level", 400, 300}};
constexpr THintPicture kHint6Pictures[] = {{"kamien.level", 400, 280},
                                           {"moneta.level", 360, 290},
                                           {"moneta2.level", 440, 290},
                                           {"kufer.level", 400, 330}};
// There is no hint 7: RegisterHintWindows registers only GuiHint1 to GuiHint6 and GuiHint8.
constexpr THintPicture kHint8Pictures[] = {{"horseshoe.level", 400, 320}};

// The first two hints lie one step lower than the rest.
constexpr THint kHints[] = {
    {1, 100, {"GUI_Hint1 Text1", "GUI_Hint1 Text2", "GUI_Hint1 Text3"}, kHint1Pictures, 101, 101, cmdHint1OK},
    {2, 100, {"GUI_Hint2 Text1"}, kHint2Pictures, 101, 101, cmdHint2OK},
    {3,
     101,
     {"GUI_Hint3 Text1", "GUI_Hint3 Text2", "GUI_Hint3 Text3", "GUI_Hint3 Text4"},
     kHint3Pictures,
     102,
     103,
     cmdHint3OK},
    {4, 101, {"GUI_Hint4 Text1"}, kHint4Pictures, 102, 103, cmdHint4OK},
    {5, 101, {"GUI_Hint5 Text1"}, kHint5Pictures, 102, 103, cmdHint5OK},
    {6, 101, {"GUI_Hint6 Text1", "GUI_Hint6 Text2"}, kHint6Pictures, 102, 103, cmdHint6OK},
    {8, 101, {"GUI_Hint8 Text1", "GUI_Hint8 Text2", "GUI_Hint8 Text3"}, kHint8Pictures, 102, 103, cmdHint8OK},
};

// Turns a THint into rows at run time: the form with the hint's lines, one image per picture and
// the OK button, each named from the window.
void ShowHint(TVNBasicGUI& gui, const THint& hint)
{
    // Every control name repeats the window's name: "GuiHint4_GuiHint4Image2".
    const std::string window = "GuiHint" + std::to_string(hint.Number);
    // A deque keeps its elements in place as names are appended, so the strings that earlier rows
    // view stay valid. A vector could move them when it grows.
    std::deque<std::string> names;
    std::vector<TControlRow> rows;
    // Every hint uses the caption GUI_Hint1 Hint; the form's text lines are the hint's own.
    rows.push_back({Form, names.emplace_back(window + "Form"), "GUI_smallform.engine", "GUI_Hint1 Hint", 400,
                    300, hint.FormZ, 0, hint.Lines});
    for (size_t i = 0; i < hint.Pictures.size(); ++i) {
        const THintPicture& picture = hint.Pictures[i];
        // Images count from 1, so hint 4's third picture becomes GuiHint4Image3.
        rows.push_back({Image, names.emplace_back(window + "Image" + std::to_string(i + 1)), picture.Picture,
                        "", picture.X, picture.Y, hint.PictureZ});
    }
    const std::string& button = names.emplace_back(window + "Button");
    rows.push_back({Button, button, "", "GUI_Hint1 OK", 400, 400, hint.ButtonZ, hint.Command});
    // Built while names is still alive, since the rows only point into it.
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, window, rows);
    // Enter and Escape both press OK.
    frame.Keys = {button, button};
    PointTo(gui, frame, button);
}

// Shows the trophy whose number comes from the window's int argument. A number from 1 to
// kTrophyCount gets the ids GUI_Trophy<n> Text1 and Text2 and the picture coin<n>.trophy over
// coinback.trophy. Any other number gets empty lines and the back alone.
void ShowTrophy(TVNBasicGUI& gui, int number)
{
    const bool known = number >= 1 && number <= kTrophyCount;
    const std::string trophy = std::to_string(number);
    // Both ids end with a space.
    const std::string line1 = known ? "GUI_Trophy" + trophy + " Text1 " : std::string();
    const std::string line2 = known ? "GUI_Trophy" + trophy + " Text2 " : std::string();
    const std::string coin = "coin" + trophy + ".trophy";
    std::vector<TControlRow> rows = {
        {Form, "GuiTrophyForm", "GUI_smallform.engine", "GUI_Trophy Hint", 400, 300, 101, 0, {line1, line2}},
        {Image, "GuiTrophyImage1", "coinback.trophy", "", 400, 310, 102},
    };
    // A coin of a trophy the game does not have would have no picture: only its back shows.
    if (known) {
        // Placed at the back's position, one z step above it.
        rows.push_back({Image, "GuiTrophyImage2", coin, "", 400, 310, 103});
    }
    rows.push_back({Button, "GuiTrophyButton", "", "GUI_Hint1 OK", 400, 400, 103, cmdTrophyOK});
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiTrophy", rows);
    frame.Keys = {"GuiTrophyButton", "GuiTrophyButton"};
    PointTo(gui, frame, "GuiTrophyButton");
}

} // namespace

void RegisterHintWindows(TVNBasicGUI& gui)
{
    for (const THint& hint : kHints) {
        gui.RegisterWindow("GuiHint" + std::to_string(hint.Number),
                           [&hint](TVNBasicGUI& g, int) { ShowHint(g, hint); });
    }
    // The only builder here that uses the int argument, which carries the trophy number.
    gui.RegisterWindow("GuiTrophy", [](TVNBasicGUI& g, int number) { ShowTrophy(g, number); });
}
