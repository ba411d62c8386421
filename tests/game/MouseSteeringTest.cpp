/*
 * Drives the hero's mouse steering through a level and checks what each click, point or tick
 * leaves behind. Each test puts the hero on foot or riding and sets an earlier intent in
 * MouseAction. It then clicks or points at level coordinates and reads back the intent, facing,
 * target or cursor hint. Clicks arrive through ClickAt, Steering().Click, the engine's MouseDown
 * or the hero's MouseClick; Steering().Update and Run then turn a stored intent into motion. The
 * parameterised suites pair the intent before a click with the one expected after it, around the
 * hero's head, feet and third line. The last two tests play whole levels with clicks alone.
 */
#include "flow/VNGameFlow.h"
#include "platform/Keyboard.h"
#include "tests/game/HudTestLevel.h"

#include <algorithm>
#include <string>

namespace
{

using namespace lance_test;

// The hero stands at level (200, 430): his head at y 370, his feet at 490, a third of his height
// below his middle at 470.
constexpr float kHeroX = 200;
constexpr float kHeroY = kStandingY;
constexpr float kHead = kHeroY - kHeroHeight / 2.0f;
constexpr float kFeet = kHeroY + kHeroHeight / 2.0f;
constexpr float kThird = kHeroY + kHeroHeight / 3.0f;

// A 40 by 40 box named wolf at level (500, 460), of the sprite and collide types the hero treats
// as an enemy; Level(kWolf, 1) appends it as one extra box.
const std::string kWolf = "[Box3]\nName=wolf\nImageName=crate.level\nSpriteType=5\nStaticX=500\nStaticY=460\n"
                          "CollideType=4\nBodyWidth=40\nBodyHeight=40\nMoveLength=0\n";

// Lets each test set an intent, click at level coordinates and read the resulting intent back from
// the hero.
class MouseSteeringTest : public TLevelFixture
{
protected:
    // Starts standing, then dismounts the hero and reloads his animations for going on foot;
    // MouseAction is cleared last so every test begins from kIntentNone whatever the start left in
    // it.
    void StartOnFoot(const std::string& level = Level())
    {
        StartStanding(level);
        Hero().SetOnFoot(true);
        ASSERT_TRUE(Hero().LoadPlayerAnimations());
        Hero().MouseAction = kIntentNone;
    }

    // Moves and shows the level's horse sprite; the result of Find is not checked, so the level
    // must contain a sprite named GameplayHorse.
    void PlaceHorse(float x, float y) const
    {
        auto* horse = Find<TVNCameraSprite>("GameplayHorse");
        horse->LevelX = x;
        horse->LevelY = y;
        horse->Visible = true;
    }

    // Makes the wolf the box under the pointer, so the next click takes it as the attack target
    // wherever the click lands.
    void HoverWolf() const { Hero().Hover = THoverBox{5, 4, 0, 0, "wolf"}; }

