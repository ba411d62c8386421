#pragma once

#include "gui/VNBasicGUIControl.h"

#include <cstdint>
#include <string>

// A check box with its caption beside the box. A click toggles it and then issues its game
// command, so the command reads the new state.
class TVNCheckBox final : public TVNBasicGuiControl
{
public:
    TVNCheckBox(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    void SetChecked(bool checked);
    bool Activate() override;
    bool Focusable() const override { return Clickable(); }
    void ShowFocus(bool focused) override;

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;

    std::string Caption;
    bool Checked = false;
    bool Pressed = false;
    // The caption moves with hover and press.
    float CaptionOffsetX = 0;
    float CaptionOffsetY = 0;
    // Pixels the caption sits above the box's centre line.
    int CaptionRaise = 4;
    // Shift of the caption's centre from the box's centre.
    int CaptionIndent = 0;
    TColorPair CurrentColors;
    uint8_t Command = 0;
    std::string CheckedImage = "GUI_checkboxtrue.engine";
    std::string CheckedDisabledImage = "GUI_checkboxtrue.engine";
    std::string UncheckedImage = "GUI_checkboxfalse.engine";
    std::string UncheckedDisabledImage = "GUI_checkboxfalse.engine";

protected:
    TRect MouseArea() const override;

private:
    void UpdateImage();
    void PlaceCaption(TNudge offset);
    void MoveCaption(TNudge nudge);
};
