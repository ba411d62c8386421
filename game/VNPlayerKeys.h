#pragma once

#include "data/VNKeyBindings.h"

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
// when any of its keys is. Moving, jumping, striking and crouching take the keys the player
// chose; looking up (Up, W) and the horse (Enter) keep theirs. Without a keyboard nothing is
// ever held.
class TPlayerKeys final
{
public:
    TPlayerKeys(const TKeyboard* keyboard, const TKeyBindings& bindings)
        : Keyboard(keyboard), Bindings(bindings)
    {
    }

    bool Held(TPlayerKey group) const;
    bool Pressed(TPlayerKey group) const;
    bool Released(TPlayerKey group) const;
    // The group's key at `index` (0 first) alone, for the few rules that tell the arrows (the
    // first keys) from the letters (the second); false when the group has no such key.
    bool KeyHeld(TPlayerKey group, int index) const;
    // Any key that moves the hero or works his lance or horse went down this tick.
    bool AnySteeringKeyPressed() const;

private:
    TKeyBindings::TKeys CodesOf(TPlayerKey group) const;
    template <typename Test> bool AnyOf(TPlayerKey group, Test test) const;

    const TKeyboard* Keyboard;
    const TKeyBindings& Bindings;
};
