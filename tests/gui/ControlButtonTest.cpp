// The basic controls: pop-in, clickability, buttons, check boxes.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUICheckBox.h"
#include "gui/VNBasicGUIForm.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUIImage.h"
#include "gui/VNBasicGUILabel.h"
#include "platform/FontStore.h"
#include "tests/gui/GuiTestGame.h"

#include <cmath>
#include <numbers>

namespace
{

// The OK button's centre. Its mouse rectangle is centred here, so a click at exactly this point
// lands inside it once it is full size.
constexpr int kButtonX = 400;
constexpr int kButtonY = 300;
// Any command number will do. ClickCommands() records what each click issues, and the tests
// compare against this value.
constexpr uint8_t kOkCommand = 42;

class ControlButtonTest : public GuiTest
{
protected:
    // Every test gets a fresh "GuiTest" window holding the OK button and the check box. The
    // controls are built in the AddWindow callback, and only then does Open start the pop-in.
    void SetUp() override
    {
        GuiTest::SetUp();
        AddWindow("GuiTest", [](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNButton& button = gui.AddControl<TVNButton>(frame, "Ok");
            button.Caption = "OK";
            button.X = kButtonX;
            button.Y = kButtonY;
            button.SetZ(101);
            button.Command = kOkCommand;
            // The four state pictures have distinct names, so ImageName() tells which state is
            // showing. With none of the states in force, the tests expect the default
            // "GUI_button.engine".
            button.HoverImage = "hover.engine";
            button.PressedImage = "pressed.engine";
            button.DisabledImage = "disabled.engine";
            button.InactiveImage = "inactive.engine";
            TVNCheckBox& box = gui.AddControl<TVNCheckBox>(frame, "Check");
            box.Caption = "Again";
            box.X = 400;
            box.Y = 450;
            // The check box's command is 27, so its commands can't be mistaken for the button's
            // 42.
            box.Command = 27;
        });
        Open("GuiTest");
    }

    // The controls are looked up by window name and control name joined with an underscore, as
    // AddControl registered them.
    TVNButton& Button() const { return *Find<TVNButton>("GuiTest_Ok"); }
    TVNCheckBox& Box() const { return *Find<TVNCheckBox>("GuiTest_Check"); }
};

TEST_F(ControlButtonTest, PopsInWithItsOpacityAndTakesTheMouseOnlyAtFullSize)
{
    // Starting at -1 lets the first tick pass the strictly-growing alpha check, even at alpha 0.
    int previousAlpha = -1;
    for (int tick = 1; tick <= kOpenTicks; ++tick) {
        Run(1);
        const TVNButton& button = Button();
        // The scale follows a quarter sine of the opacity. Alpha 0 gives scale 0, alpha 255 gives
        // sin(pi/2) = 1, and alpha 128 gives about 0.709.
        const double expected = std::sin(button.Alpha / 255.0 * std::numbers::pi / 2);
        EXPECT_NEAR(button.ScaleX, expected, 1e-6) << "tick " << tick;
        EXPECT_EQ(button.ScaleY, button.ScaleX);
        EXPECT_GT(button.Alpha, previousAlpha) << "tick " << tick;
        previousAlpha = button.Alpha;
        const bool fullSize = tick == kOpenTicks;
        // Only the last opening tick reaches scale 1. The mouse rectangle is non-empty only then,
        // so a growing button never takes the mouse.
        EXPECT_EQ(button.ScaleX == 1.0f, fullSize) << "tick " << tick;
        EXPECT_EQ(button.MouseRect.Right > button.MouseRect.Left, fullSize) << "tick " << tick;
    }
    EXPECT_EQ(Button().Alpha, 255);
    // The button's picture, centred on its position.
    EXPECT_EQ(Button().MouseRect.Left, kButtonX - 112);
    // The rectangle spans 224 by 54 pixels around the centre. That is 288 to 512 across and 273 to
    // 327 down.
    EXPECT_EQ(Button().MouseRect.Top, kButtonY - 27);
    EXPECT_EQ(Button().MouseRect.Right, kButtonX + 112);
    EXPECT_EQ(Button().MouseRect.Bottom, kButtonY + 27);
}

TEST_F(ControlButtonTest, ClickWhilePoppingInIsLost)
{
    // Ten ticks leave the button still popping in, with an empty mouse rectangle, so the click
    // reaches nothing.
    Run(10);
    Click(kButtonX, kButtonY);
    EXPECT_TRUE(ClickCommands().empty());
}

TEST_F(ControlButtonTest, IssuesItsCommandOncePerClick)
{
    RunUntilOpen();
    Click(kButtonX, kButtonY);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kOkCommand});
    // Extra ticks issue nothing more: the command comes from the click itself, not from each tick.
    Run(3);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kOkCommand});
    // Press and Release act at the pointer's last position, which is still over the button after
    // Click.
    Press();
    Release();
    EXPECT_EQ(ClickCommands(), (std::vector<int>{kOkCommand, kOkCommand}));
}

