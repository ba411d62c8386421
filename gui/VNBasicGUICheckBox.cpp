#include "gui/VNBasicGUICheckBox.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

#include <cmath>

TVNCheckBox::TVNCheckBox(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), CurrentColors(gui.LabelColors)
{
    SetImageName("GUI_checkboxfalse.engine");
}

void TVNCheckBox::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    const int font = Game().SmallFont;
    const float width = Game().Fonts->TextWidth(font, Caption, ScaleY);
    const float height = Game().Fonts->TextHeight(font, Caption, ScaleY);
    const float x = X + CaptionOffsetX - width / 2 * ScaleX + static_cast<float>(CaptionIndent);
    const float y = Y + CaptionOffsetY - height / 2 * ScaleY - static_cast<float>(CaptionRaise);
    DrawText(font, Caption, x, y, ScaleY, CurrentColors);
}

void TVNCheckBox::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    UpdateImage();
}

void TVNCheckBox::SetChecked(bool checked)
{
    Checked = checked;
    UpdateImage();
}

void TVNCheckBox::UpdateImage()
{
    if (Checked) {
        ShowImage(Enabled ? CheckedImage : CheckedDisabledImage);
    } else {
        ShowImage(Enabled ? UncheckedImage : UncheckedDisabledImage);
    }
    if (!Enabled) {
        SetCursorShape(kCursorDefault);
    }
}

TRect TVNCheckBox::MouseArea() const
{
    // The box and the caption line above its centre.
    const float halfWidth = static_cast<float>(PatternWidth()) / 2;
    const float halfHeight = static_cast<float>(PatternHeight()) / 2;
    const float captionHeight = Game().Fonts->TextHeight(Game().SmallFont, Caption);
    return {
        static_cast<int>(std::lround(X - halfWidth - 2)),
        static_cast<int>(std::lround(Y + halfHeight - captionHeight - static_cast<float>(CaptionRaise) - 2)),
        static_cast<int>(std::lround(X + halfWidth + 2)), static_cast<int>(std::lround(Y + halfHeight + 2))};
}

void TVNCheckBox::OnMouseEnter()
{
    CurrentColors = Gui.TextColors;
    CaptionOffsetX = -1;
    CaptionOffsetY = -1;
}

void TVNCheckBox::OnMouseLeave()
{
    CurrentColors = Gui.LabelColors;
    CaptionOffsetX = 1;
    CaptionOffsetY = 1;
    if (Pressed) {
        Pressed = false;
        CaptionOffsetX = -1;
        CaptionOffsetY = -3;
    }
    SetCursorShape(kCursorDefault);
}

void TVNCheckBox::OnMouseDown(int, int)
{
    CaptionOffsetX += 2;
    CaptionOffsetY += 4;
    Pressed = true;
}

void TVNCheckBox::OnMouseUp(int, int)
{
    if (Pressed) {
        if (Enabled) {
            SetChecked(!Checked);
            Game().IssueCommand(Command);
        }
        Pressed = false;
        CaptionOffsetX -= 2;
        CaptionOffsetY -= 4;
    }
}
