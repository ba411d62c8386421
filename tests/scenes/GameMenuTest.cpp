// The main menu's backdrop: its title and its three butterflies.
#include "scenes/VNGameMenu.h"
#include "scenes/VNMyButterfly.h"
#include "tests/scenes/SceneTestGame.h"

#include "platform/FaderSprite.h"

#include <string>

namespace
{

struct TMenuButterfly {
    float PathSpeed;
    float TurnSpeed;
    int Jump;
    int MaxY;
};

// Ranges 100, 150 and 200 make jumps of range / √2.
const TMenuButterfly kButterflies[] = {
    {0.05f, 4, 71, 600},
    {0.025f, 5, 106, 600},
    {0.01f, 6, 141, 450},
};

TEST_F(SceneTest, TheMenuShowsItsTitleAndThreeButterfliesThatFadeInWithIt)
{
    // Show creates the menu and hands back the scene itself; the sprites checked after it are
    // looked up by name in the same game.
    TVNGameMenu& menu = Show<TVNGameMenu>("GameMenu");
    EXPECT_EQ(menu.ImageName(), "game_menu.menu");
    EXPECT_EQ(menu.Z(), 1);
    const auto* title = Find<TFaderSprite>(TVNGameMenu::kTitleSprite);
    ASSERT_NE(title, nullptr);
    // The title's picture name is built from the engine's language when the menu is shown, so this
    // check holds for whatever language the fixture starts with.
    EXPECT_EQ(title->ImageName(), "game_title_" + Engine->Language + ".image");
    EXPECT_EQ(title->X, 400);
    EXPECT_EQ(title->Y, 140);
    EXPECT_EQ(title->Z(), 5);
    // The butterflies are named by kButterflyPrefix followed by 1, 2 and 3, and number - 1 picks
    // the matching row of kButterflies.
    for (int number = 1; number <= 3; ++number) {
        const auto* butterfly = Find<TVNMyButterfly>(TVNGameMenu::kButterflyPrefix + std::to_string(number));
        // An ASSERT here ends the whole test on the first missing butterfly, and the streamed
        // number tells which one it was.
        ASSERT_NE(butterfly, nullptr) << number;
        const TMenuButterfly& expected = kButterflies[number - 1];
        EXPECT_EQ(butterfly->PathSpeed, expected.PathSpeed);
        EXPECT_EQ(butterfly->TurnSpeed, expected.TurnSpeed);
        // The jumps are compared exactly: 71, 106 and 141 are 100, 150 and 200 divided by √2
        // (70.7, 106.1, 141.4), rounded.
        EXPECT_EQ(butterfly->Jump, expected.Jump);
        EXPECT_EQ(butterfly->MaxY, expected.MaxY);
        // Z 2 puts the butterflies above the menu picture (Z 1) and below the title (Z 5).
        EXPECT_EQ(butterfly->Z(), 2);
        EXPECT_GT(butterfly->AnimCount, 1) << "the wings beat";
        EXPECT_TRUE(butterfly->DoAnimate);
    }
    // Eighty ticks is the time this test allows for the title and the butterflies to finish fading
    // in.
    Run(80);
    EXPECT_EQ(title->Alpha, 255);
    // Only the second butterfly is checked by its literal name, which has to equal
    // kButterflyPrefix followed by "2".
    EXPECT_EQ(Find<TVNMyButterfly>("GameMenu_Butterfly2")->Alpha, 255);
    EXPECT_FALSE(Engine->SceneChanging) << "the faded-in menu takes the player's input";
    Game->SaveScreenshot("scenes-menu.png");
    EXPECT_EQ(Errors(), 0);
}

// Checks that leaving fades the title and butterflies out with the menu, removes them, unloads the
// title picture and issues the command passed to the transition.
TEST_F(SceneTest, LeavingTheMenuFadesTitleAndButterfliesOutAndReleasesTheTitlePicture)
{
    TVNGameMenu& menu = Show<TVNGameMenu>("GameMenu");
    const std::string picture = "game_title_" + Engine->Language + ".image";
    EXPECT_TRUE(PictureLoaded(picture));
    // The menu is left partway through its fade-in, at tick 60 of the 80 the first test waits.
    Run(60);
    menu.StartTransition(kTransitionFadeOut, kNoCommand);
    // One tick after the fade-out starts, the title and the first butterfly already aim at alpha
    // 0, so the fade reaches the menu's children and not only the menu.
    Run(1);
    EXPECT_EQ(Find<TFaderSprite>(TVNGameMenu::kTitleSprite)->TargetColor.A, 0);
    EXPECT_EQ(Find<TVNMyButterfly>("GameMenu_Butterfly1")->TargetColor.A, 0);
    Run(70);
    for (const char* name :
         {"GameMenu", "Game_Title", "GameMenu_Butterfly1", "GameMenu_Butterfly2", "GameMenu_Butterfly3"}) {
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_FALSE(PictureLoaded(picture));
    // kNoCommand given to StartTransition is the last command the game holds once the fade-out has
    // ended.
    EXPECT_EQ(Game->Commands().back(), kNoCommand);

    // The menu is shown again after its title picture was released, so the load has to happen on
    // each Show and not once per game.
    Show<TVNGameMenu>("GameMenu");
    EXPECT_TRUE(PictureLoaded(picture)) << "coming back to the menu loads the title again";
}

TEST_F(SceneTest, TheTitleFollowsTheLanguageChosenAndFallsBackToEnglish)
{
    // The fixture's language is saved here so that it can be put back on the last line.
    const std::string language = Engine->Language;
    Engine->Language = "en";
    TVNGameMenu& menu = Show<TVNGameMenu>("GameMenu");
    const auto* title = Find<TFaderSprite>(TVNGameMenu::kTitleSprite);
    ASSERT_NE(title, nullptr);

    Engine->Language = "pt_BR";
    // ShowTitleOfLanguage is called on the menu that is already shown, and the title pointer found
    // above is checked again, so the same sprite is expected to change its picture.
    menu.ShowTitleOfLanguage();
    EXPECT_EQ(title->ImageName(), "game_title_pt_BR.image");
    EXPECT_TRUE(PictureLoaded("game_title_pt_BR.image"));
    EXPECT_FALSE(PictureLoaded("game_title_en.image")) << "the title no longer shown is dropped";

    // A language without a title of its own shows the English one.
    Engine->Language = "nl";
    // "nl" has no title picture of its own; the title goes back to "en" and the pt_BR picture
    // shown before is unloaded.
    menu.ShowTitleOfLanguage();
    EXPECT_EQ(title->ImageName(), "game_title_en.image");
    EXPECT_TRUE(PictureLoaded("game_title_en.image"));
    EXPECT_FALSE(PictureLoaded("game_title_pt_BR.image"));
    Engine->Language = language;
}

} // namespace
