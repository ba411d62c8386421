#pragma once

#include <cstdint>

// A rectangle of the 800 × 600 screen that a text (or a block of lines) covers.
struct TTextBox {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// The shaded band drawn behind texts that stand over busy art (story pages, the world map's
// land descriptions, the greeting on the main menu, the end-of-stage panels, the credits): a
// dark, nearly opaque band with cut corners, a few pixels larger than the text, faded with the
// text's opacity `alpha`. The game's light text keeps a contrast of at least 4.5:1 on it
// whatever lies behind. Nothing is drawn without a canvas.
void DrawTextBacking(const TTextBox& text, int alpha);

// The box of `text` grown by the band's margins, where the band is drawn.
TTextBox TextBackingBox(const TTextBox& text);

// The band's colour at full opacity.
inline constexpr uint32_t kTextBackingColor = 0xE8201610;
