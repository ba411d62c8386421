/*
 * Starts and stops SDL's video subsystem, reads the size of the first display's desktop and of its
 * usable part, and shows start-up message boxes only where a desktop display is present.
 */
#include "platform/VideoSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

TVideoSystem::TVideoSystem(bool headless) : IsHeadless(headless)
{
    // The hints are set before the subsystem starts, since SDL chooses its drivers then.
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
    }
    SDL_DisplayMode mode;
    // A failed or zero-sized answer keeps the 800 × 600 defaults.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        DesktopW = mode.w;
        DesktopH = mode.h;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        UsableW = usable.w;
        UsableH = usable.h;
    } else {
        UsableW = DesktopW;
        UsableH = DesktopH;
    }
}

TVideoSystem::~TVideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace
{

void ShowMessageBox(uint32_t kind, const std::string& title, const std::string& message)
{
    const bool displayExists = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // No X or Wayland display in the environment, or the dummy driver asked for there, means no
    // box could appear.
    if (!displayExists || (driver != nullptr && std::string(driver) == "dummy")) {
        return;
    }
    SDL_ShowSimpleMessageBox(kind, title.c_str(), message.c_str(), nullptr);
}

} // namespace

void ShowErrorBox(const std::string& title, const std::string& message)
{
    ShowMessageBox(SDL_MESSAGEBOX_ERROR, title, message);
}

void ShowWarningBox(const std::string& title, const std::string& message)
{
    ShowMessageBox(SDL_MESSAGEBOX_WARNING, title, message);
}
