// The list box with its arrows and thumb, as the profiles window builds it.
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUITrackButton.h"
#include "gui/VNBasicGUIUpDownButton.h"
#include "platform/FontStore.h"
#include "tests/gui/GuiTestGame.h"

#include <cmath>
#include <string>

namespace
{

// Builds the profiles window's list box with its up and down arrows and a vertical thumb, each
// wired to the GUI's profile-list handlers, and fills it with numbered players. It then drives the
// list by scrolling, the wheel, the d-pad, the arrows, thumb drags, presses and profile data.
// SetUp only registers the window's build callback. Each test then calls OpenList, which sets
// ItemsToAdd before the window is built, opens it and runs one frame. OnSelect appends each new
// selection to Selections before the GUI handler runs, so tests can check which selections fired
// and in what order. With four rows, MaxOffset is the item count less four: 6 items give 2 and 9
// give 5.
constexpr int kListX = 400;
constexpr int kListY = 150;
constexpr int kRows = 4;
// Arrows and thumb stand in the scroll track at the list's right edge (400 + 210 / 2).
constexpr float kTrackX = 505 - 10 - 3;

class ControlListBoxTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The callback reads ItemsToAdd each time the window is built, so OpenList must set it
        // before Open.
        AddWindow("GuiMyProfiles", [this](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            const float lineHeight = Engine->Fonts->TextHeight(Engine->SmallFont, " ");
            TVNUpDownButton& up = gui.AddControl<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonUp");
            up.X = kTrackX;
            up.Y = kListY + 4 + 9;
            // Arrow and thumb events go to the GUI's profile handlers, not straight to the list.
            up.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnProfileListUp(); };
            TVNUpDownButton& down = gui.AddControl<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonDown");
            down.X = kTrackX;
            down.Y = kListY + kRows * (lineHeight + 1) - 9 - 2;
            down.FlipY = true;
            down.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnProfileListDown(); };
            TVNTrackButton& thumb = gui.AddControl<TVNTrackButton>(frame, "MyProfilesListBox_TrackBarButton",
                                                                   TTrackAxis::Vertical);
            thumb.X = kTrackX;
            thumb.Y = kListY;
            thumb.OnClick = [&gui](TVNBasicGuiControl&) { gui.OnProfileListThumbClick(); };
            thumb.OnDrag = [&gui](TVNBasicGuiControl&) { gui.OnProfileListThumbDrag(); };
            TVNListBox& list = gui.AddControl<TVNListBox>(frame, "MyProfilesListBox");
            list.X = kListX;
            list.Y = kListY;
            list.ListWidth = 210;
            list.VisibleRows = kRows;
            // The list finds its arrows and thumb by these names.
            list.UpButtonName = up.Name;
            list.DownButtonName = down.Name;
            list.ThumbName = thumb.Name;
            list.OnSelect = [this, &gui](TVNBasicGuiControl& sender) {
                // The sender is the list itself, so the cast holds, and the index is recorded
                // before the GUI reacts.
                Selections.push_back(dynamic_cast<TVNListBox&>(sender).Selected);
                gui.OnProfileListSelect();
            };
            for (int i = 0; i < ItemsToAdd; ++i) {
                list.AddItem("Player " + std::to_string(i + 1));
            }
        });
    }

    void OpenList(int items)
    {
        ItemsToAdd = items;
        Open("GuiMyProfiles");
        RunUntilOpen();
        Run(1); // one draw at full size lays the list out
    }

    // Controls are found under the window name, an underscore and the control name; the list uses
    // the GUI's constant for that name.
    TVNListBox& List() const { return *Find<TVNListBox>(TVNBasicGUI::kProfileList); }
    TVNTrackButton& Thumb() const
    {
        return *Find<TVNTrackButton>("GuiMyProfiles_MyProfilesListBox_TrackBarButton");
    }
    TVNUpDownButton& Arrow(const char* name) const
    {
        return *Find<TVNUpDownButton>(std::string("GuiMyProfiles_MyProfilesListBox_") + name);
    }
    float RowHeight() const { return Engine->Fonts->TextHeight(Engine->SmallFont, " "); }
    // The middle of visible row `row` (a row counts from just below the list's top).
    int RowY(int row) const
    {
        // Row 1 with TopY 152 and a row height of 20 gives 152 + 20 × 1.5 = 182, rounded to the
        // nearest pixel.
        return static_cast<int>(std::lround(List().TopY + RowHeight() * (static_cast<float>(row) + 0.5f)));
    }

    int ItemsToAdd = 0;
    std::vector<int> Selections;
};

