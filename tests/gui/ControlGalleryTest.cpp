// Every control drawn with the game's own pictures and fonts, saved for people to look at.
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

namespace
{

class ControlGalleryTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The game's own GUI pictures in place of the plain test ones.
        TArchive archive;
        ASSERT_TRUE(archive.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) << archive.LastError();
        for (int i = 0; i < archive.RecordCount(); ++i) {
            const std::string& name = archive.Record(i).Name;
            if (name.rfind("GUI_", 0) == 0 && name.find(".engine") != std::string::npos) {
                Engine->Images->Remove(name);
                ASSERT_TRUE(Engine->Images->LoadFromArchive(archive, name)) << name;
            }
        }
    }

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
        Add<TVNForm>(frame, "Form", 400, 300, 100).Title = "Options";
        Add<TVNButton>(frame, "Done", 400, 450, 101).Caption = "Done";
        for (const auto& [name, caption, y] :
             {std::tuple{"Music", "Music:", 195}, std::tuple{"Sound", "Sound:", 245}}) {
            TVNTrackButton& thumb = Add<TVNTrackButton>(frame, (std::string(name) + "_Button").c_str(), 400,
                                                        y, 102, TTrackAxis::Horizontal);
            TVNTrackBar& bar = Add<TVNTrackBar>(frame, name, 400, static_cast<float>(y), 101);
            bar.Caption = caption;
            bar.ThumbName = thumb.Name;
            bar.TrackLength = bar.PatternWidth();
            bar.MaxValue = 100;
            bar.SetValue(y == 195 ? 75 : 40);
        }
        int y = 290;
        for (const char* caption : {"Full screen", "Widescreen", "Custom cursors"}) {
            TVNCheckBox& box = Add<TVNCheckBox>(frame, caption, 400, static_cast<float>(y), 101);
            box.Caption = caption;
            box.CaptionIndent = 10;
            box.SetChecked(y == 290);
            y += 35;
        }
        TVNButton& credits = Add<TVNButton>(frame, "Credits", 400, 400, 101);
        credits.SetPictures("GUI_nilbutton.engine");
        credits.Font = Engine->SmallFont;
        credits.Caption = "Credits";
    });
    Open("GuiGallery");
    RunUntilOpen();
    Run(5);
    Game->SaveScreenshot("gui-gallery-options.png");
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
        up.X = 505 - up.PatternWidth() / 2.0f - 3;
        up.Y = 150 + 4 + up.PatternHeight() / 2.0f;
        TVNUpDownButton& down = Add<TVNUpDownButton>(frame, "MyProfilesListBox_ButtonDown", 0, 0, 102);
        down.FlipY = true;
        down.X = up.X;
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
        for (const char* name : {"Anna", "Bartłomiej", "Cleo", "Dirk", "Emil", "Zoë"}) {
            list.AddItem(name);
        }
        list.SelectText("Emil");
        TVNEdit& edit = Add<TVNEdit>(frame, "Edit", 400, 520, 101);
        edit.SetText("Your name");
        edit.SelectAll();
    });
    Open("GuiMyProfiles");
    RunUntilOpen();
    Run(5);
    Game->SaveScreenshot("gui-gallery-profiles.png");
}

TEST_F(ControlGalleryTest, MenuBarAndGreeting)
{
    AddWindow("GuiMenu", [this](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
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
        version.X = Engine->Fonts->TextWidth(Engine->SmallFont, "1.2") / 2 + 25;
        TVNProfilePanel& panel = Add<TVNProfilePanel>(frame, "ProfilesPanel", 400, 210, 100);
        panel.Title = "Welcome Anna!";
        panel.Link = "(If this is not you, click here.)";
        TVNMemo& memo = Add<TVNMemo>(frame, "Memo", 400, 330, 102);
        memo.ViewHeight = 120;
        memo.LineSpacing = -5;
        for (const char* line : {"Game design", "Somebody", "", "Pictures", "Somebody else"}) {
            memo.AddLine(line, line[0] == 'S' ? gui.LabelColors : gui.HotTextColors, Engine->SmallFont);
        }
        memo.Layout();
    });
    Open("GuiMenu");
    RunUntilOpen();
    MoveTo(400, 540);
    Run(2);
    Game->SaveScreenshot("gui-gallery-menu.png");
}

} // namespace
