/*
 * Draws lines of text either as a still block centred on Y or as an endless upward roll through a
 * band ViewHeight tall. AddLine fills Lines, Layout sets the first line's top in FirstLineY, and
 * DoMove advances that top each tick while rolling. DoDraw lays each line out from FirstLineY and
 * skips any line that LineOpacity puts at zero. With Columns set, each line is split at tabs and
 * drawn cell by cell.
 */
#include "gui/VNBasicGUIMemo.h"

#include "engine/VNEngine.h"
#include "platform/FontStore.h"

#include <algorithm>
#include <string_view>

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
        // Centres the line tops on Y: with 3 lines, a space 20 high and LineSpacing 10, the step
        // is 30, so the first top lands at Y − 30 and the last at Y + 30.
        FirstLineY =
            Y - (SpaceHeight() + static_cast<float>(LineSpacing)) * static_cast<float>(LineCount() - 1) / 2;
    }
}

void TVNMemo::DoMove(float moveCount)
{
    TVNBasicGuiControl::DoMove(moveCount);
    if (!PopScale) {
        // Undoes any scale the base DoMove set this tick, so the text stays full size.
        ScaleX = ScaleY = 1;
    }
    if (Rolling) {
        FirstLineY -= RollSpeed;
        const float halfView = static_cast<float>(ViewHeight) / 2;
        const float blockHeight =
            (SpaceHeight() + static_cast<float>(LineSpacing)) * static_cast<float>(LineCount() - 1);
        // blockHeight runs from the first line's top to the last line's top; with Y 300,
        // ViewHeight 300 and a block of 60, the roll restarts once FirstLineY passes above 90.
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
    // Outside the band a line is hidden; inside it, with no fade height, it takes the memo's own
    // opacity, Alpha / 255.
    if (y < top || y >= bottom || fadeHeight <= 0) {
        return y >= top && y < bottom ? opacity : 0;
    }
    // Lines fade in over one line height at the bottom edge and out at the top edge, and with
    // the memo itself.
    if (y >= bottom - fadeHeight) {
        // With bottom 450 and fadeHeight 20, a line at 440 gets half the memo's opacity.
        return std::min((bottom - y) / fadeHeight, 1.0f) * opacity;
    }
    if (y < top + fadeHeight) {
        return std::min((y - top) / fadeHeight, 1.0f) * opacity;
    }
    return opacity;
}

TTextBox TVNMemo::ShownLinesBox() const
{
    const TFontStore& fonts = *Game().Fonts;
    if (Rolling) {
        // A rolling memo keeps its band still: the whole view, as wide as its widest line.
        float widest = 0;
        for (const TLine& line : Lines)
            widest = std::max(widest, fonts.TextWidth(line.Font, line.Text, ScaleY));
        return {X - widest / 2, Y - static_cast<float>(ViewHeight) / 2, widest,
                static_cast<float>(ViewHeight)};
    }
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool any = false;
    for (int b = 0; b < LineCount(); ++b) {
        const TLine& line = Lines[static_cast<size_t>(b)];
        const float height = fonts.TextHeight(line.Font, line.Text, ScaleY);
        const float y = FirstLineY + (height + static_cast<float>(LineSpacing)) * static_cast<float>(b);
        // Blank or hidden lines add nothing to the box; when none remain, any stays false and the
        // box is all zeros, which DoDraw takes as no backing.
        if (LineOpacity(y, fonts.TextHeight(line.Font, " ", ScaleY)) <= 0 || line.Text.empty())
            continue;
        const float width = fonts.TextWidth(line.Font, line.Text, ScaleY);
        const float x = CenterLines ? X - width / 2 : X;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x + width) : x + width;
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y + height) : y + height;
        any = true;
    }
    return {left, top, right - left, bottom - top};
}

void TVNMemo::DoDraw()
{
    const TFontStore& fonts = *Game().Fonts;
    if (Backed) {
        if (const TTextBox box = ShownLinesBox(); box.Width > 0)
            DrawTextBacking(box, Alpha);
    }
    for (int b = 0; b < LineCount(); ++b) {
        const TLine& line = Lines[static_cast<size_t>(b)];
        const float height = fonts.TextHeight(line.Font, line.Text, ScaleY);
        const float y = FirstLineY + (height + static_cast<float>(LineSpacing)) * static_cast<float>(b);
        // Opacity from 0 to 1 becomes a 0 to 255 alpha, truncated, so a line below 1/255 opacity
        // is skipped.
        const int alpha = static_cast<int>(LineOpacity(y, fonts.TextHeight(line.Font, " ", ScaleY)) * 255);
        if (alpha <= 0) {
            continue;
        }
        if (!Columns.empty()) {
            DrawColumns(line, y, alpha);
            continue;
        }
        const float x = CenterLines ? X - fonts.TextWidth(line.Font, line.Text, ScaleY) / 2 : X;
        fonts.TextOut(line.Font, line.Text, x, y, ScaleY, line.Colors, alpha);
    }
}

void TVNMemo::DrawColumns(const TLine& line, float y, int alpha) const
{
    const TFontStore& fonts = *Game().Fonts;
    std::string_view rest = line.Text;
    for (const TColumn& column : Columns) {
        // With no tab left, npos makes the cell the whole rest and ends the row; cells beyond the
        // last column are never drawn.
        const size_t tab = rest.find('\t');
        const std::string_view cell = rest.substr(0, tab);
        const float width = fonts.TextWidth(line.Font, cell, ScaleY);
        // A right-aligned column puts the cell's right end on the edge: with offset 200 and ScaleX
        // 1, a cell 40 wide starts at X + 160.
        const float x = X + column.Offset * ScaleX - (column.RightAligned ? width : 0);
        fonts.TextOut(line.Font, cell, x, y, ScaleY, line.Colors, alpha);
        if (tab == std::string_view::npos)
            break;
        rest.remove_prefix(tab + 1);
    }
}

void TVNMemo::Release()
{
    Lines.clear();
    TVNBasicGuiControl::Release();
}