TEST_F(ControlListBoxTest, ScrollsNoFurtherThanItsLastPage)
{
    OpenList(6);
    // Three scrolls each way show that the offset stops at 2 and at 0.
    EXPECT_EQ(List().MaxOffset, 2);
    for (int i = 0; i < 3; ++i) {
        List().ScrollDown();
    }
    EXPECT_EQ(List().Offset, 2);
    for (int i = 0; i < 3; ++i) {
        List().ScrollUp();
    }
    EXPECT_EQ(List().Offset, 0);
}

TEST_F(ControlListBoxTest, TheWheelScrollsARowANotchOverTheRowsAndTheTrack)
{
    OpenList(8);
    MoveTo(kListX, RowY(1));
    // A negative notch scrolls down, and the huge notch count still stops at the last page, 8 - 4
    // = 4.
    Wheel(-1);
    EXPECT_EQ(List().Offset, 1);
    Wheel(-2000000000);
    EXPECT_EQ(List().Offset, 4); // the last page
    const float lastPlace = Thumb().Y;
    // Over the track, two notches up take the offset from 4 back to 2.
    MoveTo(static_cast<int>(kTrackX), RowY(2));
    Wheel(2);
    EXPECT_EQ(List().Offset, 2);
    EXPECT_LT(Thumb().Y, lastPlace); // the thumb follows
    // 40 pixels above the first row's middle lies outside the list, so the wheel does nothing
    // there.
    MoveTo(kListX, RowY(0) - 40);
    Wheel(5);
    EXPECT_EQ(List().Offset, 2) << "the wheel beside the list does nothing";
    EXPECT_TRUE(Selections.empty()) << "scrolling chooses nobody";
}

