#pragma once

#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUIControl.h"

#include <string>

// A line of text: its top-left at (X, Y), or centred on it.
class TVNLabel final : public TVNBasicGuiControl
{
public:
    TVNLabel(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;
    // Where the caption stands on the screen.
    TTextBox TextBox() const;

    std::string Caption = "Caption";
    int Font;
    TColorPair Colors;
    bool Centered = false;
    // A shaded band behind the caption, for labels over busy art.
    bool Backed = false;
};