TEST_F(ControlButtonTest, HoverLiftsPressPushesAndReleaseRestores)
{
    RunUntilOpen();
    MoveTo(kButtonX, kButtonY);
    EXPECT_EQ(Button().ImageName(), "hover.engine");
    // Hovering lifts the button one pixel up and left. Pressing puts it at +1, +3 from rest, which
    // is 2 right and 4 down from the hover place. Releasing returns it to the hover place.
    EXPECT_EQ(Button().X, kButtonX - 1);
    EXPECT_EQ(Button().Y, kButtonY - 1);
    // Only the top colour is compared. It switches to HotTextColors while hovered and back to
    // TextColors after the pointer leaves.
    EXPECT_EQ(Button().CurrentColors.Top, Gui->HotTextColors.Top);
    EXPECT_EQ(Engine->PanelCursor, kCursorHand);
    Press();
    EXPECT_EQ(Button().ImageName(), "pressed.engine");
    EXPECT_EQ(Button().X, kButtonX + 1);
    EXPECT_EQ(Button().Y, kButtonY + 3);
    Release();
    EXPECT_EQ(Button().ImageName(), "hover.engine");
    EXPECT_EQ(Button().X, kButtonX - 1);
    EXPECT_EQ(Button().Y, kButtonY - 1);
    MoveTo(10, 10);
    EXPECT_EQ(Button().ImageName(), "GUI_button.engine");
    EXPECT_EQ(Button().X, kButtonX);
    EXPECT_EQ(Button().Y, kButtonY);
    EXPECT_EQ(Button().CurrentColors.Top, Gui->TextColors.Top);
    EXPECT_EQ(Engine->PanelCursor, kCursorDefault);
}

TEST_F(ControlButtonTest, PressAndLeaveIssuesNothingAndPutsTheButtonBack)
{
    RunUntilOpen();
    MoveTo(kButtonX, kButtonY);
    Press();
    // Leaving while pressed cancels the press: no command is issued, Pressed is cleared and the
    // button returns to rest, even though the release comes later.
    MoveTo(10, 10);
    Release();
    EXPECT_TRUE(ClickCommands().empty());
    EXPECT_FALSE(Button().Pressed);
    EXPECT_EQ(Button().X, kButtonX);
    EXPECT_EQ(Button().Y, kButtonY);
}

TEST_F(ControlButtonTest, DisabledWhileHoveredShowsItsDisabledPictureAndTakesNoClick)
{
    RunUntilOpen();
    MoveTo(kButtonX, kButtonY);
    ASSERT_EQ(Engine->PanelCursor, kCursorHand);
    // Disabling swaps the picture and drops the hand cursor at once. The mouse rectangle is only
    // emptied on the next tick, hence the Run(1) before the click.
    Button().SetEnabled(false);
    EXPECT_EQ(Button().ImageName(), "disabled.engine");
    EXPECT_EQ(Engine->PanelCursor, kCursorDefault);
    Run(1);
    EXPECT_EQ(Button().MouseRect.Right, Button().MouseRect.Left);
    Click(kButtonX, kButtonY);
    EXPECT_TRUE(ClickCommands().empty());
    Button().SetEnabled(true);
    // Re-enabling likewise needs one tick before the rectangle takes clicks again.
    Run(1);
    Click(kButtonX, kButtonY);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kOkCommand});
}

