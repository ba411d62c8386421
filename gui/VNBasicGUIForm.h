#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

// A panel picture with a title in the big font near its top edge and up to five lines in the
// small font below it. An empty line keeps its place.
class TVNForm final : public TVNBasicGuiControl
{
public:
    TVNForm(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    // The same picture enabled and disabled, shown now.
    void SetPicture(const std::string& imageName);

    std::string Title;
    std::string Line1;
    std::string Line2;
    std::string Line3;
    std::string Line4;
    std::string Line5;
    // From the panel's top edge to the title's top.
    int TitleOffset = 10;
    std::string EnabledImage = "GUI_form.engine";
    std::string DisabledImage = "GUI_form.engine";

protected:
    // The panel takes nothing itself, but keeps the presses on it from the scene behind, enabled
    // or not.
    bool Clickable() const override;
    TRect MouseArea() const override { return ImageBounds(); }
    bool ShowsHand() const override { return false; }
};
