#pragma once

#include "platform/InputEvent.h"

#include <cstdint>

class IVNCommandServices;

// What a window does for the keyboard and the gamepad besides the mouse: Enter (A) presses its
// default button, B its way back, the pad's Start its menu button (the in-game menu, which
// Escape also opens where a window has no way back).
// The arrows and the d-pad move a visible focus among a window's buttons; Enter then presses
// the focused one.
enum class TMenuKey : uint8_t { Confirm, Back, Menu, Up, Down, Left, Right };

// The game above the engine: its command scripts, windows, camera and screen transitions. The
// engine makes its own services at start-up and then lets this make its part; every frame it
// runs one step of the current game command here, and hands over the keys and the presses
// that the scene graph left alone.
class IVNGameFlow
{
public:
    virtual ~IVNGameFlow() = default;

    // Makes the camera, the GUI manager and the screen transitions, once the engine's own
    // services exist and before the first command.
    virtual void StartUp() = 0;
    // One step of the current game command.
    virtual void CommandTick() = 0;
    // What the game commands act through.
    virtual IVNCommandServices& Services() = 0;

    // The window's key-down and key-press events, for the GUI's windows.
    virtual void KeyDown(int virtualKey, TShiftState shift) = 0;
    virtual void KeyPress(char32_t character) = 0;
    // A fresh press (never a key's auto-repeat) of a window key, for the topmost window; false
    // when no window took it.
    virtual bool MenuKey(TMenuKey key) = 0;
    // The same from the gamepad, whose d-pad and B also spell in a name prompt.
    virtual bool PadKey(TMenuKey key) { return MenuKey(key); }
    // A fresh press of a key by its game scan code, before any window sees it: the controls
    // window may be waiting for a new key, and the menu key the player chose opens and closes
    // the in-game menu. True when the key was taken and goes no further.
    virtual bool TakeKey(int keyCode) = 0;
    // A left press that reached the scene: the hero may be steered by it.
    virtual void Click() = 0;
    // Any fresh key, pad button or stick push: a window that only waits for the player to go
    // on ("Get ready!") goes.
    virtual void AnyPress() {}
    // The display mode was switched from the keyboard: the options window follows it.
    virtual void DisplayModeSwitched() = 0;
};
