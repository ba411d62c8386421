#include "game/VNPlayerKeys.h"

#include "platform/Keyboard.h"

#include <algorithm>
#include <array>

namespace
{

struct TKeyGroup {
    TPlayerKey Group;
    std::array<int, 3> Codes; // 0: no further key
};

// Up and W jump as well as look up: a press jumps, holding on looks up once he stands again.
// J strikes for players whose Ctrl keys sit awkwardly.
constexpr std::array<TKeyGroup, 7> kKeyGroups = {{
    {TPlayerKey::Right, {kKeyRight, kKeyD, 0}},
    {TPlayerKey::Left, {kKeyLeft, kKeyA, 0}},
    {TPlayerKey::Up, {kKeyUp, kKeyW, 0}},
    {TPlayerKey::Down, {kKeyDown, kKeyS, 0}},
    {TPlayerKey::Jump, {kKeySpace, kKeyUp, kKeyW}},
    {TPlayerKey::Attack, {kKeyRightCtrl, kKeyLeftCtrl, kKeyJ}},
    {TPlayerKey::Horse, {kKeyEnter, 0, 0}},
}};

constexpr std::array kAllGroups = {TPlayerKey::Right, TPlayerKey::Left,   TPlayerKey::Up,   TPlayerKey::Down,
                                   TPlayerKey::Jump,  TPlayerKey::Attack, TPlayerKey::Horse};

const std::array<int, 3>& CodesOf(TPlayerKey group)
{
    return kKeyGroups[static_cast<size_t>(group)].Codes;
}

template <typename Test> bool AnyOf(const TKeyboard* keyboard, TPlayerKey group, Test test)
{
    if (keyboard == nullptr)
        return false;
    for (int code : CodesOf(group)) {
        if (code != 0 && test(*keyboard, code))
            return true;
    }
    return false;
}

} // namespace

bool TPlayerKeys::Held(TPlayerKey group) const
{
    return AnyOf(Keyboard, group, [](const TKeyboard& keys, int code) { return keys.Key(code); });
}

bool TPlayerKeys::Pressed(TPlayerKey group) const
{
    return AnyOf(Keyboard, group, [](const TKeyboard& keys, int code) { return keys.KeyPressed(code); });
}

bool TPlayerKeys::Released(TPlayerKey group) const
{
    return AnyOf(Keyboard, group, [](const TKeyboard& keys, int code) { return keys.KeyReleased(code); });
}

bool TPlayerKeys::KeyHeld(int keyCode) const
{
    return Keyboard != nullptr && Keyboard->Key(keyCode);
}

bool TPlayerKeys::AnySteeringKeyPressed() const
{
    return std::ranges::any_of(kAllGroups, [this](TPlayerKey group) { return Pressed(group); });
}
