// The polled keyboard and the key codes of the game and of the window.
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// One key: the name ScanCodeFromName takes, the game's code for it and the window's virtual key
// code.
struct TKeyCase {
    const char* Name;
    int Game;
    int Virtual;
};

class KeyCodeTest : public ::testing::TestWithParam<TKeyCase>
{
};

TEST_P(KeyCodeTest, EveryKeyTheGameReadsHasItsCodes)
{
    const int scanCode = ScanCodeFromName(GetParam().Name);
    ASSERT_NE(scanCode, 0) << GetParam().Name;
    EXPECT_EQ(GameKeyCode(scanCode), GetParam().Game);
    EXPECT_EQ(VirtualKeyCode(scanCode), GetParam().Virtual);
    // Converting a name to a scan code and back must give the same scan code, so ScanCodeName and
    // ScanCodeFromName agree on every listed key.
    EXPECT_EQ(ScanCodeFromName(ScanCodeName(scanCode)), scanCode);
}

// The hero's and the catapult's keys, Escape, and the edit box's keys.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyCodeTest,
    ::testing::Values(TKeyCase{"Left", kKeyLeft, kVkLeft}, TKeyCase{"Up", kKeyUp, kVkUp},
                      TKeyCase{"Right", kKeyRight, kVkRight}, TKeyCase{"Down", kKeyDown, kVkDown},
                      TKeyCase{"A", kKeyA, 'A'}, TKeyCase{"W", kKeyW, 'W'}, TKeyCase{"D", kKeyD, 'D'},
                      TKeyCase{"S", kKeyS, 'S'}, TKeyCase{"Return", kKeyEnter, kVkReturn},
                      TKeyCase{"Right Ctrl", kKeyRightCtrl, 17}, TKeyCase{"Left Ctrl", kKeyLeftCtrl, 17},
                      TKeyCase{"Space", kKeySpace, kVkSpace}, TKeyCase{"Escape", kKeyEscape, kVkEscape},
                      TKeyCase{"Backspace", kKeyBackspace, kVkBack},
                      TKeyCase{"Delete", kKeyDelete, kVkDelete}, TKeyCase{"Home", kKeyHome, kVkHome},
                      TKeyCase{"End", kKeyEnd, kVkEnd}));

TEST(KeyboardTest, UnknownKeysHaveNoCodes)
{
    // Zero means "no key" at every step: an unknown name gives scan code 0, and 0 gives game and
    // virtual code 0.
    EXPECT_EQ(ScanCodeFromName("NoSuchKey"), 0);
    EXPECT_EQ(GameKeyCode(0), 0);
    EXPECT_EQ(VirtualKeyCode(0), 0);
}

// KeyEvent changes only the live state that LiveKey reads. Key, KeyPressed and KeyReleased take it
// in at Poll. KeyPressed and KeyReleased hold only for the first Poll after the change, while Key
// keeps the held state between polls.
TEST(KeyboardTest, KeysChangeOnlyWhenPolled)
{
    TKeyboard keyboard;
    keyboard.KeyEvent(kKeySpace, true);
    EXPECT_TRUE(keyboard.LiveKey(kKeySpace));
    EXPECT_FALSE(keyboard.Key(kKeySpace));
    keyboard.Poll();
    EXPECT_TRUE(keyboard.Key(kKeySpace));
    EXPECT_TRUE(keyboard.KeyPressed(kKeySpace));
    keyboard.Poll();
    EXPECT_TRUE(keyboard.Key(kKeySpace));
    EXPECT_FALSE(keyboard.KeyPressed(kKeySpace));
    keyboard.KeyEvent(kKeySpace, false);
    EXPECT_TRUE(keyboard.Key(kKeySpace));
    keyboard.Poll();
    EXPECT_FALSE(keyboard.Key(kKeySpace));
    EXPECT_TRUE(keyboard.KeyReleased(kKeySpace));
    keyboard.Poll();
    EXPECT_FALSE(keyboard.KeyReleased(kKeySpace));
}

// A press and release that both arrive before one Poll are not lost. The first Poll sees the key
// pressed and the next sees it released.
TEST(KeyboardTest, ATapBetweenTwoPollsIsHeldForOne)
{
    TKeyboard keyboard;
    keyboard.KeyEvent(kKeyEnter, true);
    keyboard.KeyEvent(kKeyEnter, false);
    keyboard.Poll();
    EXPECT_TRUE(keyboard.KeyPressed(kKeyEnter));
    keyboard.Poll();
    EXPECT_TRUE(keyboard.KeyReleased(kKeyEnter));
}

TEST(KeyboardTest, CodesOutsideTheTableAreNeverHeld)
{
    TKeyboard keyboard;
    // -1, 0, 256 and 1000 all fall outside the codes the keyboard tracks. A press of any of them
    // is ignored rather than stored.
    for (int code : {-1, 0, 256, 1000}) {
        keyboard.KeyEvent(code, true);
        keyboard.Poll();
        EXPECT_FALSE(keyboard.Key(code));
        EXPECT_FALSE(keyboard.KeyPressed(code));
    }
}

} // namespace