TEST_F(ControlButtonTest, InactiveButtonStaysVisibleButNeverClickable)
{
    // Made inactive before opening, the button still pops in to full opacity. Clicks do nothing,
    // and neither does Activate, the Enter path, which returns false.
    Button().SetActive(false);
    RunUntilOpen();
    EXPECT_EQ(Button().ImageName(), "inactive.engine");
    EXPECT_EQ(Button().Alpha, 255);
    Click(kButtonX, kButtonY);
    EXPECT_TRUE(ClickCommands().empty());
    EXPECT_FALSE(Button().Activate()) << "Enter does nothing either";
    EXPECT_TRUE(ClickCommands().empty());
}

// Under the pointer an inactive button neither lifts nor offers the hand, and says why it
// cannot act; Enter on it shows the reason for a while too.
TEST_F(ControlButtonTest, InactiveButtonSaysWhyUnderThePointerOrWhenAsked)
{
    Button().SetActive(false);
    Button().InactiveReason = "Not yet";
    RunUntilOpen();
    // The reason shows only under the pointer, or for kReasonTicks ticks after Activate.
    EXPECT_FALSE(Button().ShowsReason());
    MoveTo(kButtonX, kButtonY);
    EXPECT_TRUE(Button().ShowsReason());
    EXPECT_EQ(Button().ImageName(), "inactive.engine");
    EXPECT_EQ(Button().X, kButtonX);
    EXPECT_NE(Engine->PanelCursor, kCursorHand);
    MoveTo(10, 10);
    EXPECT_FALSE(Button().ShowsReason());
    Button().Activate();
    EXPECT_TRUE(Button().ShowsReason());
    Run(TVNButton::kReasonTicks);
    EXPECT_FALSE(Button().ShowsReason());

    // Becoming active under the pointer: it can be clicked, and leaving puts it where it was.
    MoveTo(kButtonX, kButtonY);
    // Activating under the pointer hides the reason at once. The click then works without a tick,
    // and leaving afterwards shows the default picture at the rest place.
    Button().SetActive(true);
    EXPECT_FALSE(Button().ShowsReason());
    Click(kButtonX, kButtonY);
    EXPECT_EQ(ClickCommands(), std::vector<int>{kOkCommand});
    MoveTo(10, 10);
    EXPECT_EQ(Button().X, kButtonX);
    EXPECT_EQ(Button().Y, kButtonY);
    EXPECT_EQ(Button().ImageName(), "GUI_button.engine");
}

TEST_F(ControlButtonTest, CheckBoxTogglesAndIssuesItsCommandAfterTheChange)
{
    RunUntilOpen();
    // The command sees the new state: record it when the command is issued.
    Click(400, 450);
    // Checked has already flipped by the time the command is recorded, and the picture follows it.
    EXPECT_TRUE(Box().Checked);
    EXPECT_EQ(Box().ImageName(), "GUI_checkboxtrue.engine");
    EXPECT_EQ(ClickCommands(), std::vector<int>{27});
    Press();
    Release();
    EXPECT_FALSE(Box().Checked);
    EXPECT_EQ(Box().ImageName(), "GUI_checkboxfalse.engine");
    EXPECT_EQ(ClickCommands(), (std::vector<int>{27, 27}));
}

TEST_F(ControlButtonTest, CheckBoxCaptionFollowsHoverAndPress)
{
    RunUntilOpen();
    // The caption offsets run as follows: 0,0 before any hover; -1,-1 while hovered; 1,1 after the
    // pointer leaves; -1,-3 when pressed and left; 1,3 while pressed over the box. Hover keeps
    // TextColors, and leaving gives LabelColors.
    EXPECT_EQ(Box().CaptionOffsetX, 0);
    EXPECT_EQ(Box().CaptionOffsetY, 0);
    MoveTo(400, 450);
    EXPECT_EQ(Box().CaptionOffsetX, -1);
    EXPECT_EQ(Box().CaptionOffsetY, -1);
    EXPECT_EQ(Box().CurrentColors.Top, Gui->TextColors.Top);
    MoveTo(10, 10);
    EXPECT_EQ(Box().CaptionOffsetX, 1);
    EXPECT_EQ(Box().CaptionOffsetY, 1);
    EXPECT_EQ(Box().CurrentColors.Top, Gui->LabelColors.Top);
    // Pressed and left: the press is dropped and the caption takes the pressed-and-left place.
    MoveTo(400, 450);
    Press();
    MoveTo(10, 10);
    EXPECT_FALSE(Box().Pressed);
    EXPECT_EQ(Box().CaptionOffsetX, -1);
    EXPECT_EQ(Box().CaptionOffsetY, -3);
    Release();
    // A release away from the box doesn't toggle it.
    EXPECT_FALSE(Box().Checked);
    // A click pushes the caption down with the press and lifts it back with the release.
    MoveTo(400, 450);
    Press();
    EXPECT_EQ(Box().CaptionOffsetX, 1);
    EXPECT_EQ(Box().CaptionOffsetY, 3);
    Release();
    EXPECT_EQ(Box().CaptionOffsetX, -1);
    EXPECT_EQ(Box().CaptionOffsetY, -1);
    EXPECT_TRUE(Box().Checked);
}

