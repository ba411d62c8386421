#include "engine/VNFullScreen.h"

#include <algorithm>
#include <cmath>

namespace
{

// The picture's scale of each fixed size, in halves.
int HalfScale(TWindowSize size)
{
    switch (size) {
    case TWindowSize::Single:
        return 2;
    case TWindowSize::OneAndHalf:
        return 3;
    case TWindowSize::Double:
        return 4;
    case TWindowSize::Desktop:
        break;
    }
    return 0;
}

bool DesktopKnown(const TRes& desktop)
{
    return desktop.Width > 0 && desktop.Height > 0;
}

// The largest 4:3 client area the usable desktop has room for, frame included; 1x on a desktop
// of unknown size.
TClientSize LargestWindow(const TRes& usable)
{
    if (!DesktopKnown(usable)) {
        return {};
    }
    const int width = std::max(usable.Width - kWindowFrameAllowance.Width, 4);
    const int height = std::max(usable.Height - kWindowFrameAllowance.Height, 3);
    // Whole steps of 4 × 3 pixels keep the shape exact.
    const int steps = std::min(width / 4, height / 3);
    return {4 * steps, 3 * steps};
}

} // namespace

TClientSize WindowClientSize(TWindowSize size, const TRes& usable)
{
    const TClientSize largest = LargestWindow(usable);
    const int halves = HalfScale(size);
    if (halves == 0 || !DesktopKnown(usable)) {
        return largest;
    }
    const TClientSize scaled{TDevice::kWidth * halves / 2, TDevice::kHeight * halves / 2};
    return scaled.Width <= largest.Width ? scaled : largest;
}

bool WindowSizeFits(TWindowSize size, const TRes& usable)
{
    const int halves = HalfScale(size);
    if (!DesktopKnown(usable)) {
        return size == TWindowSize::Single;
    }
    return halves == 0 || TDevice::kWidth * halves / 2 <= LargestWindow(usable).Width;
}

TWindowSize DefaultWindowSize(const TRes& usable)
{
    for (const TWindowSize size : {TWindowSize::Double, TWindowSize::OneAndHalf, TWindowSize::Single}) {
        if (WindowSizeFits(size, usable)) {
            return size;
        }
    }
    return TWindowSize::Desktop;
}

TWindowSize NextWindowSize(TWindowSize current, const TRes& usable)
{
    const auto* at = std::ranges::find(kWindowSizes, current);
    for (size_t step = 1; step <= std::size(kWindowSizes); ++step) {
        const size_t index = (static_cast<size_t>(at - std::begin(kWindowSizes)) + step) % std::size(kWindowSizes);
        if (WindowSizeFits(kWindowSizes[index], usable)) {
            return kWindowSizes[index];
        }
    }
    return TWindowSize::Desktop;
}

TDisplayLayout DisplayLayout(const TRes& desktop, bool fullscreen, bool widescreen, TClientSize window)
{
    const int deviceWidth = TDevice::kWidth;
    const int deviceHeight = TDevice::kHeight;
    if (!fullscreen) {
        return {false, window.Width, window.Height,
                LetterboxPanel(window.Width, window.Height, deviceWidth, deviceHeight)};
    }
    // A desktop of unknown size is taken to be the picture's own.
    const bool sizeKnown = DesktopKnown(desktop);
    const int width = sizeKnown ? desktop.Width : deviceWidth;
    const int height = sizeKnown ? desktop.Height : deviceHeight;
    TDisplayLayout layout{true, width, height, {0, 0, width, height}};
    const float ratio = (static_cast<float>(width) / static_cast<float>(height)) /
                        (static_cast<float>(deviceWidth) / static_cast<float>(deviceHeight));
    // Whole bars of the same size on both sides, so the picture sits exactly in the middle: at
    // the sides of a wider desktop, above and below a narrower one (5:4).
    if (widescreen && ratio > 1.0f) {
        const float pictureWidth = static_cast<float>(width) / ratio;
        const int bar = static_cast<int>(std::lround((static_cast<float>(width) - pictureWidth) / 2));
        layout.Panel.Width = width - 2 * bar;
    } else if (widescreen && ratio < 1.0f) {
        const float pictureHeight = static_cast<float>(height) * ratio;
        const int bar = static_cast<int>(std::lround((static_cast<float>(height) - pictureHeight) / 2));
        layout.Panel.Height = height - 2 * bar;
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

void TVNFullScreen::ApplyDisplayMode(bool fullscreen, bool widescreen, TClientSize window)
{
    const TDisplayLayout layout = DisplayLayout(Desktop, fullscreen, widescreen, window);
    Form.SetPanel(layout.Panel);
    if (layout.Fullscreen) {
        SetActive(true);
        return;
    }
    // The size first, so that leaving full screen lands on the chosen window directly.
    Form.SetClientSize(layout.ClientWidth, layout.ClientHeight);
    SetActive(false);
    Form.CenterOnDesktop();
}
