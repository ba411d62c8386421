#pragma once

#include "gui/VNBasicGUIControl.h"

#include <cstdint>
#include <string>

// A push button with a caption. A click (down and up without leaving it) issues its game
// command, or calls OnClick where the button acts within its window; hovering lifts it by a
// pixel and lightens it, pressing pushes it 2 right and 4 down and darkens it. A button that
// cannot act now (inactive) is drained of colour and, under the pointer or when Enter or A
// asks it, says why.
class TVNButton final : public TVNBasicGuiControl
{
public:
    TVNButton(TSprite* parent, TVNBasicGUI& gui);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void SetEnabled(bool enabled) override;
    // An inactive button stays visible with its inactive picture and never takes a click.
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
    std::string PressedImage = "GUI_buttonpressed.engine";
    std::string HoverImage = "GUI_buttonhover.engine";
    std::string InactiveImage = "GUI_buttoninactive.engine";
    // Why an inactive button cannot act (translated); empty says nothing.
    std::string InactiveReason;
    // Ticks the reason stays in view after a key asked the inactive button.
    static constexpr int kReasonTicks = 150;
    int Font;
    uint8_t Command = 0;
    TGuiEvent OnClick;
    TColorPair CurrentColors;
    // The keys' focus rests on the button: it is framed in gold.
    bool Focused = false;

    // The reason is in view: under the pointer, or asked by a key a moment ago.
    bool ShowsReason() const;

protected:
    bool Clickable() const override;
    // An inactive button still feels the pointer, to say why it cannot act.
    bool Hoverable() const override { return TVNBasicGuiControl::Clickable(); }
    bool ShowsHand() const override { return Active; }
    TRect MouseArea() const override { return ImageBounds(); }

private:
    bool Usable() const { return Active && Enabled; }
    // The picture of the button at rest.
    const std::string& RestImage() const
    {
        return !Enabled ? DisabledImage : Active ? NormalImage : InactiveImage;
    }
    void Click();
    void DrawReason() const;

    int ReasonTicks = 0;
    // Lifted by the pointer's arrival (only a usable button lifts).
    bool Lifted = false;
};
