// The lost game's scene with its score line, and the won game's scene with its butterflies and
// fireworks.
#include "scenes/VNButterfly.h"
#include "scenes/VNGameEnd.h"
#include "scenes/VNGameOver.h"
#include "scenes/VNSceneText.h"
#include "tests/scenes/SceneTestGame.h"
#include "tests/support/PictureChecks.h"

#include "engine/VNLanguage.h"
#include "platform/FaderSprite.h"

#include <cmath>
#include <string>

namespace
{

// Name becomes the test's suffix through ScoreCaseName, so it must keep to the letters and digits
// googletest allows in test names; Place counts from 1.
struct TScoreCase {
    const char* Name;
    int Points;
    int Place; // 0: not in the table
};

std::string ScoreCaseName(const testing::TestParamInfo<TScoreCase>& info)
{
    return info.param.Name;
}

// Fills the high-score table before each case so that every score meets the same six rivals.
class GameOverScoreTest : public SceneTest, public testing::WithParamInterface<TScoreCase>
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The table is in descending order, from 5000 at index 0 down to 500 at the last index.
        const int32_t table[kHighScoreCount] = {5000, 4000, 3000, 2000, 1000, 500};
        for (int i = 0; i < kHighScoreCount; ++i) {
            // The rivals are called Rival0 to Rival5, so "Ada", the profile created in
            // SceneTest::SetUp, appears in the score line only as the player's own entry.
            Profiles().HighScores[static_cast<size_t>(i)] = {"Rival" + std::to_string(i), table[i]};
        }
    }
};

TEST_P(GameOverScoreTest, ShowsTheFinalScoreAndThePlaceItWouldTakeInTheTable)
{
    const TScoreCase& score = GetParam();
    // The points are set before Show because the scene works out its score line when it is
    // created.
    Player().Points = score.Points;
    const TVNGameOver& scene = Show<TVNGameOver>("GameOver");
    std::string expected = Translate("GameOver Score:") + " " + std::to_string(score.Points);
    // Worked case: 3500 is below 5000 and 4000 and above 3000, so the line ends " (3. Ada 3500)".
    // A score equal to an entry ranks below it, so 3000 takes place 4 and 500 is out of the table.
    if (score.Place > 0) {
        expected += " (" + std::to_string(score.Place) + ". Ada " + std::to_string(score.Points) + ")";
    }
    EXPECT_EQ(scene.ScoreLine, expected);
    // The last entry is still 500 after the scene is shown, so the place is only worked out and no
    // score is added to the table.
    EXPECT_EQ(Profiles().HighScores[5].Points, 500) << "the table itself is not changed";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scores, GameOverScoreTest, testing::Values(
    TScoreCase{"BestOfAll", 9000, 1},
    TScoreCase{"BetweenSecondAndThird", 3500, 3},
    TScoreCase{"EqualToTheThirdRanksBelowIt", 3000, 4},
    TScoreCase{"JustAboveTheLast", 501, 6},
    TScoreCase{"EqualToTheLastIsOutOfTheTable", 500, 0},
    TScoreCase{"Nothing", 0, 0}
), ScoreCaseName);
// clang-format on

