// The catapult under the mouse and the keys: rolling along its base, the power zones, firing,
// and what it ignores.
#include "bonus/VNBall.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNLanguage.h"
#include "flow/VNCommands.h"
#include "tests/bonus/CatapultStageGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// Builds a level with a single box, the catapult's base (SpriteType 4) at (x, y), and nothing
// else: no targets, turf or ground. Each test below passes it as the whole MapIni, so the other
// setup fields take their defaults unless given.
std::string BaseAt(int x, int y)
{
    return "[Box]\nCount=1\n[Box0]\nName=base\nImageName=catapult_base.level\nSpriteType=4\nStaticX=" +
           std::to_string(x) + "\nStaticY=" + std::to_string(y) + "\n";
}

// Traced numbers: a click far to the left rolls the catapult 2 pixels a tick (200, 198, 196, 194).
// It stops at 140, which is HomeX − 60. A click far to the right ends at 260, which is HomeX + 60.
TEST(CatapultTest, RollsInStepsOfTwoWithinSixtyOfItsBase)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    EXPECT_FLOAT_EQ(catapult.HomeX, 200);
    EXPECT_FLOAT_EQ(catapult.X, 200);
    EXPECT_FLOAT_EQ(catapult.Y, 450);

    // (20, 450) lies level with the catapult and well left of it, in its move-left zone.
    stage.Click(20, 450);
    stage.Run(1);
    for (float expected : {198.0f, 196.0f, 194.0f}) {
        EXPECT_FLOAT_EQ(catapult.X, expected);
        stage.Run(1);
    }
    // At two pixels a tick, 100 ticks could cover 200 pixels, far more than the 60 allowed, so the
    // catapult must end clamped at the edge of its travel.
    stage.Run(100);
    EXPECT_FLOAT_EQ(catapult.X, 140);
    // At the end of its travel it stands still, still asked to go on.
    EXPECT_EQ(catapult.MouseCommand, kCatapultMoveLeft);

    stage.Click(780, 450);
    stage.Run(200);
    EXPECT_FLOAT_EQ(catapult.X, 260);
}

// Steps of 2 from 200 reach 168 after 16 ticks, and 168 is exactly 5 away from 163. It stops there
// instead of stepping on to 166, so a distance of exactly five counts as arrived.
TEST(CatapultTest, StopsWithinFivePixelsOfTheClickAndClearsTheCommand)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    stage.Click(163, 450);
    stage.Run(40);
    EXPECT_LE(std::abs(catapult.X - 163), 5.0f);
    EXPECT_FLOAT_EQ(catapult.X, 168);
    EXPECT_EQ(catapult.MouseCommand, kCatapultIdle);
}

