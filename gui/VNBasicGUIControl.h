#pragma once

#include "engine/VNGameFlow.h"
#include "gui/VNBasicGUIPressNudge.h"
#include "platform/FaderSprite.h"
#include "platform/FontStore.h"

#include <functional>
#include <string_view>

class TVNBasicGUI;
class TVNEngine;
class TVNBasicGuiControl;

// A control's event: the handler is called with the control that sent it.
using TGuiEvent = std::function<void(TVNBasicGuiControl& sender)>;

// The keys' focus: a gold frame, plain to see on every wood tone.
inline constexpr uint32_t kFocusColor = 0xFFFFD24A;

// System cursor shapes of the drawing panel.
inline constexpr int16_t kCursorDefault = 0;
inline constexpr int16_t kCursorHand = -21;

// The base of every GUI control: a top-level sprite that fades in when it is created and
// "pops" while it does (its scale follows its opacity), centred on (X, Y). A control takes
// clicks only while it is enabled and at full size, so nothing can be clicked while its window
// fades in or out.
class TVNBasicGuiControl : public TFaderSprite
{
public:
    // Starts transparent and fading in at the manager's fade speed.
    TVNBasicGuiControl(TSprite* parent, TVNBasicGUI& gui);

    // The fader's move, the pop, then the mouse rectangle for this tick.
    void DoMove(float moveCount) override;
    // Marks the control dead, once.
    virtual void Release();
    virtual void SetEnabled(bool enabled);
    // A press from the keyboard or the gamepad: does what a click would, when a click could
    // reach the control now. False when it could not (or the control takes no presses).
    virtual bool Activate() { return false; }
    // Whether the keys' focus can rest on the control (it takes presses).
    virtual bool Focusable() const { return false; }
    // The keys' focus arrives (true) or leaves: the control looks as it does under the pointer.
    virtual void ShowFocus(bool) {}
    // An arrow or the d-pad while the control has the focus: true when the control used it
    // itself (a list moves its selection), false to let the focus move on that way.
    virtual bool FocusKey(TMenuKey) { return false; }
    // Windows lie over the scenes: a press on a control is the window's alone.
    bool KeepsPresses() const override { return true; }

    bool Enabled = true;

protected:
    // Scale of a control at opacity `alpha`: sin(alpha / 255 × π / 2), exactly 1 at 255.
    static float PopInScale(int alpha);
    // Whether the control may take the mouse this tick (enabled and fully popped in); subclasses
    // add their own conditions.
    virtual bool Clickable() const;
    // Whether the control feels the pointer this tick (its enter, leave and presses); the same
    // as Clickable unless a control also answers the pointer when it cannot act.
    virtual bool Hoverable() const { return Clickable(); }
    // The rectangle that takes the mouse while Hoverable; empty by default (no mouse at all).
    virtual TRect MouseArea() const;
    // Whether the hand cursor shows while the pointer is over the control.
    virtual bool ShowsHand() const { return true; }
    // The image bounds around (X, Y), rounded, as most controls take the mouse.
    TRect ImageBounds() const;
    // The left button has been held since it went down on this control (the sprite engine clears
    // the mark at any release, wherever the pointer is).
    bool ButtonHeld() const { return MouseDown; }
    // Draws `text` with its top-left at (x, y) at the control's current opacity.
    void DrawText(int font, std::string_view text, float x, float y, float scale, TColorPair colors) const;
    // The panel's cursor shape, changed only when it differs.
    static void SetCursorShape(int16_t shape);
    // The running game (inside a sprite, `Engine` names the sprite engine).
    static TVNEngine& Game();
    // Switches the picture, ignoring an empty name.
    void ShowImage(const std::string& imageName);
    // Moves the whole control, as hover and press do to buttons.
    void MoveBy(TNudge nudge);

    TVNBasicGUI& Gui;

private:
    void UpdateMouseRect();
};
