#pragma once

#include "data/VNKeyBindings.h"
#include "engine/VNGameFlow.h"
#include "platform/InputEvent.h"

#include <array>
#include <optional>

class TKeyboard;

// The gamepad played through the keys the game already reads: the left stick or the d-pad
// moves, A jumps, X strikes, B crouches (with the keys the player chose for those actions),
// Y mounts (Enter), the shoulders and triggers set a catapult's power (W up, crouch down). A fresh press of
// A, B, Back or Start, of the d-pad or of the stick past its threshold also answers the windows, as Enter,
// Escape and the arrows do (Start: the in-game menu).
class TVNGamepad final
{
public:
    // Applies one pad event to the keyboard; the window key its press stands for, if any.
    std::optional<TMenuKey> Apply(const TInputEvent& event, TKeyboard& keyboard, const TKeyBindings& keys);

    // A stick pushed past this (of 32767) counts as a press.
    static constexpr int kStickThreshold = 16000;

private:
    // Whether each row of the binding table is pressed now, and the key it holds down (0: none).
    std::array<bool, 18> Active{};
    std::array<int, 18> HeldKeys{};
};