// The catapult starts at 200 although its base is at 300, outside the 240..360 travel. A left
// click leaves it where it is. A right click carries it to 300 + 60 = 360.
TEST(CatapultTest, ABaseFurtherRightLetsItRollOnlyRightUntilInside)
{
    TCatapultStageGame stage({BaseAt(300, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    EXPECT_FLOAT_EQ(catapult.X, 200);
    stage.Click(20, 450);
    stage.Run(20);
    EXPECT_FLOAT_EQ(catapult.X, 200);
    stage.Click(790, 450);
    stage.Run(200);
    EXPECT_FLOAT_EQ(catapult.X, 360);
}

// Power starts at 7.5. A 10-tick hold above raises it by about 1, to 8.5, about 0.1 a tick (the
// stage test's 25 ticks below, 7.5 to 5, agrees). It stops changing on release. Long holds clamp
// it at 15 going up and at 3 going down.
TEST(CatapultTest, PressesAboveAndBelowChangeThePowerWhileHeldWithinItsLimits)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    VNGameBonus::THud& hud = *stage.Hud();
    EXPECT_FLOAT_EQ(hud.Power, 7.5f);
    // A press more than a third of the picture's height above or below the catapult's Y is a power
    // press. The ±2 keeps each press just past that edge.
    const int third = catapult.PatternHeight() / 3;

    stage.Hold(200, 450 - third - 2, 10);
    stage.Run(20);
    EXPECT_NEAR(hud.Power, 8.5f, 0.15f);
    const float released = hud.Power;
    stage.Run(10);
    EXPECT_FLOAT_EQ(hud.Power, released);

    stage.Hold(200, 450 - third - 2, 100);
    stage.Run(110);
    EXPECT_FLOAT_EQ(hud.Power, 15);

    stage.Hold(200, 450 + third + 2, 200);
    stage.Run(210);
    EXPECT_FLOAT_EQ(hud.Power, 3);
    EXPECT_EQ(catapult.MouseCommand, kCatapultIdle);
}

TEST(CatapultTest, ZonesFollowTheCatapultPicture)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    const TVNCatapult& catapult = *stage.Catapult();
    const int third = catapult.PatternHeight() / 3;
    const int quarter = catapult.PatternWidth() / 4;
    struct TCase {
        int X;
        int Y;
        TCatapultCommand Command;
    };
    // Each case lies one pixel past a zone edge: a third of the height vertically, a quarter of
    // the width sideways. This pins the edges exactly. The centre itself means fire.
    for (const TCase& zone :
         {TCase{200, 450 - third - 1, kCatapultPowerUp}, TCase{200, 450 + third + 1, kCatapultPowerDown},
          TCase{200 - quarter - 1, 450, kCatapultMoveLeft}, TCase{200 + quarter + 1, 450, kCatapultMoveRight},
          TCase{200, 450, kCatapultFire},
          // Above the catapult wins over beside it.
          TCase{20, 450 - third - 1, kCatapultPowerUp}}) {
        EXPECT_EQ(catapult.ZoneCommand(zone.X, zone.Y), zone.Command) << zone.X << ", " << zone.Y;
    }
}

TEST(CatapultTest, HintNamesTheZoneUnderThePointer)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    const TVNCatapult& catapult = *stage.Catapult();
    // A script line "<tick> move x y" moves the pointer without pressing. Scheduling it at Tick()
    // + 1 makes the next Run carry it out.
    stage.Game().Script(std::to_string(stage.Tick() + 1) + " move 200 450\n");
    stage.Run(3);
    EXPECT_EQ(catapult.HintKey, "MouseSteering FIRE");
    stage.Game().Script(std::to_string(stage.Tick() + 1) + " move 20 450\n");
    stage.Run(3);
    EXPECT_EQ(catapult.HintKey, "MouseSteering MOVE");
    stage.Game().Script(std::to_string(stage.Tick() + 1) + " move 200 50\n");
    stage.Run(3);
    EXPECT_EQ(catapult.HintKey, "");
}

TEST(CatapultTest, ThePointerCarriesTheHintUntilTheStageIsOver)
{
    // Progress 4 and BonusAddons 0: the player brings no stones and is given the single free one.
    TCatapultStageGame stage({BaseAt(200, 450), 4, 0});
    ASSERT_TRUE(stage.Start());
    const TVNCursor& cursor = *stage.Engine().Cursor;
    struct TCase {
        int X;
        int Y;
        const char* Key; // none: no hint
    };
    // One point in each zone, plus two points that should give no hint at all.
    const TCase rows[] = {
        {200, 450, "MouseSteering FIRE"},       {20, 450, "MouseSteering MOVE"},      {200, 50, nullptr},
        {200, 590, "MouseSteering POWER DOWN"}, {200, 120, "MouseSteering POWER UP"}, {780, 100, nullptr},
    };
    for (const TCase& row : rows) {
        stage.Game().Script(std::to_string(stage.Tick() + 1) + " move " + std::to_string(row.X) + " " +
                            std::to_string(row.Y) + "\n");
        stage.Run(2);
        EXPECT_EQ(cursor.ShowHint, row.Key != nullptr) << row.X << ", " << row.Y;
        if (row.Key != nullptr) {
            EXPECT_EQ(cursor.HintText, Translate(row.Key)) << row.X << ", " << row.Y;
        }
    }
    // Back over the fire zone, the ten ticks let the hint fade fully in to alpha 255 before the
    // throw.
    stage.Game().Script(std::to_string(stage.Tick() + 1) + " move 200 450\n");
    stage.Run(10);
    EXPECT_TRUE(cursor.ShowHint);
    EXPECT_EQ(cursor.HintAlpha, 255);

    // The free stone thrown, the stage is over: the hint goes although the pointer stays put.
    stage.Fire();
    ASSERT_TRUE(stage.RunUntilShotEnds());
    ASSERT_EQ(stage.Ball()->Finished, 1);
    stage.Run(2);
    EXPECT_FALSE(cursor.ShowHint);
}

