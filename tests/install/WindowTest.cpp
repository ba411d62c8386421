// The game window on a Linux desktop: a resized window keeps the whole 4:3 picture between
// black bars, Alt+Enter switches full screen as the options window does, and losing the focus
// silences the game at once.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNFullScreen.h"
#include "engine/VNGameCommands.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUICheckBox.h"
#include "platform/Application.h"
#include "platform/FrameTimer.h"
#include "platform/SpriteEngine.h"
#include "platform/SystemPointer.h"
#include "sound/VNSoundEngine.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Panels compare and print as rectangles (found by argument lookup, so beside TPanelRect).
bool operator==(const TPanelRect& a, const TPanelRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

void PrintTo(const TPanelRect& panel, std::ostream* out)
{
    *out << panel.Width << " x " << panel.Height << " at (" << panel.Left << ", " << panel.Top << ")";
}

namespace
{

struct TLetterboxCase {
    const char* Title;
    int ClientWidth;
    int ClientHeight;
    TPanelRect Panel;
};

void PrintTo(const TLetterboxCase& c, std::ostream* out)
{
    *out << c.Title;
}

class LetterboxTest : public testing::TestWithParam<TLetterboxCase>
{
};

TEST_P(LetterboxTest, FitsTheWholePictureUndistortedAndCentred)
{
    const TLetterboxCase& c = GetParam();
    EXPECT_EQ(LetterboxPanel(c.ClientWidth, c.ClientHeight, 800, 600), c.Panel);
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, LetterboxTest,
    testing::Values(TLetterboxCase{"the picture's own size", 800, 600, {0, 0, 800, 600}},
                    TLetterboxCase{"twice as big", 1600, 1200, {0, 0, 1600, 1200}},
                    TLetterboxCase{"wider: bars at the sides", 1000, 600, {100, 0, 800, 600}},
                    TLetterboxCase{"16:9", 1600, 900, {200, 0, 1200, 900}},
                    TLetterboxCase{"taller: bars above and below", 400, 600, {0, 150, 400, 300}},
                    // 767 × 4 / 3 = 1022.67 rounds to 1023; the odd pixel left over goes left.
                    TLetterboxCase{"odd sizes round", 1366, 767, {172, 0, 1023, 767}},
                    TLetterboxCase{"one pixel too narrow", 799, 600, {0, 1, 799, 599}},
                    TLetterboxCase{"a collapsed window", 0, 0, {0, 0, 800, 600}}));

// A window over the dummy display that the player resizes with the window manager (here, by
// setting its size; the display reports it like any resize).
class ResizeTest : public testing::Test
{
protected:
    // SDL reports no move for the pointer's very first position: give it one.
    ResizeTest()
    {
        Timer.SetEnabled(true);
        PointAt({1, 1});
    }

    void RunTick()
    {
        TRunOptions run;
        run.MaxTicks = Handler.Ticks + 1;
        std::string error;
        EXPECT_TRUE(Loop.Run(Handler, run, error)) << error;
    }

    // The logical position the game receives for the desktop pointer at window point `at`.
    TInputEvent PointAt(TWindowPoint at)
    {
        TSystemPointer(Screen.Device).MoveTo(at);
        Handler.Events.clear();
        RunTick();
        EXPECT_FALSE(Handler.Events.empty());
        return Handler.Events.empty() ? TInputEvent{} : Handler.Events.back();
    }

    THeadlessDevice Screen;
    TFrameTimer Timer{std::make_unique<TVirtualClock>()};
    TApplication Loop{Screen.Device, Timer};
    TWindowEvents Handler;
};

TEST_F(ResizeTest, AResizedWindowShowsThePictureBetweenBarsAndThePointerFollowsIt)
{
    Screen.Device.SetClientSize(1600, 900);
    RunTick();
    EXPECT_GE(Handler.Resizes, 1);
    EXPECT_EQ(Screen.Device.PanelRect(), (TPanelRect{200, 0, 1200, 900}));
    const TInputEvent middle = PointAt({800, 450});
    EXPECT_EQ(middle.X, 400);
    EXPECT_EQ(middle.Y, 300);
    EXPECT_EQ(PointAt({1400, 900}).X, 800);
    EXPECT_EQ(PointAt({100, 450}).X, -1); // in the left bar: off the picture

    Screen.Device.SetClientSize(400, 600);
    RunTick();
    EXPECT_EQ(Screen.Device.PanelRect(), (TPanelRect{0, 150, 400, 300}));
    EXPECT_EQ(PointAt({200, 300}).Y, 300);

    Screen.Device.SetClientSize(800, 600);
    RunTick();
    EXPECT_EQ(Screen.Device.PanelRect(), (TPanelRect{0, 0, 800, 600}));
}

TEST_F(ResizeTest, FullScreenKeepsThePanelItsDisplayModeChose)
{
    TVNFullScreen fullScreen(Screen.Device, TRes{800, 450, 32});
    fullScreen.ApplyDisplayMode(true, false);
    RunTick();
    Screen.Device.ClientResized();
    EXPECT_EQ(Screen.Device.PanelRect(), (TPanelRect{0, 0, 800, 450}));

    // Back in the window, a resize letterboxes again.
    fullScreen.ApplyDisplayMode(false, false);
    Screen.Device.SetClientSize(1000, 600);
    RunTick();
    EXPECT_EQ(Screen.Device.PanelRect(), (TPanelRect{100, 0, 800, 600}));
}

// The whole game over a small data set, windowed as a fresh profile file leaves it.
class GameWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TTestData data(Folder.Path());
        data.AddGameFonts();
        data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        ASSERT_TRUE(Game->Started());
        ASSERT_FALSE(Engine->Profiles->Fullscreen);
    }

    TPanelRect FullScreenPanel() const
    {
        const TRes desktop{static_cast<uint16_t>(Engine->DesktopWidth),
                           static_cast<uint16_t>(Engine->DesktopHeight), 32};
        return DisplayLayout(desktop, true, Engine->Profiles->Widescreen).Panel;
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(GameWindowTest, AltEnterSwitchesToFullScreenAndBack)
{
    Game->Script("2 keydown Left Alt\n3 key Return\n4 keyup Left Alt");
    Game->Run(5);
    EXPECT_TRUE(Engine->Profiles->Fullscreen);
    EXPECT_TRUE(Engine->FullScreen->Active());
    EXPECT_TRUE(Engine->Device->Fullscreen());
    EXPECT_EQ(Engine->Device->PanelRect(), FullScreenPanel());

    Game->Script("7 keydown Right Alt\n8 key Return\n9 keyup Right Alt");
    Game->Run(5);
    EXPECT_FALSE(Engine->Profiles->Fullscreen);
    EXPECT_FALSE(Engine->FullScreen->Active());
    EXPECT_FALSE(Engine->Device->Fullscreen());
    EXPECT_EQ(Engine->Device->ClientWidth(), 800);
    EXPECT_EQ(Engine->Device->ClientHeight(), 600);
    EXPECT_EQ(Engine->Device->PanelRect(), (TPanelRect{0, 0, 800, 600}));
}

TEST_F(GameWindowTest, ReturnAloneOrWithAnotherModifierLeavesTheDisplayAlone)
{
    Game->Script("2 key Return\n4 keydown Left Ctrl\n5 key Return\n6 keyup Left Ctrl\n"
                 "7 keydown Left Shift\n8 key Return\n9 keyup Left Shift");
    Game->Run(10);
    EXPECT_FALSE(Engine->Profiles->Fullscreen);
    EXPECT_FALSE(Engine->Device->Fullscreen());
}

TEST_F(GameWindowTest, TheOptionsWindowsCheckBoxFollowsAltEnter)
{
    ASSERT_NE(Engine->GUI->BuildWindow("GuiOptions"), nullptr);
    auto* box = dynamic_cast<TVNCheckBox*>(Engine->SpriteEngine->FindSprite("GuiOptions_OptionsFullscreen"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Checked);
    Game->Script("2 keydown Left Alt\n3 key Return\n4 keyup Left Alt");
    Game->Run(5);
    EXPECT_TRUE(box->Checked);
    // And the profile file keeps the choice.
    EXPECT_TRUE(Engine->SaveProfiles());
    TVNProfiles reread(*Engine->Streams, Engine->ProfilesPath, {});
    reread.Load();
    EXPECT_TRUE(reread.Fullscreen);
}

TEST_F(GameWindowTest, TheOptionsWindowSizeRowResizesTheWindowAtOnceAndIsKept)
{
    // The dummy desktop has room for 1x only; the row turns on to the largest window it allows.
    const TRes usable = Engine->UsableDesktop();
    EXPECT_FALSE(Engine->Profiles->WindowSize.has_value());
    EXPECT_EQ(Engine->WindowSizeInForce(), DefaultWindowSize(usable));
    const TClientSize opened = WindowClientSize(Engine->WindowSizeInForce(), usable);
    EXPECT_EQ(Engine->Device->ClientWidth(), opened.Width);
    EXPECT_EQ(Engine->Device->ClientHeight(), opened.Height);

    ASSERT_NE(Engine->GUI->BuildWindow("GuiOptions"), nullptr);
    Engine->IssueCommand(cmdOptionsWindowSize);
    Game->Run(3);
    const TWindowSize next = NextWindowSize(DefaultWindowSize(usable), usable);
    ASSERT_EQ(Engine->Profiles->WindowSize, next);
    const TClientSize chosen = WindowClientSize(next, usable);
    EXPECT_EQ(Engine->Device->ClientWidth(), chosen.Width);
    EXPECT_EQ(Engine->Device->ClientHeight(), chosen.Height);
    EXPECT_EQ(Engine->Device->PanelRect(), (TPanelRect{0, 0, chosen.Width, chosen.Height}));

    // Kept in the profile file, with the options' other choices.
    TVNProfiles reread(*Engine->Streams, Engine->ProfilesPath, {});
    reread.Load();
    EXPECT_EQ(reread.WindowSize, next);
}

// With the game's own sounds: a minimised window draws no frame, so the music must stop the
// moment the focus goes, not at the next frame.
TEST(FocusTest, LosingTheFocusSilencesTheMusicAtOnceAndAFrameBringsItBack)
{
    TTempDir folder;
    THeadlessGame game({LH_BUILD_DIR, folder.File("home")});
    ASSERT_TRUE(game.Started());
    TVNSoundEngine& sound = *Engine->SoundEngine;
    ASSERT_FALSE(sound.IsSilent());
    TSound* music = sound.FindSound("MainTheme.ogg");
    ASSERT_NE(music, nullptr);
    sound.PlayMusic("MainTheme.ogg");
    ASSERT_TRUE(sound.IsPlaying(music));

    Engine->Device->SetActive(false);
    EXPECT_TRUE(sound.Paused);
    EXPECT_FALSE(sound.IsPlaying(music));

    Engine->Device->SetActive(true);
    game.Run(1);
    EXPECT_FALSE(sound.Paused);
    EXPECT_TRUE(sound.IsPlaying(music));
}

} // namespace
