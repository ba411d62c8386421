#include "gui/VNBasicGUIMemo.h"

#include "engine/VNEngine.h"
#include "platform/FontStore.h"

#include <algorithm>

TVNMemo::TVNMemo(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), DefaultFont(Game().SmallFont)
{
    SetImageName("nil.engine");
}

float TVNMemo::SpaceHeight() const
{
    return Game().Fonts->TextHeight(DefaultFont, " ");
}

void TVNMemo::AddLine(std::string text, TColorPair colors, int font)
{
    Lines.push_back({std::move(text), colors, font});
}

const TVNMemo::TLine* TVNMemo::Line(int index) const
{
    if (index < 0 || index >= LineCount()) {
        return nullptr;
    }
    return &Lines[static_cast<size_t>(index)];
}

void TVNMemo::Layout()
{
    const float halfView = static_cast<float>(ViewHeight) / 2;
    if (Rolling) {
        FirstLineY = Y + halfView; // the roll starts at the band's bottom edge
    } else {
        FirstLineY =
            Y - (SpaceHeight() + static_cast<float>(LineSpacing)) * static_cast<float>(LineCount() - 1) / 2;
    }
}

void TVNMemo::DoMove(float moveCount)
{
    TVNBasicGuiControl::DoMove(moveCount);
    if (!PopScale) {
        ScaleX = ScaleY = 1;
    }
    if (Rolling) {
        FirstLineY -= RollSpeed;
        const float halfView = static_cast<float>(ViewHeight) / 2;
        const float blockHeight =
            (SpaceHeight() + static_cast<float>(LineSpacing)) * static_cast<float>(LineCount() - 1);
        if (Y - blockHeight - halfView > FirstLineY) {
            FirstLineY = Y + halfView; // the last line has left the top edge: start again
        }
    }
}

float TVNMemo::LineOpacity(float y, float fadeHeight) const
{
    const float top = Y - static_cast<float>(ViewHeight) / 2;
    const float bottom = Y + static_cast<float>(ViewHeight) / 2;
    const float opacity = static_cast<float>(Alpha) / 255;
    if (y < top || y >= bottom || fadeHeight <= 0) {
        return y >= top && y < bottom ? opacity : 0;
    }
    // Lines fade in over one line height at the bottom edge and out at the top edge, and with
    // the memo itself.
    if (y >= bottom - fadeHeight) {
        return std::min((bottom - y) / fadeHeight, 1.0f) * opacity;
    }
    if (y < top + fadeHeight) {
        return std::min((y - top) / fadeHeight, 1.0f) * opacity;
    }
    return opacity;
}

void TVNMemo::DoDraw()
{
    const TFontStore& fonts = *Game().Fonts;
    for (int b = 0; b < LineCount(); ++b) {
        const TLine& line = Lines[static_cast<size_t>(b)];
        const float height = fonts.TextHeight(line.Font, line.Text, ScaleY);
        const float y = FirstLineY + (height + static_cast<float>(LineSpacing)) * static_cast<float>(b);
        const int alpha = static_cast<int>(LineOpacity(y, fonts.TextHeight(line.Font, " ", ScaleY)) * 255);
        if (alpha <= 0) {
            continue;
        }
        const float x = CenterLines ? X - fonts.TextWidth(line.Font, line.Text, ScaleY) / 2 : X;
        fonts.TextOut(line.Font, line.Text, x, y, ScaleY, line.Colors, alpha);
    }
}

void TVNMemo::Release()
{
    Lines.clear();
    TVNBasicGuiControl::Release();
}
