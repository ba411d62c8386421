/*
 * Drives the hero through key presses on small built levels and checks what each tick leaves
 * behind: his state, the picture shown, position, sounds, camera facing and collision rectangle.
 * PlayerMovementTest builds a level with a ground box, waits until the hero stands, and adds the
 * Shows and TickUntil helpers. The parameterised suites reuse that base, with one case per
 * direction, pose or key. Each test follows the same order: build, then press or release keys,
 * then tick, then check, because the hero's state only changes on a tick. PlayerShapeTest alone
 * builds no level and calls PlayerShape directly.
 */
#include "game/VNPlayerLance.h"
#include "tests/game/fixtures/hero/HeroLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

namespace
{

using hero_fixture::HeroLevel;
using hero_fixture::kGround;
using hero_fixture::kStandingY;
using hero_fixture::PictureOf;

// Adds level-building and waiting helpers shared by the hero tests below.
class PlayerMovementTest : public HeroLevel
{
protected:
    // The hero on the ground of a level with `extra` boxes beside it, standing still.
    void StandOnGround(const std::string& extra = "", int extraCount = 0, float startX = 400,
                       int32_t progress = 4)
    {
        // The ground box counts as one, so the box count is 1 plus extraCount; startX and progress
        // go straight through to Build.
        Build(std::string(kGround) + extra, 1 + extraCount, startX, progress);
        Settle();
        // A fatal assertion here ends only this helper, and the calling test runs on, so a failure
        // to stand shows up as this failure plus whatever follows.
        ASSERT_EQ(Hero->State, kPlayerStand);
    }

    bool Shows(TPlayerAnimationId animation) const
    {
        // Compares picture names, which depend on both the pose set and the animation, so the same
        // animation id gives a different name once he rides.
        return Hero->ImageName() == PictureOf(Hero->OnFoot(), animation);
    }

    // Ticks until the state is `state`; false when it does not come within `limit` ticks.
    bool TickUntil(int32_t state, int limit = 300)
    {
        // The state is checked before each tick, so a state already reached returns true with no
        // tick spent; the check after the loop gives the last tick its chance, so limit 20 allows
        // 20 ticks.
        for (int i = 0; i < limit; ++i) {
            if (Hero->State == state)
                return true;
            Tick();
        }
        return Hero->State == state;
    }
};

// A freshly built hero starts out falling; Settle brings him down onto the ground box, whose edges
// are read back through Ground, and landing plays the stamp sound.
TEST_F(PlayerMovementTest, DropsOntoTheGroundAndStands)
{
    Build(kGround, 1);
    EXPECT_EQ(Hero->State, kPlayerFall);
    Settle();
    EXPECT_EQ(Hero->State, kPlayerStand);
    EXPECT_TRUE(Shows(kAnimStand));
    EXPECT_FLOAT_EQ(Hero->LevelY, kStandingY);
    EXPECT_EQ(Hero->Ground.Left, 0);
    EXPECT_EQ(Hero->Ground.Right, 3000);
    EXPECT_EQ(Hero->Ground.Top, 680);
    const auto sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "player_stamp.wav"), sounds.end());
}

// One walking direction: the key, the state it should give, and +1 or -1 to sign the expected
// displacement.
struct TWalkCase {
    int Key;
    int32_t WalkState;
    float Direction;
};

class PlayerWalkTest : public PlayerMovementTest, public testing::WithParamInterface<TWalkCase>
{
};

TEST_P(PlayerWalkTest, WalksAtWalkSpeedAndStopsWhenTheKeyIsReleased)
{
    const TWalkCase& c = GetParam();
    // Starting at x 1000 on ground running from 0 to 3000 leaves room for 20 ticks either way.
    StandOnGround("", 0, 1000);
    const float startX = Hero->LevelX;
    Press(c.Key);
    Tick(20);
    EXPECT_EQ(Hero->State, c.WalkState);
    EXPECT_TRUE(Shows(kAnimWalk));
    EXPECT_TRUE(Hero->AnimLooped);
    // Walk speed 1.6 a tick over 20 ticks gives 32 pixels to the right, or -32 to the left.
    EXPECT_NEAR(Hero->LevelX - startX, c.Direction * 20 * 1.6f, 0.01f);
    EXPECT_EQ(Hero->MirrorX, c.Direction < 0);
    // The camera's LookLeft is an int that follows the facing: 1 when he faces left, 0 when he
    // faces right.
    EXPECT_EQ(Camera.LookLeft, c.Direction < 0 ? 1 : 0);
    Release(c.Key);
    Tick();
    // One tick after the release he is already in the walk-to-stand transition, and he does not
    // move from then on, as the last check confirms.
    EXPECT_EQ(Hero->State, kPlayerWalkToStand);
    EXPECT_TRUE(Shows(kAnimWalkToStand));
    const float stoppedAt = Hero->LevelX;
    EXPECT_TRUE(TickUntil(kPlayerStand, 20));
    EXPECT_FLOAT_EQ(Hero->LevelX, stoppedAt);
}

