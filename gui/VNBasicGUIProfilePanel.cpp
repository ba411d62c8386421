/*
 * Draws the main menu's greeting, a big-font title over a small-font link on one shaded band, and
 * turns a press and release on the link into the panel's game command. TextBoxes places both lines
 * for DoDraw. The mouse hooks recolour the link and shift it through LinkOffsetX and LinkOffsetY
 * with the shared press nudges, and Pressed ties each release to an earlier press.
 */
#include "gui/VNBasicGUIProfilePanel.h"

#include "engine/VNEngine.h"
#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

#include <algorithm>
#include <cmath>

TVNProfilePanel::TVNProfilePanel(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), LinkColors(gui.LabelColors)
{
    SetImageName("nil.engine");
}

float TVNProfilePanel::LinkTop() const
{
    // The title's height is measured in the small font, as the link's line is laid out in it.
    return Y + static_cast<float>(TitleTop) + Game().Fonts->TextHeight(Game().SmallFont, Title) + 12;
}

TVNProfilePanel::TTextBoxes TVNProfilePanel::TextBoxes() const
{
    const TFontStore& fonts = *Game().Fonts;
    const float titleWidth = fonts.TextWidth(Game().BigFont, Title, ScaleY);
    const TTextBox title{X - titleWidth / 2, Y + static_cast<float>(TitleTop), titleWidth,
                         fonts.TextHeight(Game().BigFont, Title, ScaleY)};
    // The link is drawn at a scale of Alpha / 255, so it grows with the fade: full size at 255,
    // about half at 128.
    const float linkScale = static_cast<float>(Alpha) / 255;
    const float linkWidth = fonts.TextWidth(Game().SmallFont, Link, linkScale);
    const float titleHeight = fonts.TextHeight(Game().SmallFont, Title, linkScale);
    // The link sits 12 pixels below the title's height as measured in the small font, shifted by
    // the hover and press offsets.
    const TTextBox link{X + static_cast<float>(LinkOffsetX) - linkWidth / 2,
                        Y + static_cast<float>(TitleTop + LinkOffsetY) + 12 + titleHeight, linkWidth,
                        fonts.TextHeight(Game().SmallFont, Link, linkScale)};
    return {title, link};
}

void TVNProfilePanel::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    const auto [title, link] = TextBoxes();
    const float linkScale = static_cast<float>(Alpha) / 255;
    // The greeting stands over the menu's pale mountains: one band behind both lines.
    const float left = std::min(title.Left, link.Left);
    const float right = std::max(title.Left + title.Width, link.Left + link.Width);
    DrawTextBacking({left, title.Top, right - left, link.Top + link.Height - title.Top}, Alpha);
    DrawText(Game().BigFont, Title, title.Left, title.Top, ScaleY, Gui.TextColors);
    DrawText(Game().SmallFont, Link, link.Left, link.Top, linkScale, LinkColors);
}

void TVNProfilePanel::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    ShowImage(enabled ? EnabledImage : DisabledImage);
    if (!enabled) {
        SetCursorShape(kCursorDefault);
    }
}

TRect TVNProfilePanel::MouseArea() const
{
    const TFontStore& fonts = *Game().Fonts;
    // The hit area is measured unscaled and without the link's offsets, so the nudges do not move
    // the area.
    const float halfLink = fonts.TextWidth(Game().SmallFont, Link) / 2;
    const float linkHeight = fonts.TextHeight(Game().SmallFont, Link);
    const float top = LinkTop();
    return {static_cast<int>(std::lround(X - halfLink - 2)), static_cast<int>(std::lround(top - 2)),
            static_cast<int>(std::lround(X + halfLink + 2)),
            static_cast<int>(std::lround(top + 2 + linkHeight))};
}

// The link is placed, not moved, on enter and leave, as a check box's caption is.
void TVNProfilePanel::OnMouseEnter()
{
    LinkColors = Gui.TextColors;
    PlaceLink(kPressNudge.Enter());
}

void TVNProfilePanel::OnMouseLeave()
{
    LinkColors = Gui.LabelColors;
    // Leaving clears Pressed, so a release after the pointer has left issues no command.
    PlaceLink(kPressNudge.Leave(Pressed));
    SetCursorShape(kCursorDefault);
}

void TVNProfilePanel::OnMouseDown(int, int)
{
    MoveLink(kPressNudge.Press(Pressed));
}

void TVNProfilePanel::OnMouseUp(int, int)
{
    ShowImage(EnabledImage);
    // Pressed is read before the release nudge clears it; a disabled panel still takes back the
    // press but issues nothing.
    if (Pressed && Enabled) {
        Game().IssueCommand(Command);
    }
    MoveLink(kPressNudge.Release(Pressed));
}

void TVNProfilePanel::PlaceLink(TNudge offset)
{
    LinkOffsetX = offset.X;
    LinkOffsetY = offset.Y;
}

void TVNProfilePanel::MoveLink(TNudge nudge)
{
    LinkOffsetX += nudge.X;
    LinkOffsetY += nudge.Y;
}
