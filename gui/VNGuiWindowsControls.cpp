// The controls window, opened from the options: each action with its keys on a button that
// takes a new key when pressed.
#include "engine/VNGameCommands.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNGuiWindowsTable.h"
#include "gui/VNKeyChoice.h"
#include "platform/FontStore.h"

namespace
{

using enum TControlClass;

// Defaults and Done sit 120 to either side of the centre. Only Done issues a command; Defaults
// gets a click handler in ShowControls.
constexpr TControlRow kControlsRows[] = {
    {Form, "ControlsForm", "GUI_form.engine", "GUI_Controls Controls", 400, 300, 100},
    {Button, "ControlsDefaults", "", "GUI_Controls Defaults", 280, 450, 101},
    {Button, "ControlsDone", "", "GUI_Controls Done", 520, 450, 101, cmdControlsDone},
};

// The rows of actions: names on the left, key buttons on the right, a message line below.
constexpr float kFirstRowY = 164;
constexpr float kRowStep = 40;
constexpr float kNameX = 190;
constexpr float kKeyX = 490;
constexpr float kMessageY = 398;
constexpr int kRowZ = 101;

// Builds one action's row. The big-font name label's Y is y less half its text height, so the text
// centres about y, where the key button is placed. The small-font button lists the action's keys,
// and clicking it starts a key choice for that action. Both control names end in the action's
// binding name.
void AddActionRow(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, TKeyAction action, float y)
{
    const std::string name(TKeyBindings::Name(action));
    TVNLabel& label = gui.AddControl<TVNLabel>(frame, "ControlsName" + name);
    label.Caption = TVNKeyChoice::ActionText(action);
    label.Font = Engine->BigFont;
    label.X = kNameX;
    label.Y = y - Engine->Fonts->TextHeight(label.Font, label.Caption, 1) / 2;
    label.SetZ(kRowZ);

    TVNButton& button = gui.AddControl<TVNButton>(frame, "ControlsKey" + name);
    button.Font = Engine->SmallFont;
    button.Caption = TVNKeyChoice::KeysText(action);
    // Captures gui by reference, so the GUI manager must outlive the button.
    button.OnClick = [&gui, action](TVNBasicGuiControl&) { gui.KeyChoice.Start(action); };
    button.X = kKeyX;
    button.Y = y;
    button.SetZ(kRowZ);
}

void ShowControls(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, std::string(TVNKeyChoice::kWindow), kControlsRows);
    frame.Keys = {"ControlsDone", "ControlsDone"};
    if (auto* defaults = WindowControl<TVNButton>(frame, "ControlsDefaults")) {
        defaults->OnClick = [&gui](TVNBasicGuiControl&) { gui.KeyChoice.RestoreDefaults(); };
    }
    // Rows run 40 apart from 164: the first action sits at 164, the second at 204, the third at
    // 244.
    float y = kFirstRowY;
    for (TKeyAction action : kKeyActions) {
        AddActionRow(gui, frame, action, y);
        y += kRowStep;
    }
    // Added after all the action rows, centred on the form's x of 400.
    TVNLabel& message = gui.AddControl<TVNLabel>(frame, "ControlsMessage");
    message.Caption = GuiText("GUI_Controls Click a key to change it");
    message.Centered = true;
    message.X = 400;
    message.Y = kMessageY;
    message.SetZ(kRowZ);
    PointTo(gui, frame, "ControlsDone");
}

} // namespace

void RegisterControlsWindow(TVNBasicGUI& gui)
{
    // Built under TVNKeyChoice::kWindow, the same name ShowControls gives its frame. The int
    // argument is ignored.
    gui.RegisterWindow(std::string(TVNKeyChoice::kWindow), [](TVNBasicGUI& g, int) { ShowControls(g); });
}
