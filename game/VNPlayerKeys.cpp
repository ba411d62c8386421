/*
 * Reads the hero's keys in seven groups, mapping each group to a fixed list of key codes and
 * asking the keyboard about them. CodesOf maps a group to the player's bindings or to a fixed
 * list, and AnyOf runs one keyboard test over that list. Held, Pressed and Released differ only in
 * the test they pass. Every query answers false when there is no keyboard.
 */
#include "game/VNPlayerKeys.h"

#include "platform/Keyboard.h"

#include <algorithm>
#include <array>

namespace
{

// Up and W look up; they jump too as long as the jump keys are the default ones.
constexpr TKeyBindings::TKeys kUpKeys = {kKeyUp, kKeyW, 0};
constexpr TKeyBindings::TKeys kHorseKeys = {kKeyEnter, 0, 0};

// Every group, in enum order, so AnySteeringKeyPressed sees a press in any of them.
constexpr std::array kAllGroups = {TPlayerKey::Right, TPlayerKey::Left,   TPlayerKey::Up,   TPlayerKey::Down,
                                   TPlayerKey::Jump,  TPlayerKey::Attack, TPlayerKey::Horse};

} // namespace

// The list has fixed slots, and a 0 marks an empty slot that the queries skip.
TKeyBindings::TKeys TPlayerKeys::CodesOf(TPlayerKey group) const
{
    switch (group) {
    case TPlayerKey::Right:
        return Bindings.Keys(TKeyAction::Right);
    case TPlayerKey::Left:
        return Bindings.Keys(TKeyAction::Left);
    case TPlayerKey::Up:
        return kUpKeys;
    case TPlayerKey::Down:
        return Bindings.Keys(TKeyAction::Crouch);
    case TPlayerKey::Jump:
        return Bindings.Keys(TKeyAction::Jump);
    case TPlayerKey::Attack:
        return Bindings.Keys(TKeyAction::Strike);
    case TPlayerKey::Horse:
        return kHorseKeys;
    }
    // Reached only by a value outside the enum; the empty list makes every query on it false.
    return {};
}

template <typename Test> bool TPlayerKeys::AnyOf(TPlayerKey group, Test test) const
{
    if (Keyboard == nullptr)
        return false;
    // A zero code never reaches the keyboard, so a half-filled binding is never read as a key.
    return std::ranges::any_of(CodesOf(group), [&](int code) { return code != 0 && test(*Keyboard, code); });
}

bool TPlayerKeys::Held(TPlayerKey group) const
{
    return AnyOf(group, [](const TKeyboard& keys, int code) { return keys.Key(code); });
}

bool TPlayerKeys::Pressed(TPlayerKey group) const
{
    return AnyOf(group, [](const TKeyboard& keys, int code) { return keys.KeyPressed(code); });
}

bool TPlayerKeys::Released(TPlayerKey group) const
{
    return AnyOf(group, [](const TKeyboard& keys, int code) { return keys.KeyReleased(code); });
}

bool TPlayerKeys::KeyHeld(TPlayerKey group, int index) const
{
    // The code is read before the keyboard check, and a slot holding 0 counts as not held.
    const int code = CodesOf(group)[static_cast<size_t>(index)];
    return Keyboard != nullptr && code != 0 && Keyboard->Key(code);
}

bool TPlayerKeys::AnySteeringKeyPressed() const
{
    return std::ranges::any_of(kAllGroups, [this](TPlayerKey group) { return Pressed(group); });
}
