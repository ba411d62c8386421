#pragma once

#include "engine/VNGameFlow.h"
#include "gui/VNGuiWindows.h"
#include "gui/VNKeyChoice.h"
#include "platform/FontStore.h"
#include "platform/InputEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class TSprite;
class TSpriteEx;
class TVNBasicGuiControl;
class TVNBasicGuiFrame;
class TVNListBox;

// An opaque ARGB colour from its components, alpha in the top byte.
constexpr uint32_t GuiColor(int red, int green, int blue, int alpha = 255)
{
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red) << 16) |
           (static_cast<uint32_t>(green) << 8) | static_cast<uint32_t>(blue);
}

// The in-game window manager. It keeps no list of windows and draws nothing: a window is an
// invisible frame sprite named after the window ("GuiMenu") and each of its controls is a
// top-level sprite named window + "_" + control ("GuiMenu_MenuPlay"), all found again by name
// in the engine's sprite engine. The manager builds windows from a table of builders keyed by
// window name, closes, disables and enables them by name for the command sequencer, routes the
// keyboard into the two profile-name edits and holds the handlers the sliders and the profile
// list are bound to. Mouse input reaches the controls through the sprite engine's passes.
class TVNBasicGUI final
{
public:
    // Builds one window; `argument` is the OK command of the high-score window and the number
    // of the trophy window, 0 for every other window.
    using TWindowBuilder = std::function<void(TVNBasicGUI& gui, int argument)>;
    using TWindowRegistration = void (*)(TVNBasicGUI& gui);

    // Fills the builder table through `registerWindows` (the game's windows by default; tests
    // register small windows of their own).
    explicit TVNBasicGUI(TWindowRegistration registerWindows = RegisterWindowBuilders);
    ~TVNBasicGUI();
    TVNBasicGUI(const TVNBasicGUI&) = delete;
    TVNBasicGUI& operator=(const TVNBasicGUI&) = delete;

    // Percent of a full fade per tick for every control's fade-in and fade-out (the engine
    // sets 4: a fade takes 25 ticks).
    int FadeSpeed = 10;
    // Buttons, panel texts, edits, slider captions, the greeting title.
    TColorPair TextColors{GuiColor(255, 245, 230), GuiColor(185, 175, 160)};
    // A hovered button; highlighted memo lines.
    TColorPair HotTextColors{GuiColor(255, 255, 255), GuiColor(200, 190, 180)};
    // Labels, check-box captions, list items, the greeting's link.
    TColorPair LabelColors{GuiColor(235, 225, 210), GuiColor(165, 155, 140)};
    // Ticks from a close request to the window's removal, and from an enable request to the
    // window taking clicks again (the engine sets 24).
    int WindowDelay = 10;

    // --- Windows by name, for the command sequencer ---

    // Adds (or replaces) the builder of a window.
    void RegisterWindow(const std::string& windowName, TWindowBuilder builder);
    // Runs the builder of `windowName`. A window that is present and open is not built a
    // second time; one still fading out after a close is removed at once and built afresh.
    // Returns the window's frame, or nullptr when no builder has that name.
    TVNBasicGuiFrame* BuildWindow(std::string_view windowName, int argument = 0);
    // The frame of a window that is present (also while it is closing), or nullptr.
    TVNBasicGuiFrame* FindWindow(std::string_view windowName) const;
    // True enables the window WindowDelay ticks from now; false disables it at once.
    void SetWindowEnabled(std::string_view windowName, bool enable);
    // Fades the window's controls out; the window is removed WindowDelay ticks later.
    void CloseWindow(std::string_view windowName);
    // The close handler of every window: CloseWindow, then SetWindowEnabled(false), so the
    // closing window takes no click while it fades.
    void CloseHandler(std::string_view windowName);
    // The enable handler of every window.
    void EnableHandler(std::string_view windowName, bool enable);
    // Builds every open window again where it stands, with its state and its keys' focus, so
    // its texts speak the language now in use. The pointer stays where the player left it.
    void RebuildOpenWindows();

