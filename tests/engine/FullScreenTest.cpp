/*
 * Checks the display arithmetic and the live switch between a window, stretched full screen and
 * letterboxed full screen. DisplayLayout turns a desktop size and the two display flags into a
 * client size and a panel rectangle. The window-size helpers choose and step through 4:3 window
 * scales that fit a desktop's usable part. FullScreenTest drives a TVNFullScreen over a headless
 * device, moving the desktop's pointer and running the message loop one tick at a time to see the
 * logical position the game receives for a panel pixel.
 */
#include "engine/VNFullScreen.h"
#include "platform/Application.h"
#include "platform/FrameTimer.h"
#include "platform/SystemPointer.h"
#include "tests/support/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Lets EXPECT_EQ compare two panel rectangles field by field.
bool operator==(const TPanelRect& a, const TPanelRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

namespace
{

struct TLayoutCase {
    const char* Title;
    TRes Desktop;
    bool Fullscreen;
    bool Widescreen;
    int ClientWidth;
    int ClientHeight;
    TPanelRect Panel;
};

// gtest prints a parameter through PrintTo, so a failing case shows its Title.
void PrintTo(const TLayoutCase& c, std::ostream* out)
{
    *out << c.Title;
}

class DisplayLayoutTest : public testing::TestWithParam<TLayoutCase>
{
};

TEST_P(DisplayLayoutTest, PlacesThePanel)
{
    const TLayoutCase& c = GetParam();
    const TDisplayLayout layout = DisplayLayout(c.Desktop, c.Fullscreen, c.Widescreen);
    EXPECT_EQ(layout.Fullscreen, c.Fullscreen);
    EXPECT_EQ(layout.ClientWidth, c.ClientWidth);
    EXPECT_EQ(layout.ClientHeight, c.ClientHeight);
    EXPECT_EQ(layout.Panel.Left, c.Panel.Left);
    EXPECT_EQ(layout.Panel.Top, c.Panel.Top);
    EXPECT_EQ(layout.Panel.Width, c.Panel.Width);
    EXPECT_EQ(layout.Panel.Height, c.Panel.Height);
    // Letterboxing leaves two bars of the same size.
    EXPECT_EQ(layout.Panel.Left, layout.ClientWidth - layout.Panel.Left - layout.Panel.Width);
    EXPECT_EQ(layout.Panel.Top, layout.ClientHeight - layout.Panel.Top - layout.Panel.Height);
}

TEST(DisplayLayout, AWindowShowsThePictureWholeInTheClientAreaItIsGiven)
{
    // The fourth argument is the window's client area; windowed, the panel fills all of it, 1200
    // by 900, whatever the desktop.
    const TDisplayLayout large = DisplayLayout({1920, 1080, 32}, false, true, {1200, 900});
    EXPECT_FALSE(large.Fullscreen);
    EXPECT_EQ(large.ClientWidth, 1200);
    EXPECT_EQ(large.ClientHeight, 900);
    EXPECT_EQ(large.Panel, (TPanelRect{0, 0, 1200, 900}));
}

// The window a player gets on desktops of many sizes, whose usable part (less the panels) is
// what the window must fit, its frame included.
struct TWindowCase {
    const char* Title;
    TRes Usable;
    TWindowSize Default;
    TClientSize DefaultClient;
    TClientSize Desktop;
};

void PrintTo(const TWindowCase& c, std::ostream* out)
{
    *out << c.Title;
}

class WindowSizeTest : public testing::TestWithParam<TWindowCase>
{
};

TEST_P(WindowSizeTest, OpensTheLargestScaleThatFitsWhole)
{
    const TWindowCase& c = GetParam();
    EXPECT_EQ(DefaultWindowSize(c.Usable), c.Default);
    const TClientSize client = WindowClientSize(c.Default, c.Usable);
    EXPECT_EQ(client.Width, c.DefaultClient.Width);
    EXPECT_EQ(client.Height, c.DefaultClient.Height);
    const TClientSize desktop = WindowClientSize(TWindowSize::Desktop, c.Usable);
    EXPECT_EQ(desktop.Width, c.Desktop.Width);
    EXPECT_EQ(desktop.Height, c.Desktop.Height);
    for (const TWindowSize size : kWindowSizes) {
        const TClientSize window = WindowClientSize(size, c.Usable);
        // Every choice keeps the picture's shape exactly, so it fills the window without bars ...
        EXPECT_EQ(window.Width * 3, window.Height * 4) << WindowSizeName(size);
        EXPECT_EQ(DisplayLayout(c.Usable, false, true, window).Panel, (TPanelRect{0, 0, window.Width, window.Height}));
        // ... and a window with its frame fits the desktop's usable part.
        if (c.Usable.Width > 0) {
            EXPECT_LE(window.Width + kWindowFrameAllowance.Width, c.Usable.Width) << WindowSizeName(size);
            EXPECT_LE(window.Height + kWindowFrameAllowance.Height, c.Usable.Height) << WindowSizeName(size);
        }
    }
}

// The netbook's 576 usable lines have no room for 800 by 600 with its frame, so its default is
// Desktop at 680 by 510; with no desktop size known, Single at 800 by 600 is used.
INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowSizeTest,
    testing::Values(
        TWindowCase{"1920 x 1080 with a panel", {1920, 1048, 32}, TWindowSize::OneAndHalf, {1200, 900}, {1312, 984}},
        TWindowCase{"1920 x 1080 without one", {1920, 1080, 32}, TWindowSize::OneAndHalf, {1200, 900}, {1352, 1014}},
        TWindowCase{"2560 x 1440", {2560, 1400, 32}, TWindowSize::Double, {1600, 1200}, {1780, 1335}},
        TWindowCase{"3840 x 2160", {3840, 2120, 32}, TWindowSize::Double, {1600, 1200}, {2740, 2055}},
        TWindowCase{"1280 x 1024", {1280, 1024, 32}, TWindowSize::OneAndHalf, {1200, 900}, {1264, 948}},
        TWindowCase{"1366 x 768", {1366, 740, 32}, TWindowSize::Single, {800, 600}, {900, 675}},
        TWindowCase{"1024 x 768", {1024, 768, 32}, TWindowSize::Single, {800, 600}, {936, 702}},
        TWindowCase{"a netbook's 1024 x 600", {1024, 576, 32}, TWindowSize::Desktop, {680, 510}, {680, 510}},
        TWindowCase{"no desktop size known", {0, 0, 0}, TWindowSize::Single, {800, 600}, {800, 600}}));

TEST(WindowSize, TheOptionsTurnThroughTheSizesTheDesktopHasRoomFor)
{
    const TRes wide{2560, 1400, 32};
    // On 2560 by 1400 every size fits, so the options go round all four and back to Single.
    EXPECT_EQ(NextWindowSize(TWindowSize::Single, wide), TWindowSize::OneAndHalf);
    EXPECT_EQ(NextWindowSize(TWindowSize::OneAndHalf, wide), TWindowSize::Double);
    EXPECT_EQ(NextWindowSize(TWindowSize::Double, wide), TWindowSize::Desktop);
    EXPECT_EQ(NextWindowSize(TWindowSize::Desktop, wide), TWindowSize::Single);
    // 2x has no room on 1080 lines; 1.5x none on 768.
    EXPECT_EQ(NextWindowSize(TWindowSize::OneAndHalf, {1920, 1048, 32}), TWindowSize::Desktop);
    EXPECT_EQ(NextWindowSize(TWindowSize::Single, {1024, 768, 32}), TWindowSize::Desktop);
    // A size chosen on a larger desktop goes on to the next that fits.
    EXPECT_EQ(NextWindowSize(TWindowSize::Double, {1024, 768, 32}), TWindowSize::Desktop);
    // On 1024 by 576 only Desktop fits, so it turns back to itself.
    EXPECT_EQ(NextWindowSize(TWindowSize::Desktop, {1024, 576, 32}), TWindowSize::Desktop);
}

// Windowed, the client is 800 by 600 whatever the desktop; stretched, the panel is the whole
// desktop; letterboxed, 768 * 4 / 3 = 1024 wide leaves (1366 - 1024) / 2 = 171 at each side, and
// 1280 * 3 / 4 = 960 high leaves 32 above and below on 1280 by 1024.
INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayLayoutTest,
    testing::Values(
        TLayoutCase{"windowed on a wide desktop", {1920, 1080, 32}, false, true, 800, 600, {0, 0, 800, 600}},
        TLayoutCase{"windowed on a small desktop", {640, 480, 32}, false, false, 800, 600, {0, 0, 800, 600}},
        TLayoutCase{"16:9 stretched", {1920, 1080, 32}, true, false, 1920, 1080, {0, 0, 1920, 1080}},
        TLayoutCase{"16:9 letterboxed", {1920, 1080, 32}, true, true, 1920, 1080, {240, 0, 1440, 1080}},
        TLayoutCase{"16:9 small letterboxed", {800, 450, 32}, true, true, 800, 450, {100, 0, 600, 450}},
        TLayoutCase{
            "16:10 letterboxed in whole bars", {1280, 800, 32}, true, true, 1280, 800, {107, 0, 1066, 800}},
        TLayoutCase{"1366 x 768 letterboxed", {1366, 768, 32}, true, true, 1366, 768, {171, 0, 1024, 768}},
        TLayoutCase{"4:3 needs no bars", {1024, 768, 32}, true, true, 1024, 768, {0, 0, 1024, 768}},
        TLayoutCase{"5:4 letterboxed above and below", {1280, 1024, 32}, true, true, 1280, 1024, {0, 32, 1280, 960}},
        TLayoutCase{"5:4 stretched", {1280, 1024, 32}, true, false, 1280, 1024, {0, 0, 1280, 1024}},
        TLayoutCase{"1024 x 768 full screen", {1024, 768, 32}, true, false, 1024, 768, {0, 0, 1024, 768}},
        TLayoutCase{"no desktop size known", {0, 0, 0}, true, true, 800, 600, {0, 0, 800, 600}}));