TEST_F(ControlListBoxTest, WithTheFocusTheDpadWalksTheRowsAndAConfirms)
{
    OpenList(6);
    TVNBasicGuiFrame& window = *Gui->FindWindow("GuiMyProfiles");
    // Confirm goes to the control named here.
    window.Keys.Confirm = "MyProfilesListBox";
    int confirmed = 0;
    List().OnConfirm = [&confirmed](TVNBasicGuiControl&) { ++confirmed; };
    // The first press brings the focus to the list; each next one moves the selection a row,
    // scrolling it into view.
    EXPECT_TRUE(Gui->PressPadKey(TMenuKey::Down));
    EXPECT_EQ(window.Focus, "MyProfilesListBox");
    EXPECT_EQ(List().Selected, -1);
    for (int i = 0; i < 5; ++i) {
        Gui->PressPadKey(TMenuKey::Down);
    }
    // Selecting item 4 scrolls it into the last of four rows, offset 4 - 3 = 1.
    EXPECT_EQ(List().Selected, 4);
    EXPECT_EQ(List().Offset, 1);
    Gui->PressPadKey(TMenuKey::Down);
    Gui->PressPadKey(TMenuKey::Down); // past the last row: nothing below takes the focus
    EXPECT_EQ(List().Selected, 5);
    EXPECT_EQ(List().Offset, 2);
    EXPECT_EQ(window.Focus, "MyProfilesListBox");
    for (int i = 0; i < 5; ++i) {
        Gui->PressPadKey(TMenuKey::Up);
    }
    EXPECT_EQ(List().Selected, 0);
    EXPECT_EQ(List().Offset, 0);
    // The second Down at the last item added nothing, so OnSelect fires only when the selection
    // changes.
    EXPECT_EQ(Selections, (std::vector<int>{0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(Gui->PressPadKey(TMenuKey::Confirm));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ControlListBoxTest, ArrowsScrollByOneRow)
{
    OpenList(6);
    const TVNUpDownButton& down = Arrow("ButtonDown");
    // The press and release pairs that follow reuse the pointer position: the first takes the
    // offset to 2, and the second stays there.
    Click(static_cast<int>(down.X), static_cast<int>(down.Y));
    EXPECT_EQ(List().Offset, 1);
    Press();
    Release();
    Press();
    Release();
    EXPECT_EQ(List().Offset, 2); // the last page
    const TVNUpDownButton& up = Arrow("ButtonUp");
    Click(static_cast<int>(up.X), static_cast<int>(up.Y));
    EXPECT_EQ(List().Offset, 1);
}

TEST_F(ControlListBoxTest, ArrowsLiftOnHoverAndGoDownAPixelWhenPressed)
{
    OpenList(6);
    TVNUpDownButton& down = Arrow("ButtonDown");
    const float restX = down.X;
    const float restY = down.Y;
    const int pointerX = static_cast<int>(std::lround(restX));
    const int pointerY = static_cast<int>(std::lround(restY));
    MoveTo(pointerX, pointerY);
    // Hovering lifts the arrow a pixel up and left, and a press puts it back at rest; exact float
    // compares hold for whole-pixel moves.
    EXPECT_EQ(down.X, restX - 1);
    EXPECT_EQ(down.Y, restY - 1);
    Press();
    EXPECT_TRUE(down.Pressed);
    EXPECT_EQ(down.X, restX);
    EXPECT_EQ(down.Y, restY);
    // Carried off while pressed: back at rest, and the release elsewhere scrolls nothing.
    MoveTo(10, 10);
    EXPECT_FALSE(down.Pressed);
    EXPECT_EQ(down.X, restX);
    EXPECT_EQ(down.Y, restY);
    Release();
    EXPECT_EQ(List().Offset, 0);
    // Back over the arrow, a full press and release scrolls one row and the hover lift returns.
    MoveTo(pointerX, pointerY);
    Press();
    Release();
    EXPECT_EQ(down.X, restX - 1);
    EXPECT_EQ(down.Y, restY - 1);
    EXPECT_EQ(List().Offset, 1);
}

TEST_F(ControlListBoxTest, SelectingTheLastItemShowsItInTheLastRow)
{
    OpenList(6);
    List().SelectText("Player 6");
    EXPECT_EQ(List().Selected, 5);
    // Item 5 shown last needs offset 5 - 3 = 2; text not found clears the selection and scrolls
    // back to the top.
    EXPECT_EQ(List().Offset, 2);
    List().SelectText("Nobody");
    EXPECT_EQ(List().Selected, -1);
    EXPECT_EQ(List().Offset, 0);
}

TEST_F(ControlListBoxTest, PressSelectsTheRowUnderThePointer)
{
    OpenList(6);
    List().ScrollDown();
    // After one scroll, row 2 shows item 3; the scroll itself added nothing to Selections.
    Click(350, RowY(2));
    EXPECT_EQ(List().Selected, 3);
    EXPECT_EQ(Selections, std::vector<int>{3});
}

TEST_F(ControlListBoxTest, PressOnARowWithoutItemSelectsNothing)
{
    OpenList(2);
    Click(350, RowY(0));
    ASSERT_EQ(List().Selected, 0);
    // Empty rows and the strip below the last row hold nothing to choose.
    for (const int y : {RowY(2), RowY(3), static_cast<int>(List().BottomY) - 1}) {
        Click(350, y);
        EXPECT_EQ(List().Selected, 0) << "y " << y;
    }
    EXPECT_EQ(Selections, std::vector<int>{0});
}

TEST_F(ControlListBoxTest, PressUsesThePointerOfThePressNotTheLastMove)
{
    OpenList(6);
    MoveTo(350, RowY(0));
    ASSERT_EQ(List().HotRow, 0);
    // The pointer jumps to another row and is pressed there within the same tick.
    Game->Script(std::to_string(Game->Tick() + 1) + " move 350 " + std::to_string(RowY(3)) + "\n" +
                 std::to_string(Game->Tick() + 1) + " down");
    Run(1);
    Release();
    EXPECT_EQ(List().Selected, 3);
}

TEST_F(ControlListBoxTest, DisabledListTakesNoPress)
{
    OpenList(6);
    List().SetEnabled(false);
    // One frame lets the disabled state take hold before the click.
    Run(1);
    Click(350, RowY(1));
    EXPECT_EQ(List().Selected, -1);
    EXPECT_TRUE(Selections.empty());
}

TEST_F(ControlListBoxTest, ThumbPlacesAndReadsEveryOffset)
{
    OpenList(9);
    ASSERT_EQ(List().MaxOffset, 5);
    float previousY = -1;
    for (int offset = 0; offset <= List().MaxOffset; ++offset) {
        // Offset is set to -1 before reading it back, so OffsetFromThumb has to write the value
        // and cannot just leave the old one in place.
        List().Offset = offset;
        List().PlaceThumb();
        EXPECT_GT(Thumb().Y, previousY) << "offset " << offset;
        previousY = Thumb().Y;
        List().Offset = -1;
        List().OffsetFromThumb();
        EXPECT_EQ(List().Offset, offset);
    }
}

TEST_F(ControlListBoxTest, DraggingTheThumbScrollsTheList)
{
    OpenList(9);
    const int thumbX = static_cast<int>(Thumb().X);
    MoveTo(thumbX, static_cast<int>(Thumb().Y));
    Press();
    ASSERT_TRUE(Thumb().Dragging);
    // Dragging 40 pixels past either end stops at MaxOffset and at 0, and the two frames let the
    // drag apply.
    MoveTo(thumbX, static_cast<int>(List().BottomY) + 40);
    Run(2);
    EXPECT_EQ(List().Offset, List().MaxOffset);
    MoveTo(thumbX, static_cast<int>(List().TopY) - 40);
    Run(2);
    EXPECT_EQ(List().Offset, 0);
    Release();
    EXPECT_FALSE(Thumb().Dragging);
    // After the release the thumb stays where it was, within the track.
    const float restingY = Thumb().Y;
    MoveTo(thumbX, static_cast<int>(List().BottomY));
    Run(2);
    EXPECT_EQ(Thumb().Y, restingY);
    EXPECT_EQ(List().Offset, 0);
}

TEST_F(ControlListBoxTest, NoRangeToScrollKeepsTheFirstRow)
{
    for (const int items : {4, 2, 0}) {
        OpenList(items);
        EXPECT_LE(List().MaxOffset, 0);
        // With nothing to scroll, even a thumb forced to the bottom must read as offset 0.
        Thumb().Y = List().BottomY;
        List().OffsetFromThumb();
        EXPECT_EQ(List().Offset, 0) << items << " items";
        List().ScrollDown();
        EXPECT_EQ(List().Offset, 0) << items << " items";
        // Closing and running past WindowDelay lets the window close fully before the next
        // OpenList builds it again.
        Gui->CloseHandler("GuiMyProfiles");
        Run(Gui->WindowDelay + 1);
    }
}

TEST_F(ControlListBoxTest, FillsWithTheProfilesInStoreOrder)
{
    OpenList(1);
    THKStreams streams;
    // A separate store in the test folder; Selected is set to 0 first to show that filling clears
    // it.
    TVNProfiles profiles(streams, Folder.File("profiles.sav"), {});
    for (const char* name : {"Anna", "Bart", "Cleo", "Dirk", "Emil"}) {
        ASSERT_TRUE(profiles.CreateProfile(name));
    }
    List().Selected = 0;
    List().FillWithProfiles(profiles);
    EXPECT_EQ(List().ItemCount(), 5);
    EXPECT_EQ(*List().Item(0), "Anna");
    EXPECT_EQ(*List().Item(4), "Emil");
    EXPECT_EQ(List().Item(5), nullptr);
    EXPECT_EQ(List().Item(-1), nullptr);
    // Five profiles in four rows give 5 - 4 = 1; the index checks show that out-of-range items
    // return null and that IndexOf matches case.
    EXPECT_EQ(List().MaxOffset, 1);
    EXPECT_EQ(List().Selected, -1);
    EXPECT_EQ(List().IndexOf("Cleo"), 2);
    EXPECT_EQ(List().IndexOf("cleo"), -1);
}

TEST_F(ControlListBoxTest, PressOnAProfileMakesItTheCurrentOne)
{
    OpenList(0);
    TVNProfiles& profiles = *Engine->Profiles;
    for (const char* name : {"Anna", "Bart", "Cleo"}) {
        ASSERT_TRUE(profiles.CreateProfile(name));
    }
    List().FillWithProfiles(profiles);
    List().SelectText("Cleo");
    // Row 1 holds Bart, profile 1, and the press makes it current; the empty row 3 changes neither
    // the profile nor the selection.
    Click(350, RowY(1));
    EXPECT_EQ(profiles.ActualProfile, 1);
    Click(350, RowY(3)); // no profile in that row
    EXPECT_EQ(profiles.ActualProfile, 1);
    EXPECT_EQ(List().Selected, 1);
}

TEST_F(ControlListBoxTest, ReleaseDropsItemsAndHandler)
{
    OpenList(3);
    List().Release();
    EXPECT_EQ(List().ItemCount(), 0);
    // OnSelect is a function object, and after Release it tests false because it is empty.
    EXPECT_FALSE(List().OnSelect);
}

} // namespace
