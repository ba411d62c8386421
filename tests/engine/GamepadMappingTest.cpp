// The gamepad played through the game's keys: which key each button and the stick hold, keys
// held by two sources at once, and the window keys its presses stand for.
#include "engine/VNGamepad.h"
#include "platform/Gamepad.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace
{

TInputEvent Button(int button, bool down)
{
    TInputEvent event;
    event.Kind = down ? TInputKind::PadDown : TInputKind::PadUp;
    event.PadControl = button;
    return event;
}

TInputEvent Axis(int axis, int value)
{
    TInputEvent event;
    event.Kind = TInputKind::PadAxis;
    event.PadControl = axis;
    event.AxisValue = value;
    return event;
}

class GamepadMappingTest : public testing::Test
{
protected:
    // The event applied, then the keyboard read as a tick's end reads it.
    std::optional<TMenuKey> Apply(const TInputEvent& event)
    {
        const std::optional<TMenuKey> key = Pad.Apply(event, Keys, Bindings);
        Keys.Poll();
        return key;
    }

    TKeyboard Keys;
    TKeyBindings Bindings;
    TVNGamepad Pad;
};

struct TButtonCase {
    int Button;
    int Key;
};

class GamepadButtonTest : public GamepadMappingTest, public testing::WithParamInterface<TButtonCase>
{
};

TEST_P(GamepadButtonTest, HoldsItsKeyWhileHeld)
{
    Apply(Button(GetParam().Button, true));
    EXPECT_TRUE(Keys.Key(GetParam().Key));
    Apply(Button(GetParam().Button, false));
    EXPECT_FALSE(Keys.Key(GetParam().Key));
}

INSTANTIATE_TEST_SUITE_P(Pad, GamepadButtonTest,
                         testing::Values(TButtonCase{kPadDpadLeft, kKeyLeft},
                                         TButtonCase{kPadDpadRight, kKeyRight},
                                         TButtonCase{kPadDpadUp, kKeyUp}, TButtonCase{kPadDpadDown, kKeyDown},
                                         TButtonCase{kPadA, kKeySpace}, TButtonCase{kPadX, kKeyJ},
                                         TButtonCase{kPadB, kKeyS}, TButtonCase{kPadY, kKeyEnter},
                                         TButtonCase{kPadRightShoulder, kKeyW},
                                         TButtonCase{kPadLeftShoulder, kKeyS}));

TEST_F(GamepadMappingTest, TheStickHoldsTheArrowsPastItsThreshold)
{
    Apply(Axis(kPadLeftX, -TVNGamepad::kStickThreshold));
    EXPECT_FALSE(Keys.Key(kKeyLeft)) << "at the threshold it is still at rest";
    Apply(Axis(kPadLeftX, -32768));
    EXPECT_TRUE(Keys.Key(kKeyLeft));
    Apply(Axis(kPadLeftX, 30000));
    EXPECT_FALSE(Keys.Key(kKeyLeft));
    EXPECT_TRUE(Keys.Key(kKeyRight));
    Apply(Axis(kPadLeftY, 32767));
    EXPECT_TRUE(Keys.Key(kKeyDown));
    Apply(Axis(kPadLeftY, 0));
    Apply(Axis(kPadLeftX, 0));
    EXPECT_FALSE(Keys.Key(kKeyDown));
    EXPECT_FALSE(Keys.Key(kKeyRight));
    Apply(Axis(kPadTriggerRight, 32767));
    EXPECT_TRUE(Keys.Key(kKeyW));
}

// The d-pad and the stick both hold Left: letting one go leaves it held by the other.
TEST_F(GamepadMappingTest, AKeyHeldByTwoSourcesStaysDownUntilBothLetGo)
{
    Apply(Button(kPadDpadLeft, true));
    Apply(Axis(kPadLeftX, -32768));
    Apply(Button(kPadDpadLeft, false));
    EXPECT_TRUE(Keys.Key(kKeyLeft));
    Apply(Axis(kPadLeftX, 0));
    EXPECT_FALSE(Keys.Key(kKeyLeft));
    EXPECT_TRUE(Keys.KeyReleased(kKeyLeft));
}

TEST_F(GamepadMappingTest, APressOfABOrStartStandsForAWindowKey)
{
    EXPECT_EQ(Apply(Button(kPadA, true)), TMenuKey::Confirm);
    EXPECT_EQ(Apply(Button(kPadA, false)), std::nullopt);
    EXPECT_EQ(Apply(Button(kPadB, true)), TMenuKey::Back);
    EXPECT_EQ(Apply(Button(kPadBack, true)), TMenuKey::Back);
    EXPECT_EQ(Apply(Button(kPadStart, true)), TMenuKey::Menu);
    EXPECT_EQ(Apply(Button(kPadX, true)), std::nullopt);
}

// A jumps with the jump key the player chose, and lets go of the key it pressed even when the
// choice changes while it is held.
TEST_F(GamepadMappingTest, ButtonsFollowTheKeysThePlayerChose)
{
    constexpr int kKeyK = 37;
    ASSERT_TRUE(Bindings.Assign(TKeyAction::Jump, kKeyK));
    Apply(Button(kPadA, true));
    EXPECT_TRUE(Keys.Key(kKeyK));
    EXPECT_FALSE(Keys.Key(kKeySpace));
    ASSERT_TRUE(Bindings.Assign(TKeyAction::Jump, kKeySpace));
    Apply(Button(kPadA, false));
    EXPECT_FALSE(Keys.Key(kKeyK));
    ASSERT_TRUE(Bindings.Assign(TKeyAction::Strike, kKeyK));
    Apply(Button(kPadX, true));
    EXPECT_TRUE(Keys.Key(kKeyK)) << "a single chosen key stands for the pad's usual one";
}

// The d-pad and the stick move the windows' focus: the stick once as it crosses its threshold.
TEST_F(GamepadMappingTest, TheDpadAndTheStickMoveTheFocus)
{
    EXPECT_EQ(Apply(Button(kPadDpadDown, true)), TMenuKey::Down);
    EXPECT_EQ(Apply(Axis(kPadLeftX, -32768)), TMenuKey::Left);
    EXPECT_EQ(Apply(Axis(kPadLeftX, -30000)), std::nullopt) << "still pushed the same way";
    EXPECT_EQ(Apply(Axis(kPadLeftX, 0)), std::nullopt);
    EXPECT_EQ(Apply(Axis(kPadLeftY, -32768)), TMenuKey::Up);
}

} // namespace
