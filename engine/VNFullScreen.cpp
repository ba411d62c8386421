#include "engine/VNFullScreen.h"

#include <cmath>

TDisplayLayout DisplayLayout(const TRes& desktop, bool fullscreen, bool widescreen)
{
    const int deviceWidth = TDevice::kWidth;
    const int deviceHeight = TDevice::kHeight;
    if (!fullscreen) {
        return {false, deviceWidth, deviceHeight, {0, 0, deviceWidth, deviceHeight}};
    }
    // A desktop of unknown size is taken to be the picture's own.
    const bool sizeKnown = desktop.Width > 0 && desktop.Height > 0;
    const int width = sizeKnown ? desktop.Width : deviceWidth;
    const int height = sizeKnown ? desktop.Height : deviceHeight;
    TDisplayLayout layout{true, width, height, {0, 0, width, height}};
    const float ratio = (static_cast<float>(width) / static_cast<float>(height)) /
                        (static_cast<float>(deviceWidth) / static_cast<float>(deviceHeight));
    if (ratio > 1.0f && widescreen) {
        // Whole bars of the same width on both sides, so the picture sits exactly in the middle.
        const float pictureWidth = static_cast<float>(width) / ratio;
        const int bar = static_cast<int>(std::lround((static_cast<float>(width) - pictureWidth) / 2));
        layout.Panel.Width = width - 2 * bar;
    }
    layout.Panel.Left = width / 2 - layout.Panel.Width / 2;
    layout.Panel.Top = height / 2 - layout.Panel.Height / 2;
    return layout;
}

TVNFullScreen::TVNFullScreen(TDevice& form, TRes desktop) : Form(form), Desktop(desktop) {}

TVNFullScreen::~TVNFullScreen()
{
    if (IsActive) {
        SetActive(false);
    }
}

void TVNFullScreen::SetActive(bool on)
{
    // The system pointer is left alone: whether it shows is the game cursor's option, and
    // showing it here would put a second pointer beside the game's own.
    IsActive = on;
    Form.SetFullscreen(on);
}

void TVNFullScreen::ApplyDisplayMode(bool fullscreen, bool widescreen)
{
    const TDisplayLayout layout = DisplayLayout(Desktop, fullscreen, widescreen);
    Form.SetPanel(layout.Panel);
    if (layout.Fullscreen) {
        SetActive(true);
        return;
    }
    // The size first, so that leaving full screen lands on the 800 × 600 window directly.
    Form.SetClientSize(layout.ClientWidth, layout.ClientHeight);
    SetActive(false);
    Form.CenterOnDesktop();
}
