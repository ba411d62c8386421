#pragma once

#include <string>

// SDL's video subsystem for the life of the engine. Headless runs use the dummy video and
// audio drivers and the software renderer, so they need no display and no sound card.
class TVideoSystem final
{
public:
    // Throws std::runtime_error when SDL cannot start its video subsystem.
    explicit TVideoSystem(bool headless);
    ~TVideoSystem();
    TVideoSystem(const TVideoSystem&) = delete;
    TVideoSystem& operator=(const TVideoSystem&) = delete;

    bool Headless() const { return IsHeadless; }
    // Size of the desktop of the first display (the dummy display in headless runs).
    int DesktopWidth() const { return DesktopW; }
    int DesktopHeight() const { return DesktopH; }
    // The part of it windows may take: the desktop less its panels and docks.
    int UsableWidth() const { return UsableW; }
    int UsableHeight() const { return UsableH; }

private:
    bool IsHeadless;
    int DesktopW = 800;
    int DesktopH = 600;
    int UsableW = 800;
    int UsableH = 600;
};

// Shows a start-up error in a message box when a display exists; does nothing otherwise
// (the caller has already printed it).
void ShowErrorBox(const std::string& title, const std::string& message);
// The same for something the player should know that does not stop the game.
void ShowWarningBox(const std::string& title, const std::string& message);