// Arrow keys and the A/D letters must give the same walk.
INSTANTIATE_TEST_SUITE_P(BothWays, PlayerWalkTest,
                         testing::Values(TWalkCase{kKeyRight, kPlayerWalkRight, 1},
                                         TWalkCase{kKeyD, kPlayerWalkRight, 1},
                                         TWalkCase{kKeyLeft, kPlayerWalkLeft, -1},
                                         TWalkCase{kKeyA, kPlayerWalkLeft, -1}));

TEST_F(PlayerMovementTest, CrouchesAndStandsUpAgain)
{
    StandOnGround();
    Press(kKeyDown);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerCrouch);
    EXPECT_TRUE(Shows(kAnimCrouch));
    Tick(20);
    EXPECT_EQ(Hero->State, kPlayerCrouch);
    EXPECT_FALSE(Hero->DoAnimate);
    // While Down stays held, the crouch animation stops on its last frame: DoAnimate is off and
    // PatternIndex is kFrames - 1.
    EXPECT_EQ(Hero->PatternIndex, hero_fixture::kFrames - 1);
    Release(kKeyDown);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerStandUp);
    // Standing up plays the crouch frames backwards.
    EXPECT_EQ(Hero->AnimPlayMode, kAnimBackward);
    EXPECT_TRUE(TickUntil(kPlayerStand, 20));
}

TEST_F(PlayerMovementTest, CrouchWalksFreezesAndRises)
{
    StandOnGround("", 0, 1000);
    const float startX = Hero->LevelX;
    Press(kKeyDown);
    Press(kKeyRight);
    Tick(10);
    EXPECT_EQ(Hero->State, kPlayerCrouchWalkRight);
    EXPECT_TRUE(Shows(kAnimCrouchwalk));
    // Crouch speed 0.4 a tick over 10 ticks gives 4 pixels.
    EXPECT_NEAR(Hero->LevelX - startX, 10 * 0.4f, 0.01f);
    Release(kKeyRight);
    Tick();
    // Letting go of the side key while Down is still held gives the frozen crouch,
    // kPlayerCrouched, which then stays still for the next 5 ticks.
    EXPECT_EQ(Hero->State, kPlayerCrouched);
    EXPECT_FALSE(Hero->DoAnimate);
    const float frozenAt = Hero->LevelX;
    Tick(5);
    EXPECT_FLOAT_EQ(Hero->LevelX, frozenAt);
    Release(kKeyDown);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerStandUp);
    EXPECT_TRUE(TickUntil(kPlayerStand, 20));
}

// The arrows pair with the arrows and the letters with the letters.
TEST_F(PlayerMovementTest, UpArrowCancelsTheDownArrowButNotS)
{
    StandOnGround("", 0, 1000);
    const float startX = Hero->LevelX;
    // With the Up and Down arrows held together, Right must neither start a crouch-walk nor move
    // him at all.
    Press(kKeyUp);
    Press(kKeyDown);
    Press(kKeyRight);
    Tick(10);
    EXPECT_NE(Hero->State, kPlayerCrouchWalkRight);
    EXPECT_FLOAT_EQ(Hero->LevelX, startX);
    Release(kKeyDown);
    // S takes the place of the Down arrow and is not cancelled by the Up arrow, which is still
    // held, so the crouch-walk starts.
    Press(kKeyS);
    Tick(10);
    EXPECT_EQ(Hero->State, kPlayerCrouchWalkRight);
    EXPECT_GT(Hero->LevelX, startX);
}

// Name feeds the test-name generator given to the instantiation.
struct TCrouchWalkCase {
    const char* Name;
    int SideKey;
    int DownKey;
    int32_t CrouchWalkState;
    float Direction;
    // The state right after the side key is let go while the down key stays held.
    int32_t AfterRelease;
};

class PlayerCrouchWalkTest : public PlayerMovementTest, public testing::WithParamInterface<TCrouchWalkCase>
{
};

