/*
 * Makes a slider thumb follow the pointer horizontally while it is pressed. It shows hover, press
 * and disabled images and lifts a pixel on hover; the bar that owns it keeps it on the track.
 */
#include "gui/VNBasicGUITrackBarButton.h"

#include "engine/VNEngine.h"

TVNTrackBarButton::TVNTrackBarButton(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("GUI_trackbarbutton.engine");
}

void TVNTrackBarButton::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    if (Dragging) {
        X = static_cast<float>(MouseX);
    }
    // Dragging ends once the mouse button is no longer held, even when no release reached the
    // thumb.
    if (!ButtonHeld()) {
        Dragging = false;
    }
    if (Dragging && OnDrag) {
        OnDrag(*this);
    }
}

void TVNTrackBarButton::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    if (enabled) {
        ShowImage(NormalImage);
    } else {
        ShowImage(DisabledImage);
        SetCursorShape(kCursorDefault);
    }
}

void TVNTrackBarButton::Release()
{
    OnClick = nullptr;
    OnDrag = nullptr;
    TVNBasicGuiControl::Release();
}

void TVNTrackBarButton::OnMouseEnter()
{
    ShowImage(Enabled ? HoverImage : DisabledImage);
    Y -= 1;
}

void TVNTrackBarButton::OnMouseLeave()
{
    ShowImage(Enabled ? NormalImage : DisabledImage);
    Y += 1;
    Pressed = false;
    SetCursorShape(kCursorDefault);
}

void TVNTrackBarButton::OnMouseDown(int, int)
{
    ShowImage(PressedImage);
    Pressed = true;
    Dragging = true;
}

void TVNTrackBarButton::OnMouseUp(int, int)
{
    Dragging = false;
    // Only a release after a press on the thumb counts; leaving clears Pressed, so a drag that
    // ends off the thumb sends no OnClick.
    if (Pressed) {
        Pressed = false;
        if (OnClick && Enabled) {
            ShowImage(HoverImage);
            OnClick(*this);
        }
    }
}
