/*
 * Draws a one-line caption in a chosen font and colours, measured at ScaleY. TextBox gives the
 * caption's box, its top-left at (X, Y) or centred on that point, and DoDraw lays the optional
 * backing band in that same box before the text.
 */
#include "gui/VNBasicGUILabel.h"

#include "engine/VNEngine.h"
#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

TVNLabel::TVNLabel(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), Font(Game().SmallFont), Colors(gui.LabelColors)
{
    SetImageName("nil.engine");
}

TTextBox TVNLabel::TextBox() const
{
    const float width = Game().Fonts->TextWidth(Font, Caption, ScaleY);
    const float height = Game().Fonts->TextHeight(Font, Caption, ScaleY);
    if (Centered)
        return {X - width / 2, Y - height / 2, width, height};
    return {X, Y, width, height};
}

void TVNLabel::DoDraw()
{
    const TTextBox box = TextBox();
    if (Backed)
        DrawTextBacking(box, Alpha);
    DrawText(Font, Caption, box.Left, box.Top, ScaleY, Colors);
}