TEST(CatapultTest, AStageOnItsWayOutShowsNoHint)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    stage.Game().Script(std::to_string(stage.Tick() + 1) + " move 200 450\n");
    stage.Run(2);
    ASSERT_TRUE(stage.Engine().Cursor->ShowHint);
    // The scene starts fading out toward the main menu while the pointer stays on the fire zone,
    // so only the transition can take the hint away.
    stage.Scene()->StartTransition(kTransitionFadeOut, cmdMainMenu);
    stage.Run(2);
    EXPECT_FALSE(stage.Engine().Cursor->ShowHint);
}

TEST(CatapultTest, AClickInTheTopStripDoesNothing)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    // y = 99 lies just inside the top strip, where a press moves nothing and leaves no command
    // behind.
    stage.Click(20, 99);
    stage.Run(20);
    EXPECT_FLOAT_EQ(stage.Catapult()->X, 200);
    EXPECT_EQ(stage.Catapult()->MouseCommand, kCatapultIdle);
}

TEST(CatapultTest, TheArrowsRollItWhileHeld)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    // Left is held for 10 ticks at 2 pixels a tick, so the catapult ends at 180. Keys move the
    // catapult without setting MouseCommand, which stays idle.
    stage.HoldKey("Left", 10);
    stage.Run(1);
    for (float expected : {198.0f, 196.0f, 194.0f}) {
        stage.Run(1);
        EXPECT_FLOAT_EQ(catapult.X, expected);
    }
    stage.Run(20);
    EXPECT_FLOAT_EQ(catapult.X, 180) << "ten ticks held, two pixels each";
    EXPECT_EQ(catapult.MouseCommand, kCatapultIdle);
    // D also rolls it right. A 200-tick hold runs it into the edge of its travel at 260.
    stage.HoldKey("D", 200);
    stage.Run(210);
    EXPECT_FLOAT_EQ(catapult.X, 260) << "to the end of its travel";
}

TEST(CatapultTest, UpAndDownSetThePowerAndSpaceThrows)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    const float power = stage.Hud()->Power;
    stage.HoldKey("Up", 10);
    stage.Run(15);
    EXPECT_GT(stage.Hud()->Power, power);
    const float raised = stage.Hud()->Power;
    stage.HoldKey("Down", 5);
    stage.Run(10);
    EXPECT_LT(stage.Hud()->Power, raised);
    // With BonusAddons 3 the player starts with three stones. Space throws one, so Ready drops to
    // 0 and two stones remain.
    ASSERT_EQ(stage.Ball()->Ready, 1);
    stage.HoldKey("Space", 1);
    stage.Run(3);
    EXPECT_EQ(stage.Ball()->Ready, 0);
    EXPECT_EQ(stage.Scene()->StonesLeft(), 2);
}

