#pragma once

#include "platform/FontStore.h"

#include <cstdint>
#include <string_view>

// Where a panel text stands against the x it is given.
enum class TTextAnchor { Left, Centre, Right };

// The parchment gradient of the game's panels.
inline constexpr TColorPair kPanelTextColors{0xFFFFF5E6, 0xFFB9AFA0};

// The texts of the level's HUD and statistics panel: at scale 1.0, with the opacity of the
// sprite that draws them. Without fonts nothing is drawn.
void DrawPanelText(int font, std::string_view text, float x, float top, TTextAnchor anchor, int alpha,
                   TColorPair colors = kPanelTextColors);
// Height of one line of `text` in `font`, 0 without fonts.
float PanelTextHeight(int font, std::string_view text);

// The numbers on the HUD and the panel count one a tick (or a frame) toward their value, down as
// well as up, so a count always ends.
inline int32_t StepToward(int32_t shown, int32_t target)
{
    if (shown < target)
        return shown + 1;
    if (shown > target)
        return shown - 1;
    return shown;
}
