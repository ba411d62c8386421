#pragma once

#include "platform/AnimatedSprite.h"

#include <string>
#include <string_view>
#include <vector>

class TVNBasicGUI;

// The controls a window presses for Enter (the pad's A), for its way back (Escape, B) and for
// the pad's Start, by name without the window prefix ("OptionsDone"); empty where the key does
// nothing in that window (Start then presses the default button).
struct TWindowKeys {
    std::string Confirm{};
    std::string Back{};
    std::string Menu{};
    // The window only waits for the player to go on ("Get ready!"): any key, pad button or
    // press that reaches the scene presses Confirm.
    bool AnyPressConfirms = false;
};

// A window: an invisible sprite named after the window that keeps the names of its controls
// (never pointers; every control is found again by name). It counts the delays of a pending
// enable and of a close, and removes its controls and itself when the close delay is over.
class TVNBasicGuiFrame : public TAnimatedSprite
{
public:
    TVNBasicGuiFrame(TSprite* parent, TVNBasicGUI& gui);

    // Counts the enable and close delays.
    void DoMove(float moveCount) override;
    // Releases every control and marks the frame dead, once.
    virtual void Release();
    // Enables the window now and ends a pending enable.
    virtual void EnableNow();

    void AddChild(std::string controlName);
    // The control name at index, or nullptr outside the list.
    const std::string* Child(int index) const;
    int ChildCount() const { return static_cast<int>(Children.size()); }
    // The highest Z among the window's controls: the window drawn over the others is on top.
    int TopZ() const;
    // Gives every control that still exists the state.
    void SetEnabled(bool enabled);
    // True fades every control out from full opacity.
    void FadeOut(bool fadingOut);
    // Releases the window at once and takes its name and its controls' names off them, so a
    // new window of the same name is the one found from now on.
    void Discard();
    // Ends every control's fade-in now: the window stands complete from the next tick on.
    void ShowAtOnce();

    TWindowKeys Keys;
    // The control the keys' focus rests on (by name without the window prefix); empty until an
    // arrow or the d-pad is first pressed in the window.
    std::string Focus;
    bool Enabled = true;
    bool Closing = false;
    int CloseTicks = 0;
    bool EnablePending = false;
    int EnableTicks = 0;
    bool FadingOut = false;
    // What the window was built with (the high-score window's OK command, the trophy number).
    int Argument = 0;

private:
    // Runs `visit` on every control of the window that still exists.
    template <typename Visit> void ForEachControl(Visit visit) const;

    TVNBasicGUI& Gui;
    std::vector<std::string> Children;
};
