#include "engine/VNTextBacking.h"

#include "engine/VNEngine.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace
{

constexpr float kMarginX = 8;
constexpr float kMarginY = 4;
// The corners are cut by this much, so the band reads as a label rather than a box.
constexpr float kCorner = 3;

} // namespace

TTextBox TextBackingBox(const TTextBox& text)
{
    return {text.Left - kMarginX, text.Top - kMarginY, text.Width + 2 * kMarginX, text.Height + 2 * kMarginY};
}

void DrawTextBacking(const TTextBox& text, int alpha)
{
    if (::Engine == nullptr || ::Engine->Canvas == nullptr || alpha <= 0)
        return;
    TCanvas& canvas = *::Engine->Canvas;
    const TTextBox band = TextBackingBox(text);
    const uint32_t bandAlpha =
        ((kTextBackingColor >> 24) * static_cast<uint32_t>(std::min(alpha, 255))) / 255;
    const uint32_t color = (bandAlpha << 24) | (kTextBackingColor & 0x00FFFFFF);
    // Three strips that never overlap, so the band is evenly shaded.
    canvas.FillRect(band.Left + kCorner, band.Top, band.Width - 2 * kCorner, kCorner, color);
    canvas.FillRect(band.Left, band.Top + kCorner, band.Width, band.Height - 2 * kCorner, color);
    canvas.FillRect(band.Left + kCorner, band.Top + band.Height - kCorner, band.Width - 2 * kCorner, kCorner,
                    color);
}
