#include "gui/VNBasicGUIProfilePanel.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

#include <cmath>

namespace
{

// A press pushes the link 2 pixels right and 4 down, as it does a button.
constexpr TVNPressNudge kPressNudge{2, 4};

} // namespace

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

void TVNProfilePanel::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    const TFontStore& fonts = *Game().Fonts;
    const float titleWidth = fonts.TextWidth(Game().BigFont, Title, ScaleY);
    DrawText(Game().BigFont, Title, X - titleWidth / 2, Y + static_cast<float>(TitleTop), ScaleY,
             Gui.TextColors);
    const float linkScale = static_cast<float>(Alpha) / 255;
    const float linkWidth = fonts.TextWidth(Game().SmallFont, Link, linkScale);
    const float titleHeight = fonts.TextHeight(Game().SmallFont, Title, linkScale);
    DrawText(Game().SmallFont, Link, X + static_cast<float>(LinkOffsetX) - linkWidth / 2,
             Y + static_cast<float>(TitleTop + LinkOffsetY) + 12 + titleHeight, linkScale, LinkColors);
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