// Either way he crouch-walks at CrouchSpeed; letting go of the side freezes him crouched, except
// that a leftward crouch-walk only freezes on the Down arrow: with S he crouches down afresh.
TEST_P(PlayerCrouchWalkTest, CrouchWalksEitherWayAndFreezesOnRelease)
{
    const TCrouchWalkCase& c = GetParam();
    StandOnGround("", 0, 1000);
    const float startX = Hero->LevelX;
    Press(c.DownKey);
    Press(c.SideKey);
    Tick(10);
    EXPECT_EQ(Hero->State, c.CrouchWalkState);
    EXPECT_TRUE(Shows(kAnimCrouchwalk));
    // 10 ticks at 0.4 give plus or minus 4 pixels.
    EXPECT_NEAR(Hero->LevelX - startX, c.Direction * 10 * 0.4f, 0.01f);
    EXPECT_EQ(Hero->MirrorX, c.Direction < 0);
    Release(c.SideKey);
    Tick();
    // Whichever state follows the release, he stays in place for the next 5 ticks.
    EXPECT_EQ(Hero->State, c.AfterRelease);
    const float stoppedAt = Hero->LevelX;
    Tick(5);
    EXPECT_FLOAT_EQ(Hero->LevelX, stoppedAt);
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, PlayerCrouchWalkTest,
    testing::Values(
        TCrouchWalkCase{"RightWithArrow", kKeyRight, kKeyDown, kPlayerCrouchWalkRight, 1, kPlayerCrouched},
        TCrouchWalkCase{"RightWithS", kKeyRight, kKeyS, kPlayerCrouchWalkRight, 1, kPlayerCrouched},
        TCrouchWalkCase{"LeftWithArrow", kKeyLeft, kKeyDown, kPlayerCrouchWalkLeft, -1, kPlayerCrouched},
        TCrouchWalkCase{"LeftWithS", kKeyLeft, kKeyS, kPlayerCrouchWalkLeft, -1, kPlayerCrouch}),
    [](const testing::TestParamInfo<TCrouchWalkCase>& info) { return std::string(info.param.Name); });

TEST_F(PlayerMovementTest, JumpsInAnArcAndLands)
{
    StandOnGround();
    Press(kKeySpace);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerJump);
    EXPECT_TRUE(Shows(kAnimJump));
    // The jump animation plays at speed 0.4.
    EXPECT_FLOAT_EQ(Hero->AnimSpeed, 0.4f);
    float highest = Hero->LevelY;
    bool fell = false;
    // Stops once he has been seen falling and is grounded again, or after 200 ticks; y grows
    // downward, so the smallest LevelY is the peak.
    for (int i = 0; i < 200 && !(fell && Hero->Grounded()); ++i) {
        Tick();
        highest = std::min(highest, Hero->LevelY);
        if (Hero->State == kPlayerFall && !fell) {
            fell = true;
            EXPECT_TRUE(Shows(kAnimFall));
        }
    }
    EXPECT_TRUE(fell);
    // The peak lies 126 pixels above standing height, give or take 4.
    EXPECT_NEAR(kStandingY - highest, 126, 4);
    EXPECT_FLOAT_EQ(Hero->LevelY, kStandingY);
    // Landing may pass through walk-to-stand or reach standing directly; either is accepted before
    // waiting for the stand.
    EXPECT_TRUE(TickUntil(kPlayerWalkToStand, 20) || Hero->State == kPlayerStand);
    EXPECT_TRUE(TickUntil(kPlayerStand, 30));
}

TEST_F(PlayerMovementTest, ATappedJumpRisesLowerThanAHeldOne)
{
    StandOnGround();
    // Returns the peak height of a jump whose Space key is released after heldTicks ticks; Settle
    // puts him back on the ground before the next call.
    const auto peak = [this](int heldTicks) {
        Press(kKeySpace);
        float highest = Hero->LevelY;
        for (int i = 0; i < 100; ++i) {
            if (i == heldTicks)
                Release(kKeySpace);
            Tick();
            highest = std::min(highest, Hero->LevelY);
        }
        Settle();
        return kStandingY - highest;
    };
    const float tapped = peak(2);
    const float held = peak(60);
    // A held jump must rise more than 30 pixels higher than a tapped one.
    EXPECT_LT(tapped, held - 30);
}

