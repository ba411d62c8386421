#pragma once

#include "platform/Device.h"

#include <cstdint>

// A screen resolution: pixels across, pixels down and bits per pixel.
struct TRes {
    uint16_t Width = 0;
    uint16_t Height = 0;
    uint16_t Depth = 0;
};

// Where the logical screen goes in one display mode: the size of the window's client area and
// the panel inside it that the picture is stretched into.
struct TDisplayLayout {
    bool Fullscreen = false;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TPanelRect Panel;
};

// The layout for the profile's display options on a desktop of the given size. Windowed: an
// 800 × 600 client area. Full screen: the whole desktop; with `widescreen` on a desktop wider
// than 4:3 the picture keeps its shape between two equal black bars, otherwise it is stretched.
TDisplayLayout DisplayLayout(const TRes& desktop, bool fullscreen, bool widescreen);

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

    // Puts the window and its panel in the mode the display options ask for, at once.
    void ApplyDisplayMode(bool fullscreen, bool widescreen);

private:
    TDevice& Form;
    TRes Desktop;
    bool IsActive = false;
};
