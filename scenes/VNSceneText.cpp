/*
 * Places and draws a scene's single lines of text. SceneTextBox turns an anchor point and the font
 * store's measure of the text into a box. DrawSceneText draws an optional backing band in that
 * box, then the text at the box's top-left corner. Without a font store the box is empty and
 * nothing is drawn.
 */
#include "scenes/VNSceneText.h"

#include "engine/VNEngine.h"
#include "engine/VNTextBacking.h"

namespace
{

constexpr float kScreenWidth = 800;
constexpr float kRightMargin = 25;

} // namespace

TTextBox SceneTextBox(int font, std::string_view text, TTextAnchor anchor, float x, float y)
{
    const TFontStore* fonts = ::Engine->Fonts.get();
    if (fonts == nullptr) {
        return {};
    }
    const float width = fonts->TextWidth(font, text);
    const float height = fonts->TextHeight(font, text);
    float left = x - width / 2;
    float top = y - height / 2;
    switch (anchor) {
    case TTextAnchor::Centre:
        break;
    case TTextAnchor::TopCentre:
        top = y;
        break;
    case TTextAnchor::RightAlign:
        // x is ignored here. A text 100 pixels wide gets its left edge at 800 - 100 - 25 = 675,
        // and its top stays centred on y.
        left = kScreenWidth - width - kRightMargin;
        break;
    }
    return {left, top, width, height};
}

void DrawSceneText(int font, std::string_view text, TTextAnchor anchor, float x, float y, int alpha,
                   bool backed)
{
    const TFontStore* fonts = ::Engine->Fonts.get();
    if (fonts == nullptr) {
        return;
    }
    const TTextBox box = SceneTextBox(font, text, anchor, x, y);
    // The band is drawn first so that the text lands on top of it.
    if (backed)
        DrawTextBacking(box, alpha);
    fonts->TextOut(font, text, box.Left, box.Top, 1.0f, kSceneTextColors, alpha);
}
