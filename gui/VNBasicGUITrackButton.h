#pragma once

#include "gui/VNBasicGUIControl.h"

#include <string>

// The way a thumb travels: a list's scroll thumb up and down, a slider's thumb left and right.
enum class TTrackAxis {
    Vertical,
    Horizontal,
};

// A thumb dragged along its axis with the pointer: the scroll thumb of a list box (the drag
// event scrolls the list, a click re-places the thumb) or the thumb of a slider (its bar keeps
// it on the track, the drag event reads the new value). Hovering nudges it a pixel across its
// axis, so the nudge never reads as a drag.
class TVNTrackButton final : public TVNBasicGuiControl
{
public:
    TVNTrackButton(TSprite* parent, TVNBasicGUI& gui, TTrackAxis axis);

    // Draws the thumb, then follows the pointer while it is dragged.
    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    // Drops the events first: the list or bar they drive may already be gone.
    void Release() override;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;

    const TTrackAxis Axis;
    bool Pressed = false;
    bool Dragging = false;
    std::string NormalImage;
    std::string DisabledImage;
    std::string PressedImage;
    std::string HoverImage;
    TGuiEvent OnClick;
    TGuiEvent OnDrag;

protected:
    TRect MouseArea() const override { return ImageBounds(); }

private:
    // The coordinate the thumb travels along, and the one the hover nudges.
    float& Travel() { return Axis == TTrackAxis::Vertical ? Y : X; }
    float& Across() { return Axis == TTrackAxis::Vertical ? X : Y; }
};
