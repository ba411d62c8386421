#include "gui/VNBasicGUIButton.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"

namespace
{

// A press pushes a button 2 pixels right and 4 down.
constexpr TVNPressNudge kPressNudge{2, 4};
constexpr uint32_t kFocusColor = 0xFFFFD24A;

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
    DrawText(Font, Caption, X - width / 2, Y - height / 2, ScaleY, CurrentColors);
}

void TVNButton::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    if (enabled) {
        ShowImage(NormalImage);
    } else {
        ShowImage(DisabledImage);
        SetCursorShape(kCursorDefault);
    }
}

void TVNButton::SetActive(bool active)
{
    Active = active;
    if (active) {
        ShowImage(NormalImage);
    } else {
        ShowImage(DisabledImage);
        SetCursorShape(kCursorDefault);
    }
}

void TVNButton::SetPictures(const std::string& imageName)
{
    NormalImage = DisabledImage = PressedImage = HoverImage = imageName;
    ShowImage(imageName);
}

bool TVNButton::Clickable() const
{
    return Active && TVNBasicGuiControl::Clickable();
}

void TVNButton::OnMouseEnter()
{
    if (Usable()) {
        ShowImage(HoverImage);
        CurrentColors = Gui.HotTextColors;
    } else {
        ShowImage(DisabledImage);
    }
    MoveBy(kPressNudge.Enter());
}

void TVNButton::OnMouseLeave()
{
    ShowImage(Usable() ? NormalImage : DisabledImage);
    MoveBy(kPressNudge.Leave(Pressed));
    CurrentColors = Gui.TextColors;
    SetCursorShape(kCursorDefault);
}

void TVNButton::OnMouseDown(int, int)
{
    ShowImage(PressedImage);
    MoveBy(kPressNudge.Press(Pressed));
}

bool TVNButton::Activate()
{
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
    ShowImage(HoverImage);
    if (Pressed && Enabled) {
        Click();
    }
    MoveBy(kPressNudge.Release(Pressed));
}