TEST_F(PlayerMovementTest, WalkingOffTheGroundFallsShowingTheLastFallFrameAndDiesBelowTheLevel)
{
    // Box positions are centres, so this 1000-wide box centred at x 500 spans 0 to 1000, and the
    // hero starts 100 pixels from its right end.
    Build("[Box0]\nImageName=block.level\nSpriteType=2\nCollideType=0\nStaticX=500\nStaticY=700\n"
          "BodyWidth=1000\nBodyHeight=40\n",
          1, 900);
    Settle();
    Press(kKeyRight);
    ASSERT_TRUE(TickUntil(kPlayerFall, 200));
    EXPECT_TRUE(Shows(kAnimFall));
    // While falling, the fall animation stops on its last frame.
    EXPECT_EQ(Hero->PatternIndex, hero_fixture::kFrames - 1);
    EXPECT_FALSE(Hero->DoAnimate);
    EXPECT_EQ(Hero->VerticalMode, kVerticalFalling);
    Release(kKeyRight);
    // With nothing below the box he falls until he dies below the level, within 3000 ticks.
    ASSERT_TRUE(TickUntil(kPlayerDie, 3000));
    EXPECT_EQ(Hero->Energy, 0);
    // The death issues command 81 exactly once and reports one level end, carrying false.
    EXPECT_EQ(Commands(81), 1);
    EXPECT_EQ(LevelEnds, std::vector<bool>{false});
    const auto sounds = Sounds();
    EXPECT_EQ(sounds.back(), "player_die.wav");
}

// A ledge 200 pixels wide just within a jump's reach over the ground.
constexpr const char* kLedge = "[Box1]\nName=ledge\nImageName=block.level\nSpriteType=2\nCollideType=1\n"
                               "StaticX=400\nStaticY=490\nBodyWidth=200\nBodyHeight=20\n";
// Hanging from that ledge, the hero's centre is here.
constexpr float kHangingY = 90 + 500 - 35;

TEST_F(PlayerMovementTest, JumpsToALedgeHangsHangWalksAndDrops)
{
    // The ledge is centred at y 490 and is 20 high, so its underside is at 500; that becomes
    // Ground.Bottom while he hangs, and kHangingY works out to 555.
    StandOnGround(kLedge, 1);
    Press(kKeySpace);
    // He catches the ledge once his jump animation is over, and pulls himself up at once.
    ASSERT_TRUE(TickUntil(kPlayerJumpToHang, 60));
    EXPECT_TRUE(Shows(kAnimJumpToHang));
    EXPECT_EQ(Hero->VerticalMode, kVerticalHanging);
    EXPECT_FLOAT_EQ(Hero->LevelY, kHangingY);
    EXPECT_EQ(Hero->Ground.Bottom, 500);
    EXPECT_EQ(Sounds().back(), "player_hanging.wav");
    Release(kKeySpace);
    ASSERT_TRUE(TickUntil(kPlayerHang, 30));
    EXPECT_TRUE(Shows(kAnimHang));
    // Hanging sets MouseAction to 23; the next test sees it back at 0 after a drop.
    EXPECT_EQ(Hero->MouseAction, 23);
    const float hangX = Hero->LevelX;
    Press(kKeyRight);
    Tick(10);
    EXPECT_EQ(Hero->State, kPlayerHangWalkRight);
    EXPECT_TRUE(Shows(kAnimHangwalk));
    // Hang-walking moves 1 pixel a tick, so 10 ticks give 10 pixels, and his height stays at
    // kHangingY.
    EXPECT_NEAR(Hero->LevelX - hangX, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(Hero->LevelY, kHangingY);
    Release(kKeyRight);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerHang);
    Press(kKeyDown);
    // Down lets go of the ledge on the very next tick, and he falls back to the ground.
    Tick();
    EXPECT_EQ(Hero->State, kPlayerFall);
    Release(kKeyDown);
    Settle();
    EXPECT_FLOAT_EQ(Hero->LevelY, kStandingY);
}

TEST_F(PlayerMovementTest, HangWalkingPastTheLedgeEndDrops)
{
    StandOnGround(kLedge, 1);
    Press(kKeySpace);
    ASSERT_TRUE(TickUntil(kPlayerHang, 120));
    Release(kKeySpace);
    Press(kKeyRight);
    ASSERT_TRUE(TickUntil(kPlayerFall, 200));
    // The ledge spans x 300 to 500, so the drop only comes once he has passed its right end.
    EXPECT_GT(Hero->LevelX, 500);
    EXPECT_EQ(Hero->MouseAction, 0);
}

struct THangWalkCase {
    int Key;
    int32_t HangWalkState;
    float Direction;
};

class PlayerHangWalkTest : public PlayerMovementTest, public testing::WithParamInterface<THangWalkCase>
{
};

TEST_P(PlayerHangWalkTest, HangWalksEitherWayAndHangsStillOnRelease)
{
    const THangWalkCase& c = GetParam();
    StandOnGround(kLedge, 1);
    Press(kKeySpace);
    ASSERT_TRUE(TickUntil(kPlayerHang, 120));
    Release(kKeySpace);
    Tick();
    const float hangX = Hero->LevelX;
    Press(c.Key);
    Tick(10);
    EXPECT_EQ(Hero->State, c.HangWalkState);
    EXPECT_TRUE(Shows(kAnimHangwalk));
    // 10 ticks at 1 pixel a tick give plus or minus 10 pixels.
    EXPECT_NEAR(Hero->LevelX - hangX, c.Direction * 10, 0.01f);
    EXPECT_EQ(Hero->MirrorX, c.Direction < 0);
    EXPECT_FLOAT_EQ(Hero->LevelY, kHangingY);
    Release(c.Key);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerHang);
}

