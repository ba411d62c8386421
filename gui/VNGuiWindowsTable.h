#pragma once

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUIFrame.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the window builders share: a window's simple controls are rows of a table, read like
// the window's design sheet (class, name, picture, text, centre, Z, command).

enum class TControlClass : uint8_t {
    Form,     // panel picture with a title and up to five lines
    Button,   // push button issuing its command
    CheckBox, // check box issuing its command after it toggles
    Image,    // a picture
};

// Dialog forms keep their title this far below their top edge; bars and end panels set 10.
inline constexpr int kDialogTitleOffset = 30;
inline constexpr int kBarTitleOffset = 10;

struct TControlRow {
    TControlClass Class;
    std::string_view Name;
    // Empty keeps the class's own picture. A button with a picture of its own shows it in every
    // state and writes its caption in the small font (the credits link, the in-game menu).
    std::string_view Picture;
    // Message id of the form's title, the button's or the check box's caption.
    std::string_view Text;
    float X;
    float Y;
    int Z;
    uint8_t Command = 0;
    // Message ids of a form's lines; an empty one keeps its place.
    std::array<std::string_view, 5> Lines = {};
    int TitleOffset = kDialogTitleOffset;
};

// The translation of a message id; an empty id stays empty.
std::string GuiText(std::string_view messageId);

// Creates the frame of `windowName` and every control of `rows` in order.
TVNBasicGuiFrame& BuildWindowFrom(TVNBasicGUI& gui, const std::string& windowName,
                                  std::span<const TControlRow> rows);
// Adds the controls of `rows` to a window being built.
void AddControls(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, std::span<const TControlRow> rows);

// A control of a window by its name without the window prefix, or nullptr.
template <typename TControl>
TControl* WindowControl(const TVNBasicGuiFrame& frame, std::string_view controlName)
{
    return dynamic_cast<TControl*>(
        Engine->SpriteEngine->FindSprite(frame.Name + "_" + std::string(controlName)));
}

// A volume slider of the options and the in-game menu: its thumb first, then the bar that names
// it, placed at the sound engine's volume; dragging the thumb sets the volume as it moves.
enum class TVolume : uint8_t { Music, Effects };

struct TSliderRow {
    std::string_view Name;
    std::string_view Caption;
    float Y;
    TVolume Volume;
};

void AddVolumeSlider(TVNBasicGUI& gui, TVNBasicGuiFrame& frame, const TSliderRow& slider);

// The pointer onto the window's default control.
void PointTo(TVNBasicGUI& gui, const TVNBasicGuiFrame& frame, std::string_view controlName);

// The selected profile's name, empty when no profile is selected.
std::string CurrentProfileName();

// The builders of each area, added to the manager's table.
void RegisterMenuWindows(TVNBasicGUI& gui);
void RegisterProfileWindows(TVNBasicGUI& gui);
void RegisterFlowWindows(TVNBasicGUI& gui);
void RegisterHintWindows(TVNBasicGUI& gui);
void RegisterControlsWindow(TVNBasicGUI& gui);
