#pragma once

#include "engine/VNGameFlow.h"
#include "platform/InputEvent.h"

#include <array>
#include <optional>

class TKeyboard;

// The gamepad played through the keys the game already reads: the left stick or the d-pad
// moves (the arrows), A jumps (Space), X strikes (J), B crouches (S), Y mounts (Enter), the
// shoulders and triggers set a catapult's power (W up, S down). A fresh press of A, B, Back or
// Start, of the d-pad or of the stick past its threshold also answers the windows, as Enter,
// Escape and the arrows do (Start: the in-game menu).
class TVNGamepad final
{
public:
    // Applies one pad event to the keyboard; the window key its press stands for, if any.
    std::optional<TMenuKey> Apply(const TInputEvent& event, TKeyboard& keyboard);

    // A stick pushed past this (of 32767) counts as a press.
    static constexpr int kStickThreshold = 16000;

private:
    // Whether each row of the binding table is pressed now.
    std::array<bool, 18> Active{};
};