TEST_F(SceneTest, GameOverGrowsItsPlantsAndTakesEverythingAwayWhenItLeaves)
{
    TVNGameOver& scene = Show<TVNGameOver>("GameOver");
    EXPECT_EQ(scene.BigText, Translate("GameOver GAME OVER"));
    EXPECT_EQ(scene.SubText, Translate("GameOver Try again!"));
    EXPECT_EQ(scene.ImageName(), "game_over.image");
    // GameOver_2 is the mirrored plant; its picture is one of the borrowed level pictures the
    // fixture loads.
    const auto* mirrored = Find<TFaderSprite>("GameOver_2");
    ASSERT_NE(mirrored, nullptr);
    EXPECT_TRUE(mirrored->MirrorX);
    EXPECT_EQ(mirrored->ImageName(), "chwast2.level");
    Run(60);
    for (const char* name : {"GameOver_1", "GameOver_2", "GameOver_3", "GameOver_4"}) {
        ASSERT_NE(Find<TFaderSprite>(name), nullptr) << name;
        EXPECT_EQ(Find<TFaderSprite>(name)->Alpha, 255) << name;
    }
    // Its texts read over the meadow and the sky: a contrast of at least 4.5:1.
    const TPixels shown = Game->SaveScreenshot("scenes-game-over.png");
    // Each row gives a text by reference to the scene's own string, its font, its anchor and its
    // Y. X is 400 for every row, the centre used in SceneTextBox below.
    const struct {
        const std::string& Text;
        int Font;
        TTextAnchor Anchor;
        float Y;
    } texts[] = {{scene.BigText, Engine->BigFont, TTextAnchor::Centre, 400},
                 {scene.SubText, Engine->SmallFont, TTextAnchor::Centre, 430},
                 {scene.ScoreLine, Engine->BigFont, TTextAnchor::TopCentre, 30}};
    for (const auto& text : texts) {
        const TTextBox box = SceneTextBox(text.Font, text.Text, text.Anchor, 400, text.Y);
        // A zero width would leave no area to measure, so the ASSERT stops the test before the
        // contrast check.
        ASSERT_GT(box.Width, 0) << text.Text;
        // Left and top are truncated and right and bottom are raised with ceil, so the area covers
        // every pixel the box touches: a left of 12.6 and a width of 10.2 give pixels 12 to 23.
        const TPictureArea area{static_cast<int>(box.Left), static_cast<int>(box.Top),
                                static_cast<int>(std::ceil(box.Left + box.Width)),
                                static_cast<int>(std::ceil(box.Top + box.Height))};
        EXPECT_GE(TextContrast(shown, area), 4.5) << text.Text;
    }

    scene.StartTransition(kTransitionFadeOut, kNoCommand);
    Run(1);
    // One tick into the fade-out, plant 3 already aims at alpha 0 along with the scene.
    EXPECT_EQ(Find<TFaderSprite>("GameOver_3")->TargetColor.A, 0);
    Run(70);
    for (const char* name : {"GameOver", "GameOver_1", "GameOver_2", "GameOver_3", "GameOver_4"}) {
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_FALSE(PictureLoaded("game_over.image"));
    EXPECT_EQ(Game->Commands().back(), kNoCommand);

    // Shown again, it loads its picture again.
    Show<TVNGameOver>("GameOver");
    EXPECT_TRUE(PictureLoaded("game_over.image"));
}

// Three thousand ticks at one burst in thirty gives about 100 bursts; the bounds 60 and 140 leave
// room for the random spread.
TEST_F(SceneTest, GameEndSetsOffFireworksOnAboutOneTickInThirty)
{
    Show<TVNGameEnd>("GameEnd");
    int bursts = 0;
    for (int tick = 0; tick < 3000; ++tick) {
        // MoveOnly steps only the sprites, and fresh counts a burst only on the tick it is thrown,
        // so every burst is added once.
        MoveOnly(1);
        bursts += Bursts("firework.particle", true);
    }
    EXPECT_GT(bursts, 60);
    EXPECT_LT(bursts, 140);
}

TEST_F(SceneTest, GameEndLetsThreeButterfliesWanderAndTakesThemAwayWhenItLeaves)
{
    TVNGameEnd& scene = Show<TVNGameEnd>("GameEnd");
    EXPECT_EQ(scene.BigText, Translate("GameEnd CONGRATULATIONS"));
    EXPECT_EQ(scene.ImageName(), "game_end.image");
    // The MaxY areas are 600, 600 and 450, the same as those of the menu's butterflies.
    const int areas[] = {600, 600, 450};
    for (int number = 1; number <= 3; ++number) {
        const auto* butterfly = Find<TVNButterfly>("GameEnd_Butterfly" + std::to_string(number));
        ASSERT_NE(butterfly, nullptr) << number;
        EXPECT_EQ(butterfly->MaxY, areas[number - 1]);
        EXPECT_EQ(butterfly->Z(), 2);
    }
    Run(80);
    EXPECT_EQ(Find<TVNButterfly>("GameEnd_Butterfly1")->Alpha, 255);
    Game->SaveScreenshot("scenes-game-end.png");

    scene.StartTransition(kTransitionFadeOut, kNoCommand);
    Run(1);
    // The third butterfly aims at alpha 0 one tick after the fade-out begins, like the rest of the
    // scene.
    EXPECT_EQ(Find<TVNButterfly>("GameEnd_Butterfly3")->TargetColor.A, 0);
    Run(70);
    EXPECT_FALSE(Exists("GameEnd"));
    EXPECT_FALSE(Exists("GameEnd_Butterfly1"));
    EXPECT_FALSE(PictureLoaded("game_end.image"));
    EXPECT_EQ(Game->Commands().back(), kNoCommand);
}

} // namespace