INSTANTIATE_TEST_SUITE_P(BothWays, PlayerHangWalkTest,
                         testing::Values(THangWalkCase{kKeyRight, kPlayerHangWalkRight, 1},
                                         THangWalkCase{kKeyLeft, kPlayerHangWalkLeft, -1}));

TEST_F(PlayerMovementTest, ClimbsOntoABlockFromAJumpAtItsEdge)
{
    // A step 160 pixels high whose left edge is at x 1200, standing on the ground.
    StandOnGround("[Box1]\nName=step\nImageName=block.level\nSpriteType=2\nCollideType=0\nStaticX=1300\n"
                  "StaticY=600\nBodyWidth=200\nBodyHeight=160\n",
                  1, 1100);
    // 50 ticks at 1.6 take him from 1100 to 1180, just short of the step's left edge at 1200.
    Press(kKeyRight);
    Tick(50);
    Release(kKeyRight);
    Settle();
    ASSERT_NEAR(Hero->LevelX, 1180, 3);
    Press(kKeySpace);
    ASSERT_TRUE(TickUntil(kPlayerClimb, 100));
    EXPECT_TRUE(Shows(kAnimClimb));
    EXPECT_EQ(Hero->VerticalMode, kVerticalClimbing);
    // The step is centred at y 600 and is 160 high, so its top is at 520; while climbing, his
    // centre is held 25 above it, at 495.
    EXPECT_FLOAT_EQ(Hero->LevelY, 520 - 25);
    Release(kKeySpace);
    ASSERT_TRUE(TickUntil(kPlayerStand, 30));
    EXPECT_TRUE(Hero->Grounded());
    // Once up, his centre is at y 440 and x 1202.5, just past the edge; the extra 20 ticks check
    // that he stays standing there.
    EXPECT_FLOAT_EQ(Hero->LevelY, 520 - 90 + 10);
    EXPECT_FLOAT_EQ(Hero->LevelX, 1200 - 7.5f - 25 + 35);
    EXPECT_EQ(Hero->Ground.Top, 520);
    Tick(20);
    EXPECT_EQ(Hero->State, kPlayerStand);
    EXPECT_FLOAT_EQ(Hero->LevelY, 440);
}

// Up jumps; held on, it has him look up once he stands again.
TEST_F(PlayerMovementTest, LooksUpAndLowersHisHeadAgain)
{
    StandOnGround();
    // Up is a jump key, so the first tick starts a jump; held through the landing, it turns into
    // looking up.
    Press(kKeyUp);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerJump);
    EXPECT_TRUE(TickUntil(kPlayerLookUp, 200));
    EXPECT_TRUE(Shows(kAnimLookUp));
    Tick(20);
    EXPECT_EQ(Hero->State, kPlayerLookUp);
    Release(kKeyUp);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerLookUpEnd);
    // Lowering the head plays the look-up animation backwards.
    EXPECT_EQ(Hero->AnimPlayMode, kAnimBackward);
    EXPECT_TRUE(TickUntil(kPlayerStand, 20));
}

TEST_F(PlayerMovementTest, StandingLongHeIdlesAndLooksUpByHimself)
{
    StandOnGround();
    bool idled = false;
    bool lookedUp = false;
    // Runs at most 6000 idle ticks and stops early once both the long-stand idle and a look-up
    // have been seen.
    for (int i = 0; i < 6000 && !(idled && lookedUp); ++i) {
        Tick();
        if (Hero->State == kPlayerLongStand) {
            idled = true;
            EXPECT_TRUE(Shows(kAnimLongStand));
        }
        lookedUp = lookedUp || Hero->State == kPlayerLookUp;
    }
    EXPECT_TRUE(idled);
    EXPECT_TRUE(lookedUp);
    const auto sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "player_longstand.wav"), sounds.end());
}

// Stands in for the lance: counts how often an attack restarts it.
class TLanceProbe final : public TSprite, public IVNLanceStrike, public IVNLanceSwing
{
public:
    explicit TLanceProbe(TSprite* parent) : TSprite(parent) {}
    // Each reach restart adds one; the attack test expects exactly one per strike.
    void RestartReach() override { ++Reaches; }
    // Counts swing restarts and keeps the last firstAttack value, which stays nullopt unless a
    // caller supplies one.
    void RestartSwing(std::optional<bool> firstAttack) override
    {
        ++Swings;
        First = firstAttack;
    }
    int Reaches = 0;
    int Swings = 0;
    std::optional<bool> First;
};

