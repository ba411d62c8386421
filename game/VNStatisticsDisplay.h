#pragma once

#include "platform/FontStore.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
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

// One line of a block of panel text.
struct TPanelLine {
    std::string Text;
    float X = 0;
    float Top = 0;
    TTextAnchor Anchor = TTextAnchor::Left;
};

// Lines in one font that stand together over the fading stage or the sky (a title, a column of
// counts, a footer): one shaded band behind them all, then the lines.
void DrawPanelBlock(int font, std::span<const TPanelLine> lines, int alpha);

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

// A quarter of the way (at least one) toward `target`: a count that ends within a few frames.
inline int32_t CatchUp(int32_t shown, int32_t target)
{
    const int32_t step = (std::abs(target - shown) + 3) / 4;
    return shown < target ? shown + step : shown - step;
}

// The next score a stage's HUD shows. During the stage it counts one a frame toward the
// `running` score. Once the end-of-stage panel `panelName` is up, the HUD catches up with the
// total the panel ends on (the bonuses included), so the HUD's last number, the panel's total
// and the world map's score afterwards are one number.
int32_t NextShownScore(int32_t shown, int32_t running, const char* panelName);
