#include "gui/VNBasicGUIButton.h"

#include "engine/VNEngine.h"
#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUI.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"

namespace
{

// The caption of an inactive button: grey, not the wood's light text.
constexpr TColorPair kInactiveColors{0xFFB4AEA6, 0xFF8C8680};
// The reason stands on a band just above the button, over the window's plate rather than over
// the controls below, which are drawn after it.
constexpr float kReasonRise = 30;

} // namespace

TVNButton::TVNButton(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), Font(Game().BigFont), CurrentColors(gui.TextColors)
{
    SetImageName("GUI_button.engine");
}

void TVNButton::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    if (Focused && Usable()) {
        // The keys' focus: a gold frame around the button, plain to see on every wood tone.
        const float width = static_cast<float>(PatternWidth()) * ScaleX;
        const float height = static_cast<float>(PatternHeight()) * ScaleY;
        for (float inset : {-3.0f, -2.0f}) {
            Game().Canvas->FrameRect(X - width / 2 + inset, Y - height / 2 + inset, width - 2 * inset,
                                     height - 2 * inset, kFocusColor);
        }
    }
    const float width = Game().Fonts->TextWidth(Font, Caption, ScaleY);
    const float height = Game().Fonts->TextHeight(Font, Caption, ScaleY);
    DrawText(Font, Caption, X - width / 2, Y - height / 2, ScaleY, Active ? CurrentColors : kInactiveColors);
    if (ShowsReason()) {
        DrawReason();
    }
}

bool TVNButton::ShowsReason() const
{
    return !Active && !InactiveReason.empty() && Enabled && (MouseInside || ReasonTicks > 0);
}

void TVNButton::DoMove(float moveCount)
{
    TVNBasicGuiControl::DoMove(moveCount);
    if (ReasonTicks > 0) {
        --ReasonTicks;
    }
}

void TVNButton::DrawReason() const
{
    const int font = Game().SmallFont;
    const float width = Game().Fonts->TextWidth(font, InactiveReason, 1);
    const float height = Game().Fonts->TextHeight(font, InactiveReason, 1);
    const TTextBox box{X - width / 2, Y - kReasonRise - height, width, height};
    DrawTextBacking(box, Alpha);
    DrawText(font, InactiveReason, box.Left, box.Top, 1, Gui.TextColors);
}

void TVNButton::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    ShowImage(RestImage());
    if (!enabled) {
        SetCursorShape(kCursorDefault);
    }
}

void TVNButton::SetActive(bool active)
{
    if (active == Active) {
        return;
    }
    Active = active;
    ShowImage(Usable() && MouseInside ? HoverImage : RestImage());
    if (!active) {
        SetCursorShape(kCursorDefault);
    }
}

void TVNButton::SetPictures(const std::string& imageName)
{
    NormalImage = DisabledImage = PressedImage = HoverImage = InactiveImage = imageName;
    ShowImage(imageName);
}

bool TVNButton::Clickable() const
{
    return Active && TVNBasicGuiControl::Clickable();
}

void TVNButton::OnMouseEnter()
{
    if (!Usable()) {
        return;
    }
    ShowImage(HoverImage);
    CurrentColors = Gui.HotTextColors;
    MoveBy(kPressNudge.Enter());
    Lifted = true;
}

void TVNButton::OnMouseLeave()
{
    ShowImage(RestImage());
    // Only a lift the pointer made is taken back: the button may have become active under it.
    MoveBy(Lifted ? kPressNudge.Leave(Pressed) : kPressNudge.Release(Pressed));
    Lifted = false;
    CurrentColors = Gui.TextColors;
    SetCursorShape(kCursorDefault);
}

void TVNButton::OnMouseDown(int, int)
{
    if (!Usable()) {
        return;
    }
    ShowImage(PressedImage);
    MoveBy(kPressNudge.Press(Pressed));
}

bool TVNButton::Activate()
{
    if (!Active && TVNBasicGuiControl::Clickable()) {
        // Enter or A on a button that cannot act: it says why instead.
        ReasonTicks = kReasonTicks;
        return false;
    }
    if (!Clickable()) {
        return false;
    }
    Click();
    return true;
}

void TVNButton::Click()
{
    if (OnClick) {
        OnClick(*this);
    } else {
        Game().IssueCommand(Command);
    }
}

void TVNButton::ShowFocus(bool focused)
{
    Focused = focused;
    if (!Usable()) {
        return;
    }
    ShowImage(focused ? HoverImage : NormalImage);
    CurrentColors = focused ? Gui.HotTextColors : Gui.TextColors;
}

void TVNButton::OnMouseUp(int, int)
{
    if (!Usable()) {
        return;
    }
    ShowImage(HoverImage);
    if (Pressed) {
        Click();
    }
    MoveBy(kPressNudge.Release(Pressed));
}