// The pose the hero is put into before the attack key is pressed.
enum class TPose : uint8_t { Standing, Crouching, Hanging, Jumping };

// Attack is the state the press should give, After the state he returns to once Ctrl is released,
// and Sound the last sound played after the press.
struct TPoseAttackCase {
    TPose Pose;
    int32_t Attack;
    int32_t After;
    const char* Sound;
};

class PlayerAttackTest : public PlayerMovementTest, public testing::WithParamInterface<TPoseAttackCase>
{
};

TEST_P(PlayerAttackTest, EachPoseHasItsAttackAndReturnsToIt)
{
    const TPoseAttackCase& c = GetParam();
    // Only the hanging pose needs the ledge within reach.
    if (c.Pose == TPose::Hanging)
        StandOnGround(kLedge, 1);
    else
        StandOnGround();
    // The two probes take the names GameplayWeapon and GameplayWeaponBody; the strike is expected
    // to restart the reach of the first and the swing of the second.
    auto* lance = new TLanceProbe(Engine->SpriteEngine.get());
    lance->Name = "GameplayWeapon";
    auto* body = new TLanceProbe(Engine->SpriteEngine.get());
    body->Name = "GameplayWeaponBody";
    switch (c.Pose) {
    case TPose::Crouching:
        Press(kKeyDown);
        // Three ticks bring him into the crouch, or into the rise of the jump, before the strike.
        Tick(3);
        break;
    case TPose::Hanging:
        Press(kKeySpace);
        ASSERT_TRUE(TickUntil(kPlayerHang, 120));
        Release(kKeySpace);
        Tick();
        break;
    case TPose::Jumping:
        Press(kKeySpace);
        Tick(3);
        break;
    case TPose::Standing:
        break;
    }
    Press(kKeyLeftCtrl);
    Tick();
    EXPECT_EQ(Hero->State, c.Attack);
    // A standing attack may show either of two pictures; which one showed is later compared with
    // the First value the swing probe received.
    const bool first = Hero->ImageName() == PictureOf(true, kAnimAttack1);
    if (c.Attack == kPlayerAttack)
        EXPECT_TRUE(first || Shows(kAnimAttack2));
    else if (c.Attack == kPlayerAttackCrouch)
        EXPECT_TRUE(Shows(kAnimAttackCrouch));
    else if (c.Attack == kPlayerAttackHang)
        EXPECT_TRUE(Shows(kAnimAttackHang));
    else
        EXPECT_TRUE(Shows(kAnimAttackJump));
    EXPECT_EQ(lance->Reaches, 1);
    EXPECT_EQ(body->Swings, 1);
    if (c.Attack == kPlayerAttack) {
        EXPECT_EQ(body->First, first);
    } else {
        EXPECT_EQ(body->First, std::nullopt) << "only a standing attack picks the way the lance swings";
    }
    EXPECT_EQ(Sounds().back(), c.Sound);
    Release(kKeyLeftCtrl);
    // A jump attack ends in falling, and the others end back in their pose; the streamed state
    // helps read a failure.
    EXPECT_TRUE(TickUntil(c.After, 30)) << Hero->State;
}

// The jump attack plays the same sound as the hanging attack.
INSTANTIATE_TEST_SUITE_P(
    Poses, PlayerAttackTest,
    testing::Values(TPoseAttackCase{TPose::Standing, kPlayerAttack, kPlayerStand, "player_attack.wav"},
                    TPoseAttackCase{TPose::Crouching, kPlayerAttackCrouch, kPlayerCrouch,
                                "player_attackcrouch.wav"},
                    TPoseAttackCase{TPose::Hanging, kPlayerAttackHang, kPlayerHang, "player_attackhang.wav"},
                    TPoseAttackCase{TPose::Jumping, kPlayerAttackJump, kPlayerFall, "player_attackhang.wav"}));

TEST_F(PlayerMovementTest, RidingHeCarriesNoLanceAtTheReady)
{
    StandOnGround("", 0, 400, 6);
    // Riding is switched on directly and the riding animations are loaded, so a Ctrl press must
    // then start no attack state.
    Hero->SetOnFoot(false);
    ASSERT_TRUE(Hero->LoadPlayerAnimations());
    Press(kKeyRightCtrl);
    Tick(2);
    EXPECT_FALSE(IsAttackState(Hero->State));
}

