/*
 * Moves a list-box arrow through the mouse events. Each event swaps the sprite among its normal,
 * hover and disabled pictures and shifts it by an offset from kArrowPressNudge. For leave, press
 * and release, that offset depends on Pressed. Disabling the button also resets the cursor.
 */
#include "gui/VNBasicGUIUpDownButton.h"

namespace
{

// A press pushes an arrow a pixel right and a pixel down.
constexpr TVNPressNudge kArrowPressNudge{1, 1};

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
    MoveBy(kArrowPressNudge.Enter());
}

void TVNUpDownButton::OnMouseLeave()
{
    ShowImage(Enabled ? NormalImage : DisabledImage);
    MoveBy(kArrowPressNudge.Leave(Pressed));
    SetCursorShape(kCursorDefault);
}

void TVNUpDownButton::OnMouseDown(int, int)
{
    ShowImage(NormalImage);
    MoveBy(kArrowPressNudge.Press(Pressed));
}

void TVNUpDownButton::OnMouseUp(int, int)
{
    ShowImage(HoverImage);
    // Pressed is only read in this file. A release fires OnClick only when a press is on record, a
    // handler is set and the button is enabled.
    if (Pressed && OnClick && Enabled) {
        OnClick(*this);
    }
    MoveBy(kArrowPressNudge.Release(Pressed));
}
