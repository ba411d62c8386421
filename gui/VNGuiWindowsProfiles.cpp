// The profile dialogs: the list of players, the name prompts (the very first one and the one
// for another player), the name-taken notice and the delete question.
#include "data/VNProfiles.h"
#include "engine/VNGameCommands.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIForm.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUITrackButton.h"
#include "gui/VNBasicGUIUpDownButton.h"
#include "gui/VNGuiWindowsTable.h"
#include "platform/FontStore.h"

namespace
{

using enum TControlClass;

// The list window's rows, built in order so the form comes first. Its form is centred at (400,
// 300) at Z 100, and its three buttons sit above it at Z 101, stacked at y 310, 380 and 450.
constexpr TControlRow kMyProfilesRows[] = {
    {Form, "MyProfilesForm", "GUI_form.engine", "GUI_MyProfiles Profiles", 400, 300, 100},
    {Button, "MyProfilesOK", "", "GUI_MyProfiles Done", 400, 450, 101, cmdMyProfilesOK},
    {Button, "MyProfilesDelete", "", "GUI_MyProfiles Delete", 400, 380, 101, cmdMyProfilesDelete},
    {Button, "MyProfilesCreate", "", "GUI_MyProfiles Create", 400, 310, 101, cmdMyProfilesCreate},
};

// The list of players: four rows 210 pixels wide, its top edge at y 150.
constexpr float kListX = 400;
constexpr float kListTop = 150;
constexpr int kListWidth = 210;
constexpr int kListRows = 4;
// The scroll buttons and the thumb take a Z one above the list body.
constexpr int kListZ = 101;
constexpr int kListPartsZ = 102;

// The name prompt: a form, the edit over it and the Done button. The very first prompt lies
// above everything else on the screen.
struct TNamePrompt {
    // The name the window is registered and built under.
    std::string_view Window;
    // The start of every control name in the prompt: Panel, Edit, PadKeys, OK and, when there is
    // one, Cancel.
    std::string_view Prefix;
    std::string_view Title;
    // Z of the form; the edit, the pad-keys label and the buttons all take ControlsZ.
    int FormZ;
    int ControlsZ;
    // The command that Done issues.
    uint8_t Command;
    // The way back to the list of players; 0 for the very first prompt, which has none.
    uint8_t CancelCommand;
};

// The prompt for another player, which has a Cancel that leads back to the list.
constexpr TNamePrompt kNewProfilePrompt{"GuiNewProfileEdit", "NewProfileEdit", "GUI_NewProfile New Profile",
                                       100, 101, cmdNewProfileOK, cmdNewProfileCancel};
// The very first prompt, with Z 210/211 and no Cancel, so its Done stays at y 400.
constexpr TNamePrompt kStartProfilePrompt{
    "GuiStartProfileEdit", "StartProfileEdit", "GUI_NewProfile Welcome", 210, 211, cmdStartProfileOK, 0};

// With a Cancel below it, Done moves up to make room.
constexpr float kPromptDoneY = 400;
// With a Cancel, Done rises to y 375 and Cancel sits at 420. Without one, Done is at 400. The
// pad-keys label at 337 lies between the edit at 300 and Done.
constexpr float kPromptDoneAboveCancelY = 375;
constexpr float kPromptCancelY = 420;
constexpr float kPromptPadKeysY = 337;

// The name-taken notice: a panel with two translated lines and a single OK at y 350. The panel
// itself issues no command (0).
constexpr TControlRow kWrongNameRows[] = {
    {Form,
     "NewProfileWrongNamePanel",
     "GUI_panel.engine",
     "GUI_NewProfile_WrongName Conflict",
     400,
     300,
     100,
     0,
     {"GUI_NewProfile_WrongName Conflict text1", "GUI_NewProfile_WrongName Conflict text2"}},
    {Button, "NewProfileWrongNameOK", "", "GUI_NewProfile_WrongName OK", 400, 350, 101, cmdWrongNameOK},
};

// Yes and No sit 120 pixels either side of the centre line x 400, both at y 350. Line1 is an empty
// id here, so GuiText leaves it empty until ShowDeleteProfile writes it.
constexpr TControlRow kDeleteProfileRows[] = {
    // The first line names the player; the builder completes it.
    {Form,
     "DeleteProfilePanel",
     "GUI_panel.engine",
     "GUI_DeleteProfile Delete",
     400,
     300,
     100,
     0,
     {"", "GUI_DeleteProfile from the player rooster! "}},
    {Button, "DeleteProfileYES", "", "GUI_DeleteProfile Yes", 280, 350, 101, cmdDeleteProfileYes},
    {Button, "DeleteProfileNO", "", "GUI_DeleteProfile No", 520, 350, 101, cmdDeleteProfileNo},
};

// The scroll buttons and the thumb are created before the list so the list can record their sprite
// names. Each part's centre is half its pattern width plus 3 pixels left of the list's right edge:
// 400 + 210 / 2 = 505.
void AddProfileList(TVNBasicGUI& gui, TVNBasicGuiFrame& frame)
{
    // Each row takes the small font's line height plus one pixel. With a 15-pixel font, four rows
    // span 4 * 16 = 64 pixels below y 150.
    const float lineHeight = Engine->Fonts->TextHeight(Engine->SmallFont, " ");
    const float right = kListX + kListWidth / 2.0f;

    TVNUpDownButton& up = gui.AddControl<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonUp");
    up.X = right - up.PatternWidth() / 2.0f - 3;
    up.Y = kListTop + 4 + up.PatternHeight() / 2.0f;
    up.SetZ(kListPartsZ);
    // Every handler captures gui by reference, so the GUI must outlive these controls.
    up.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnProfileListUp(); };