TEST_F(PlayerMovementTest, MountsTheHorseAndLeavesIt)
{
    // At progress 5 the level shows a horse; 100 ticks at 1.6 take him from 400 to about 560
    // before Enter, and mounting then puts him at x 600, mirrored, with walk speed 2.6.
    StandOnGround("", 0, 400, 5);
    ASSERT_TRUE(Horse->Visible);
    ASSERT_TRUE(Hero->OnFoot());
    Press(kKeyRight);
    Tick(100);
    Release(kKeyRight);
    Settle();
    Press(kKeyEnter);
    Tick();
    Release(kKeyEnter);
    EXPECT_FALSE(Hero->OnFoot());
    EXPECT_FALSE(Horse->Visible);
    EXPECT_EQ(Hero->State, kPlayerStand);
    EXPECT_EQ(Hero->ImageName(), PictureOf(false, kAnimStand));
    EXPECT_FLOAT_EQ(Hero->LevelX, 600);
    EXPECT_FLOAT_EQ(Hero->WalkSpeed, 2.6f);
    EXPECT_TRUE(Hero->MirrorX);
    Tick(3);
    // Enter again dismounts him: the horse reappears at his x, the on-foot picture returns and the
    // stamp sound plays.
    Press(kKeyEnter);
    Tick();
    Release(kKeyEnter);
    EXPECT_TRUE(Hero->OnFoot());
    EXPECT_TRUE(Horse->Visible);
    EXPECT_FLOAT_EQ(Horse->LevelX, Hero->LevelX);
    EXPECT_EQ(Hero->ImageName(), PictureOf(true, kAnimStand));
    EXPECT_EQ(Sounds().back(), "player_stamp.wav");
}

TEST_F(PlayerMovementTest, EnterAwayFromTheHorseOnlySetsHimStanding)
{
    StandOnGround("", 0, 400, 5);
    // Ten ticks take him only 16 pixels from x 400, so Enter does not mount, and he is simply set
    // standing.
    Press(kKeyRight);
    Tick(10);
    Press(kKeyEnter);
    Tick();
    EXPECT_TRUE(Hero->OnFoot());
    EXPECT_TRUE(Horse->Visible);
    EXPECT_EQ(Hero->State, kPlayerStand);
}

// Mounting needs the riding set; without it the hero stays on foot, with his own set.
TEST_F(PlayerMovementTest, AMountWhoseSetCannotBeReadKeepsTheHeroAsHeWas)
{
    StandOnGround("", 0, 400, 5);
    // Without the riding set file, mounting fails, and he keeps the on-foot picture and walk speed
    // 1.6.
    std::filesystem::remove(Folder.File("data/player.plm"));
    Press(kKeyRight);
    Tick(100);
    Release(kKeyRight);
    Settle();
    Press(kKeyEnter);
    Tick();
    EXPECT_TRUE(Hero->OnFoot());
    EXPECT_TRUE(Horse->Visible);
    EXPECT_EQ(Hero->ImageName(), PictureOf(true, kAnimStand));
    EXPECT_FLOAT_EQ(Hero->WalkSpeed, 1.6f);
}

TEST_F(PlayerMovementTest, OnAFallingItemsStageEnterDoesNothing)
{
    StandOnGround("", 0, 400, 5);
    // Even with the horse placed exactly on him, Progress 7 must leave him on foot after Enter.
    Horse->LevelX = Hero->LevelX;
    Horse->LevelY = Hero->LevelY;
    Hero->Profile->Progress = 7;
    Press(kKeyEnter);
    Tick();
    EXPECT_TRUE(Hero->OnFoot());
}

// The profile's keyboard choice only picks the hints: the keys steer a mouse player too.
TEST_F(PlayerMovementTest, TheKeysSteerAPlayerWhoChoseTheMouseHints)
{
    StandOnGround();
    Hero->Profile->UnKey = false;
    const float startX = Hero->LevelX;
    Press(kKeyRight);
    Tick(10);
    EXPECT_GT(Hero->LevelX, startX);
    EXPECT_EQ(Hero->State, kPlayerWalkRight);
}

// Up and W jump as Space does; J strikes as the Ctrl keys do.
TEST_F(PlayerMovementTest, UpAndWJumpAndJStrikes)
{
    StandOnGround();
    // Each jump key is released and the hero settled before the next key, so every press starts
    // from standing.
    for (const int key : {kKeyUp, kKeyW}) {
        Press(key);
        Tick();
        EXPECT_EQ(Hero->State, kPlayerJump) << key;
        Release(key);
        Settle();
        ASSERT_EQ(Hero->State, kPlayerStand);
    }
    Press(kKeyJ);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerAttack);
}

// The values run HalfWidth, HalfHeight, OffsetX, OffsetY, which the rectangle test below confirms
// for the standing shape.
struct TShapeCase {
    bool Riding;
    int32_t State;
    TPlayerShape Shape;
};