// Whichever the player used last steers it: a click takes over from a held key, and a key
// pressed again takes over from the click.
TEST(CatapultTest, TheKeysAndTheMouseBothSteerItTheLastUsedLeads)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    stage.HoldKey("Right", 60);
    stage.Run(5);
    EXPECT_GT(catapult.X, 200);
    // Right is still held here, since its 60-tick hold has run only 5 ticks.
    stage.Click(20, 450);
    stage.Run(2);
    const float clicked = catapult.X;
    stage.Run(10);
    EXPECT_LT(catapult.X, clicked) << "the click rolls it left while Right is still held";
    EXPECT_EQ(catapult.MouseCommand, kCatapultMoveLeft);

    // By now 77 ticks have passed, so the first 60-tick hold of Right is over and the next HoldKey
    // is a fresh press.
    stage.Run(60);
    stage.HoldKey("Right", 10);
    stage.Run(2);
    const float pressed = catapult.X;
    stage.Run(5);
    EXPECT_GT(catapult.X, pressed) << "the key pressed again takes over";
    stage.Run(20);
    EXPECT_EQ(catapult.MouseCommand, kCatapultIdle) << "and lets go of the click's target";
}

TEST(CatapultTest, IgnoresPressesWhilePaused)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    // Pausing the engine directly, with no menu open, is enough to make the catapult ignore the
    // click.
    stage.Engine().SetPaused(true);
    stage.Click(20, 450);
    stage.Run(20);
    EXPECT_FLOAT_EQ(stage.Catapult()->X, 200);
    EXPECT_EQ(stage.Catapult()->MouseCommand, kCatapultIdle);
}

// Counts every cmdGameplayMenu issued since the game started. The count is cumulative, so the
// checks below compare against running totals.
int MenuCommands(TCatapultStageGame& stage)
{
    const std::vector<int> issued = stage.Game().Commands();
    return static_cast<int>(std::count(issued.begin(), issued.end(), int{cmdGameplayMenu}));
}

// Escape opens the in-game menu once per press, however long it is held, and closes it again.
TEST(CatapultTest, EscapeOpensTheMenuOncePerPressAndClosesItAgain)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    // Like the menu button, the key works once the in-game bar takes clicks again.
    stage.Run(30);
    // A single 30-tick hold must issue the menu command only once.
    stage.HoldKey("Escape", 30);
    stage.Run(40);
    EXPECT_EQ(MenuCommands(stage), 1);
    EXPECT_TRUE(stage.Engine().Paused);

    // Once the menu is up, Escape resumes the game.
    stage.HoldKey("Escape", 2);
    stage.Run(40);
    EXPECT_FALSE(stage.Engine().Paused);
    EXPECT_EQ(MenuCommands(stage), 1);

    // A third press opens the menu again and makes the total 2.
    stage.HoldKey("Escape", 2);
    stage.Run(5);
    EXPECT_EQ(MenuCommands(stage), 2);
}

TEST(CatapultTest, AFireClickThrowsTheBallUsingAStone)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNGameBonus& scene = *stage.Scene();
    // These numbers match StonesLeft = BonusAddons + StoneBalance: 3 + 0 before the throw and 3 −
    // 1 after it. A throw takes its stone through the balance.
    EXPECT_EQ(scene.StonesLeft(), 3);
    EXPECT_EQ(scene.StoneBalance, 0);
    ASSERT_EQ(stage.Ball()->Ready, 1);
    // No Run comes between Fire() and the checks, so Fire has already played the press by the time
    // it returns.
    stage.Fire();
    EXPECT_EQ(stage.Ball()->Ready, 0);
    EXPECT_TRUE(stage.Ball()->Bound);
    EXPECT_EQ(scene.StoneBalance, -1);
    EXPECT_EQ(scene.StonesLeft(), 2);
    // A second press while the ball flies throws nothing.
    stage.Fire();
    EXPECT_EQ(scene.StonesLeft(), 2);
}