// A window over the dummy display, switched live as the options do, on a 16:9 desktop of
// 800 × 450: letterboxed, the picture gets a 600-pixel-wide panel.
class FullScreenTest : public testing::Test
{
protected:
    // SDL reports no move for the pointer's very first position: give it one.
    FullScreenTest()
    {
        // The timer runs on the virtual clock given below and is enabled before the first tick is
        // run.
        Timer.SetEnabled(true);
        MoveAndRun({1, 1});
    }

    // Moves the desktop's pointer to window point `at` and runs one tick of the message loop,
    // which hands the window's events to the game at its start.
    void MoveAndRun(TWindowPoint at)
    {
        TSystemPointer(Screen.Device).MoveTo(at);
        // Cleared first so Events holds only what this one tick delivers.
        Handler.Events.clear();
        TRunOptions run;
        // One more than the ticks already handled, so Run returns after exactly one tick.
        run.MaxTicks = Handler.Ticks + 1;
        std::string error;
        // Run reports failure by returning false with a message in error, printed if the check
        // fails.
        EXPECT_TRUE(Loop.Run(Handler, run, error)) << error;
    }

    // Moves the desktop's pointer to panel pixel (x, y) and gives the logical position the
    // game receives for it.
    TInputEvent PointAtPanel(int x, int y)
    {
        const TPanelRect& panel = Screen.Device.PanelRect();
        MoveAndRun({panel.Left + x, panel.Top + y});
        EXPECT_FALSE(Handler.Events.empty());
        // With no event the check above has already failed, and a default event is returned so the
        // test can go on.
        return Handler.Events.empty() ? TInputEvent{} : Handler.Events.back();
    }

