#include "gui/VNBasicGUIUpDownButton.h"

TVNUpDownButton::TVNUpDownButton(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("GUI_listboxbutton.engine");
}

void TVNUpDownButton::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    if (enabled) {
        ShowImage(NormalImage);
    } else {
        ShowImage(DisabledImage);
        SetCursorShape(kCursorDefault);
    }
}

void TVNUpDownButton::Release()
{
    OnClick = nullptr;
    TVNBasicGuiControl::Release();
}

void TVNUpDownButton::OnMouseEnter()
{
    ShowImage(Enabled ? HoverImage : DisabledImage);
    X -= 1;
    Y -= 1;
}

void TVNUpDownButton::OnMouseLeave()
{
    ShowImage(Enabled ? NormalImage : DisabledImage);
    X += 1;
    Y += 1;
    if (Pressed) {
        Pressed = false;
        Y -= 1;
        X -= 1;
    }
    SetCursorShape(kCursorDefault);
}

void TVNUpDownButton::OnMouseDown(int, int)
{
    ShowImage(NormalImage);
    Pressed = true;
    Y += 1;
    X += 1;
}

void TVNUpDownButton::OnMouseUp(int, int)
{
    ShowImage(HoverImage);
    if (Pressed) {
        if (OnClick && Enabled) {
            OnClick(*this);
        }
        Pressed = false;
        Y -= 1;
        X -= 1;
    }
}
