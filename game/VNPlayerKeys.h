#pragma once

#include <cstdint>

class TKeyboard;

// The hero's keys, in groups of keys that do the same thing.
enum class TPlayerKey : uint8_t {
    Right,
    Left,
    Up,
    Down,
    Jump,
    Attack,
    Horse,
};

// The keyboard as the hero reads it in one tick: a group counts as held, pressed or released
// when any of its keys is. Without a keyboard nothing is ever held.
class TPlayerKeys final
{
public:
    explicit TPlayerKeys(const TKeyboard* keyboard) : Keyboard(keyboard) {}

    bool Held(TPlayerKey group) const;
    bool Pressed(TPlayerKey group) const;
    bool Released(TPlayerKey group) const;
    // One key by its scan code, for the few rules that tell the arrows from the letters.
    bool KeyHeld(int keyCode) const;
    // Any key that moves the hero or works his lance or horse went down this tick.
    bool AnySteeringKeyPressed() const;

private:
    const TKeyboard* Keyboard;
};
