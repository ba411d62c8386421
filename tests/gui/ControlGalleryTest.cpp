// Every control drawn with the game's own pictures and fonts, checked where it matters and saved
// for people to look at.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIButton.h"
#include "gui/VNBasicGUICheckBox.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIForm.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUIMemo.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "gui/VNBasicGUITrackBar.h"
#include "gui/VNBasicGUITrackButton.h"
#include "gui/VNBasicGUIUpDownButton.h"
#include "platform/Archive.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "tests/gui/GuiTestGame.h"
#include "tests/support/PictureChecks.h"

#include <utility>

namespace
{

// Builds the options, profiles and main-menu screens out of controls that use the game's own GUI
// pictures from the images archive. It saves a screenshot of each screen and checks areas of that
// shot: captions in their places, slider thumbs at their values, only the right tick and selection
// colours, and no drawing outside the expected bands. SetUp puts each archive picture under its
// name before any window is built, and Add places a new control at a centre position and depth.
// The channel helpers split an ARGB word so that the colour predicates passed to CountPixels and
// GoldCentre can test it.
int Red(uint32_t argb)
{
    return static_cast<int>((argb >> 16) & 0xFF);
}

int Green(uint32_t argb)
{
    return static_cast<int>((argb >> 8) & 0xFF);
}

int Blue(uint32_t argb)
{
    return static_cast<int>(argb & 0xFF);
}

// The gold of a slider's thumb (and of its track's end stops).
bool IsGold(uint32_t argb)
{
    return Red(argb) > 200 && Green(argb) > 150 && Blue(argb) < 160;
}

bool IsGreen(uint32_t argb)
{
    // Green must beat red by more than 40, so greys and whites, whose channels are close, never
    // count; blue plays no part.
    return Green(argb) > Red(argb) + 40;
}

// A caption in the hot colours, greyer than the normal ones, which are warmer.
bool IsHotText(uint32_t argb)
{
    // Red must be above 150, and blue at most red but within 15 of it: red 200 with blue 190
    // counts, red 200 with blue 170 does not; green is not looked at.
    return Red(argb) > 150 && Blue(argb) <= Red(argb) && Red(argb) - Blue(argb) < 15;
}

// Where the gold of row `y` lies between `left` and `right`, on average; -1 for none.
float GoldCentre(const TPixels& shot, int y, int left, int right)
{
    // Scans the half-open span [left, right) and averages the x of the gold pixels: gold at 474,
    // 475 and 476 gives 475. The float -1 for no gold lies far from any track position, so a
    // missing thumb fails the nearness checks.
    int sum = 0;
    int count = 0;
    for (int x = left; x < right; ++x) {
        if (IsGold(shot.At(x, y))) {
            sum += x;
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : -1;
}

double MeanBrightness(const TPixels& shot, TPictureArea area)
{
    // Each pixel adds the mean of its three channels. The divisor is the area's pixel count, so
    // callers must pass an area with positive width and height.
    double sum = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const uint32_t argb = shot.At(x, y);
            sum += (Red(argb) + Green(argb) + Blue(argb)) / 3.0;
        }
    }
    return sum / ((area.Right - area.Left) * (area.Bottom - area.Top));
}

// Fixture that swaps the game's pictures in over GuiTest's setup and offers Add for placing
// controls.
class ControlGalleryTest : public GuiTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, because Engine and its image store must exist before pictures
        // are swapped.
        GuiTest::SetUp();
        // The game's own GUI pictures in place of the plain test ones.
        TArchive archive;
        // A fatal failure stops SetUp, and gtest then skips the test body.
        ASSERT_TRUE(archive.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) << archive.LastError();
        for (int i = 0; i < archive.RecordCount(); ++i) {
            const std::string& name = archive.Record(i).Name;
            // rfind at position 0 is a prefix test, so only names that start with GUI_ and contain
            // .engine are swapped; nil.engine and edit.particle stay as the test ones.
            if (name.rfind("GUI_", 0) == 0 && name.find(".engine") != std::string::npos) {
                // The old picture is removed first so that the archive picture takes its name.
                Engine->Images->Remove(name);
                ASSERT_TRUE(Engine->Images->LoadFromArchive(archive, name)) << name;
            }
        }
    }

    // Extra arguments go to the control's constructor through AddControl; position and depth are
    // set afterwards. The reference is returned so a call can set a field in the same statement.
    // The tests use depth 100 for forms, 101 for the controls on them and 102 for thumbs and
    // arrows over their bars and lists.
    template <typename T, typename... TArguments>
    T& Add(TVNBasicGuiFrame& frame, const char* name, float x, float y, int z, TArguments... arguments)
    {
        T& control = Gui->AddControl<T>(frame, name, arguments...);
        control.X = x;
        control.Y = y;
        control.SetZ(z);
        return control;
    }
};

