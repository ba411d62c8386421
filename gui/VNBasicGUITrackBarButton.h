#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

// The thumb of a slider: dragged left and right with the pointer (its bar keeps it on the
// track); the drag event reads the new value while it moves.
class TVNTrackBarButton final : public TVNBasicGuiControl
{
public:
    TVNTrackBarButton(TSprite* parent, TVNBasicGUI& gui);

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
    TGuiEvent OnClick;
    TGuiEvent OnDrag;
    std::string NormalImage = "GUI_trackbarbutton.engine";
    std::string DisabledImage = "GUI_trackbarbutton.engine";
    std::string PressedImage = "GUI_trackbarbutton.engine";
    std::string HoverImage = "GUI_trackbarbutton.engine";

protected:
    TRect MouseArea() const override { return ImageBounds(); }
};
