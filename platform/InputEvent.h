#pragma once

#include <string>

enum class TMouseButton { Left, Right, Middle };

// Modifier keys held when a key went down.
struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

enum class TInputKind {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Text,
    PadDown,
    PadUp,
    PadAxis
};

// One mouse, key, text or gamepad event, from the window or from an input script. Mouse
// positions are logical screen coordinates; a coordinate the pointer has left the panel on is −1.
struct TInputEvent {
    TInputKind Kind = TInputKind::MouseMove;
    int X = 0;
    int Y = 0;
    TMouseButton Button = TMouseButton::Left;
    // Notches the mouse wheel turned (MouseWheel events): positive away from the player, the
    // way that scrolls a list up.
    int Wheel = 0;
    // SDL scan code of the key (layout independent, so a recorded run replays anywhere).
    int ScanCode = 0;
    // UTF-8 text typed (Text events).
    std::string Text;
    // Gamepad: the button (PadDown, PadUp) or axis (PadAxis) by SDL's game-controller number,
    // and the axis position from −32768 to 32767.
    int PadControl = 0;
    int AxisValue = 0;
};
