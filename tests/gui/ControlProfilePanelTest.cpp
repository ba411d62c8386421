// The greeting panel: its link line is the only part that takes the mouse.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "platform/FontStore.h"
#include "tests/gui/GuiTestGame.h"

namespace
{

// Each test starts with one profile panel at (400, 210), above other sprites at Z 100. Its window
// has fully popped in before the test body runs.
class ControlProfilePanelTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddWindow("GuiProfiles", [](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNProfilePanel& panel = gui.AddControl<TVNProfilePanel>(frame, "ProfilesPanel");
            panel.X = 400;
            panel.Y = 210;
            panel.SetZ(100);
            panel.Title = "Welcome Anna!";
            panel.Link = "(If this is not you, click here.)";
            // The number a click on the link must add to ClickCommands.
            panel.Command = 9;
        });
        Open("GuiProfiles");
        RunUntilOpen();
    }

    TVNProfilePanel& Panel() const { return *Find<TVNProfilePanel>("GuiProfiles_ProfilesPanel"); }
    // The middle of the link line.
    int LinkY() const
    {
        const TFontStore& fonts = *Engine->Fonts;
        // Panel Y 210, a 20-pixel gap, the title's height, a 12-pixel gap, then half the link's
        // height. These offsets mirror the panel's layout, so any change there must be repeated
        // here.
        return 210 + 20 + static_cast<int>(fonts.TextHeight(Engine->SmallFont, Panel().Title)) + 12 +
               static_cast<int>(fonts.TextHeight(Engine->SmallFont, Panel().Link)) / 2;
    }
};

TEST_F(ControlProfilePanelTest, ClickOnTheLinkIssuesTheCommand)
{
    Click(400, LinkY());
    EXPECT_EQ(ClickCommands(), std::vector<int>{9});
    // Once the click is over, the link's drawing offset is (-1, -1).
    EXPECT_EQ(Panel().LinkOffsetX, -1);
    EXPECT_EQ(Panel().LinkOffsetY, -1);
}

TEST_F(ControlProfilePanelTest, TitleAndBesidesTheLinkTakeNoClick)
{
    const float linkHalf = Engine->Fonts->TextWidth(Engine->SmallFont, Panel().Link) / 2;
    // 232 is 210 + 20 + 2, just inside the title's row.
    Click(400, 232);                                       // on the title
    // Ten pixels past the link's right end, on the link's own row.
    Click(400 + static_cast<int>(linkHalf) + 10, LinkY()); // right of the link
    EXPECT_TRUE(ClickCommands().empty());
}

TEST_F(ControlProfilePanelTest, LinkFollowsHoverAndPress)
{
    MoveTo(400, LinkY());
    EXPECT_EQ(Panel().LinkColors.Top, Gui->TextColors.Top);
    EXPECT_EQ(Engine->PanelCursor, kCursorHand);
    Press();
    // Pressed over the link, it draws shifted by (1, 3). Leaving it with the button still held
    // shifts it to (-1, -3) and brings back the label colours and the arrow. The later release
    // then issues no command.
    EXPECT_EQ(Panel().LinkOffsetX, 1);
    EXPECT_EQ(Panel().LinkOffsetY, 3);
    MoveTo(10, 10);
    EXPECT_EQ(Panel().LinkOffsetX, -1);
    EXPECT_EQ(Panel().LinkOffsetY, -3);
    EXPECT_EQ(Panel().LinkColors.Top, Gui->LabelColors.Top);
    EXPECT_EQ(Engine->PanelCursor, kCursorDefault);
    Release();
    EXPECT_TRUE(ClickCommands().empty());
}

} // namespace