    TVNUpDownButton& down = gui.AddControl<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonDown");
    down.FlipY = true;
    down.X = right - down.PatternWidth() / 2.0f - 3;
    // Down is flipped and sits against the bottom of the fourth row, 2 pixels up.
    down.Y = kListTop + kListRows * (lineHeight + 1) - down.PatternHeight() / 2.0f - 2;
    down.SetZ(kListPartsZ);
    down.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnProfileListDown(); };

    TVNTrackButton& thumb =
        gui.AddControl<TVNTrackButton>(frame, "MyProfilesListBox_TrackBarButton", TTrackAxis::Vertical);
    thumb.X = right - thumb.PatternWidth() / 2.0f - 3;
    thumb.Y = kListTop + 1 + thumb.PatternHeight() / 2.0f + kListRows * (lineHeight + 1) + 2;
    thumb.SetZ(kListPartsZ);
    thumb.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnProfileListThumbClick(); };
    thumb.OnDrag = [&gui](TVNBasicGuiControl&) { gui.OnProfileListThumbDrag(); };

    TVNListBox& list = gui.AddControl<TVNListBox>(frame, "MyProfilesListBox");
    list.X = kListX;
    list.Y = kListTop;
    list.SetZ(kListZ);
    list.ListWidth = kListWidth;
    list.VisibleRows = kListRows;
    list.UpButtonName = up.Name;
    list.DownButtonName = down.Name;
    list.ThumbName = thumb.Name;
    list.OnSelect = [&gui](TVNBasicGuiControl&) { gui.OnProfileListSelect(); };
    // A on the chosen player closes the list as Done does.
    list.OnConfirm = [done = frame.Name + "_MyProfilesOK"](TVNBasicGuiControl&) {
        if (auto* button = dynamic_cast<TVNButton*>(Engine->SpriteEngine->FindSprite(done))) {
            button->Activate();
        }
    };
    // Without a profile store the list stays empty and nothing is selected.
    if (const TVNProfiles* profiles = Engine->Profiles.get()) {
        list.FillWithProfiles(*profiles);
        // The thumb starts where the list does, at the top, unless the current player scrolls it.
        list.PlaceThumb();
        const std::string current = CurrentProfileName();
        // A selection is made only when there are players and a current name to match.
        if (profiles->ProfilesCount() > 0 && !current.empty()) {
            list.SelectText(current);
        }
    }
}

// Both entries of Keys name Done, so whichever key the frame reads, it leads to Done. The pointer
// also starts on Done.
void ShowMyProfiles(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiMyProfiles", kMyProfilesRows);
    frame.Keys = {"MyProfilesOK", "MyProfilesOK"};
    AddProfileList(gui, frame);
    PointTo(gui, frame, "MyProfilesOK");
}

