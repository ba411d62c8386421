// The texts that stand over busy art on the main screens, measured on the screen as a player
// sees it: each keeps a contrast of at least 4.5:1 against what lies behind it. A fresh player
// walks from the first-profile prompt through the main menu, the players list, the credits and
// the opening story to the world map.
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNTextBacking.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUILabel.h"
#include "gui/VNBasicGUIListBox.h"
#include "gui/VNBasicGUIMemo.h"
#include "gui/VNBasicGUIProfilePanel.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNGameProgress.h"
#include "tests/flows/FlowScreens.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PictureChecks.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

namespace fs = std::filesystem;
using namespace FlowScreens;

constexpr double kReadable = 4.5;
constexpr int kSceneLimit = 600;
// Long enough for a window to pop in and a scene's texts to fade in.
constexpr int kSettle = 60;

TPictureArea AreaOf(const TTextBox& box)
{
    return {static_cast<int>(std::floor(box.Left)), static_cast<int>(std::floor(box.Top)),
            static_cast<int>(std::ceil(box.Left + box.Width)),
            static_cast<int>(std::ceil(box.Top + box.Height))};
}

class ScreenContrastTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const fs::path built = fs::path(LH_BUILD_DIR);
        fs::create_directories(Folder.File("data"));
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "data"))
            fs::create_symlink(entry.path(), Folder.File("data/" + entry.path().filename().string()));
        if (fs::exists(built / "locale"))
            fs::create_directory_symlink(built / "locale", Folder.File("locale"));
        Game = std::make_unique<THeadlessGame>(
            THeadlessGame::TSetup{.DataDir = Folder.Path(), .HomeDir = Folder.File("home"), .Seed = 1});
        ASSERT_TRUE(Game->Started());
    }

    template <typename TControl> const TControl& Control(const std::string& name) const
    {
        const auto* control = dynamic_cast<const TControl*>(Game->Game().SpriteEngine->FindSprite(name));
        if (control == nullptr)
            ADD_FAILURE() << name << " is not on the screen";
        return *control;
    }

    void Click(TSpot spot)
    {
        Game->Click(Game->Tick() + 1, spot.X, spot.Y);
        Game->Run(2);
    }

    // The contrast of the text in `box` on the screen drawn last, kept as a picture to look at.
    void ExpectReadable(const char* what, const TTextBox& box, const std::string& shot)
    {
        ASSERT_GT(box.Width, 0) << what << " shows no text";
        const TPixels picture = Game->SaveScreenshot("contrast-" + shot + ".png");
        EXPECT_GE(TextContrast(picture, AreaOf(box)), kReadable) << what;
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(ScreenContrastTest, TextsOverArtAreReadableOnTheMainScreens)
{
    Game->Run(kFirstPromptClickable + kSettle);
    ExpectReadable("the name offered at the first prompt",
                   Control<TVNEdit>("GuiStartProfileEdit_StartProfileEditEdit").TextBox(), "name-prompt");

    Click(kNamePromptOk);
    ASSERT_TRUE(RunUntilShown(*Game, "GameMenu", kFirstProfileToMenu + kSceneLimit));
    Game->Run(kSettle);
    const TVNProfilePanel::TTextBoxes greeting =
        Control<TVNProfilePanel>("GuiProfiles_ProfilesPanel").TextBoxes();
    ExpectReadable("the main menu's welcome", greeting.Title, "menu");
    ExpectReadable("the main menu's \"If this is not you\" link", greeting.Link, "menu");

    Click(kGreetingLink);
    Game->Run(kSettle);
    ExpectReadable("the players list's selected row",
                   Control<TVNListBox>("GuiMyProfiles_MyProfilesListBox").SelectedRowBox(), "players");
    Click(kProfilesDone);
    Game->Run(kSettle);

    Click(kMenuOptions);
    Game->Run(kSettle);
    Click(kOptionsCredits);
    Game->Run(kSettle * 3);
    ExpectReadable("the credits", Control<TVNMemo>("GuiOptionsCredits_CreditsMemo").ShownLinesBox(),
                   "credits");
    Click(kCreditsOk);
    Game->Run(kSettle);
    Click(kOptionsDone);
    Game->Run(kSettle);

    Click(kMenuPlay);
    Game->Run(kSettle);
    Click(kPlayNewGame);
    ASSERT_TRUE(RunUntilShown(*Game, "GameStory", kSceneLimit));
    Game->Run(kSettle);
    ExpectReadable("the story", Control<TVNMemo>("GuiGameStory_GameStoryMemo").ShownLinesBox(), "story");

    Click(kStoryNext);
    ASSERT_TRUE(RunUntilShown(*Game, "GameProgress", kSceneLimit));
    Game->Run(kSettle);
    ExpectReadable("the world map's land description",
                   Control<TVNMemo>(TVNGameProgress::kMemoSprite).ShownLinesBox(), "world-map");
    ExpectReadable("the world map's route", Control<TVNLabel>("GuiGameProgress_GameProgressLabel").TextBox(),
                   "world-map");
}

} // namespace
