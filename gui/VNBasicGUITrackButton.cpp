#include "gui/VNBasicGUITrackButton.h"

#include "engine/VNEngine.h"

TVNTrackButton::TVNTrackButton(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("GUI_listboxtrackbutton.engine");
}

void TVNTrackButton::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    if (Dragging) {
        Y = static_cast<float>(MouseY);
        if (OnDrag && Enabled) {
            OnDrag(*this);
        }
    }
    if (!ButtonHeld()) {
        Dragging = false;
    }
}

void TVNTrackButton::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    if (enabled) {
        ShowImage(NormalImage);
    } else {
        ShowImage(DisabledImage);
        SetCursorShape(kCursorDefault);
    }
}

void TVNTrackButton::Release()
{
    OnClick = nullptr;
    OnDrag = nullptr;
    TVNBasicGuiControl::Release();
}

void TVNTrackButton::OnMouseEnter()
{
    ShowImage(Enabled ? HoverImage : DisabledImage);
    X -= 1;
}

void TVNTrackButton::OnMouseLeave()
{
    ShowImage(Enabled ? NormalImage : DisabledImage);
    X += 1;
    Pressed = false;
    SetCursorShape(kCursorDefault);
}

void TVNTrackButton::OnMouseDown(int, int)
{
    ShowImage(PressedImage);
    Pressed = true;
    Dragging = true;
}

void TVNTrackButton::OnMouseUp(int, int)
{
    ShowImage(HoverImage);
    Dragging = false;
    if (Pressed) {
        if (OnClick && Enabled) {
            OnClick(*this);
        }
        Pressed = false;
    }
}
