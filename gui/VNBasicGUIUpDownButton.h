#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

// An arrow of a list box; the down arrow is the same picture drawn upside down (FlipY).
class TVNUpDownButton final : public TVNBasicGuiControl
{
public:
    TVNUpDownButton(TSprite* parent, TVNBasicGUI& gui);

    void SetEnabled(bool enabled) override;
    // Drops the event first: the list it scrolls may already be gone.
    void Release() override;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;

    bool Pressed = false;
    std::string NormalImage = "GUI_listboxbutton.engine";
    std::string DisabledImage = "GUI_listboxbutton.engine";
    std::string HoverImage = "GUI_listboxbutton.engine";
    TGuiEvent OnClick;

protected:
    TRect MouseArea() const override { return ImageBounds(); }
};
