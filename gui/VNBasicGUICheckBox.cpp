/*
 * Draws the box picture and a caption centred on it, shifted by the caption offsets, CaptionIndent
 * and CaptionRaise. The picture comes from Checked and Enabled, through UpdateImage. The pointer
 * recolours the caption from LabelColors to TextColors and nudges it. The box toggles and issues
 * Command on Activate from the keys, or on a mouse up while Pressed and enabled.
 */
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
    // The measured width is halved and scaled by ScaleX, then the hover offset and the indent are
    // added.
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
        // The disabled pictures carry the same names as the enabled ones unless a builder sets
        // others.
        ShowImage(Enabled ? CheckedImage : CheckedDisabledImage);
    } else {
        ShowImage(Enabled ? UncheckedImage : UncheckedDisabledImage);
    }
    // A disabled box may still have the pointer over it, so the hand is taken away here.
    if (!Enabled) {
        SetCursorShape(kCursorDefault);
    }
}

TRect TVNCheckBox::MouseArea() const
{
    // The box and the caption line above its centre.
    const float halfWidth = static_cast<float>(PatternWidth()) / 2;
    const float halfHeight = static_cast<float>(PatternHeight()) / 2;
    // With a 20×20 box at (100, 50), a caption 16 high and CaptionRaise 4, the area is left 88,
    // top 38, right 112, bottom 62.
    const float captionHeight = Game().Fonts->TextHeight(Game().SmallFont, Caption);
    return {
        static_cast<int>(std::lround(X - halfWidth - 2)),
        static_cast<int>(std::lround(Y + halfHeight - captionHeight - static_cast<float>(CaptionRaise) - 2)),
        static_cast<int>(std::lround(X + halfWidth + 2)), static_cast<int>(std::lround(Y + halfHeight + 2))};
}

// The caption is placed, not moved, on enter and leave: after a hover it rests a pixel right of
// and below where it started, and a press carried off leaves it lifted. That is how the game
// has always drawn its check boxes.
void TVNCheckBox::OnMouseEnter()
{
    CurrentColors = Gui.TextColors;
    PlaceCaption(kPressNudge.Enter());
}

void TVNCheckBox::OnMouseLeave()
{
    CurrentColors = Gui.LabelColors;
    PlaceCaption(kPressNudge.Leave(Pressed));
    SetCursorShape(kCursorDefault);
}

void TVNCheckBox::OnMouseDown(int, int)
{
    // A press adds to the current offset instead of replacing it.
    MoveCaption(kPressNudge.Press(Pressed));
}

bool TVNCheckBox::Activate()
{
    // Clickable requires the box to be enabled and at full size.
    if (!Clickable()) {
        return false;
    }
    SetChecked(!Checked);
    Game().IssueCommand(Command);
    return true;
}

void TVNCheckBox::ShowFocus(bool focused)
{
    // The focus changes only the caption's colours; the box picture stays as it is.
    CurrentColors = focused ? Gui.TextColors : Gui.LabelColors;
}

void TVNCheckBox::OnMouseUp(int, int)
{
    // Only Pressed and Enabled are checked here, not the pop-in scale.
    if (Pressed && Enabled) {
        SetChecked(!Checked);
        Game().IssueCommand(Command);
    }
    MoveCaption(kPressNudge.Release(Pressed));
}

void TVNCheckBox::PlaceCaption(TNudge offset)
{
    CaptionOffsetX = static_cast<float>(offset.X);
    CaptionOffsetY = static_cast<float>(offset.Y);
}

void TVNCheckBox::MoveCaption(TNudge nudge)
{
    CaptionOffsetX += static_cast<float>(nudge.X);
    CaptionOffsetY += static_cast<float>(nudge.Y);
}