    // --- What builders use ---

    // Step 1 of every builder: the window's invisible frame in the engine's sprite engine.
    TVNBasicGuiFrame& CreateFrame(const std::string& windowName);
    // Step 2: a control of class T named window + "_" + controlName, added to the frame. Its
    // constructor, given `arguments` after the sprite parent and the manager, has started its
    // fade-in; the builder sets texts, pictures, X, Y, Z and actions next.
    template <typename TControl, typename... TArguments>
    TControl& AddControl(TVNBasicGuiFrame& frame, std::string_view controlName, TArguments&&... arguments);
    // Step 3: the mouse pointer onto the window's default control (its X and Y rounded).
    void PlacePointerOn(const TSpriteEx& control);

    // --- Keyboard, from the window's key events ---

    // Characters typed (UTF-32), to the profile-name edits that exist and are enabled.
    void KeyPress(char32_t character);
    // Keys pressed (window key codes); nothing while Alt is held.
    void KeyDown(int virtualKey, TShiftState shift);
    // A window key (Enter, Escape, the pad's A, B, Start): the topmost enabled window that
    // answers keys presses its control for it, as a click would. False when none did.
    bool PressWindowKey(TMenuKey key);
    // The same from the gamepad: in a name prompt its d-pad and B spell the name first.
    bool PressPadKey(TMenuKey key);
    // Any fresh key, pad button or press on the scene: a topmost window that only waits for the
    // player to go on presses its default button.
    void AnyPress();

    // The controls window's key buttons; a key pressed while one waits goes there first.
    TVNKeyChoice KeyChoice;

    // --- Event handlers the builders bind to controls ---

    // Any slider thumb clicked: the volume test sample.
    void OnSoundTestClick();
    // A volume slider dragged: the music (or effects) volume becomes the value of the track bar
    // of that name, so each window's handlers read their own slider.
    void OnMusicVolumeDrag(std::string_view trackBarName);
    void OnSoundVolumeDrag(std::string_view trackBarName);
    // The profiles list and its arrows and thumb ("GuiMyProfiles_MyProfilesListBox").
    void OnProfileListUp();
    void OnProfileListDown();
    void OnProfileListSelect();
    void OnProfileListThumbDrag();
    void OnProfileListThumbClick();

    // The window names and edit names the manager addresses by itself.
    static constexpr std::string_view kStartProfileEdit = "GuiStartProfileEdit_StartProfileEditEdit";
    static constexpr std::string_view kNewProfileEdit = "GuiNewProfileEdit_NewProfileEditEdit";
    static constexpr std::string_view kProfileList = "GuiMyProfiles_MyProfilesListBox";
    static constexpr std::string_view kSoundTestSample = "gui_soundtest.wav";

private:
    // The sprite engine every window and control lives in.
    TSprite* SpriteRoot() const;
    void AdoptControl(TVNBasicGuiFrame& frame, std::string_view controlName, TSprite& control);
    TVNListBox* ProfileList() const;
    void PlaySoundTest() const;

    // The enabled window drawn over every other one that answers the keys, or nullptr.
    TVNBasicGuiFrame* TopKeyWindow() const;
    // Moves the window's focus to the nearest control that takes presses that way (onto its
    // default button at the first move). False when the window has no such control.
    bool MoveFocus(TVNBasicGuiFrame& window, TMenuKey direction) const;

    std::map<std::string, TWindowBuilder, std::less<>> Builders;
    // Set while RebuildOpenWindows runs the builders.
    bool Rebuilding = false;
};

template <typename TControl, typename... TArguments>
TControl& TVNBasicGUI::AddControl(TVNBasicGuiFrame& frame, std::string_view controlName,
                                  TArguments&&... arguments)
{
    // The sprite engine owns the control from its construction on.
    auto* control = new TControl(SpriteRoot(), *this, std::forward<TArguments>(arguments)...);
    AdoptControl(frame, controlName, *control);
    return *control;
}
