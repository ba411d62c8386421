#pragma once

#include "gui/VNBasicGUIControl.h"

// A picture centred on (X, Y); builders name the picture with SetImageName.
class TVNImage final : public TVNBasicGuiControl
{
public:
    TVNImage(TSprite* parent, TVNBasicGUI& gui);
};