// Every picture name the controls use must be an Image record in the archive, including the two
// that SetUp leaves alone.
TEST_F(ControlGalleryTest, GamePicturesHoldEveryPictureTheControlsName)
{
    TArchive archive;
    ASSERT_TRUE(archive.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) << archive.LastError();
    for (const char* name :
         {"nil.engine", "GUI_button.engine", "GUI_nilbutton.engine", "GUI_gameplaybutton.engine",
          "GUI_checkboxtrue.engine", "GUI_checkboxfalse.engine", "GUI_form.engine", "GUI_panel.engine",
          "GUI_smallform.engine", "GUI_smallpanel.engine", "GUI_edit.engine", "GUI_listboxbutton.engine",
          "GUI_listboxtrackbutton.engine", "GUI_trackbar.engine", "GUI_trackbarbutton.engine",
          "edit.particle"}) {
        const TArchiveRecord* record = archive.FindRecord(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->Type, TRecordType::Image) << name;
    }
}

TEST_F(ControlGalleryTest, OptionsLikeDialog)
{
    AddWindow("GuiGallery", [this](TVNBasicGUI&, TVNBasicGuiFrame& frame) {
        // The form sits at the screen's middle, 400 by 300, below every other control.
        Add<TVNForm>(frame, "Form", 400, 300, 100).Title = "Options";
        Add<TVNButton>(frame, "Done", 400, 450, 101).Caption = "Done";
        for (const auto& [name, caption, y] :
             {std::tuple{"Music", "Music:", 195}, std::tuple{"Sound", "Sound:", 245}}) {
            // The thumb is named after its bar plus "_Button" and is created first; the bar finds
            // it through ThumbName.
            TVNTrackButton& thumb = Add<TVNTrackButton>(frame, (std::string(name) + "_Button").c_str(), 400,
                                                        y, 102, TTrackAxis::Horizontal);
            TVNTrackBar& bar = Add<TVNTrackBar>(frame, name, 400, static_cast<float>(y), 101);
            bar.Caption = caption;
            bar.ThumbName = thumb.Name;
            // The track spans the bar picture's full width, which the thumb checks below take to
            // be 300 pixels from x 250.
            bar.TrackLength = bar.PatternWidth();
            bar.MaxValue = 100;
            bar.SetValue(y == 195 ? 75 : 40);
        }
        // Boxes stand 35 apart at y 290, 325 and 360, and only the first is checked.
        int y = 290;
        for (const char* caption : {"Full screen", "Widescreen", "Custom cursors"}) {
            TVNCheckBox& box = Add<TVNCheckBox>(frame, caption, 400, static_cast<float>(y), 101);
            box.Caption = caption;
            box.CaptionIndent = 10;
            box.SetChecked(y == 290);
            y += 35;
        }
        TVNButton& credits = Add<TVNButton>(frame, "Credits", 400, 400, 101);
        // Credits uses the nil button picture and the small font instead of the plain button look.
        credits.SetPictures("GUI_nilbutton.engine");
        credits.Font = Engine->SmallFont;
        credits.Caption = "Credits";
    });
    Open("GuiGallery");
    RunUntilOpen();
    Run(5);
    const TPixels shot = Game->SaveScreenshot("gui-gallery-options.png");

    // Each area is given as left, top, right, bottom.
    const std::pair<const char*, TPictureArea> captions[] = {
        {"Options", {340, 88, 460, 115}},     {"Music:", {245, 155, 310, 180}},
        {"Sound:", {245, 205, 310, 230}},     {"Full screen", {330, 275, 500, 300}},
        {"Widescreen", {330, 310, 500, 335}}, {"Custom cursors", {330, 345, 500, 370}},
        {"Credits", {360, 390, 440, 412}},    {"Done", {288, 423, 512, 477}},
    };
    for (const auto& [caption, area] : captions) {
        EXPECT_GT(GuiTextPixels(shot, area), 40) << caption << " is not in its place";
    }
    // The thumbs stand where their values put them along the 300-pixel track from x 250.
    EXPECT_NEAR(GoldCentre(shot, 195, 262, 539), 250 + 0.75f * 300, 2) << "music at 75";
    EXPECT_NEAR(GoldCentre(shot, 245, 262, 539), 250 + 0.40f * 300, 2) << "sound at 40";
    // Only the checked box shows its tick.
    EXPECT_GT(CountPixels(shot, {292, 272, 322, 302}, IsGreen), 50);
    EXPECT_EQ(CountPixels(shot, {292, 307, 322, 337}, IsGreen), 0);
    EXPECT_EQ(CountPixels(shot, {292, 342, 322, 372}, IsGreen), 0);
    // Nothing reaches past the form (520 x 440 about the middle of the screen).
    const uint32_t clear = shot.At(0, 0);
    const auto drawn = [clear](uint32_t argb) { return argb != clear; };
    for (const TPictureArea around : {TPictureArea{0, 0, 800, 80}, TPictureArea{0, 520, 800, 600},
                                      TPictureArea{0, 0, 140, 600}, TPictureArea{660, 0, 800, 600}}) {
        EXPECT_EQ(CountPixels(shot, around, drawn), 0) << around.Left << "," << around.Top;
    }
}