// A touchpad's tap: the button goes down and up before a tick sees it held; the throw and a
// step of power still happen.
TEST(CatapultTest, ATapWithinOneTickStillThrowsAndStepsThePower)
{
    TCatapultStageGame stage({BaseAt(200, 450)});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    const float power = stage.Hud()->Power;
    // A hold of 0 ticks puts the button down and up within one tick. The y is one pixel past a
    // third below the catapult, inside the power-down zone.
    stage.Hold(static_cast<int>(catapult.X), static_cast<int>(catapult.Y) + catapult.PatternHeight() / 3 + 1,
               0);
    stage.Run(3);
    EXPECT_LT(stage.Hud()->Power, power) << "one step of power down";
    // The same zero-length tap on the catapult's centre is a fire press.
    stage.Hold(static_cast<int>(catapult.X), static_cast<int>(catapult.Y), 0);
    stage.Run(3);
    EXPECT_EQ(stage.Ball()->Ready, 0) << "thrown";
    EXPECT_EQ(stage.Scene()->StonesLeft(), 2);
    EXPECT_EQ(catapult.MouseCommand, kCatapultIdle) << "nothing stays held after the tap";
}

TEST(CatapultTest, APlayerWithoutStonesGetsOneFreeStone)
{
    TCatapultStageGame stage({BaseAt(200, 450), 4, 0});
    ASSERT_TRUE(stage.Start());
    TVNGameBonus& scene = *stage.Scene();
    // With no stones of its own, the scene starts the balance at +1, giving 0 + 1 = 1. After the
    // throw it is back to 0.
    EXPECT_EQ(scene.StoneBalance, 1);
    EXPECT_EQ(scene.StonesLeft(), 1);
    stage.Fire();
    EXPECT_EQ(scene.StonesLeft(), 0);
}

// Rolled left the catapult leaves the knight and his horse where they wait; rolled right past
// its base it takes them along beside it, never covering them.
TEST(CatapultTest, TheKnightAndHisHorseStayBesideTheCatapult)
{
    // Progress 6 puts the horse in the scene as well as the knight.
    TCatapultStageGame stage({BaseAt(200, 450), 6});
    ASSERT_TRUE(stage.Start());
    TVNCatapult& catapult = *stage.Catapult();
    TSprite* knight = stage.Engine().SpriteEngine->FindSprite(TVNCatapult::kPlayerName);
    TSprite* horse = stage.Engine().SpriteEngine->FindSprite(TVNCatapult::kHorseName);
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(horse, nullptr);
    stage.Click(20, 450);
    stage.Run(100);
    // With the catapult at 140, left of its base, the knight and horse stay at their waiting
    // places, 260 and 280.
    ASSERT_FLOAT_EQ(catapult.X, 140);
    EXPECT_FLOAT_EQ(knight->X, 260);
    EXPECT_FLOAT_EQ(horse->X, 280);
    stage.Click(780, 450);
    stage.Run(200);
    // At 260 the catapult has passed its base. The knight stands 60 to its right at 320, and the
    // horse 20 beyond him at 340.
    ASSERT_FLOAT_EQ(catapult.X, 260);
    EXPECT_FLOAT_EQ(knight->X, 320);
    EXPECT_FLOAT_EQ(horse->X, 340);
}

TEST(CatapultTest, TheHorseWaitsBesideTheKnightOnlyOnceHeRides)
{
    struct TCase {
        int32_t Progress;
        bool Horse;
    };
    // Each progress builds its own game. At 4 there is no horse. At 6 the horse waits at (280,
    // 440).
    for (const TCase& row : {TCase{4, false}, TCase{6, true}}) {
        TCatapultStageGame stage({BaseAt(200, 450), row.Progress});
        ASSERT_TRUE(stage.Start());
        TSprite* horse = stage.Engine().SpriteEngine->FindSprite(TVNCatapult::kHorseName);
        EXPECT_EQ(horse != nullptr, row.Horse) << row.Progress;
        if (horse != nullptr) {
            EXPECT_FLOAT_EQ(horse->X, 280);
            EXPECT_FLOAT_EQ(horse->Y, 440);
        }
    }
}

} // namespace
