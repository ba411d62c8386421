#pragma once

#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUIControl.h"

#include <string>
#include <vector>

// Lines of text in a band ViewHeight high centred on Y: a still block centred in the band, or
// (Rolling) an endless roll upwards that fades each line in at the bottom edge and out at the
// top edge. Every line has its own colours and font. It never takes the mouse.
class TVNMemo final : public TVNBasicGuiControl
{
public:
    struct TLine {
        std::string Text;
        TColorPair Colors;
        int Font = -1;
    };

    TVNMemo(TSprite* parent, TVNBasicGUI& gui);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void Release() override;

    void AddLine(std::string text, TColorPair colors, int font);
    // Places the first line; call once after the lines are added.
    void Layout();
    int LineCount() const { return static_cast<int>(Lines.size()); }
    // The line at index, or nullptr outside the list.
    const TLine* Line(int index) const;
    // The box around every line that shows at least in part (the whole view while rolling).
    TTextBox ShownLinesBox() const;

    // Font of the layout measurements (the small GUI font).
    int DefaultFont;
    // Extra pixels between lines (may be negative).
    int LineSpacing = 10;
    int ViewHeight = 300;
    bool Rolling = false;
    bool CenterLines = true;
    // False keeps the memo at full size while it fades.
    bool PopScale = true;
    float FirstLineY = 0;
    // Pixels per tick when rolling.
    float RollSpeed = 1;
    // A shaded band behind the lines on show, for a memo over busy art.
    bool Backed = false;

    // A table's column: its edge's offset from X, and the side its cells stand against.
    struct TColumn {
        float Offset = 0;
        bool RightAligned = false;
    };
    // With columns, each line is a row of cells separated by tabs, one cell to a column.
    std::vector<TColumn> Columns;

private:
    void DrawColumns(const TLine& line, float y, int alpha) const;
    // Height of a space in the layout font.
    float SpaceHeight() const;
    // Opacity of a line whose top is at y, 0 outside the band.
    float LineOpacity(float y, float fadeHeight) const;

    std::vector<TLine> Lines;
};
