#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

// A line of text: its top-left at (X, Y), or centred on it.
class TVNLabel final : public TVNBasicGuiControl
{
public:
    TVNLabel(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;

    std::string Caption = "Caption";
    int Font;
    TColorPair Colors;
    bool Centered = false;
};