    // Members are built in this order: Loop needs the device and the timer, FullScreen the device;
    // they go in reverse, FullScreen first.
    THeadlessDevice Screen;
    TFrameTimer Timer{std::make_unique<TVirtualClock>()};
    TApplication Loop{Screen.Device, Timer};
    TWindowEvents Handler;
    TVNFullScreen FullScreen{Screen.Device, TRes{800, 450, 32}};
};

TEST_F(FullScreenTest, TogglesBetweenTheWindowFullScreenAndTheLetterboxLive)
{
    FullScreen.ApplyDisplayMode(false, false);
    EXPECT_FALSE(FullScreen.Active());
    EXPECT_FALSE(Screen.Device.Fullscreen());
    EXPECT_EQ(Screen.Device.ClientWidth(), 800);
    EXPECT_EQ(Screen.Device.ClientHeight(), 600);
    EXPECT_EQ(Screen.Device.PanelRect().Width, 800);
    // In a window the panel is the 800 by 600 picture itself, so panel x 300 is logical x 300.
    EXPECT_EQ(PointAtPanel(300, 150).X, 300);

    // Stretched, 600 logical lines fill 450 panel lines, so panel y 225 maps to 225 * 600 / 450 =
    // 300.
    FullScreen.ApplyDisplayMode(true, false);
    EXPECT_TRUE(FullScreen.Active());
    EXPECT_TRUE(Screen.Device.Fullscreen());
    EXPECT_EQ(Screen.Device.PanelRect().Width, 800);
    EXPECT_EQ(Screen.Device.PanelRect().Height, 450);
    EXPECT_EQ(PointAtPanel(300, 225).Y, 300); // stretched down to 450 pixels

    FullScreen.ApplyDisplayMode(true, true);
    const TPanelRect letterbox = Screen.Device.PanelRect();
    // Letterboxed, the panel is 450 * 4 / 3 = 600 wide, with (800 - 600) / 2 = 100 on each side.
    EXPECT_EQ(letterbox.Left, 100);
    EXPECT_EQ(letterbox.Width, 600);
    EXPECT_EQ(letterbox.Height, 450);
    const TInputEvent middle = PointAtPanel(300, 225);
    // Panel (300, 225) scales by 800 / 600 to (400, 300), the middle of the picture; panel x 600,
    // its right edge, gives 800.
    EXPECT_EQ(middle.X, 400);
    EXPECT_EQ(middle.Y, 300);
    EXPECT_EQ(PointAtPanel(600, 450).X, 800);
    EXPECT_EQ(PointAtPanel(601, 0).X, -1); // in the right bar: off the picture

    // Widescreen set but windowed: the window takes no bars and its panel starts at 0.
    FullScreen.ApplyDisplayMode(false, true);
    EXPECT_FALSE(FullScreen.Active());
    EXPECT_FALSE(Screen.Device.Fullscreen());
    EXPECT_EQ(Screen.Device.ClientWidth(), 800);
    EXPECT_EQ(Screen.Device.ClientHeight(), 600);
    EXPECT_EQ(Screen.Device.PanelRect().Left, 0);
    EXPECT_EQ(PointAtPanel(300, 150).X, 300);
}

TEST_F(FullScreenTest, LeavesFullScreenWhenItGoes)
{
    {
        // A second switcher over the same device on a 1920 by 1080 desktop; leaving its scope
        // takes the device out of full screen while the fixture's switcher still exists.
        TVNFullScreen switcher(Screen.Device, TRes{1920, 1080, 32});
        switcher.ApplyDisplayMode(true, true);
        ASSERT_TRUE(Screen.Device.Fullscreen());
        EXPECT_EQ(switcher.Res().Width, 1920);
    }
    EXPECT_FALSE(Screen.Device.Fullscreen());
}

} // namespace
