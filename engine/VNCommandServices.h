#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

class TVNEngine;
class TVNProfiles;

// Everything the game commands act on besides the scene graph: sound and music, the curtains
// and the fader, the GUI windows and their controls, the effects, the profile store, the
// display mode, the pointer and the application itself. The commands only ask; what is not
// there (a window, a control, a sample) is skipped here, never by the commands.
class IVNCommandServices
{
public:
    virtual ~IVNCommandServices() = default;

    // Sound.
    virtual void PlayEffect(std::string_view sample) = 0;
    // Plays the sample as the looping music and fades it in.
    virtual void PlayMusic(std::string_view sample) = 0;
    // Fades the music out; it stops when silent.
    virtual void FadeMusicOut() = 0;

    // Curtains and fader.
    virtual void CloseCurtains() = 0;
    virtual void OpenCurtains() = 0;
    virtual void PlaceCurtainsClosed() = 0;
    virtual void ShowFader() = 0;
    virtual void HideFader() = 0;
    virtual void SetFaderEffect(int mode, int z) = 0;
    virtual void StopFaderEffect() = 0;

    // Windows by name ("GuiMenu") and their controls by full name ("GuiMenu_MenuPlay").
    virtual void OpenWindow(std::string_view window, std::optional<int> argument) = 0;
    virtual void CloseWindow(std::string_view window) = 0;
    virtual void EnableWindow(std::string_view window, bool enable) = 0;
    virtual bool IsChecked(std::string_view checkBox) = 0;
    virtual std::string EditText(std::string_view edit) = 0;
    virtual void MoveCaretToEnd(std::string_view edit) = 0;
    // Refills the list with every profile name, in store order.
    virtual void FillProfileList(std::string_view list) = 0;
    // The list's selected row, −1 for none.
    virtual int ListSelection(std::string_view list) = 0;
    virtual void SelectListRow(std::string_view list, int row) = 0;
    virtual void SelectListText(std::string_view list, std::string_view text) = 0;
    virtual void SetPanelTitle(std::string_view panel, std::string_view title) = 0;

    // Effects.
    // The fading "Loading..." label at the bottom of the screen after the first profile.
    virtual void ShowLoadingLabel() = 0;
    virtual void MagicCircleEffect() = 0;
    virtual void TrophyFireworks() = 0;

    // Profiles; nullptr while the game has no profile store.
    virtual TVNProfiles* Profiles() = 0;
    virtual void SaveProfiles() = 0;

    // Display, pointer and application.
    // Whether the window is full screen now (the display mode in force).
    virtual bool FullScreenActive() = 0;
    // The widescreen setting in force (recorded when the display was set up).
    virtual bool WidescreenInForce() = 0;
    // Applies the profile's display options now.
    virtual void ApplyDisplayMode() = 0;
    // The profile's "CustomCursors": the game's own pointer, or the system arrow.
    virtual void ApplyCursorOption(bool customCursors) = 0;
    // The next language the game has, in use at once: the texts on screen speak it.
    virtual void SwitchToNextLanguage() = 0;
    // The next window size the desktop has room for, chosen for good and applied at once.
    virtual void SwitchToNextWindowSize() = 0;
    // Ends the game: the window closes and the normal shut-down runs.
    virtual void Terminate() = 0;
    // Ends the game like Terminate and starts it again once this run has shut down.
    virtual void Restart() = 0;
};
