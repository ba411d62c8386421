#pragma once

#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUIControl.h"

#include <cstdint>
#include <string>

// The greeting over the main menu: a title in the big font and, below it, a clickable line in
// the small font that issues the panel's game command.
class TVNProfilePanel final : public TVNBasicGuiControl
{
public:
    // Where the greeting's title and link stand on the screen.
    struct TTextBoxes {
        TTextBox Title;
        TTextBox Link;
    };
    TTextBoxes TextBoxes() const;

    TVNProfilePanel(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;
    void SetEnabled(bool enabled) override;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;

    std::string Title;
    std::string Link;
    // From Y down to the title's top.
    int TitleTop = 20;
    TColorPair LinkColors;
    // The link moves with hover and press.
    int LinkOffsetX = 0;
    int LinkOffsetY = 0;
    bool Pressed = false;
    uint8_t Command = 0;
    std::string EnabledImage = "nil.engine";
    std::string DisabledImage = "nil.engine";

protected:
    TRect MouseArea() const override;

private:
    // Top of the link line without its offsets.
    float LinkTop() const;
    void PlaceLink(TNudge offset);
    void MoveLink(TNudge nudge);
};
