#include "engine/VNGamepad.h"

#include "platform/Gamepad.h"
#include "platform/Keyboard.h"

#include <iterator>

namespace
{

// One way of holding a game key down: a button, or an axis pushed one way past the threshold;
// its press may also stand for a window key. The key is one the player chose for an action
// (its key at Index, or its first when it has fewer), or a fixed one.
struct TPadBinding {
    bool Axis;
    int Control;
    // For an axis: +1 past the threshold, −1 below minus it.
    int Direction;
    std::optional<TKeyAction> Action;
    int Index;
    // Without an action: the key, 0 for none.
    int Key;
    std::optional<TMenuKey> Menu;
};

using enum TKeyAction;

// X strikes with J and B crouches with S rather than with Ctrl and the Down arrow: Ctrl would
// read as a modifier, and Down alone freezes a crouch-walk.
constexpr TPadBinding kBindings[] = {
    {false, kPadDpadLeft, 0, Left, 0, 0, TMenuKey::Left},
    {false, kPadDpadRight, 0, Right, 0, 0, TMenuKey::Right},
    {false, kPadDpadUp, 0, std::nullopt, 0, kKeyUp, TMenuKey::Up},
    {false, kPadDpadDown, 0, Crouch, 0, 0, TMenuKey::Down},
    {true, kPadLeftX, -1, Left, 0, 0, TMenuKey::Left},
    {true, kPadLeftX, 1, Right, 0, 0, TMenuKey::Right},
    {true, kPadLeftY, -1, std::nullopt, 0, kKeyUp, TMenuKey::Up},
    {true, kPadLeftY, 1, Crouch, 0, 0, TMenuKey::Down},
    {false, kPadA, 0, Jump, 0, 0, TMenuKey::Confirm},
    {false, kPadX, 0, Strike, 2, 0, std::nullopt},
    {false, kPadB, 0, Crouch, 1, 0, TMenuKey::Back},
    {false, kPadY, 0, std::nullopt, 0, kKeyEnter, std::nullopt},
    {false, kPadRightShoulder, 0, std::nullopt, 0, kKeyW, std::nullopt},
    {false, kPadLeftShoulder, 0, Crouch, 1, 0, std::nullopt},
    {true, kPadTriggerRight, 1, std::nullopt, 0, kKeyW, std::nullopt},
    {true, kPadTriggerLeft, 1, Crouch, 1, 0, std::nullopt},
    {false, kPadBack, 0, std::nullopt, 0, 0, TMenuKey::Back},
    {false, kPadStart, 0, std::nullopt, 0, 0, TMenuKey::Menu},
};

int KeyOf(const TPadBinding& binding, const TKeyBindings& keys)
{
    if (!binding.Action)
        return binding.Key;
    const TKeyBindings::TKeys& codes = keys.Keys(*binding.Action);
    const int code = codes[static_cast<size_t>(binding.Index)];
    return code != 0 ? code : codes[0];
}

bool Matches(const TPadBinding& binding, const TInputEvent& event)
{
    return binding.Control == event.PadControl && binding.Axis == (event.Kind == TInputKind::PadAxis);
}

} // namespace

std::optional<TMenuKey> TVNGamepad::Apply(const TInputEvent& event, TKeyboard& keyboard,
                                          const TKeyBindings& keys)
{
    static_assert(std::size(kBindings) == std::tuple_size_v<decltype(Active)>);
    const auto keyHeld = [this](int key) { return std::ranges::find(HeldKeys, key) != HeldKeys.end(); };
    std::optional<TMenuKey> pressed;
    for (size_t i = 0; i < std::size(kBindings); ++i) {
        const TPadBinding& binding = kBindings[i];
        if (!Matches(binding, event))
            continue;
        const bool wasActive = Active[i];
        Active[i] = binding.Axis ? event.AxisValue * binding.Direction > kStickThreshold
                                 : event.Kind == TInputKind::PadDown;
        if (Active[i] == wasActive)
            continue;
        if (Active[i] && binding.Menu)
            pressed = binding.Menu;
        // A row lets go of the key it pressed, even when the player has chosen other keys since.
        const int key = Active[i] ? KeyOf(binding, keys) : HeldKeys[i];
        if (key == 0)
            continue;
        HeldKeys[i] = 0;
        // Another button or the stick may still hold the same key.
        const bool heldElsewhere = keyHeld(key);
        if (Active[i])
            HeldKeys[i] = key;
        if (!heldElsewhere)
            keyboard.KeyEvent(key, Active[i]);
    }
    return pressed;
}
