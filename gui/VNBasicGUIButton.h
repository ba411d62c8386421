#pragma once

#include "gui/VNBasicGUIControl.h"

#include <cstdint>
#include <string>

// A push button with a caption. A click (down and up without leaving it) issues its game
// command, or calls OnClick where the button acts within its window; hovering lifts it by a
// pixel, pressing pushes it 2 right and 4 down.
class TVNButton final : public TVNBasicGuiControl
{
public:
    TVNButton(TSprite* parent, TVNBasicGUI& gui);

    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    // An inactive button stays visible with its disabled picture and never takes a click.
    void SetActive(bool active);
    // One picture for every state, shown now.
    void SetPictures(const std::string& imageName);

    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;
    bool Activate() override;
    bool Focusable() const override { return Clickable(); }
    void ShowFocus(bool focused) override;

    bool Pressed = false;
    std::string Caption;
    bool Active = true;
    std::string NormalImage = "GUI_button.engine";
    std::string DisabledImage = "GUI_button.engine";
    std::string PressedImage = "GUI_button.engine";
    std::string HoverImage = "GUI_button.engine";
    int Font;
    uint8_t Command = 0;
    TGuiEvent OnClick;
    TColorPair CurrentColors;
    // The keys' focus rests on the button: it is framed in gold.
    bool Focused = false;

protected:
    bool Clickable() const override;
    TRect MouseArea() const override { return ImageBounds(); }

private:
    bool Usable() const { return Active && Enabled; }
    void Click();
};
