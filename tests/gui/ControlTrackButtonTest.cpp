// The thumb of lists and sliders on its own: hover, drag along its axis, and a drag that its
// window disables half-way.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUITrackButton.h"
#include "tests/gui/GuiTestGame.h"

#include <ostream>
#include <string>

namespace
{

constexpr int kThumbX = 400;
constexpr int kThumbY = 300;

struct TThumbCase {
    const char* Name;
    TTrackAxis Axis;
    const char* Picture;
};

void PrintTo(const TThumbCase& thumb, std::ostream* out)
{
    *out << thumb.Name;
}

std::string ThumbCaseName(const testing::TestParamInfo<TThumbCase>& info)
{
    return info.param.Name;
}

class ControlTrackButtonTest : public GuiTest, public testing::WithParamInterface<TThumbCase>
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddWindow("GuiThumb", [this](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNTrackButton& thumb = gui.AddControl<TVNTrackButton>(frame, "Thumb", GetParam().Axis);
            thumb.X = kThumbX;
            thumb.Y = kThumbY;
            thumb.OnDrag = [this](TVNBasicGuiControl&) { ++Drags; };
        });
        Open("GuiThumb");
        RunUntilOpen();
    }

    TVNTrackButton& Thumb() const { return *Find<TVNTrackButton>("GuiThumb_Thumb"); }
    bool Vertical() const { return GetParam().Axis == TTrackAxis::Vertical; }
    // Where the thumb stands along its axis, and the pointer `distance` along it from the start.
    float Travel() const { return Vertical() ? Thumb().Y : Thumb().X; }
    float Across() const { return Vertical() ? Thumb().X : Thumb().Y; }
    void PointAlong(int distance)
    {
        MoveTo(Vertical() ? kThumbX : kThumbX + distance, Vertical() ? kThumbY + distance : kThumbY);
    }

    int Drags = 0;
};

TEST_P(ControlTrackButtonTest, ShowsItsOwnPictureAndHoverNudgesItAcrossItsAxis)
{
    EXPECT_EQ(Thumb().ImageName(), GetParam().Picture);
    EXPECT_EQ(Thumb().HoverImage, GetParam().Picture);
    PointAlong(0);
    EXPECT_EQ(Across(), (Vertical() ? kThumbX : kThumbY) - 1);
    EXPECT_EQ(Travel(), Vertical() ? kThumbY : kThumbX);
    EXPECT_EQ(Engine->PanelCursor, kCursorHand);
    MoveTo(10, 10);
    EXPECT_EQ(Thumb().X, kThumbX);
    EXPECT_EQ(Thumb().Y, kThumbY);
    EXPECT_EQ(Drags, 0);
}

TEST_P(ControlTrackButtonTest, FollowsThePointerAlongItsAxisUntilReleased)
{
    PointAlong(0);
    Press();
    ASSERT_TRUE(Thumb().Dragging);
    PointAlong(40);
    EXPECT_EQ(Travel(), (Vertical() ? kThumbY : kThumbX) + 40);
    EXPECT_GT(Drags, 0);
    Release();
    EXPECT_FALSE(Thumb().Dragging);
    const float restingAt = Travel();
    const int drags = Drags;
    PointAlong(80);
    EXPECT_EQ(Travel(), restingAt);
    EXPECT_EQ(Drags, drags);
}

// Disabled in mid-drag, a thumb neither moves nor tells its list or bar, so what it shows never
// parts from what it drives; enabled again while the button is still held, it follows on.
TEST_P(ControlTrackButtonTest, DisabledInMidDragItStaysAndReportsNothing)
{
    PointAlong(0);
    Press();
    PointAlong(20);
    ASSERT_EQ(Travel(), (Vertical() ? kThumbY : kThumbX) + 20);
    Thumb().SetEnabled(false);
    const int drags = Drags;
    PointAlong(60);
    EXPECT_EQ(Travel(), (Vertical() ? kThumbY : kThumbX) + 20);
    EXPECT_EQ(Drags, drags);
    Thumb().SetEnabled(true);
    PointAlong(70);
    EXPECT_EQ(Travel(), (Vertical() ? kThumbY : kThumbX) + 70);
    EXPECT_GT(Drags, drags);
    Release();
}

INSTANTIATE_TEST_SUITE_P(
    Axes, ControlTrackButtonTest,
    testing::Values(TThumbCase{"ListThumb", TTrackAxis::Vertical, "GUI_listboxtrackbutton.engine"},
                    TThumbCase{"SliderThumb", TTrackAxis::Horizontal, "GUI_trackbarbutton.engine"}),
    ThumbCaseName);

} // namespace