TEST_F(ControlGalleryTest, ProfilesLikeDialog)
{
    AddWindow("GuiMyProfiles", [this](TVNBasicGUI&, TVNBasicGuiFrame& frame) {
        Add<TVNForm>(frame, "Form", 400, 300, 100).Title = "Profiles";
        Add<TVNButton>(frame, "Done", 400, 450, 101).Caption = "Done";
        Add<TVNButton>(frame, "Delete", 400, 380, 101).Caption = "Delete";
        Add<TVNButton>(frame, "Create", 400, 310, 101).Caption = "Create";
        const float lineHeight = Engine->Fonts->TextHeight(Engine->SmallFont, " ");
        TVNUpDownButton& up = Add<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonUp", 0, 0, 102);
        // X and Y place a control's centre. The list's right edge is 400 + 210 / 2 = 505, so the
        // arrow sits half its width plus 3 inside that edge, and half its height plus 4 below the
        // list's top at 150.
        up.X = 505 - up.PatternWidth() / 2.0f - 3;
        up.Y = 150 + 4 + up.PatternHeight() / 2.0f;
        TVNUpDownButton& down = Add<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonDown", 0, 0, 102);
        down.FlipY = true;
        down.X = up.X;
        // The four rows are each a line plus 1 pixel tall, and the down arrow ends 2 pixels above
        // their bottom.
        down.Y = 150 + 4 * (lineHeight + 1) - down.PatternHeight() / 2.0f - 2;
        TVNTrackButton& thumb = Add<TVNTrackButton>(frame, "MyProfilesListBox_TrackBarButton", up.X, 0, 102,
                                                    TTrackAxis::Vertical);
        thumb.Y = 151 + thumb.PatternHeight() / 2.0f + 4 * (lineHeight + 1) + 2;
        TVNListBox& list = Add<TVNListBox>(frame, "MyProfilesListBox", 400, 150, 101);
        list.ListWidth = 210;
        list.VisibleRows = 4;
        list.UpButtonName = up.Name;
        list.DownButtonName = down.Name;
        list.ThumbName = thumb.Name;
        // Six names for four rows leave two rows to scroll, and the accented letters test the
        // font's glyphs.
        for (const char* name : {"Anna", "Bartłomiej", "Cleo", "Dirk", "Emil", "Zoë"}) {
            list.AddItem(name);
        }
        // Emil is item 4, so it can only be seen in the fourth row when the list scrolls one row.
        list.SelectText("Emil");
        TVNEdit& edit = Add<TVNEdit>(frame, "Edit", 400, 520, 101);
        edit.SetText("Your name");
        // Selecting the whole text makes the edit draw its selection colour, which the checks
        // below look for.
        edit.SelectAll();
    });
    Open("GuiMyProfiles");
    RunUntilOpen();
    Run(5);
    const TPixels shot = Game->SaveScreenshot("gui-gallery-profiles.png");

    // Four names, one in each row of the list, left of its scroll track.
    const TVNListBox& list = *Find<TVNListBox>("GuiMyProfiles_MyProfilesListBox");
    const float rowHeight = Engine->Fonts->TextHeight(Engine->SmallFont, " ");
    const auto rowArea = [&](int row) {
        // Rows start 2 pixels below the list's top, and x 297 to 479 keeps the area left of the
        // scroll track.
        const int top = static_cast<int>(list.TopY + 2 + rowHeight * static_cast<float>(row));
        return TPictureArea{297, top, 479, top + static_cast<int>(rowHeight)};
    };
    // Only the first three rows are counted here; the selected fourth row is judged by contrast
    // below.
    for (int row = 0; row < 3; ++row) {
        EXPECT_GT(GuiTextPixels(shot, rowArea(row)), 40) << "row " << row;
    }
    // Emil, chosen, is scrolled into the last row and lies on the light selection bar, written
    // dark on it.
    const auto barEnd = [&](int row) {
        // The right end of a row, clear of the short names, shows only the row's background, and
        // it is inset 2 pixels from the row's top and bottom.
        const TPictureArea area = rowArea(row);
        return TPictureArea{440, area.Top + 2, 475, area.Bottom - 2};
    };
    EXPECT_GT(MeanBrightness(shot, barEnd(3)), MeanBrightness(shot, barEnd(0)) + 50);
    EXPECT_GE(TextContrast(shot, rowArea(3)), 4.5);
    for (const auto& [caption, y] :
         {std::pair{"Create", 310}, std::pair{"Delete", 380}, std::pair{"Done", 450}}) {
        // Each button's area is 224 by 54 about its centre.
        EXPECT_GT(GuiTextPixels(shot, {288, y - 27, 512, y + 27}), 100) << caption;
    }
    // The example name in the edit is selected: a dark blue behind it, and nowhere else, with the
    // light name readable on it.
    const auto selection = [](uint32_t argb) {
        const int red = static_cast<int>((argb >> 16) & 0xFF);
        const int blue = static_cast<int>(argb & 0xFF);
        return blue > red + 40 && red < 90;
    };
    EXPECT_GT(CountPixels(shot, {250, 500, 550, 545}, selection), 300);
    // Nothing above y 500 may match, so the list's selection bar must not be this blue.
    EXPECT_EQ(CountPixels(shot, {0, 0, 800, 500}, selection), 0);
    EXPECT_GE(TextContrast(shot, {340, 508, 460, 533}), 4.5);
}

