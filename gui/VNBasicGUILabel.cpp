#include "gui/VNBasicGUILabel.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

TVNLabel::TVNLabel(TSprite* parent, TVNBasicGUI& gui)
    : TVNBasicGuiControl(parent, gui), Font(Game().SmallFont), Colors(gui.LabelColors)
{
    SetImageName("nil.engine");
}

void TVNLabel::DoDraw()
{
    float x = X;
    float y = Y;
    if (Centered) {
        x -= Game().Fonts->TextWidth(Font, Caption, ScaleY) / 2;
        y -= Game().Fonts->TextHeight(Font, Caption, ScaleY) / 2;
    }
    DrawText(Font, Caption, x, y, ScaleY, Colors);
}
