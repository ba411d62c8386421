#include "engine/VNGamepad.h"

#include "platform/Gamepad.h"
#include "platform/Keyboard.h"

#include <iterator>

namespace
{

// One way of holding a game key down: a button, or an axis pushed one way past the threshold;
// its press may also stand for a window key.
struct TPadBinding {
    bool Axis;
    int Control;
    // For an axis: +1 past the threshold, −1 below minus it.
    int Direction;
    // 0: no game key.
    int Key;
    std::optional<TMenuKey> Menu;
};

constexpr TPadBinding kBindings[] = {
    {false, kPadDpadLeft, 0, kKeyLeft, TMenuKey::Left},
    {false, kPadDpadRight, 0, kKeyRight, TMenuKey::Right},
    {false, kPadDpadUp, 0, kKeyUp, TMenuKey::Up},
    {false, kPadDpadDown, 0, kKeyDown, TMenuKey::Down},
    {true, kPadLeftX, -1, kKeyLeft, TMenuKey::Left},
    {true, kPadLeftX, 1, kKeyRight, TMenuKey::Right},
    {true, kPadLeftY, -1, kKeyUp, TMenuKey::Up},
    {true, kPadLeftY, 1, kKeyDown, TMenuKey::Down},
    {false, kPadA, 0, kKeySpace, TMenuKey::Confirm},
    {false, kPadX, 0, kKeyJ, std::nullopt},
    {false, kPadB, 0, kKeyS, TMenuKey::Back},
    {false, kPadY, 0, kKeyEnter, std::nullopt},
    {false, kPadRightShoulder, 0, kKeyW, std::nullopt},
    {false, kPadLeftShoulder, 0, kKeyS, std::nullopt},
    {true, kPadTriggerRight, 1, kKeyW, std::nullopt},
    {true, kPadTriggerLeft, 1, kKeyS, std::nullopt},
    {false, kPadBack, 0, 0, TMenuKey::Back},
    {false, kPadStart, 0, 0, TMenuKey::Menu},
};

bool Matches(const TPadBinding& binding, const TInputEvent& event)
{
    return binding.Control == event.PadControl && binding.Axis == (event.Kind == TInputKind::PadAxis);
}

} // namespace

std::optional<TMenuKey> TVNGamepad::Apply(const TInputEvent& event, TKeyboard& keyboard)
{
    static_assert(std::size(kBindings) == std::tuple_size_v<decltype(Active)>);
    const auto keyHeld = [this](int key) {
        for (size_t i = 0; i < std::size(kBindings); ++i) {
            if (kBindings[i].Key == key && Active[i])
                return true;
        }
        return false;
    };
    std::optional<TMenuKey> pressed;
    for (size_t i = 0; i < std::size(kBindings); ++i) {
        const TPadBinding& binding = kBindings[i];
        if (!Matches(binding, event))
            continue;
        const bool wasActive = Active[i];
        const bool wasHeld = binding.Key != 0 && keyHeld(binding.Key);
        Active[i] = binding.Axis ? event.AxisValue * binding.Direction > kStickThreshold
                                 : event.Kind == TInputKind::PadDown;
        // Another button or the stick may still hold the same key.
        if (binding.Key != 0 && keyHeld(binding.Key) != wasHeld)
            keyboard.KeyEvent(binding.Key, !wasHeld);
        if (Active[i] && !wasActive && binding.Menu)
            pressed = binding.Menu;
    }
    return pressed;
}
