#pragma once

#include "data/VNWindowSize.h"
#include "platform/Device.h"

#include <cstdint>

// A screen resolution: pixels across, pixels down and bits per pixel.
struct TRes {
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint16_t Depth = 0;
};

// A window's client area, in window coordinates.
struct TClientSize {
    int Width = TDevice::kWidth;
    int Height = TDevice::kHeight;
};

// Room kept free around a window's client area for the window manager's frame and title bar
// when a window is sized to the desktop.
inline constexpr TClientSize kWindowFrameAllowance{16, 64};

// The client area of a window of `size` on a desktop whose usable area (without its panels and
// docks) is `usable`: the picture at that scale, made smaller where the desktop has no room for
// it; `Desktop` is the largest area that fits. Always of the picture's 4:3 shape, so the window
// shows it whole without bars. A desktop of unknown size is taken to have room for 1x.
TClientSize WindowClientSize(TWindowSize size, const TRes& usable);
// Whether the window of `size` fits the usable area at its own scale.
bool WindowSizeFits(TWindowSize size, const TRes& usable);
// The size a player who has not chosen one gets: the largest of 2x, 1.5x and 1x that fits,
// else as large as the desktop allows.
TWindowSize DefaultWindowSize(const TRes& usable);
// The choice after `current` in the options' round, passing over scales the desktop has no room
// for.
TWindowSize NextWindowSize(TWindowSize current, const TRes& usable);

// Where the logical screen goes in one display mode: the size of the window's client area and
// the panel inside it that the picture is stretched into.
struct TDisplayLayout {
    bool Fullscreen = false;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TPanelRect Panel;
};

// The layout for the profile's display options on a desktop of the given size. Windowed: a
// client area of `window`, the picture letterboxed in it. Full screen: the whole desktop; with
// `widescreen` the picture keeps its shape between two equal black bars (at the sides of a
// desktop wider than 4:3, above and below a narrower one), otherwise it is stretched.
TDisplayLayout DisplayLayout(const TRes& desktop, bool fullscreen, bool widescreen, TClientSize window = {});

// Takes the game window full screen and back. Full screen covers the desktop at its own
// resolution: the monitor's mode is never changed, so there is nothing to restore but the
// window itself.
class TVNFullScreen final
{
public:
    // `desktop`: the desktop's resolution, which full screen runs at.
    TVNFullScreen(TDevice& form, TRes desktop);
    // Leaves full screen when it is on.
    ~TVNFullScreen();
    TVNFullScreen(const TVNFullScreen&) = delete;
    TVNFullScreen& operator=(const TVNFullScreen&) = delete;

    void SetActive(bool on);
    bool Active() const { return IsActive; }
    const TRes& Res() const { return Desktop; }

    // Puts the window and its panel in the mode the display options ask for, at once; a window
    // gets the client area `window`.
    void ApplyDisplayMode(bool fullscreen, bool widescreen, TClientSize window = {});

private:
    TDevice& Form;
    TRes Desktop;
    bool IsActive = false;
};