// The prompt's names depend on its prefix, so its rows are built here rather than held in a
// constant. The row's Name views point into panelName, which lives until this function returns.
// Controls are added in this order: form, edit, pad-keys label, Done, then Cancel.
void ShowNamePrompt(TVNBasicGUI& gui, const TNamePrompt& prompt)
{
    const std::string prefix(prompt.Prefix);
    const std::string panelName = prefix + "Panel";
    const std::string okName = prefix + "OK";
    const TControlRow rows[] = {
        {Form,
         panelName,
         "GUI_smallform.engine",
         prompt.Title,
         400,
         300,
         prompt.FormZ,
         0,
         {"", "GUI_NewProfile Please enter Your name:"}},
    };
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, std::string(prompt.Window), rows);
    TVNEdit& edit = gui.AddControl<TVNEdit>(frame, prefix + "Edit");
    edit.X = 400;
    edit.Y = 300;
    edit.SetZ(prompt.ControlsZ);
    // The example name is selected, so the first character typed replaces it.
    edit.SetText(GuiText("GUI_NewProfile Example name"));
    edit.SelectAll();
    // How a gamepad spells, between the field and Done.
    TVNLabel& padKeys = gui.AddControl<TVNLabel>(frame, prefix + "PadKeys");
    padKeys.Caption = GuiText("GUI_NewProfile Gamepad keys");
    padKeys.Centered = true;
    padKeys.X = 400;
    padKeys.Y = kPromptPadKeysY;
    padKeys.SetZ(prompt.ControlsZ);
    // Only the prompt for another player has a nonzero CancelCommand.
    const bool cancels = prompt.CancelCommand != 0;
    const TControlRow ok{Button,
                         okName,
                         "",
                         "GUI_NewProfile Done",
                         400,
                         cancels ? kPromptDoneAboveCancelY : kPromptDoneY,
                         prompt.ControlsZ,
                         prompt.Command};
    // A span of one row, added after the edit and the label.
    AddControls(gui, frame, {&ok, 1});
    frame.Keys.Confirm = okName;
    // The edit refers to Done by its full sprite name (window name, "_", okName). Done's
    // InactiveReason holds the text for when it cannot be pressed.
    edit.NeedsText = frame.Name + "_" + okName;
    if (auto* done = WindowControl<TVNButton>(frame, okName)) {
        done->InactiveReason = GuiText("GUI_NewProfile Type a name first");
    }
    if (cancels) {
        const std::string cancelName = prefix + "Cancel";
        // Cancel has a picture of its own, so it shows that picture in every state and writes its
        // caption in the small font.
        const TControlRow cancel{Button,         cancelName,       "GUI_gameplaybutton.engine",
                                 "GUI_NewProfile Cancel", 400, kPromptCancelY, prompt.ControlsZ,
                                 prompt.CancelCommand};
        AddControls(gui, frame, {&cancel, 1});
        // Only when Cancel exists does the Back key lead anywhere; the very first prompt leaves it
        // unset.
        frame.Keys.Back = cancelName;
    }
    PointTo(gui, frame, okName);
}

// Yes takes the confirm key and No the back key. The pointer starts on No rather than Yes.
void ShowDeleteProfile(TVNBasicGUI& gui)
{
    TVNBasicGuiFrame& frame = BuildWindowFrom(gui, "GuiDeleteProfile", kDeleteProfileRows);
    frame.Keys = {"DeleteProfileYES", "DeleteProfileNO"};
    if (auto* panel = WindowControl<TVNForm>(frame, "DeleteProfilePanel")) {
        // The translated sentence is followed by the current player's name in quotes, for example
        // "... 'Rider'". It is empty when no player is current.
        panel->Line1 = GuiText("GUI_DeleteProfile This will permanently remove 'Name'") + " '" +
                       CurrentProfileName() + "'";
    }
    PointTo(gui, frame, "DeleteProfileNO");
}

} // namespace

// Five windows are registered by name. Every builder ignores its int argument.
void RegisterProfileWindows(TVNBasicGUI& gui)
{
    gui.RegisterWindow("GuiMyProfiles", [](TVNBasicGUI& g, int) { ShowMyProfiles(g); });
    gui.RegisterWindow("GuiNewProfileEdit",
                       [](TVNBasicGUI& g, int) { ShowNamePrompt(g, kNewProfilePrompt); });
    gui.RegisterWindow("GuiStartProfileEdit",
                       [](TVNBasicGUI& g, int) { ShowNamePrompt(g, kStartProfilePrompt); });
    // The name-taken notice is built inline: both keys lead to its single OK, and the pointer
    // starts there.
    gui.RegisterWindow("GuiNewProfileWrongName", [](TVNBasicGUI& g, int) {
        TVNBasicGuiFrame& frame = BuildWindowFrom(g, "GuiNewProfileWrongName", kWrongNameRows);
        frame.Keys = {"NewProfileWrongNameOK", "NewProfileWrongNameOK"};
        PointTo(g, frame, "NewProfileWrongNameOK");
    });
    gui.RegisterWindow("GuiDeleteProfile", [](TVNBasicGUI& g, int) { ShowDeleteProfile(g); });
}