class PlayerShapeTest : public testing::TestWithParam<TShapeCase>
{
};

TEST_P(PlayerShapeTest, EachStateHasItsShape)
{
    const TShapeCase& c = GetParam();
    // PlayerShape depends only on riding and state, so no level is built.
    const TPlayerShape shape = PlayerShape(c.Riding, c.State);
    EXPECT_EQ(shape.HalfWidth, c.Shape.HalfWidth);
    EXPECT_EQ(shape.HalfHeight, c.Shape.HalfHeight);
    EXPECT_EQ(shape.OffsetX, c.Shape.OffsetX);
    EXPECT_EQ(shape.OffsetY, c.Shape.OffsetY);
}

// The crouch states share one shape, and hanging, grabbing and the hanging attack share another;
// when riding, crouch-walking and climbing each have their own shape.
INSTANTIATE_TEST_SUITE_P(States, PlayerShapeTest,
                         testing::Values(TShapeCase{false, kPlayerStand, {15, 50, 20, 30}},
                                         TShapeCase{false, kPlayerWalkLeft, {15, 50, 20, 30}},
                                         TShapeCase{false, kPlayerCrouch, {20, 40, 5, 40}},
                                         TShapeCase{false, kPlayerCrouched, {20, 40, 5, 40}},
                                         TShapeCase{false, kPlayerAttackCrouch, {20, 40, 5, 40}},
                                         TShapeCase{false, kPlayerClimb, {10, 30, 20, 20}},
                                         TShapeCase{false, kPlayerJump, {15, 50, 20, 10}},
                                         TShapeCase{false, kPlayerHang, {15, 50, 20, 5}},
                                         TShapeCase{false, kPlayerGrab, {15, 50, 20, 5}},
                                         TShapeCase{false, kPlayerAttackHang, {15, 50, 20, 5}},
                                         TShapeCase{true, kPlayerStand, {35, 60, 0, 20}},
                                         TShapeCase{true, kPlayerCrouchWalkRight, {35, 45, 15, 35}},
                                         TShapeCase{true, kPlayerAttackCrouch, {35, 60, 0, 20}},
                                         TShapeCase{true, kPlayerClimb, {15, 20, 10, 20}},
                                         TShapeCase{true, kPlayerJumpToHang, {35, 60, 0, 5}},
                                         TShapeCase{true, kPlayerAttackHang, {35, 60, 0, 20}},
                                         TShapeCase{true, kPlayerJump, {35, 60, 0, 0}}));

// The rectangle follows the shape of the state, and its offset flips when the hero faces left.
TEST_F(PlayerMovementTest, TheCollisionRectangleFollowsTheStateAndTheFacing)
{
    StandOnGround("", 0, 1000);
    // Stopping the camera keeps X and Y, read before the tick, comparable with the rectangle that
    // tick computes.
    Camera.FollowSpeed = 0;
    // Returns the rectangle after one tick, paired with the position from before it, rounded; only
    // Left and Top of the second rectangle are used, as x and y.
    const auto rectAfterTick = [this] {
        const TPoint2 at{Hero->X, Hero->Y};
        Tick();
        const TRect rect = Hero->CollisionRect;
        return std::pair{
            rect, TRect{static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y)), 0, 0}};
    };
    auto [standing, at] = rectAfterTick();
    // Standing: offset 20 and half width 15 give Left x+5 and Right x+35; offset 30 and half
    // height 50 give Top y-20 and Bottom y+80.
    EXPECT_EQ(standing.Left, at.Left + 20 - 15);
    EXPECT_EQ(standing.Right, at.Left + 20 + 15);
    EXPECT_EQ(standing.Top, at.Top + 30 - 50);
    EXPECT_EQ(standing.Bottom, at.Top + 30 + 50);
    Press(kKeyDown);
    Tick(3);
    auto [crouching, crouchAt] = rectAfterTick();
    // Crouching: offset 5 and half width 20 give Left x-15; offset 40 equals half height 40, so
    // Top is y itself.
    EXPECT_EQ(crouching.Left, crouchAt.Left + 5 - 20);
    EXPECT_EQ(crouching.Top, crouchAt.Top + 40 - 40);
    EXPECT_EQ(crouching.Bottom, crouchAt.Top + 40 + 40);
    Release(kKeyDown);
    Press(kKeyLeft);
    Tick(3);
    auto [leftward, leftAt] = rectAfterTick();
    // Facing left mirrors OffsetX to -20, so Right is x-5.
    EXPECT_EQ(leftward.Right, leftAt.Left - 20 + 15);
}

} // namespace