    // Sets the intent the hero had before, clicks at a level point and returns the intent the
    // click left, so a row compares before and after directly.
    uint8_t ClickWith(uint8_t intent, float x, float y) const
    {
        Hero().MouseAction = intent;
        ClickAt(x, y);
        return Hero().MouseAction;
    }
};

// One row of the ground click table: the intent before, the level point clicked, and the intent
// expected after.
struct TClickCase {
    const char* Name;
    uint8_t Before;
    float X;
    float Y;
    uint8_t After;
};

class MouseClickTest : public MouseSteeringTest, public testing::WithParamInterface<TClickCase>
{
};

// On foot on the ground, where the click lands decides the intent.
TEST_P(MouseClickTest, TheClickBecomesAnIntent)
{
    StartOnFoot();
    const TClickCase& click = GetParam();
    // Every row also checks TargetX, so the clicked x is stored even where the intent stays as it
    // was, as in the within-five-pixels rows.
    EXPECT_EQ(ClickWith(click.Before, click.X, click.Y), click.After);
    EXPECT_FLOAT_EQ(Hero().TargetX, click.X);
}

// With the hero at (200, 430): x 205 or 195 lies within five pixels and keeps the intent; y 360 is
// above the head at 370 and jumps; y 500 is below the feet at 490 and crouches. From a crouch, y
// 470 on the third line walks crouched and y 360 stands up. A click exactly at head height, y 370,
// changes nothing even at x 400.
INSTANTIATE_TEST_SUITE_P(
    OnTheGround, MouseClickTest,
    testing::Values(
        TClickCase{"WalkRight", kIntentNone, 400, kHeroY, kIntentWalkRight},
        TClickCase{"WalkLeft", kIntentNone, 50, kHeroY, kIntentWalkLeft},
        TClickCase{"WithinFivePixelsNothing", kIntentNone, kHeroX + 5, kHeroY, kIntentNone},
        TClickCase{"WithinFivePixelsLeftNothing", kIntentStop, kHeroX - 5, kHeroY, kIntentStop},
        TClickCase{"AboveTheHeadJumps", kIntentNone, kHeroX, kHead - 10, kIntentJump},
        TClickCase{"BelowTheFeetCrouches", kIntentNone, kHeroX, kFeet + 10, kIntentCrouch},
        TClickCase{"CrouchedRightCrouchWalks", kIntentCrouch, 400, kThird, kIntentCrouchWalkRight},
        TClickCase{"CrouchedLeftCrouchWalks", kIntentStayCrouched, 50, kThird, kIntentCrouchWalkLeft},
        TClickCase{"CrouchedAboveStandsUp", kIntentCrouch, kHeroX, kHead - 10, kIntentStandUp},
        TClickCase{"AtHeadHeightNothing", kIntentHangStill, 400, kHead, kIntentHangStill}),
    [](const testing::TestParamInfo<TClickCase>& info) { return info.param.Name; });

TEST_F(MouseSteeringTest, HangingClicksWalkAlongTheLedgeOrLetGo)
{
    StartOnFoot();
    Hero().VerticalMode = kVerticalHanging;
    // Hanging, the third line splits the clicks: at y 470 or above he walks along the ledge toward
    // the click's side, and one pixel lower, at 471, he drops.
    EXPECT_EQ(ClickWith(kIntentHangStill, 400, kThird), kIntentHangWalkRight);
    EXPECT_EQ(ClickWith(kIntentHangStill, 50, kHead - 50), kIntentHangWalkLeft);
    EXPECT_EQ(ClickWith(kIntentHangStill, 400, kThird + 1), kIntentDrop);
}

// Airborne, a click below the feet walks instead of crouching, and survives the landing.
TEST_F(MouseSteeringTest, BelowTheFeetWhileAirborneWalks)
{
    StartOnFoot();
    Hero().VerticalMode = kVerticalFalling;
    // y 510 is 20 below the feet, which on the ground would crouch; while falling it becomes a
    // walk, and ActionQueued is set alongside it.
    EXPECT_EQ(ClickWith(kIntentNone, 400, kFeet + 20), kIntentWalkRight);
    EXPECT_EQ(Hero().ActionQueued, 1);
}

TEST_F(MouseSteeringTest, ClimbingQueuesTheWalk)
{
    StartOnFoot();
    Hero().VerticalMode = kVerticalClimbing;
    // Climbing, even a click 100 above the head gives no jump: it becomes a leftward walk with
    // ActionQueued set, as while falling.
    EXPECT_EQ(ClickWith(kIntentNone, 50, kHead - 100), kIntentWalkLeft);
    EXPECT_EQ(Hero().ActionQueued, 1);
}

TEST_F(MouseSteeringTest, TheHeroTurnsToTheClick)
{
    StartOnFoot();
    ClickAt(50, kHeroY);
    // MirrorX set means facing left: a click left of x 200 sets it and one to the right clears it.
    EXPECT_TRUE(Hero().MirrorX);
    ClickAt(400, kHeroY);
    EXPECT_FALSE(Hero().MirrorX);
}

// In the game the clicks come from the engine: its left press reaches the hero's steering.
TEST_F(MouseSteeringTest, TheEnginesLeftPressSteersTheHero)
{
    StartOnFoot();
    // Installs the game flow and cursor and clears the scene change, the engine state its press
    // passes through; the turn at x 50 then shows whether the press reached the hero.
    Engine->Flow = std::make_unique<TVNGameFlow>(*Engine);
    Engine->Cursor = std::make_unique<TVNCursor>(*Engine);
    Engine->SceneChanging = false;
    PointAt(50, kHeroY);
    // A right press at the same point must not turn the hero; only the left press does.
    Engine->MouseDown(TMouseButton::Right);
    EXPECT_FALSE(Hero().MirrorX);
    Engine->MouseDown(TMouseButton::Left);
    EXPECT_TRUE(Hero().MirrorX);
}

TEST_F(MouseSteeringTest, ClicksInTheHudBandWhilePausedOrAfterTheEndAreIgnored)
{
    StartOnFoot();
    ::MouseX = 600;
    ::MouseY = 99;
    // MouseX and MouseY are screen coordinates; y 99 lies in the HUD band, so the click sets no
    // intent.
    Steering().Click(Hero());
    EXPECT_EQ(Hero().MouseAction, kIntentNone);
    Engine->Paused = true;
    EXPECT_EQ(ClickWith(kIntentNone, 400, kHeroY), kIntentNone);
    Engine->Paused = false;
    // A bouncing hero and then a dead one ignore the same click at x 400 that would otherwise walk
    // him right.
    Hero().State = kPlayerBounce;
    EXPECT_EQ(ClickWith(kIntentNone, 400, kHeroY), kIntentNone);
    Hero().Die();
    EXPECT_EQ(ClickWith(kIntentNone, 400, kHeroY), kIntentNone);
}

// On foot, a click on the horse walks the hero to it and mounts; riding, a click on the hero
// gets him off.
TEST_F(MouseSteeringTest, TheHorseIsMountedAndLeftByClicks)
{
    StartOnFoot();
    PlaceHorse(600, kHeroY);
    // A horse at x 600, far from the hero at 200, gets a walk toward it; at x 210, ten pixels off,
    // the click asks to mount at once.
    EXPECT_EQ(ClickWith(kIntentNone, 600, kHeroY), kIntentWalkRightToHorse);
    PlaceHorse(kHeroX + 10, kHeroY);
    EXPECT_EQ(ClickWith(kIntentNone, kHeroX + 10, kHeroY), kIntentHorse);
    Run(1);
    EXPECT_FALSE(Hero().OnFoot());
    // After five more ticks the rider clicks on his own position, which gives kIntentHorse again
    // and one tick later puts him back on foot.
    Run(5);
    EXPECT_EQ(ClickWith(kIntentNone, Hero().LevelX, Hero().LevelY), kIntentHorse);
    Run(1);
    EXPECT_TRUE(Hero().OnFoot());
}

TEST_F(MouseSteeringTest, NoHorseInAFallingItemsStage)
{
    StartOnFoot();
    // Progress 14 makes this a falling items stage, where a click on the horse is an ordinary walk
    // right.
    Profile().Progress = 14;
    ASSERT_TRUE(Hero().FallingItemsStage());
    PlaceHorse(600, kHeroY);
    EXPECT_EQ(ClickWith(kIntentNone, 600, kHeroY), kIntentWalkRight);
}

// Same layout as TClickCase; every row here has the wolf hovered.
struct TAttackCase {
    const char* Name;
    uint8_t Before;
    float X;
    float Y;
    uint8_t After;
};

class MouseAttackTest : public MouseSteeringTest, public testing::WithParamInterface<TAttackCase>
{
};

TEST_P(MouseAttackTest, AClickOnATargetAttacksItTheWayItLies)
{
    StartOnFoot(Level(kWolf, 1));
    HoverWolf();
    const TAttackCase& attack = GetParam();
    EXPECT_EQ(ClickWith(attack.Before, attack.X, attack.Y), attack.After);
    EXPECT_EQ(Hero().AttackTargetName, "wolf");
}

// The same hovered wolf gives different attacks by click point: x 240, 40 right of the hero, is in
// reach; at x 500, y 456 crouches and y 369, just above the head, jumps, while y 430 walks there,
// as x 50 walks left. From a hang the strike is made from the ledge.
INSTANTIATE_TEST_SUITE_P(
    Targets, MouseAttackTest,
    testing::Values(TAttackCase{"InReach", kIntentNone, kHeroX + 40, kHeroY, kIntentAttack},
                    TAttackCase{"LowCrouches", kIntentNone, 500, kThird - 14, kIntentCrouchAttack},
                    TAttackCase{"HighJumps", kIntentNone, 500, kHead - 1, kIntentJumpAttack},
                    TAttackCase{"HangingStrikesFromTheLedge", kIntentHangStill, 500, kHeroY,
                                kIntentHangAttack},
                    TAttackCase{"FarRightWalksThere", kIntentNone, 500, kHeroY, kIntentWalkRightToTarget},
                    TAttackCase{"FarLeftWalksThere", kIntentNone, 50, kHeroY, kIntentWalkLeftToTarget}),
    [](const testing::TestParamInfo<TAttackCase>& info) { return info.param.Name; });

// A rider gets off, walks up to the enemy, stops in reach and strikes: the wolf dies.
TEST_F(MouseSteeringTest, AClickOnAnEnemyWhileRidingDropsWalksUpAndKills)
{
    // Without StartOnFoot the hero starts riding.
    StartStanding(Level(kWolf, 1));
    ASSERT_FALSE(Hero().OnFoot());
    HoverWolf();
    // One click dismounts him, leaves the horse visible and starts the walk toward the wolf.
    ClickAt(500, kHeroY);
    EXPECT_TRUE(Hero().OnFoot());
    EXPECT_TRUE(Find<TVNCameraSprite>("GameplayHorse")->Visible);
    EXPECT_EQ(Hero().MouseAction, kIntentWalkRightToTarget);
    // Up to 600 ticks for the walk and strike; the loop stops as soon as the wolf is gone from the
    // level.
    for (int tick = 0; tick < 600 && Find("wolf") != nullptr; ++tick)
        Run(1);
    EXPECT_EQ(Find("wolf"), nullptr);
    // The kill scores 15, and the hero ends left of the wolf's x 500.
    EXPECT_EQ(Hero().Score, 15);
    EXPECT_LT(Hero().LevelX, 500);
}

// One walking intent and what it becomes with the hero 20 right of, near, and 20 left of its
// target x.
struct TArrivalCase {
    const char* Name;
    uint8_t Intent;
    float Target;
    uint8_t Left;
    uint8_t Arrived;
    uint8_t Right;
};

class MouseArrivalTest : public MouseSteeringTest, public testing::WithParamInterface<TArrivalCase>
{
};

// Every tick a walk turns toward its point, and within five pixels of it becomes its arrival.
TEST_P(MouseArrivalTest, TheIntentFollowsTheHeroToItsPoint)
{
    StartOnFoot();
    const TArrivalCase& walk = GetParam();
    TVNMyPlayer& hero = Hero();
    // With target 300 the positions are 320, 296, 305 and 280: the first turns the walk left, the
    // middle two lie within five pixels and arrive, the last turns it right.
    hero.TargetX = walk.Target;
    for (const auto& [x, expected] :
         {std::pair{walk.Target + 20, walk.Left}, std::pair{walk.Target - 4, walk.Arrived},
          std::pair{walk.Target + 5, walk.Arrived}, std::pair{walk.Target - 20, walk.Right}}) {
        hero.LevelX = x;
        // Restored on each pass so every position starts from the row's intent, not from what the
        // last update left.
        hero.MouseAction = walk.Intent;
        Steering().Update(hero);
        EXPECT_EQ(hero.MouseAction, expected) << "hero at " << x;
    }
}

// Each walk has its own arrival: a walk stops, a walk to the horse mounts, a hang walk hangs still
// and a crouch walk stays crouched.
INSTANTIATE_TEST_SUITE_P(
    Walks, MouseArrivalTest,
    testing::Values(TArrivalCase{"Walk", kIntentWalkRight, 300, kIntentWalkLeft, kIntentStop,
                                 kIntentWalkRight},
                    TArrivalCase{"ToTheHorse", kIntentWalkLeftToHorse, 300, kIntentWalkLeftToHorse,
                                 kIntentHorse, kIntentWalkRightToHorse},
                    TArrivalCase{"HangWalk", kIntentHangWalkRight, 300, kIntentHangWalkLeft, kIntentHangStill,
                                 kIntentHangWalkRight},
                    TArrivalCase{"CrouchWalk", kIntentCrouchWalkLeft, 300, kIntentCrouchWalkLeft,
                                 kIntentStayCrouched, kIntentCrouchWalkRight}),
    [](const testing::TestParamInfo<TArrivalCase>& info) { return info.param.Name; });

TEST_F(MouseSteeringTest, AfterAJumpTheHeroWalksTowardThePointer)
{
    StartOnFoot();
    // After a jump the next update reads the pointer: at x 600 the jump becomes a walk right; with
    // the pointer 2 pixels from the hero, a jump attack is kept.
    PointAt(600, kHeroY);
    Hero().MouseAction = kIntentJump;
    Steering().Update(Hero());
    EXPECT_EQ(Hero().MouseAction, kIntentWalkRight);
    PointAt(kHeroX + 2, kHeroY);
    Hero().MouseAction = kIntentJumpAttack;
    Steering().Update(Hero());
    EXPECT_EQ(Hero().MouseAction, kIntentJumpAttack);
}

TEST_F(MouseSteeringTest, ATargetThatIsGoneLeavesTheHeroWalking)
{
    StartOnFoot();
    // A target name matching no box leaves the walk toward it as it was rather than clearing it.
    Hero().AttackTargetName = "nobody";
    Hero().MouseAction = kIntentWalkRightToTarget;
    Steering().Update(Hero());
    EXPECT_EQ(Hero().MouseAction, kIntentWalkRightToTarget);
}

// One hint case: whether the hero is on foot, the intent and hover before, the point, and the hint
// key expected.
struct THintCase {
    const char* Name;
    bool OnFoot;
    uint8_t Intent;
    bool Hover;
    float X;
    float Y;
    const char* Key;
};

class MouseHintTest : public MouseSteeringTest, public testing::WithParamInterface<THintCase>
{
};

TEST_P(MouseHintTest, TheHintSaysWhatAClickWouldDo)
{
    const THintCase& hint = GetParam();
    StartOnFoot(Level(kWolf, 1));
    if (!hint.OnFoot) {
        Hero().SetOnFoot(false);
        ASSERT_TRUE(Hero().LoadPlayerAnimations());
    }
    // On foot the horse sits at x 700 so the Ascend row can point at it; riding, it is put at
    // 1200, out of the way.
    PlaceHorse(hint.OnFoot ? 700 : 1200, kHeroY);
    if (hint.Hover)
        HoverWolf();
    Hero().MouseAction = hint.Intent;
    // HintKey is checked directly and then through Update, which must show the same key on the
    // cursor.
    EXPECT_STREQ(TVNMouseSteering::HintKey(Hero(), {hint.X, hint.Y}), hint.Key);
    PointAt(hint.X, hint.Y);
    Steering().Update(Hero());
    EXPECT_TRUE(Cursor->ShowHint);
    EXPECT_EQ(Cursor->HintText, hint.Key);
}

// The rows mirror the click rules: the hovered wolf is ATTACK, the horse ASCEND, the riding hero
// himself DESCEND; from a hang y 470 is HANGWALK and 471 PUSH; y 369 and 491 are JUMP and CROUCH,
// or STAND UP and CROUCHWALK from a crouch.
INSTANTIATE_TEST_SUITE_P(
    Hints, MouseHintTest,
    testing::Values(
        THintCase{"Attack", true, kIntentNone, true, 500, kHeroY, "MouseSteering ATTACK"},
        THintCase{"Ascend", true, kIntentNone, false, 700, kHeroY, "MouseSteering ASCEND"},
        THintCase{"Descend", false, kIntentNone, false, kHeroX, kHeroY, "MouseSteering DESCEND"},
        THintCase{"HangWalk", true, kIntentHangStill, false, 400, kThird, "MouseSteering HANGWALK"},
        THintCase{"Push", true, kIntentHangStill, false, 400, kThird + 1, "MouseSteering PUSH"},
        THintCase{"Jump", true, kIntentNone, false, 400, kHead - 1, "MouseSteering JUMP"},
        THintCase{"Crouch", true, kIntentNone, false, 400, kFeet + 1, "MouseSteering CROUCH"},
        THintCase{"StandUp", true, kIntentCrouch, false, 400, kHead - 1, "MouseSteering STAND UP"},
        THintCase{"CrouchWalk", true, kIntentCrouch, false, 400, kThird + 1, "MouseSteering CROUCHWALK"},
        THintCase{"Walk", true, kIntentNone, false, 400, kHeroY, "MouseSteering WALK"}),
    [](const testing::TestParamInfo<THintCase>& info) { return info.param.Name; });

TEST_F(MouseSteeringTest, TheHintDisappearsInTheHudBand)
{
    StartOnFoot();
    ::MouseX = 400;
    ::MouseY = 150;
    // Screen y 150 lies below the HUD band and shows a hint; y 50 lies inside it and hides the
    // hint again.
    Steering().Update(Hero());
    EXPECT_TRUE(Cursor->ShowHint);
    ::MouseY = 50;
    Steering().Update(Hero());
    EXPECT_FALSE(Cursor->ShowHint);
}

TEST_F(MouseSteeringTest, APlayerWhoChoseTheKeyboardHintsSeesNoClickHints)
{
    StartOnFoot();
    // UnKey in the profile turns the click hints off at a point that otherwise shows one.
    Profile().UnKey = true;
    ::MouseX = 400;
    ::MouseY = 150;
    Steering().Update(Hero());
    EXPECT_FALSE(Cursor->ShowHint);
}

// The keys and the mouse both steer; the one used last leads.
class KeysAndMouseTest : public MouseSteeringTest
{
protected:
    // Feeds one key change and polls at once, so the keyboard state is current before the next
    // tick.
    void KeyChanged(int key, bool down) const
    {
        Engine->Keyboard->KeyEvent(key, down);
        Engine->Keyboard->Poll();
    }
    // Ticks with the keyboard read at the end of each, as the frame does once the scene has
    // settled (this fixture's scene is still fading in, where the frame would not read it).
    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            MouseSteeringTest::Run(1);
            Engine->Keyboard->Poll();
        }
    }
    // A click through the engine's press, as the player makes it.
    void PlayerClicksAt(float levelX, float levelY) const
    {
        PointAt(levelX, levelY);
        // Goes through the hero's MouseClick, which reads the pointer PointAt has just set.
        Hero().MouseClick();
    }
};