TEST_F(ControlGalleryTest, MenuBarAndGreeting)
{
    AddWindow("GuiMenu", [this](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
        // Panels and buttons stand 257 apart, at x 143, 400 and 657.
        int x = 143;
        for (const char* caption : {"Exit", "Play", "Options"}) {
            TVNForm& panel = Add<TVNForm>(frame, (std::string(caption) + "Panel").c_str(), x, 540, 38);
            panel.SetPicture("GUI_smallpanel.engine");
            Add<TVNButton>(frame, caption, x, 540, 39).Caption = caption;
            x += 257;
        }
        TVNLabel& version = Add<TVNLabel>(frame, "Version", 0, 25, 39);
        version.Caption = "1.2";
        version.Centered = true;
        // The label is centred on X, so half its caption width plus 25 puts its left edge at x 25.
        version.X = Engine->Fonts->TextWidth(Engine->SmallFont, "1.2") / 2 + 25;
        TVNProfilePanel& panel = Add<TVNProfilePanel>(frame, "ProfilesPanel", 400, 210, 100);
        panel.Title = "Welcome Anna!";
        panel.Link = "(If this is not you, click here.)";
        TVNMemo& memo = Add<TVNMemo>(frame, "Memo", 400, 330, 102);
        memo.ViewHeight = 120;
        memo.LineSpacing = -5;
        for (const char* line : {"Game design", "Somebody", "", "Pictures", "Somebody else"}) {
            // Lines starting with 'S' take the label colours; the rest, the empty line among them
            // (its first char is the terminator), take the hot colours.
            memo.AddLine(line, line[0] == 'S' ? gui.LabelColors : gui.HotTextColors, Engine->SmallFont);
        }
        memo.Layout();
    });
    Open("GuiMenu");
    RunUntilOpen();
    // The pointer rests on Play, the middle button, so only that button should be hot.
    MoveTo(400, 540);
    Run(2);
    const TPixels shot = Game->SaveScreenshot("gui-gallery-menu.png");

    EXPECT_GT(GuiTextPixels(shot, {300, 230, 500, 255}), 100) << "the greeting";
    EXPECT_GT(GuiTextPixels(shot, {295, 258, 505, 278}), 100) << "the link under it";
    EXPECT_GT(GuiTextPixels(shot, {20, 15, 60, 35}), 20) << "the version";
    // The memo's lines stay in its band (120 pixels about y 330) and nothing is drawn below it.
    EXPECT_GT(GuiTextPixels(shot, {340, 300, 460, 372}), 500);
    EXPECT_EQ(GuiTextPixels(shot, {0, 372, 800, 505}), 0);
    // Only the button under the pointer shows its caption in the hot colours.
    EXPECT_EQ(CountPixels(shot, {31, 513, 255, 567}, IsHotText), 0) << "Exit";
    EXPECT_GT(CountPixels(shot, {288, 513, 512, 567}, IsHotText), 50) << "Play";
    EXPECT_EQ(CountPixels(shot, {545, 513, 769, 567}, IsHotText), 0) << "Options";
}

} // namespace
