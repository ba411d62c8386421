// The slider: value from the thumb's place and back, dragging, and the volume it drives.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUITrackBar.h"
#include "gui/VNBasicGUITrackButton.h"
#include "sound/VNSoundEngine.h"
#include "tests/gui/GuiTestGame.h"

namespace
{

// The bar is centred at (400, 195). Its 300-pixel track starts at 400 - 150 = 250, so with
// MaxValue 100 one value step is 3 pixels.
constexpr int kBarX = 400;
constexpr int kBarY = 195;
constexpr int kBarWidth = 300;
constexpr int kTrackStart = kBarX - kBarWidth / 2;

class ControlTrackBarTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The builder captures this and reads MaxValue and InitialValue only when the window is
        // opened, so a test sets them before Open.
        AddWindow("GuiOptions", [this](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNTrackButton& thumb =
                gui.AddControl<TVNTrackButton>(frame, "OptionsTrackBarMusic_Button", TTrackAxis::Horizontal);
            thumb.X = kBarX;
            thumb.Y = kBarY;
            // Over the bar, as in the windows.
            thumb.SetZ(102);
            // A click on the thumb runs the sound test. A drag reports the bar's full name to the
            // music-volume handler, which the tests see in MusicVolume.
            thumb.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnSoundTestClick(); };
            thumb.OnDrag = [&gui](TVNBasicGuiControl&) {
                gui.OnMusicVolumeDrag("GuiOptions_OptionsTrackBarMusic");
            };
            TVNTrackBar& bar = gui.AddControl<TVNTrackBar>(frame, "OptionsTrackBarMusic");
            bar.Caption = "Music:";
            bar.X = kBarX;
            bar.Y = kBarY;
            bar.SetZ(101);
            // Links the bar to its thumb by the thumb's name.
            bar.ThumbName = thumb.Name;
            // Track length comes from the bar picture's width, 300 among the test pictures, which
            // gives the 3 pixels per step.
            bar.TrackLength = bar.PatternWidth();
            bar.MaxValue = MaxValue;
            bar.SetValue(InitialValue);
        });
    }

    TVNTrackBar& Bar() const { return *Find<TVNTrackBar>("GuiOptions_OptionsTrackBarMusic"); }
    TVNTrackButton& Thumb() const { return *Find<TVNTrackButton>("GuiOptions_OptionsTrackBarMusic_Button"); }

    // Defaults a test may change before calling Open.
    int MaxValue = 100;
    int InitialValue = 0;
};

TEST_F(ControlTrackBarTest, ValueGoesToTheThumbAndBack)
{
    Open("GuiOptions");
    for (const int value : {0, 1, 33, 50, 75, 99, 100}) {
        Bar().SetValue(value);
        // Value v puts the thumb at 250 + 3v: 0 gives 250, 33 gives 349, 100 gives 550.
        EXPECT_FLOAT_EQ(Thumb().X, kTrackStart + value * 3.0f) << value;
        EXPECT_EQ(Bar().ReadValue(), value);
        EXPECT_EQ(Bar().Value, value);
    }
}

TEST_F(ControlTrackBarTest, ValueReadStaysInItsRangeWhereverTheThumbIs)
{
    Open("GuiOptions");
    // Far left, one pixel before the track's start (249), one past its end (551), and far right.
    for (const float x : {-500.0f, 0.0f, 249.0f, 551.0f, 2000.0f}) {
        Thumb().X = x;
        const int value = Bar().ReadValue();
        EXPECT_GE(value, 0) << x;
        EXPECT_LE(value, 100) << x;
    }
}

TEST_F(ControlTrackBarTest, ThumbStartsAtTheCurrentValue)
{
    InitialValue = 75;
    Open("GuiOptions");
    RunUntilOpen();
    // 75 steps of 3 pixels give 250 + 225 = 475. The thumb also takes the bar's horizontal scale.
    EXPECT_FLOAT_EQ(Thumb().X, kTrackStart + 225);
    EXPECT_EQ(Thumb().ScaleX, Bar().ScaleX);
}

TEST_F(ControlTrackBarTest, DraggingPastEitherEndKeepsTheThumbAtTheEndAndDrivesTheMusicVolume)
{
    InitialValue = 50;
    Open("GuiOptions");
    RunUntilOpen();
    MoveTo(kBarX, kBarY);
    Press();
    ASSERT_TRUE(Thumb().Dragging);
    // From value 50, 60 pixels to the right is 20 steps, giving 70. The extra 20 pixels down do
    // not matter, since the thumb follows the horizontal move only.
    MoveTo(kBarX + 60, kBarY + 20);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 70); // live, while the button is held
    MoveTo(790, kBarY);
    Run(1);
    // Past the right end, the thumb stops at 550 and the volume at 100.
    EXPECT_FLOAT_EQ(Thumb().X, kTrackStart + kBarWidth);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 100);
    MoveTo(5, kBarY);
    Run(1);
    EXPECT_FLOAT_EQ(Thumb().X, kTrackStart);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 0);
    Release();
    EXPECT_FALSE(Thumb().Dragging);
    // After the release the thumb no longer follows the pointer, so the value stays 0.
    MoveTo(kBarX + 100, kBarY);
    Run(1);
    EXPECT_EQ(Bar().ReadValue(), 0);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 0);
}