TEST_F(ControlButtonTest, DisabledCheckBoxShowsItsDisabledPictures)
{
    RunUntilOpen();
    // A checked, disabled box shows CheckedDisabledImage. After one tick its rectangle is empty,
    // so the click changes nothing and issues no command.
    Box().CheckedDisabledImage = "disabled.engine";
    Box().SetChecked(true);
    Box().SetEnabled(false);
    EXPECT_EQ(Box().ImageName(), "disabled.engine");
    Run(1);
    Click(400, 450);
    EXPECT_TRUE(Box().Checked);
    EXPECT_TRUE(ClickCommands().empty());
}

TEST_F(ControlButtonTest, LabelsImagesAndFormsNeverTakeTheMouse)
{
    // The label and image are added after Open but before the window finishes opening. They grow
    // to full scale, yet their mouse rectangles stay empty and the cursor stays default.
    TVNBasicGuiFrame* frame = Gui->FindWindow("GuiTest");
    ASSERT_NE(frame, nullptr);
    TVNLabel& label = Gui->AddControl<TVNLabel>(*frame, "Label");
    label.X = 100;
    label.Y = 100;
    TVNImage& image = Gui->AddControl<TVNImage>(*frame, "Image");
    image.SetImageName("GUI_button.engine");
    image.X = 100;
    image.Y = 100;
    RunUntilOpen();
    MoveTo(100, 100);
    EXPECT_EQ(label.ScaleX, 1.0f);
    EXPECT_EQ(image.ScaleX, 1.0f);
    EXPECT_EQ(label.MouseRect.Right, label.MouseRect.Left);
    EXPECT_EQ(image.MouseRect.Right, image.MouseRect.Left);
    EXPECT_EQ(Engine->PanelCursor, kCursorDefault);
}

// The first row from `top` down with a bright (text) pixel between x0 and x1; -1 for none.
int FirstTextRow(const TPixels& frame, int top, int x0, int x1)
{
    // Rows are scanned from `top` down over columns x0 to x1-1. A row counts once the byte in bits
    // 8 to 15 of any pixel exceeds 150.
    for (int y = top; y < frame.Height; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (((frame.At(x, y) >> 8) & 0xFF) > 150) {
                return y;
            }
        }
    }
    return -1;
}

TEST_F(ControlButtonTest, FormLineKeepsItsSlotWhenTheLineAboveIsEmpty)
{
    TVNBasicGuiFrame* frame = Gui->FindWindow("GuiTest");
    ASSERT_NE(frame, nullptr);
    // Two panels side by side: one shows its text as Line1, the other as Line2.
    for (const int line : {1, 2}) {
        // The left form fills only Line1. The right form fills only Line2 and leaves Line1 empty.
        TVNForm& form = Gui->AddControl<TVNForm>(*frame, "Form" + std::to_string(line));
        form.SetPicture("GUI_smallpanel.engine");
        form.X = line == 1 ? 150 : 650;
        form.Y = 100;
        (line == 1 ? form.Line1 : form.Line2) = "Text";
    }
    RunUntilOpen();
    const TPixels shot = Game->Screenshot();
    // The search starts at row 63 in a 100-pixel band around each form's x: 150 and 650.
    const int first = FirstTextRow(shot, 63, 100, 200);
    const int second = FirstTextRow(shot, 63, 600, 700);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const float lineHeight = Engine->Fonts->TextHeight(Engine->SmallFont, "Text");
    // Line2's text starts one line height below Line1's, so it keeps its slot instead of rising
    // into the empty line. One pixel of rounding is allowed.
    EXPECT_NEAR(second - first, lineHeight, 1.0f);
}

} // namespace
