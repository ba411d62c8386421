#include "game/VNStatisticsDisplay.h"

#include "engine/VNEngine.h"
#include "engine/VNStageLinks.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"

namespace
{

const TFontStore* Fonts()
{
    return ::Engine != nullptr ? ::Engine->Fonts.get() : nullptr;
}

} // namespace

void DrawPanelText(int font, std::string_view text, float x, float top, TTextAnchor anchor, int alpha,
                   TColorPair colors)
{
    const TFontStore* fonts = Fonts();
    if (fonts == nullptr)
        return;
    const float width = fonts->TextWidth(font, text);
    float left = x;
    if (anchor == TTextAnchor::Centre)
        left = x - width / 2;
    else if (anchor == TTextAnchor::Right)
        left = x - width;
    fonts->TextOut(font, text, left, top, 1.0f, colors, alpha);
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
    const auto* panel = dynamic_cast<const IVNStatisticsPanel*>(sprite);
    if (panel == nullptr)
        return StepToward(shown, running);
    return CatchUp(shown, panel->FinalTotal());
}
