/*
 * Draws a panel picture with a centred title in the big font and five centred lines of small text
 * under it, and swaps the picture with the enabled state. DoDraw draws the base control first and
 * then the text over it, so the writing always lies on the panel.
 */
#include "gui/VNBasicGUIForm.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "platform/FontStore.h"

#include <array>

TVNForm::TVNForm(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("GUI_form.engine");
}

void TVNForm::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    const TFontStore& fonts = *Game().Fonts;
    // The panel's top edge is its centre less half the scaled picture height: pattern 200 high,
    // ScaleY 1 and Y 300 give 200.
    const float top = Y - static_cast<float>(PatternHeight()) / 2 * ScaleY;
    const float titleTop = top + static_cast<float>(TitleOffset);
    DrawText(Game().BigFont, Title, X - fonts.TextWidth(Game().BigFont, Title, ScaleY) / 2, titleTop, ScaleY,
             Gui.TextColors);
    // Each line keeps its own slot, so an empty line leaves a gap rather than moving the rest up.
    const std::array<const std::string*, 5> lines{&Line1, &Line2, &Line3, &Line4, &Line5};
    // Line k sits k of its own text heights below a point 12 pixels under the title's top, so each
    // line is measured and centred on its own text.
    for (size_t k = 1; k <= lines.size(); ++k) {
        const std::string& line = *lines[k - 1];
        const float width = fonts.TextWidth(Game().SmallFont, line, ScaleY);
        const float height = fonts.TextHeight(Game().SmallFont, line, ScaleY);
        DrawText(Game().SmallFont, line, X - width / 2, titleTop + 12 + static_cast<float>(k) * height,
                 ScaleY, Gui.TextColors);
    }
}

void TVNForm::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    ShowImage(enabled ? EnabledImage : DisabledImage);
}

bool TVNForm::Clickable() const
{
    // Presses count only at exactly full horizontal scale; while ScaleX is anything else,
    // Clickable is false.
    return ScaleX == 1.0f;
}

void TVNForm::SetPicture(const std::string& imageName)
{
    // Both names take the picture so that a later SetEnabled shows it in either state.
    EnabledImage = DisabledImage = imageName;
    ShowImage(imageName);
}
