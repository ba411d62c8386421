#pragma once

#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUIControl.h"
#include "platform/InputEvent.h"

#include <string>
#include <string_view>

// A one-line text edit: typed characters go in at the caret, Backspace and Delete remove,
// Left and Right move the caret (with Shift they extend the selection), and the mouse places
// the caret or drags a selection. Only printable characters are taken, and only while the
// text fits the box. A gamepad spells as arcade machines do: up and down turn the letter just
// before the caret through the alphabet, the digits and a space, right moves on to the next
// letter (a new one at the end), left back, and B erases; the first letter of a word is a
// capital.
class TVNEdit final : public TVNBasicGuiControl
{
public:
    TVNEdit(TSprite* parent, TVNBasicGUI& gui);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void SetEnabled(bool enabled) override;

    // The text in UTF-8.
    std::string Text() const;
    // Where the text stands on the screen.
    TTextBox TextBox() const;
    void SetText(std::string_view utf8);
    // Caret at the end, everything selected.
    void SelectAll();
    // A character typed (the key-press handler).
    void CharInput(char32_t character);
    // A key pressed (window key codes; the key-down handler).
    void KeyInput(int virtualKey, TShiftState shift);
    // A gamepad direction or B, spelling; false for what the window should take (A, Start, and
    // B when there is nothing left to erase).
    bool PadKey(TMenuKey key);
    int Length() const { return static_cast<int>(Characters.size()); }

    void OnMouseDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseUp(int x, int y) override;
    void OnMouseLeave() override;

    // Characters before the caret, 0 to Length().
    int CaretPos = 0;
    // The selection's other end; no selection when it equals CaretPos.
    int AnchorPos = 0;
    // Caret blink, 0 to 40: the caret shows while below 20.
    int BlinkTicks = 0;
    bool Selecting = false;
    // A button (full sprite name) that can act only while the text holds more than spaces: the
    // prompts' Done. Empty: none.
    std::string NeedsText;
    std::string EnabledImage = "GUI_edit.engine";
    std::string DisabledImage = "GUI_edit.engine";

    static constexpr int kBlinkPeriod = 41;
    static constexpr int kBlinkVisibleTicks = 20;
    // Room kept free between the text and the box's ends.
    static constexpr int kTextMargin = 40;

protected:
    TRect MouseArea() const override { return ImageBounds(); }
    bool ShowsHand() const override { return false; }

private:
    bool HasSelection() const { return CaretPos != AnchorPos; }
    void DeleteSelection();
    // Turns the letter before the caret `steps` places through the pad's letters.
    void TurnLetter(int steps);
    // The pad's letter `place` (any whole number, wrapping) as it stands at `index`.
    char32_t PadLetterAt(int place, int index) const;
    void EraseAt(int index);
    // Sparkle and sound of a character typed or erased.
    void Feedback();
    std::string Prefix(int count) const;
    float TextWidth(std::string_view utf8, float scale) const;
    // X of the boundary after `count` characters, the text being centred on X.
    float BoundaryX(int count, float scale) const;
    // The number of characters whose middle lies left of x.
    int IndexAt(int x) const;

    std::u32string Characters;
};
