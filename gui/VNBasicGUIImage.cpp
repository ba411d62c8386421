/*
 * An image control that starts on the nil.engine picture.
 */
#include "gui/VNBasicGUIImage.h"

TVNImage::TVNImage(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("nil.engine");
}
