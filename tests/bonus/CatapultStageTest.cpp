// A catapult stage played with the mouse alone, as a player would: the ready window's button,
// the power lowered under the catapult, one throw through a life and a stone into a pocket, the
// stage's panel counting the result and the win window's button handing it out.
#include "bonus/VNAimGuide.h"
#include "bonus/VNBall.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNLanguage.h"
#include "flow/VNCommands.h"
#include "game/VNGameplayNotice.h"
#include "gui/VNBasicGUIControl.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"
#include "tests/bonus/CatapultStageGame.h"
#include "tests/support/PictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace
{

constexpr int kStage = 4;

// A meadow: the catapult's base, a life and a stone on the arc of a throw at power 5 (the ball
// passes (355, 322) and (505, 338)), the pocket where it comes down, a barrel blocker below the
// arc and, under the turf, ground that ends a missed shot. The two items are the field's only
// targets.
const char* const kField =
    "[Sky]\nImageName=meadow.sky\n[Background]\nImageName=meadow_back.image\n"
    "[Box]\nCount=8\n"
    "[Box0]\nName=base\nImageName=catapult_base.level\nSpriteType=4\nStaticX=200\n"
    "StaticY=450\n"
    "[Box1]\nName=turf1\nImageName=meadow_ground_wide.level\nSpriteType=0\nStaticX=200\n"
    "StaticY=575\nZ=2\n"
    "[Box2]\nName=turf2\nImageName=meadow_ground_wide.level\nSpriteType=0\nStaticX=600\n"
    "StaticY=575\nZ=2\n"
    "[Box3]\nName=life\nImageName=heart.level\nSpriteType=8\nCollideType=19\n"
    "StaticX=355\nStaticY=322\nBodyWidth=40\nBodyHeight=36\nZ=5\n"
    "[Box4]\nName=stone\nImageName=stone.level\nSpriteType=8\nCollideType=26\n"
    "StaticX=505\nStaticY=338\nBodyWidth=40\nBodyHeight=36\nZ=5\n"
    "[Box5]\nName=pocket\nImageName=pocket50.level\nSpriteType=10\nCollideType=30\n"
    "StaticX=680\nStaticY=495\nBodyWidth=100\nBodyHeight=60\nMass=0\nFrames=4\nSpeed=2\n"
    "Z=5\n"
    "[Box6]\nName=barrels\nImageName=bonus_blocker.level\nSpriteType=10\nCollideType=32\n"
    "StaticX=470\nStaticY=495\nBodyWidth=60\nBodyHeight=60\nMass=0\nFrames=7\nSpeed=3\n"
    "Z=5\n"
    "[Box7]\nName=ground\nImageName=nil.level\nSpriteType=10\nCollideType=27\n"
    "StaticX=400\nStaticY=545\nBodyWidth=800\nBodyHeight=40\nMass=0\n";

// The buttons where the window builders put them.
struct TWindowButton {
    const char* Sprite;
    int X;
    int Y;
};

constexpr TWindowButton kReadyButton{"GuiGameplayReady_GameplayReadyButton", 400, 400};
constexpr TWindowButton kWinButton{"GuiWin_WinContinue", 400, 500};
constexpr int kLongestWindowEntrance = 200;

// Waits until the button has popped in and takes clicks, then clicks it with the mouse.
void ClickButton(TCatapultStageGame& stage, const TWindowButton& button)
{
    const TVNBasicGuiControl* control = nullptr;
    for (int tick = 0; tick < kLongestWindowEntrance; ++tick) {
        control =
            dynamic_cast<const TVNBasicGuiControl*>(stage.Engine().SpriteEngine->FindSprite(button.Sprite));
        if (control != nullptr && control->Enabled && control->Alpha == 255)
            break;
        stage.Run(1);
    }
    ASSERT_NE(control, nullptr) << button.Sprite << " never showed";
    ASSERT_TRUE(control->Enabled && control->Alpha == 255) << button.Sprite << " never took clicks";
    EXPECT_FLOAT_EQ(control->X, static_cast<float>(button.X));
    EXPECT_FLOAT_EQ(control->Y, static_cast<float>(button.Y));
    stage.Click(button.X, button.Y);
    stage.Run(5);
}

// A text standing in `box` of the picture reads against what lies behind it.
void ExpectReadable(const TPixels& picture, const TTextBox& box, const std::string& what)
{
    ASSERT_GT(box.Width, 0) << what << " shows no text";
    const TPictureArea area{static_cast<int>(box.Left), static_cast<int>(box.Top),
                            static_cast<int>(std::ceil(box.Left + box.Width)),
                            static_cast<int>(std::ceil(box.Top + box.Height))};
    EXPECT_GE(TextContrast(picture, area), 4.5) << what;
}

// The box of a line of the end panel, centred on the screen with its top at `top`.
TTextBox PanelLineBox(const TVNEngine& engine, int font, const std::string& text, float top)
{
    const float width = engine.Fonts->TextWidth(font, text);
    return {400 - width / 2, top, width, engine.Fonts->TextHeight(font, text)};
}

int Issued(TCatapultStageGame& stage, int command)
{
    const std::vector<int> issued = stage.Game().Commands();
    return static_cast<int>(std::count(issued.begin(), issued.end(), command));
}

TEST(CatapultStageTest, OneStoneFromTheReadyWindowToTheWinWindowPlayedWithTheMouse)
{
    TCatapultStageGame stage({kField, kStage, 1, 500, 4, 3, true});
    ASSERT_TRUE(stage.Enter());
    TVNEngine& engine = stage.Engine();
    ASSERT_TRUE(engine.Paused) << "the ready window holds the stage";
    ClickButton(stage, kReadyButton);
    ASSERT_EQ(Issued(stage, cmdGameplayReady), 1);
    ASSERT_FALSE(engine.Paused);

    // Hold the button below the catapult until the power is down from 7.5 to 5, then throw.
    const TVNCatapult& catapult = *stage.Catapult();
    ASSERT_GT(catapult.PatternHeight(), 0) << "the catapult's picture";
    const int below = static_cast<int>(catapult.Y) + catapult.PatternHeight() / 3 + 10;
    stage.Hold(200, below, 25);
    stage.Run(30);
    EXPECT_NEAR(stage.Hud()->Power, 5, 0.15);
    // While he aims, the line of the throw and the power gauge show, and the tubes say what
    // they measure, readable over the field.
    const auto* guide = dynamic_cast<const TVNAimGuide*>(engine.SpriteEngine->FindSprite(TVNAimGuide::kName));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Dots().size(), static_cast<size_t>(TVNAimGuide::kShownTicks / TVNAimGuide::kDotTicks));
    EXPECT_GT(guide->GaugeBox()[1].X - guide->GaugeBox()[0].X, 0);
    const TPixels aiming = stage.Game().SaveScreenshot("catapult-stage-aiming.png");
    ExpectReadable(aiming, stage.Hud()->PowerLabelBox(), "the power tube's label");
    ExpectReadable(aiming, stage.Hud()->StonesLabelBox(), "the stones tube's label");
    // The pointer still stands below the catapult, with its hint.
    const TVNCursor& cursor = *engine.Cursor;
    ASSERT_EQ(cursor.HintAlpha, 255);
    const float hintWidth = engine.Fonts->TextWidth(engine.SmallFont, cursor.HintText);
    const float hintHeight = engine.Fonts->TextHeight(engine.SmallFont, cursor.HintText);
    const THintPlace hint = cursor.ShownHintPlace();
    const TTextBox gauge{guide->GaugeBox()[0].X, guide->GaugeBox()[0].Y,
                         guide->GaugeBox()[1].X - guide->GaugeBox()[0].X,
                         guide->GaugeBox()[2].Y - guide->GaugeBox()[0].Y};
    EXPECT_FALSE(static_cast<float>(hint.Y) < gauge.Top + gauge.Height && gauge.Top < static_cast<float>(hint.Y) + hintHeight &&
                 static_cast<float>(hint.X) < gauge.Left + gauge.Width && gauge.Left < static_cast<float>(hint.X) + hintWidth)
        << "the hint hides the power gauge";
    ExpectReadable(aiming, {static_cast<float>(hint.X), static_cast<float>(hint.Y), hintWidth, hintHeight},
                   "the pointer's hint \"" + cursor.HintText + "\"");
    stage.Fire();
    stage.Run(2);
    EXPECT_TRUE(guide->Dots().empty()) << "the line goes while the stone flies";
    // Over the top of the arc, the life taken, the stone ahead.
    stage.Run(45);
    const TVNBall& ball = *stage.Ball();
    ASSERT_TRUE(ball.InFlight());
    EXPECT_GT(ball.Count(), 20) << "the fiery trail";
    stage.Game().SaveScreenshot("catapult-stage-flight.png");

    ASSERT_TRUE(stage.RunUntilShotEnds(200));
    ASSERT_EQ(ball.Finished, 1) << "both targets gone: the stage is over";
    const TVNGameBonus& scene = *stage.Scene();
    // 50 for the pocket, and a life or 100 or 50 points for clearing the field.
    EXPECT_TRUE((scene.Score == 50 && scene.LivesWon == 2) ||
                ((scene.Score == 150 || scene.Score == 100) && scene.LivesWon == 1))
        << scene.Score << " points, " << scene.LivesWon << " lives";
    EXPECT_EQ(scene.StonesLeft(), 1) << "the stone brought was thrown, the stone hit is left";
    const int32_t score = scene.Score;
    const int32_t lives = scene.LivesWon;
    const int32_t stones = scene.StonesLeft();

    EXPECT_EQ(Issued(stage, cmdWin), 1);
    bool traced = false;
    for (const std::string& line : stage.Game().TraceOf("command"))
        traced = traced || line.find("\"command\":" + std::to_string(cmdWin)) != std::string::npos;
    EXPECT_TRUE(traced) << "command 83 in the trace";

    // The panel counts the points, then ten for the stone left.
    const TBonusStatistics* panel = stage.Statistics();
    ASSERT_NE(panel, nullptr);
    for (int tick = 0; tick < 300 && !panel->CountingFinished(); ++tick)
        stage.Run(1);
    ASSERT_TRUE(panel->CountingFinished());
    EXPECT_EQ(panel->ShownPoints, 500 + score + 10 * stones);
    stage.Run(60);
    // The panel's title, its total and its footer read over the faded field.
    const TPixels ended = stage.Game().SaveScreenshot("catapult-stage-statistics.png");
    ExpectReadable(ended,
                   PanelLineBox(engine, engine.BigFont, Translate("GameplayStatistics Level Completed!"), 100),
                   "the panel's title");
    ExpectReadable(ended,
                   PanelLineBox(engine, engine.BigFont,
                                Translate("GameplayStatistics Total Points:") + " " +
                                    std::to_string(panel->ShownTotal()),
                                230),
                   "the panel's total");
    const std::string next = Translate("GameplayStatistics Next Challenge!");
    ExpectReadable(ended,
                   PanelLineBox(engine, engine.SmallFont, next,
                                430 - engine.Fonts->TextHeight(engine.SmallFont, next) / 2),
                   "the panel's footer");

    ClickButton(stage, kWinButton);
    EXPECT_EQ(Issued(stage, cmdWinContinue), 1);
    const TProfile& profile = stage.Profile();
    EXPECT_EQ(profile.Points, 500 + score + 10 * stones);
    EXPECT_EQ(profile.Lifes, 4 + lives);
    EXPECT_EQ(profile.BonusAddons, 0);
    EXPECT_EQ(profile.Progress, kStage + 1);
    // A second look at the reward changes nothing: it is handed out once.
    stage.Run(60);
    EXPECT_EQ(stage.Profile().Points, 500 + score + 10 * stones);
    EXPECT_EQ(stage.Profile().Lifes, 4 + lives);
}

