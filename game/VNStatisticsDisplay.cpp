/*
 * Draws the text of the HUD and the end-of-level panel through the engine's font store, and gives
 * the HUD the score to show next. AnchoredLeft turns an anchored x into a left edge.
 * DrawPanelBlock uses it to measure every line, draw one backing rectangle around them all, and
 * then draw each line. NextShownScore finds the panel by name and switches from single steps to
 * CatchUp once the panel is up.
 */
#include "game/VNStatisticsDisplay.h"

#include "engine/VNEngine.h"
#include "engine/VNStageLinks.h"
#include "engine/VNTextBacking.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>

namespace
{

const TFontStore* Fonts()
{
    return ::Engine != nullptr ? ::Engine->Fonts.get() : nullptr;
}

// Example: x 400 and width 120 give a left edge of 340 for Centre, 280 for Right and 400 for Left.
float AnchoredLeft(float x, float width, TTextAnchor anchor)
{
    if (anchor == TTextAnchor::Centre)
        return x - width / 2;
    if (anchor == TTextAnchor::Right)
        return x - width;
    return x;
}

} // namespace

void DrawPanelText(int font, std::string_view text, float x, float top, TTextAnchor anchor, int alpha,
                   TColorPair colors)
{
    const TFontStore* fonts = Fonts();
    if (fonts == nullptr)
        return;
    const float width = fonts->TextWidth(font, text);
    fonts->TextOut(font, text, AnchoredLeft(x, width, anchor), top, 1.0f, colors, alpha);
}

void DrawPanelBlock(int font, std::span<const TPanelLine> lines, int alpha)
{
    const TFontStore* fonts = Fonts();
    // An empty block draws no backing either.
    if (fonts == nullptr || lines.empty())
        return;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TPanelLine& line = lines[i];
        const float width = fonts->TextWidth(font, line.Text);
        const float lineLeft = AnchoredLeft(line.X, width, line.Anchor);
        const float lineBottom = line.Top + fonts->TextHeight(font, line.Text);
        // The first line seeds the bounds. Each later line widens them to the union of all the
        // line boxes.
        left = i == 0 ? lineLeft : std::min(left, lineLeft);
        right = i == 0 ? lineLeft + width : std::max(right, lineLeft + width);
        top = i == 0 ? line.Top : std::min(top, line.Top);
        bottom = i == 0 ? lineBottom : std::max(bottom, lineBottom);
    }
    DrawTextBacking({left, top, right - left, bottom - top}, alpha);
    for (const TPanelLine& line : lines)
        DrawPanelText(font, line.Text, line.X, line.Top, line.Anchor, alpha);
}

float PanelTextHeight(int font, std::string_view text)
{
    const TFontStore* fonts = Fonts();
    return fonts != nullptr ? fonts->TextHeight(font, text) : 0;
}

int32_t NextShownScore(int32_t shown, int32_t running, const char* panelName)
{
    const TSprite* sprite = ::Engine != nullptr && ::Engine->SpriteEngine != nullptr
                                ? ::Engine->SpriteEngine->FindSprite(panelName)
                                : nullptr;
    // A sprite of another type under that name counts as no panel, and the HUD keeps stepping by
    // one.
    const auto* panel = dynamic_cast<const IVNStatisticsPanel*>(sprite);
    if (panel == nullptr)
        return StepToward(shown, running);
    // Example: shown 100 and a final total of 140 give a step of (40 + 3) / 4 = 10, so the HUD
    // shows 110. A gap of 1 still steps by 1.
    return CatchUp(shown, panel->FinalTotal());
}
