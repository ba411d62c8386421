// Scripted input: what each line means, what is refused, and records that replay as they were.
#include "platform/Gamepad.h"
#include "platform/InputScript.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The script shows the accepted layout: lines starting with # and blank lines are skipped, a CRLF
// ending and spaces before the tick are accepted, and a key name may hold a space. Several lines
// may share a tick, and "down" or "up" names its button or, left bare, gives the left one.
TEST(InputScriptTest, EachLineIsOneEventOfItsTick)
{
    TInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a comment\n\n"
                             "3 move 120 -1\n"
                             "3 down\n"
                             "4 up right\r\n"
                             "  5 text Zażółć gęślą\n"
                             "6 keydown Left Ctrl\n"
                             "9 keyup Left Ctrl\n"
                             "10 wheel -2\n",
                             error))
        << error;
    // EventsAt returns the tick's events in the order their lines appear, so the move from the
    // first tick-3 line comes before the press.
    const std::vector<TInputEvent> third = script.EventsAt(3);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].Kind, TInputKind::MouseMove);
    EXPECT_EQ(third[0].X, 120);
    EXPECT_EQ(third[0].Y, -1);
    EXPECT_EQ(third[1].Kind, TInputKind::MouseDown);
    EXPECT_EQ(third[1].Button, TMouseButton::Left);
    ASSERT_EQ(script.EventsAt(4).size(), 1u);
    EXPECT_EQ(script.EventsAt(4)[0].Button, TMouseButton::Right);
    ASSERT_EQ(script.EventsAt(5).size(), 1u);
    // The text runs from after the word "text" to the end of the line, so the inner space and the
    // non-ASCII letters are kept as they are.
    EXPECT_EQ(script.EventsAt(5)[0].Text, "Zażółć gęślą");
    ASSERT_EQ(script.EventsAt(6).size(), 1u);
    // The event stores a scan code, and GameKeyCode turns it into the game's key code, so "Left
    // Ctrl" must resolve through the keyboard's name table.
    EXPECT_EQ(GameKeyCode(script.EventsAt(6)[0].ScanCode), kKeyLeftCtrl);
    EXPECT_EQ(script.EventsAt(9)[0].Kind, TInputKind::KeyUp);
    // A tick with no lines gives an empty vector rather than a failure.
    EXPECT_TRUE(script.EventsAt(7).empty());
    ASSERT_EQ(script.EventsAt(10).size(), 1u);
    EXPECT_EQ(script.EventsAt(10)[0].Kind, TInputKind::MouseWheel);
    EXPECT_EQ(script.EventsAt(10)[0].Wheel, -2);
}

// "key" is shorthand for a tap. It gives KeyDown at its tick and KeyUp at the next. When a second
// tap lands on that next tick, the release comes first, so tick 11 holds up and then down, and
// tick 12 holds the last release.
TEST(InputScriptTest, AKeyIsPressedAtItsTickAndReleasedAtTheNext)
{
    TInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("10 key Escape\n11 key Escape\n", error)) << error;
    ASSERT_EQ(script.EventsAt(10).size(), 1u);
    EXPECT_EQ(script.EventsAt(10)[0].Kind, TInputKind::KeyDown);
    const std::vector<TInputEvent> eleventh = script.EventsAt(11);
    ASSERT_EQ(eleventh.size(), 2u);
    EXPECT_EQ(eleventh[0].Kind, TInputKind::KeyUp);
    EXPECT_EQ(eleventh[1].Kind, TInputKind::KeyDown);
    EXPECT_EQ(script.EventsAt(12)[0].Kind, TInputKind::KeyUp);
}

class BadLineTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(BadLineTest, ALineThatIsNotAnEventIsRefusedWithItsNumber)
{
    TInputScript script;
    std::string error;
    EXPECT_FALSE(script.Parse(std::string("1 move 1 2\n") + GetParam() + "\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// The refused lines are: ticks that are zero, negative, not a number or too long to hold; missing
// or extra arguments; unknown verbs, buttons, keys and axes; pad axis values outside
// -32768..32767; and a wheel of 0 or one that is not a number. "pad axis a 5" fails because "a" is
// a button, not an axis.
INSTANTIATE_TEST_SUITE_P(
    InputScript, BadLineTest,
    ::testing::Values("0 down", "-3 down", "x down", "5", "5 jump", "5 move 1", "5 move 1 2 3", "5 move a b",
                      "5 down sideways", "5 key", "5 key NoSuchKey", "5 text", "99999999999 down", "5 pad",
                      "5 pad down", "5 pad down z", "5 pad press a", "5 pad down a b", "5 pad axis leftx",
                      "5 pad axis sideways 3", "5 pad axis leftx 40000", "5 pad axis leftx -32769",
                      "5 pad axis a 5", "5 wheel", "5 wheel 0", "5 wheel up", "5 wheel 1 2"));

TEST(InputScriptTest, GamepadLinesUseSdlsNamesForButtonsAndAxes)
{
    TInputScript script;
    std::string error;
    // Both ends of the axis range, -32768 and 32767, are accepted.
    ASSERT_TRUE(script.Parse("2 pad down a\n3 pad up dpleft\n4 pad axis leftx -32768\n"
                             "4 pad axis triggerright 32767\n",
                             error))
        << error;
    ASSERT_EQ(script.EventsAt(2).size(), 1u);
    EXPECT_EQ(script.EventsAt(2)[0].Kind, TInputKind::PadDown);
    EXPECT_EQ(script.EventsAt(2)[0].PadControl, kPadA);
    EXPECT_EQ(script.EventsAt(3)[0].Kind, TInputKind::PadUp);
    EXPECT_EQ(script.EventsAt(3)[0].PadControl, kPadDpadLeft);
    const std::vector<TInputEvent> axes = script.EventsAt(4);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].Kind, TInputKind::PadAxis);
    EXPECT_EQ(axes[0].PadControl, kPadLeftX);
    EXPECT_EQ(axes[0].AxisValue, -32768);
    EXPECT_EQ(axes[1].PadControl, kPadTriggerRight);
    EXPECT_EQ(axes[1].AxisValue, 32767);
}

TEST(InputScriptTest, ARecordedRunReadsBackAsTheSameEvents)
{
    // The events are value-initialised, so the fields a kind does not use keep their defaults. The
    // MouseDown at index 1 relies on the default Button.
    std::vector<TInputEvent> events(10);
    events[0].Kind = TInputKind::MouseMove;
    events[0].X = 799;
    events[0].Y = -1;
    events[1].Kind = TInputKind::MouseDown;
    events[2].Kind = TInputKind::MouseUp;
    events[2].Button = TMouseButton::Middle;
    events[3].Kind = TInputKind::KeyDown;
    events[3].ScanCode = ScanCodeFromName("Right Ctrl");
    events[4].Kind = TInputKind::KeyUp;
    events[4].ScanCode = ScanCodeFromName("A");
    events[5].Kind = TInputKind::Text;
    // Spaces at both ends of the text must survive both FormatInputEvent and Parse.
    events[5].Text = " ł ";
    events[6].Kind = TInputKind::PadDown;
    events[6].PadControl = kPadStart;
    events[7].Kind = TInputKind::PadUp;
    events[7].PadControl = kPadRightShoulder;
    events[8].Kind = TInputKind::PadAxis;
    events[8].PadControl = kPadLeftY;
    events[8].AxisValue = -12345;
    events[9].Kind = TInputKind::MouseWheel;
    events[9].Wheel = 3;
    std::string text;
    for (const TInputEvent& event : events) {
        // Each event is written as its own line at tick 7, so all of them come back from
        // EventsAt(7) in the order they were written.
        text += FormatInputEvent(7, event) + "\n";
    }
    TInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, error)) << error << "\n" << text;
    const std::vector<TInputEvent> read = script.EventsAt(7);
    ASSERT_EQ(read.size(), events.size());
    // Every field is compared, even those the kind does not use. So Parse must leave the unused
    // fields at the same defaults a fresh event has.
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(read[i].Kind, events[i].Kind);
        EXPECT_EQ(read[i].X, events[i].X);
        EXPECT_EQ(read[i].Y, events[i].Y);
        EXPECT_EQ(read[i].Button, events[i].Button);
        EXPECT_EQ(read[i].ScanCode, events[i].ScanCode);
        EXPECT_EQ(read[i].Text, events[i].Text);
        EXPECT_EQ(read[i].PadControl, events[i].PadControl);
        EXPECT_EQ(read[i].AxisValue, events[i].AxisValue);
        EXPECT_EQ(read[i].Wheel, events[i].Wheel);
    }
}

} // namespace
