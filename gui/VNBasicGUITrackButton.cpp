#include "gui/VNBasicGUITrackButton.h"

#include "engine/VNEngine.h"

namespace
{

std::string Picture(TTrackAxis axis)
{
    return axis == TTrackAxis::Vertical ? "GUI_listboxtrackbutton.engine" : "GUI_trackbarbutton.engine";
}

} // namespace

TVNTrackButton::TVNTrackButton(TSprite* parent, TVNBasicGUI& gui, TTrackAxis axis)
    : TVNBasicGuiControl(parent, gui), Axis(axis), NormalImage(Picture(axis)), DisabledImage(Picture(axis)),
      PressedImage(Picture(axis)), HoverImage(Picture(axis))
{
    SetImageName(Picture(axis));
}

void TVNTrackButton::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    // A thumb disabled in mid-drag (its window disabled by a key while the button is held) stays
    // where it is and reports nothing: a disabled control takes no mouse, and a thumb that moved
    // without telling its list or bar would show a place that is not the list's or the volume's.
    // The drag is reported before a release ends it, so the last place is reported too.
    if (Dragging && Enabled) {
        Travel() = static_cast<float>(Axis == TTrackAxis::Vertical ? MouseY : MouseX);
        if (OnDrag) {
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
    Across() -= 1;
}

void TVNTrackButton::OnMouseLeave()
{
    ShowImage(Enabled ? NormalImage : DisabledImage);
    Across() += 1;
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