TEST_F(KeysAndMouseTest, AClickTakesOverFromAHeldKeyUntilAKeyIsPressedAgain)
{
    StartOnFoot();
    KeyChanged(kKeyRight, true);
    Run(10);
    ASSERT_EQ(Hero().State, kPlayerWalkRight);
    // Right is still held: the click to the left wins all the same.
    PlayerClicksAt(Hero().LevelX - 150, kHeroY);
    // Taken after the click, so leftward motion from here shows the click beat the held key.
    const float clickedAt = Hero().LevelX;
    Run(10);
    EXPECT_LT(Hero().LevelX, clickedAt);
    EXPECT_TRUE(Hero().MirrorX);
    // A key pressed again leads again.
    KeyChanged(kKeyRight, false);
    // Releasing and pressing Right again is a new press, which hands control back to the keys and
    // clears MouseAction.
    KeyChanged(kKeyRight, true);
    Run(10);
    EXPECT_EQ(Hero().State, kPlayerWalkRight);
    EXPECT_EQ(Hero().MouseAction, kIntentNone);
}

TEST_F(KeysAndMouseTest, AKeyPressedTakesOverFromAMouseWalk)
{
    StartOnFoot();
    PlayerClicksAt(Hero().LevelX + 400, kHeroY);
    Run(5);
    ASSERT_EQ(Hero().State, kPlayerWalkRight);
    // The left press interrupts a mouse walk that still has most of its 400 pixels to go.
    KeyChanged(kKeyLeft, true);
    const float pressedAt = Hero().LevelX;
    Run(10);
    EXPECT_LT(Hero().LevelX, pressedAt);
    EXPECT_EQ(Hero().MouseAction, kIntentNone);
    KeyChanged(kKeyLeft, false);
    Run(30);
    // After Left is let go the old mouse walk must not resume; 30 ticks give it time to show if it
    // did.
    EXPECT_NE(Hero().State, kPlayerWalkRight) << "the mouse walk is over";
}

