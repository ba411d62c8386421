#include "gui/VNBasicGUIButton.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

TVNButton::TVNButton(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), Font(Game().BigFont), CurrentColors(gui.TextColors)
{
    SetImageName("GUI_button.engine");
}

void TVNButton::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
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
    X -= 1;
    Y -= 1;
}

void TVNButton::OnMouseLeave()
{
    ShowImage(Usable() ? NormalImage : DisabledImage);
    X += 1;
    Y += 1;
    if (Pressed) {
        Pressed = false;
        Y -= 4;
        X -= 2;
    }
    CurrentColors = Gui.TextColors;
    SetCursorShape(kCursorDefault);
}

void TVNButton::OnMouseDown(int, int)
{
    ShowImage(PressedImage);
    Pressed = true;
    Y += 4;
    X += 2;
}

void TVNButton::OnMouseUp(int, int)
{
    ShowImage(HoverImage);
    if (Pressed) {
        if (Enabled) {
            Game().IssueCommand(Command);
        }
        Pressed = false;
        Y -= 4;
        X -= 2;
    }
}
