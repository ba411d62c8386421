// Game controllers: one plugged in is opened and its buttons and stick become input events, one
// pulled out is closed. A virtual controller stands in for the hardware.
#include "platform/Gamepad.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

class GamepadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        Pads = std::make_unique<TGamepads>();
    }

    void TearDown() override
    {
        Pads.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Plugs in a virtual pad with every button and axis of a game controller.
    int PlugIn() const
    {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }

    // The events waiting now, handed to the pads as the message loop does; the input events.
    std::vector<TInputEvent> Drain() const
    {
        SDL_GameControllerUpdate();
        std::vector<TInputEvent> inputs;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Pads->HandleDeviceEvent(event);
            if (auto input = PadInputEvent(event))
                inputs.push_back(*input);
        }
        return inputs;
    }

    std::unique_ptr<TGamepads> Pads;
};

TEST_F(GamepadTest, APadPluggedInIsOpenedAndItsButtonsAndStickBecomeInput)
{
    const int index = PlugIn();
    Drain();
    ASSERT_EQ(Pads->Count(), 1);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);

    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768), 0);
    std::vector<TInputEvent> inputs = Drain();
    ASSERT_EQ(inputs.size(), 2u);
    const auto kind = [&inputs](TInputKind wanted) {
        return std::ranges::find(inputs, wanted, &TInputEvent::Kind);
    };
    ASSERT_NE(kind(TInputKind::PadDown), inputs.end());
    EXPECT_EQ(kind(TInputKind::PadDown)->PadControl, kPadA);
    ASSERT_NE(kind(TInputKind::PadAxis), inputs.end());
    EXPECT_EQ(kind(TInputKind::PadAxis)->PadControl, kPadLeftX);
    EXPECT_EQ(kind(TInputKind::PadAxis)->AxisValue, -32768);

    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED), 0);
    inputs = Drain();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].Kind, TInputKind::PadUp);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    Drain();
    EXPECT_EQ(Pads->Count(), 0);
}

TEST(GamepadNames, ButtonsAndAxesGoBySdlsNames)
{
    EXPECT_EQ(PadButtonFromName("start"), kPadStart);
    EXPECT_EQ(PadButtonName(kPadDpadRight), "dpright");
    EXPECT_EQ(PadAxisFromName("lefty"), kPadLeftY);
    EXPECT_EQ(PadAxisName(kPadTriggerLeft), "triggerleft");
    EXPECT_EQ(PadAxisFromName("triggerright"), kPadTriggerRight);
    EXPECT_EQ(PadAxisFromName("lefttrigger"), kPadTriggerLeft) << "SDL's own spelling";
    EXPECT_EQ(PadButtonFromName("jump"), -1);
    EXPECT_EQ(PadAxisFromName("a"), -1);
}

} // namespace