TEST_F(ControlTrackBarTest, APressOnTheTrackMovesTheThumbThereAndSetsTheVolume)
{
    InitialValue = 50;
    Open("GuiOptions");
    RunUntilOpen();
    // A press 30 pixels into the track jumps the thumb there: 30 / 3 = 10.
    Click(kTrackStart + 30, kBarY);
    EXPECT_FLOAT_EQ(Thumb().X, kTrackStart + 30);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 10);
    EXPECT_FALSE(Thumb().Dragging);
    // The track's last pixel is 299 from its start, or 99.67 steps. That reads as 100, so the
    // value is not truncated.
    Click(kTrackStart + kBarWidth - 1, kBarY);
    EXPECT_FLOAT_EQ(Thumb().X, kTrackStart + kBarWidth - 1);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, 100);
}

// One wheel case: the starting value, where the pointer rests, the notches turned and the value
// expected after them.
struct TWheelCase {
    const char* Name;
    int Start;
    // Where the pointer rests: over the bar beside the thumb, on the thumb, or away from both.
    int PointerX;
    int PointerY;
    int Notches;
    int Volume;
};

class TrackBarWheelTest : public ControlTrackBarTest, public ::testing::WithParamInterface<TWheelCase>
{
};

TEST_P(TrackBarWheelTest, EachNotchOverTheSliderMovesItsValueByAStep)
{
    const TWheelCase& wheel = GetParam();
    InitialValue = wheel.Start;
    // The volume starts at the same value, so a case that changes nothing still expects it
    // unchanged.
    Engine->SoundEngine->SetMusicVolume(wheel.Start);
    Open("GuiOptions");
    RunUntilOpen();
    MoveTo(wheel.PointerX, wheel.PointerY);
    Wheel(wheel.Notches);
    EXPECT_EQ(Bar().ReadValue(), wheel.Volume);
    EXPECT_EQ(Engine->SoundEngine->MusicVolume, wheel.Volume);
}

// Each notch is 5: 50 + 5 = 55, 50 - 15 = 35, 50 + 10 = 60. The ends clamp: 98 + 20 gives 100 and
// 5 - 20 gives 0. A pointer 80 rows below the bar changes nothing. Two billion notches down would
// overflow an int when multiplied by 5, yet the value still ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Wheel, TrackBarWheelTest,
    ::testing::Values(TWheelCase{"UpOverTheBar", 50, kTrackStart + 20, kBarY, 1, 55},
                      TWheelCase{"DownOverTheBar", 50, kTrackStart + 280, kBarY, -3, 35},
                      TWheelCase{"UpOverTheThumb", 50, kBarX, kBarY, 2, 60},
                      TWheelCase{"StopsAtTheTop", 98, kBarX, kBarY, 4, 100},
                      TWheelCase{"StopsAtTheBottom", 5, kBarX, kBarY, -4, 0},
                      TWheelCase{"NothingAwayFromTheSlider", 50, kBarX, kBarY + 80, 3, 50},
                      TWheelCase{"AWildTurnStopsAtTheEnd", 50, kBarX, kBarY, -2000000000, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ControlTrackBarTest, EmptyRangesReadZero)
{
    // Two cases with no range between pixels and values. With MaxValue 0 the thumb stays at the
    // track's start. With TrackLength 0 a moved thumb still reads 0.
    MaxValue = 0;
    Open("GuiOptions");
    Bar().SetValue(40);
    EXPECT_FLOAT_EQ(Thumb().X, kTrackStart);
    EXPECT_EQ(Bar().ReadValue(), 0);
    Bar().MaxValue = 100;
    Bar().TrackLength = 0;
    Thumb().X = kBarX + 20;
    EXPECT_EQ(Bar().ReadValue(), 0);
}

TEST_F(ControlTrackBarTest, DisabledThumbIsNotDragged)
{
    InitialValue = 50;
    Open("GuiOptions");
    RunUntilOpen();
    // The window is disabled and one tick runs before the press arrives.
    Gui->SetWindowEnabled("GuiOptions", false);
    Run(1);
    MoveTo(kBarX, kBarY);
    Press();
    MoveTo(kBarX + 100, kBarY);
    Release();
    EXPECT_FALSE(Thumb().Dragging);
    EXPECT_EQ(Bar().ReadValue(), 50);
}

} // namespace
