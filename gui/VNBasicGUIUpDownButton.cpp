#include "gui/VNBasicGUIUpDownButton.h"

namespace
{

// A press pushes an arrow a pixel right and a pixel down.
constexpr TVNPressNudge kPressNudge{1, 1};

} // namespace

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
    MoveBy(kPressNudge.Enter());
}

void TVNUpDownButton::OnMouseLeave()
{
    ShowImage(Enabled ? NormalImage : DisabledImage);
    MoveBy(kPressNudge.Leave(Pressed));
    SetCursorShape(kCursorDefault);
}

void TVNUpDownButton::OnMouseDown(int, int)
{
    ShowImage(NormalImage);
    MoveBy(kPressNudge.Press(Pressed));
}

void TVNUpDownButton::OnMouseUp(int, int)
{
    ShowImage(HoverImage);
    if (Pressed && OnClick && Enabled) {
        OnClick(*this);
    }
    MoveBy(kPressNudge.Release(Pressed));
}