struct TBrokenStageCase {
    const char* Name;
    TCatapultStageGame::TLevelOnDisk File;
    const char* Bytes;
};

void PrintTo(const TBrokenStageCase& c, std::ostream* out)
{
    *out << c.Name;
}

class CatapultBrokenStageTest : public testing::TestWithParam<TBrokenStageCase>
{
};

// A stage whose level cannot be read has nothing to throw at: the player is told so and goes
// back to the map, and the stage pays nothing.
TEST_P(CatapultBrokenStageTest, ThePlayerIsToldAndGoesBackToTheMapWithTheProfileUnchanged)
{
    const TBrokenStageCase& c = GetParam();
    TCatapultStageGame::TSetup setup{c.Bytes, kStage, 2, 500, 4, 3, true};
    setup.LevelFile = c.File;
    TCatapultStageGame stage(setup);
    ASSERT_TRUE(stage.Enter());
    const TVNGameBonus& scene = *stage.Scene();
    EXPECT_EQ(scene.LoadError(), Translate(TVNGameplayNotice::kMessageId));
    EXPECT_EQ(stage.Catapult(), nullptr) << "nothing to throw";
    EXPECT_EQ(stage.Ball(), nullptr);
    stage.Run(30);
    EXPECT_EQ(stage.Engine().SpriteEngine->FindSprite(kReadyButton.Sprite), nullptr) << "no ready window";
    stage.Game().SaveScreenshot("catapult-stage-" + std::string(c.Name) + "-level.png");

    // A press on the field throws nothing; after a while the scene leaves for the map.
    stage.Click(200, 450);
    for (int tick = 0; tick < TVNGameplayNotice::kReadingTicks + 200 && Issued(stage, cmdProgressMap) == 0;
         ++tick)
        stage.Run(1);
    EXPECT_EQ(Issued(stage, cmdProgressMap), 1);
    EXPECT_EQ(Issued(stage, cmdWin), 0);
    const TProfile& profile = stage.Profile();
    EXPECT_EQ(profile.Points, 500);
    EXPECT_EQ(profile.Lifes, 4);
    EXPECT_EQ(profile.BonusAddons, 2);
    EXPECT_EQ(profile.Progress, kStage);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CatapultBrokenStageTest,
    testing::Values(TBrokenStageCase{"Missing", TCatapultStageGame::TLevelOnDisk::Missing, ""},
                    TBrokenStageCase{"Damaged", TCatapultStageGame::TLevelOnDisk::Raw,
                                     "not a container at all"}),
    [](const testing::TestParamInfo<TBrokenStageCase>& info) { return std::string(info.param.Name); });

} // namespace