// The whole level played with clicks alone: a click near the right edge of the screen every
// second until the hero has reached the exit.
TEST_F(MouseSteeringTest, ALevelIsWonWithTheMouseAlone)
{
    StartStanding();
    // At most 3000 ticks, stopping early at the win; the click every 60 ticks at screen x 780
    // keeps renewing a walk right.
    for (int tick = 0; tick < 3000 && Hero().State != kPlayerWin; ++tick) {
        if (tick % 60 == 0) {
            ::MouseX = 780;
            ::MouseY = static_cast<int>(Hero().Y);
            // The pointer's y is the hero's own y, level with his middle, so the click reads as a
            // walk rather than a jump or crouch.
            Steering().Click(Hero());
        }
        Run(1);
    }
    EXPECT_EQ(Hero().State, kPlayerWin);
    // 83 is also the command the contact tests expect on a win; it must appear in the engine's run
    // trace as well.
    EXPECT_EQ(Engine->Command, 83);
    const auto& trace = Engine->RunTrace().Lines();
    EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& line) {
        return line.find("command") != std::string::npos && line.find("83") != std::string::npos;
    }));
}

// Walked into a pit, the hero falls onto what lies at its bottom and the level is lost.
TEST_F(MouseSteeringTest, ALevelIsLostInADeadlyPit)
{
    // Ground under the start, a second ground further right, the exit beyond it at x 1400, and a
    // collide-type-8 box down at y 900 between the two grounds.
    const std::string pit =
        "[Box0]\nName=ground\nImageName=crate.level\nSpriteType=2\nStaticX=300\nStaticY=500\n"
        "CollideType=0\nBodyWidth=600\nBodyHeight=40\n"
        "[Box1]\nName=start\nImageName=crate.level\nSpriteType=4\nStaticX=200\nStaticY=400\n"
        "[Box2]\nName=exit\nImageName=crate.level\nSpriteType=8\nStaticX=1400\nStaticY=440\nCollideType=20\n"
        "[Box3]\nName=far\nImageName=crate.level\nSpriteType=2\nStaticX=1200\nStaticY=500\n"
        "CollideType=0\nBodyWidth=600\nBodyHeight=40\n"
        "[Box4]\nName=pitch\nImageName=crate.level\nSpriteType=6\nStaticX=750\nStaticY=900\n"
        "CollideType=8\nBodyWidth=300\nBodyHeight=40\n";
    // The header's Count of 5 matches Box0 to Box4.
    StartStanding("[Sky]\nImageName=sky.sky\n[Box]\nCount=5\n" + pit);
    ::MouseX = 780;
    ::MouseY = static_cast<int>(Hero().Y);
    // One click at screen x 780 starts the walk right; no further click is made, so the hero walks
    // on into the pit.
    Steering().Click(Hero());
    for (int tick = 0; tick < 2000 && Hero().State != kPlayerDie; ++tick)
        Run(1);
    EXPECT_EQ(Hero().State, kPlayerDie);
    // Death issues command 81 and leaves score and energy at 0.
    EXPECT_EQ(Engine->Command, 81);
    EXPECT_EQ(Hero().Score, 0);
    EXPECT_EQ(Hero().Energy, 0);
}

} // namespace
