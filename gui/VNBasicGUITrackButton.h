#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

// The scroll thumb of a list box: dragged up and down with the pointer, it scrolls the list
// through its drag event; a click re-places it from the list's scroll position.
class TVNTrackButton final : public TVNBasicGuiControl
{
public:
    TVNTrackButton(TSprite* parent, TVNBasicGUI& gui);

    // Draws the thumb, then follows the pointer while it is dragged.
    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    void Release() override;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;

    bool Pressed = false;
    bool Dragging = false;
    std::string NormalImage = "GUI_listboxtrackbutton.engine";
    std::string DisabledImage = "GUI_listboxtrackbutton.engine";
    std::string PressedImage = "GUI_listboxtrackbutton.engine";
    std::string HoverImage = "GUI_listboxtrackbutton.engine";
    TGuiEvent OnClick;
    TGuiEvent OnDrag;

protected:
    TRect MouseArea() const override { return ImageBounds(); }
};
