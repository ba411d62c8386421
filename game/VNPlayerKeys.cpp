#include "game/VNPlayerKeys.h"

#include "platform/Keyboard.h"

#include <array>
#include <initializer_list>

namespace
{

struct TKeyGroup {
    TPlayerKey Group;
    std::array<int, 2> Codes; // 0: no second key
};

constexpr std::array<TKeyGroup, 7> kKeyGroups = {{
    {TPlayerKey::Right, {kKeyRight, kKeyD}},
    {TPlayerKey::Left, {kKeyLeft, kKeyA}},
    {TPlayerKey::Up, {kKeyUp, kKeyW}},
    {TPlayerKey::Down, {kKeyDown, kKeyS}},
    {TPlayerKey::Jump, {kKeySpace, 0}},
    {TPlayerKey::Attack, {kKeyRightCtrl, kKeyLeftCtrl}},
    {TPlayerKey::Horse, {kKeyEnter, 0}},
}};

const std::array<int, 2>& CodesOf(TPlayerKey group)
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

bool TPlayerKeys::AnySteeringKeyHeld() const
{
    for (TPlayerKey group : {TPlayerKey::Right, TPlayerKey::Left, TPlayerKey::Up, TPlayerKey::Down,
                             TPlayerKey::Jump, TPlayerKey::Attack, TPlayerKey::Horse}) {
        if (Held(group))
            return true;
    }
    return false;
}
