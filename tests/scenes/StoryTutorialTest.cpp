// The story pages and the tutorials.
#include "scenes/VNGameStory.h"
#include "scenes/VNGameStory2.h"
#include "scenes/VNGameTutorial.h"
#include "scenes/VNGameTutorialBonus.h"
#include "tests/scenes/SceneTestGame.h"

#include "engine/VNLanguage.h"
#include "platform/AnimatedSprite.h"

#include <string>

namespace
{

// Sprites the story pages make beside themselves: each must share the page's alpha while it fades
// in, and each must be gone once the page is released.
const char* const kTableau[] = {"game_storyback", "game_player", "game_catapult", "game_catapultwheelleft",
                                "game_catapultwheelright"};

TEST_F(SceneTest, TheStoryTableauFadesInStepWithThePageAndItsWheelsRollBackwards)
{
    TVNGameStory& story = Show<TVNGameStory>("GameStory");
    EXPECT_EQ(story.StoryTitle, Translate("GameStory Title"));
    const auto* hero = Find<TAnimatedSprite>("game_player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ImageName(), "zovadezud_walk.player");
    EXPECT_EQ(hero->AnimCount, 32);
    EXPECT_LE(hero->AnimCount, hero->PatternCount()) << "the picture holds the whole stride";
    EXPECT_TRUE(hero->MirrorX);
    // Twenty ticks into the fade-in the page is partway between transparent and opaque, so
    // matching alpha shows the parts follow the page rather than keeping a value of their own.
    Run(20);
    for (const char* name : kTableau) {
        const auto* part = Find<TSpriteEx>(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->Alpha, story.Alpha) << name;
    }
    EXPECT_GT(story.Alpha, 0);
    EXPECT_LT(story.Alpha, 255);
    // The left wheel turns by -0.05 each tick: after 20 ticks that is -1.0, and the negative sign
    // is the backward roll.
    EXPECT_NEAR(Find<TSpriteEx>("game_catapultwheelleft")->Angle, -20 * 0.05f, 1e-4f);
    Run(40);
    Game->SaveScreenshot("scenes-story.png");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SceneTest, TheClosingStoryRidesAndItsTableauGoesWithThePageEvenBeforeItHasFaded)
{
    TVNGameStory2& story = Show<TVNGameStory2>("GameStory2");
    const auto* hero = Find<TAnimatedSprite>("game_player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ImageName(), "donhorse_walk.player");
    EXPECT_EQ(hero->AnimCount, 18);
    EXPECT_LE(hero->AnimCount, hero->PatternCount());
    // Five ticks in, the fade-in is still under way; releasing now must still take every tableau
    // part with the page.
    Run(5);
    story.Release();
    // Runs the dead pass directly, so the checks need no further frame.
    Sprites().Dead();
    for (const char* name : kTableau) {
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_FALSE(Exists("GameStory2"));
}

// One row per steering setup: Keyboard goes into the profile's UnKey, Catapult picks the bonus
// tutorial, Picture is the image the scene must show and Captions how many captions it must carry.
struct TTutorialCase {
    const char* Name;
    bool Keyboard;
    bool Catapult;
    const char* Picture;
    size_t Captions;
};

// Names each instance after its Name field, so the four cases report as Mouse, Keyboard,
// CatapultByMouse and CatapultByKeyboard.
std::string TutorialCaseName(const testing::TestParamInfo<TTutorialCase>& info)
{
    return info.param.Name;
}

class TutorialTest : public SceneTest, public testing::WithParamInterface<TTutorialCase>
{
protected:
    // Both tutorial classes are handed back as TVNTutorialScene, so the parameterised test treats
    // them alike.
    TVNTutorialScene& ShowTutorial(bool catapult)
    {
        if (catapult) {
            return Show<TVNGameTutorialBonus>("GameTutorialBonus");
        }
        return Show<TVNGameTutorial>("GameTutorial");
    }
};

TEST_P(TutorialTest, ShowsThePictureOfThePlayersControlsAndCaptionsOnlyWhereItHasNone)
{
    const TTutorialCase& tutorial = GetParam();
    // Set before the scene is made, because the picture and captions are checked straight after
    // Show and must already reflect this setting.
    Player().UnKey = tutorial.Keyboard;
    TVNTutorialScene& scene = ShowTutorial(tutorial.Catapult);
    EXPECT_EQ(scene.Picture(), tutorial.Picture);
    EXPECT_EQ(scene.ImageName(), tutorial.Picture);
    // The chosen picture must already be loaded once Show returns.
    EXPECT_TRUE(PictureLoaded(tutorial.Picture));
    EXPECT_EQ(scene.CaptionCount(), tutorial.Captions);
    Run(60);
    EXPECT_EQ(Errors(), 0);
    Game->SaveScreenshot(std::string("scenes-tutorial-") + tutorial.Name + ".png");

    // The picture taken away is the one chosen, whatever the profile says by then.
    Player().UnKey = !tutorial.Keyboard;
    scene.Release();
    Sprites().Dead();
    // Release must unload the picture it chose and take the background sprite with the scene.
    EXPECT_FALSE(PictureLoaded(tutorial.Picture));
    EXPECT_FALSE(Exists(tutorial.Catapult ? "game_tutorialbonusback" : "game_tutorialback"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steering, TutorialTest, testing::Values(
    TTutorialCase{"Mouse", false, false, "game_tutorial1.image", 5},
    TTutorialCase{"Keyboard", true, false, "game_keytutorial1.image", 0},
    TTutorialCase{"CatapultByMouse", false, true, "game_tutorialbonus1.image", 5},
    TTutorialCase{"CatapultByKeyboard", true, true, "game_tutorialbonus1.image", 5}
), TutorialCaseName);
// clang-format on

TEST_F(SceneTest, TheTutorialsSkyFadesWithIt)
{
    // The first label is the translated mouse-walk caption.
    TVNGameTutorial& scene = Show<TVNGameTutorial>("GameTutorial");
    EXPECT_EQ(scene.Labels[0], Translate("MouseSteering WALK"));
    // After 25 ticks the sky must be partly visible and at the scene's own alpha.
    Run(25);
    const auto* sky = Find<TSpriteEx>("game_tutorialback");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Alpha, scene.Alpha);
    EXPECT_GT(sky->Alpha, 0);
}

} // namespace
