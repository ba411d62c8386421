/*
 * Turns tables of TControlRow into the controls of a window. BuildWindowFrom creates the frame and
 * hands the rows to AddControls. AddControls sends each row, by class, to a builder that
 * translates its text with GuiText, sets the class's own fields and places the control at the
 * row's centre and Z. Controls are then found by the frame name, "_", and their own name. Volume
 * sliders, pointer placement and the current player's name are shared helpers for the window
 * builders.
 */
#include "gui/VNGuiWindowsTable.h"

#include "data/VNProfiles.h"
#include "engine/VNLanguage.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUICheckBox.h"
#include "gui/VNBasicGUIForm.h"
#include "gui/VNBasicGUIImage.h"
#include "gui/VNBasicGUITrackBar.h"
#include "gui/VNBasicGUITrackButton.h"
#include "sound/VNSoundEngine.h"

namespace
{

// Every check box of the windows sets its caption 10 pixels right of the box's centre.
constexpr int kCheckBoxCaptionIndent = 10;
// The check-box caption sits 4 pixels above the box's centre.
constexpr int kCheckBoxCaptionRaise = 4;

constexpr float kSliderX = 400;
constexpr int kSliderBarZ = 101;
constexpr int kSliderThumbZ = 102;
// Volume sliders run from 0 to 100.
constexpr int kVolumeRange = 100;

// Without a sound engine the slider starts at 0. Music reads MusicVolume, and any other value
// reads FxVolume.
int CurrentVolume(TVolume volume)
{
    if (Engine->SoundEngine == nullptr) {
        return 0;
    }
    return volume == TVolume::Music ? Engine->SoundEngine->MusicVolume : Engine->SoundEngine->FxVolume;
}

void Place(TVNBasicGuiControl& control, const TControlRow& row)
{
    control.X = row.X;
    control.Y = row.Y;
    control.SetZ(row.Z);
}

// When the picture is empty, the form keeps its own picture. Lines always has five entries, so all
// five lines are written, and an empty id writes an empty line. Index i fills Line(i+1).
void AddForm(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, const TControlRow& row)
{
    TVNForm& form = gui.AddControl<TVNForm>(frame, row.Name);
    if (!row.Picture.empty()) {
        form.SetPicture(std::string(row.Picture));
    }
    form.TitleOffset = row.TitleOffset;
    form.Title = GuiText(row.Text);
    std::string* lines[] = {&form.Line1, &form.Line2, &form.Line3, &form.Line4, &form.Line5};
    for (size_t i = 0; i < row.Lines.size(); ++i) {
        *lines[i] = GuiText(row.Lines[i]);
    }
    Place(form, row);
}

// Only a button with a picture of its own switches to the small font.
void AddButton(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, const TControlRow& row)
{
    TVNButton& button = gui.AddControl<TVNButton>(frame, row.Name);
    if (!row.Picture.empty()) {
        button.SetPictures(std::string(row.Picture));
        button.Font = Engine->SmallFont;
    }
    button.Caption = GuiText(row.Text);
    button.Command = row.Command;
    Place(button, row);
}

void AddCheckBox(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, const TControlRow& row)
{
    TVNCheckBox& box = gui.AddControl<TVNCheckBox>(frame, row.Name);
    box.Caption = GuiText(row.Text);
    box.CaptionRaise = kCheckBoxCaptionRaise;
    box.CaptionIndent = kCheckBoxCaptionIndent;
    box.Command = row.Command;
    Place(box, row);
}

void AddImage(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, const TControlRow& row)
{
    TVNImage& image = gui.AddControl<TVNImage>(frame, row.Name);
    image.SetImageName(std::string(row.Picture));
    Place(image, row);
}

} // namespace

// An empty id returns an empty string without calling Translate.
std::string GuiText(std::string_view messageId)
{
    return messageId.empty() ? std::string() : Translate(messageId);
}

TVNBasicGuiFrame& BuildWindowFrom(TVNBasicGUI& gui, const std::string& windowName,
                                  std::span<const TControlRow> rows)
{
    TVNBasicGuiFrame& frame = gui.CreateFrame(windowName);
    AddControls(gui, frame, rows);
    return frame;
}

// Rows are added in the order given. A class value other than the four cases adds nothing.
void AddControls(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, std::span<const TControlRow> rows)
{
    for (const TControlRow& row : rows) {
        switch (row.Class) {
        case TControlClass::Form:
            AddForm(gui, frame, row);
            break;
        case TControlClass::Button:
            AddButton(gui, frame, row);
            break;
        case TControlClass::CheckBox:
            AddCheckBox(gui, frame, row);
            break;
        case TControlClass::Image:
            AddImage(gui, frame, row);
            break;
        }
    }
}

// The thumb is created first, named slider.Name + "_Button", and the bar then records that name.
// Dragging passes the bar's full prefixed name, which the lambda holds by value. Clicking the
// thumb calls OnSoundTestClick. The track runs the bar's pattern width, from 0 to 100, and starts
// at the sound engine's current volume.
void AddVolumeSlider(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, const TSliderRow& slider)
{
    const std::string barName = frame.Name + "_" + std::string(slider.Name);
    TVNTrackButton& thumb =
        gui.AddControl<TVNTrackButton>(frame, std::string(slider.Name) + "_Button", TTrackAxis::Horizontal);
    thumb.X = kSliderX;
    thumb.Y = slider.Y;
    thumb.SetZ(kSliderThumbZ);
    thumb.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnSoundTestClick(); };
    if (slider.Volume == TVolume::Music) {
        thumb.OnDrag = [&gui, barName](TVNBasicGuiControl&) { gui.OnMusicVolumeDrag(barName); };
    } else {
        thumb.OnDrag = [&gui, barName](TVNBasicGuiControl&) { gui.OnSoundVolumeDrag(barName); };
    }
    TVNTrackBar& bar = gui.AddControl<TVNTrackBar>(frame, slider.Name);
    bar.X = kSliderX;
    bar.Y = slider.Y;
    bar.SetZ(kSliderBarZ);
    bar.Caption = GuiText(slider.Caption);
    bar.ThumbName = thumb.Name;
    bar.TrackLength = bar.PatternWidth();
    bar.MaxValue = kVolumeRange;
    bar.SetValue(CurrentVolume(slider.Volume));
}

// When the control is not found, or is not a TSpriteEx, the pointer stays where it was.
void PointTo(TVNBasicGUI& gui, const TVNBasicGuiFrame& frame, std::string_view controlName)
{
    if (const auto* control = WindowControl<TSpriteEx>(frame, controlName)) {
        gui.PlacePointerOn(*control);
    }
}

std::string CurrentProfileName()
{
    // No profile store or no current profile both give an empty name.
    if (Engine->Profiles == nullptr) {
        return {};
    }
    const TProfile* profile = Engine->Profiles->Current();
    return profile != nullptr ? profile->Name : std::string();
}
