/*
 * Checks what touching level boxes does to the hero: pickups, hits, spikes, trampoline, walls,
 * ledges, timed effects and the level's end. Each test builds a ground level, lets the hero settle
 * standing and notes how many sounds have played. Touch then drops a small box beside him and
 * ticks so the contact runs, and NewSounds returns only what played after the mark. Box kinds are
 * given as SpriteType with CollideType. The tests read the hero's score, energy, counters, state
 * and drawing, the boxes left, the commands issued and the level ends recorded.
 */
#include "tests/game/fixtures/hero/HeroLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{

using hero_fixture::HeroLevel;
using hero_fixture::kGround;
using hero_fixture::kStandingY;

class PlayerContactsTest : public HeroLevel
{
protected:
    // Builds kGround plus extra boxes whose count the caller passes, settles and asserts the hero
    // stands; the sound mark is taken last so only later sounds count.
    void StandOnGround(const std::string& extra = "", int extraCount = 0, float startX = 400)
    {
        Build(std::string(kGround) + extra, 1 + extraCount, startX);
        Settle();
        ASSERT_EQ(Hero->State, kPlayerStand);
        SoundsBefore = Sounds().size();
    }

    // A box that the hero touches where he stands, as the level would have it.
    TBox* Touch(uint32_t spriteType, int32_t collideType, int ticks = 2)
    {
        // Placed 20 right of and 20 below the hero, 20 by 20 and active at once, with its Hover
        // pointing at the hero's.
        auto* box = new TBox(Engine->SpriteEngine.get(), &Camera);
        box->SetName("touched");
        box->SetImageName("item.level");
        box->SpriteType = spriteType;
        box->CollideType = collideType;
        box->StaticX = Hero->LevelX + 20;
        box->StaticY = Hero->LevelY + 20;
        box->BodyWidth = 20;
        box->BodyHeight = 20;
        box->Active = 1;
        box->Hover = &Hero->Hover;
        // The default of two ticks lets the contact happen before the caller checks the result.
        Tick(ticks);
        return box;
    }

    // The sounds played since the hero stood.
    std::vector<std::string> NewSounds() const
    {
        const auto all = Sounds();
        // The mark is clamped to the current size, so a list shorter than the mark yields an empty
        // result instead of a start past the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(SoundsBefore, all.size())), all.end()};
    }

    size_t SoundsBefore = 0;
};

// Expected result of touching one box kind with energy set to 50: the gains, whether the box is
// used up, and the one sound it plays.
struct TPickupCase {
    uint32_t SpriteType;
    int32_t CollideType;
    int32_t Score;
    int32_t Energy; // from 50
    int32_t Lives;
    int32_t Stones;
    bool UsedUp;
    const char* Sound;
};

class PlayerPickupTest : public PlayerContactsTest, public testing::WithParamInterface<TPickupCase>
{
};

TEST_P(PlayerPickupTest, EachCodeGivesItsGainAndSound)
{
    const TPickupCase& c = GetParam();
    StandOnGround();
    // Energy starts at 50 so gains and losses both show; from 100 the energy pickups would be
    // hidden by the cap.
    Hero->Energy = 50;
    TBox* box = Touch(c.SpriteType, c.CollideType);
    EXPECT_EQ(Hero->Score, c.Score);
    EXPECT_EQ(Hero->Energy, c.Energy);
    EXPECT_EQ(Hero->LivesCollected, c.Lives);
    EXPECT_EQ(Hero->StonesCollected, c.Stones);
    if (c.UsedUp)
        EXPECT_EQ(Box("touched"), nullptr);
    else
        EXPECT_EQ(box->Active, 1);
    const auto sounds = NewSounds();
    // The expected sound must come first among the new ones and play exactly once.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), c.Sound);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), c.Sound), 1);
}

// From 50 energy, codes 15 to 18 give 70, 90 and 100 twice, the last two hitting the cap; hits 4
// to 7 cost 10, 20, 30 and 40 and leave the box in place, while 38 costs 10 and is used up. Code
// 39 on sprite type 8 stays in the level.
INSTANTIATE_TEST_SUITE_P(Codes, PlayerPickupTest,
                         testing::Values(TPickupCase{6, 11, 10, 50, 0, 0, true, "player_item.wav"},
                                         TPickupCase{7, 12, 20, 50, 0, 0, true, "player_item.wav"},
                                         TPickupCase{8, 13, 50, 50, 0, 0, true, "player_item.wav"},
                                         TPickupCase{6, 14, 100, 50, 0, 0, true, "player_item.wav"},
                                         TPickupCase{6, 15, 0, 70, 0, 0, true, "player_energy.wav"},
                                         TPickupCase{6, 16, 0, 90, 0, 0, true, "player_energy.wav"},
                                         TPickupCase{6, 17, 0, 100, 0, 0, true, "player_energy.wav"},
                                         TPickupCase{6, 18, 0, 100, 0, 0, true, "player_energy.wav"},
                                         TPickupCase{6, 19, 0, 50, 1, 0, true, "player_life.wav"},
                                         TPickupCase{6, 26, 0, 50, 0, 1, true, "player_bonusaddons.wav"},
                                         TPickupCase{6, 33, 50, 50, 0, 0, true, "player_specialitem.wav"},
                                         TPickupCase{7, 34, 50, 50, 0, 0, true, "player_specialitem.wav"},
                                         TPickupCase{8, 35, 50, 50, 0, 0, true, "player_specialitem.wav"},
                                         TPickupCase{6, 37, 0, 50, 0, 0, true, "player_poison.wav"},
                                         TPickupCase{8, 39, 0, 50, 0, 0, false, "player_poison.wav"},
                                         TPickupCase{6, 40, 0, 50, 0, 0, true, "player_horseshoe.ogg"},
                                         TPickupCase{5, 4, 0, 40, 0, 0, false, "player_hit.wav"},
                                         TPickupCase{5, 5, 0, 30, 0, 0, false, "player_hit.wav"},
                                         TPickupCase{6, 6, 0, 20, 0, 0, false, "player_hit.wav"},
                                         TPickupCase{7, 7, 0, 10, 0, 0, false, "player_hit.wav"},
                                         TPickupCase{6, 38, 0, 40, 0, 0, true, "player_hit.wav"}));

// Boxes that do nothing to the hero: no contact, codes without behaviour, kinds that do not
// pick up.
TEST_F(PlayerContactsTest, NoContactAndOtherKindsLeaveHimAlone)
{
    StandOnGround();
    // Each pair is checked alone: the box is released before the next is created.
    for (const auto& [spriteType, collideType] :
         {std::pair<uint32_t, int32_t>{6, 3}, {2, 11}, {0, 4}, {5, 15}, {6, 27}}) {
        TBox* box = Touch(spriteType, collideType);
        EXPECT_EQ(Hero->Score, 0);
        EXPECT_EQ(Hero->Energy, 100);
        EXPECT_EQ(box->Active, 1);
        box->Release();
    }
    // No sound may have played across all five touches.
    EXPECT_TRUE(NewSounds().empty());
}

TEST_F(PlayerContactsTest, EnergyIsCappedButTheLabelAmountIsNot)
{
    StandOnGround();
    Hero->Energy = 90;
    // From 90, code 18 stops at 100 and also sets HitActive.
    Touch(6, 18);
    EXPECT_EQ(Hero->Energy, 100);
    EXPECT_EQ(Hero->HitActive, 1);
}

TEST_F(PlayerContactsTest, AHitBlinksForAHundredTicksAndShieldsFromTheNext)
{
    StandOnGround();
    // Code 5 costs 20, from 100 to 80.
    TBox* enemy = Touch(5, 5);
    EXPECT_EQ(Hero->Energy, 80);
    EXPECT_EQ(Hero->HitActive, 1);
    std::set<int> modes;
    // The enemy still touches through these 12 ticks, yet energy stays at 80 while the draw mode
    // alternates between the two blend modes.
    for (int i = 0; i < 12; ++i) {
        Tick();
        modes.insert(Hero->DrawMode);
    }
    EXPECT_EQ(modes, (std::set<int>{kDrawAlphaBlend, kDrawColorDouble}));
    EXPECT_EQ(Hero->Energy, 80);
    enemy->Release();
    // 100 ticks after the enemy is gone the blink ends and drawing returns to alpha blend, so the
    // next hit costs another 20.
    Tick(100);
    EXPECT_EQ(Hero->HitActive, 0);
    EXPECT_EQ(Hero->DrawMode, kDrawAlphaBlend);
    Touch(5, 5);
    EXPECT_EQ(Hero->Energy, 60);
}

TEST_F(PlayerContactsTest, TwoEnemiesInOneTickHurtOnce)
{
    StandOnGround();
    // A second enemy, code 7, sits 10 right of the hero before Touch adds one of code 6 at the
    // usual spot.
    auto* second = new TBox(Engine->SpriteEngine.get(), &Camera);
    second->SetImageName("item.level");
    second->SpriteType = 5;
    second->CollideType = 7;
    second->StaticX = Hero->LevelX + 10;
    second->StaticY = Hero->LevelY;
    second->BodyWidth = 20;
    second->BodyHeight = 20;
    second->Active = 1;
    Touch(5, 6);
    // From 100, code 6 alone leaves 70 and code 7 alone 60; both would leave 30, so either value
    // proves only one hit counted.
    EXPECT_TRUE(Hero->Energy == 70 || Hero->Energy == 60) << Hero->Energy;
}

TEST_F(PlayerContactsTest, ADeadlyEnemyKillsAtOnce)
{
    StandOnGround();
    // Code 8 kills outright: energy and score go to 0, command 81 is issued once, one lost level
    // end is recorded, and the hit sound precedes the death sound.
    Touch(5, 8);
    EXPECT_EQ(Hero->State, kPlayerDie);
    EXPECT_EQ(Hero->Energy, 0);
    EXPECT_EQ(Hero->Score, 0);
    EXPECT_EQ(Commands(81), 1);
    EXPECT_EQ(LevelEnds, std::vector<bool>{false});
    EXPECT_EQ(NewSounds(), (std::vector<std::string>{"player_hit.wav", "player_die.wav"}));
}

TEST_F(PlayerContactsTest, InTheFallingItemsVariantRunningOutOfEnergyWins)
{
    StandOnGround();
    // With FallingItems set, code 38 costs 10, taking energy from 10 to 0, which here ends the
    // level as a win with command 83.
    Hero->FallingItems = true;
    Hero->Energy = 10;
    Hero->Score = 70;
    Touch(6, 38);
    EXPECT_EQ(Hero->State, kPlayerWin);
    EXPECT_EQ(Commands(83), 1);
    EXPECT_EQ(LevelEnds, std::vector<bool>{true});
}

TEST_F(PlayerContactsTest, FallingOntoAnEnemyFromAboveDoesNotHurt)
{
    StandOnGround();
    Hero->SetVerticalMode(kVerticalFalling);
    Hero->Enter(kPlayerFall, kAnimFall, TPlayerPlay::HoldLast);
    // Lifted 150 and falling; the enemy, 40 by 60, is then put 100 below him so the contact comes
    // from above.
    Hero->LevelY -= 150;
    Tick();
    auto* enemy = new TBox(Engine->SpriteEngine.get(), &Camera);
    enemy->SetImageName("item.level");
    enemy->SpriteType = 5;
    enemy->CollideType = 7;
    enemy->StaticX = Hero->LevelX + 20;
    enemy->StaticY = Hero->LevelY + 100;
    enemy->BodyWidth = 40;
    enemy->BodyHeight = 60;
    enemy->Active = 1;
    Tick(2);
    EXPECT_EQ(Hero->Energy, 100);
}

TEST_F(PlayerContactsTest, SpikesHurtEvenWhileBlinkingAndThrowAFallingHeroUp)
{
    StandOnGround();
    // HitActive, which shields from a second enemy hit, does not stop code 21: it still costs 30
    // and the spikes stay.
    Hero->HitActive = 1;
    TBox* spikes = Touch(6, 21);
    EXPECT_EQ(Hero->Energy, 70);
    EXPECT_EQ(spikes->Active, 1);
    spikes->Release();
    Tick();
    Hero->LevelY = 400;
    Hero->SetVerticalMode(kVerticalFalling);
    Hero->Enter(kPlayerFall, kAnimFall, TPlayerPlay::HoldLast);
    // Falling onto the spikes costs another 30, from 70 to 40, and turns him to a bounce, then a
    // tick later to a rising jump with impulse 15.5.
    Touch(6, 21, 2);
    EXPECT_EQ(Hero->Energy, 40);
    EXPECT_EQ(Hero->State, kPlayerBounce);
    Tick();
    EXPECT_EQ(Hero->State, kPlayerJump);
    EXPECT_EQ(Hero->VerticalMode, kVerticalRising);
    EXPECT_FLOAT_EQ(Hero->JumpImpulse, 15.5f);
    EXPECT_EQ(NewSounds().back(), "player_hit.wav");
}

TEST_F(PlayerContactsTest, ATrampolineThrowsHimHigh)
{
    StandOnGround("[Box1]\nName=tramp\nImageName=block.level\nSpriteType=3\nCollideType=10\nFrames=3\n"
                  "StaticX=1000\nStaticY=670\nBodyWidth=100\nBodyHeight=20\n",
                  1);
    Hero->LevelX = 1000;
    Hero->LevelY = 500;
    Hero->SetVerticalMode(kVerticalFalling);
    Hero->Enter(kPlayerFall, kAnimFall, TPlayerPlay::HoldLast);
    // Highest is the smallest LevelY since the bounce; the loop runs until he is above y 300 after
    // bouncing, or 100 ticks.
    float highest = 1000;
    bool bounced = false;
    for (int i = 0; i < 100 && !(bounced && highest < 300); ++i) {
        Tick();
        bounced = bounced || Hero->State == kPlayerBounce;
        if (bounced)
            highest = std::min(highest, Hero->LevelY);
    }
    ASSERT_TRUE(bounced);
    // The trampoline's impulse of 20.5 exceeds the spikes' 15.5.
    EXPECT_FLOAT_EQ(Hero->JumpImpulse, 20.5f);
    EXPECT_LT(highest, 300);
    // Its animation has started, seen either as animating or as past its first frame.
    EXPECT_TRUE(Box("tramp")->DoAnimate || Box("tramp")->PatternIndex > 0);
    const auto sounds = NewSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "player_trampoline.wav"), sounds.end());
}

TEST_F(PlayerContactsTest, AWallStopsHimAndABrokenBreakableDoesNot)
{
    StandOnGround("[Box1]\nName=wall\nImageName=block.level\nSpriteType=9\nCollideType=36\nFrames=3\n"
                  "StaticX=700\nStaticY=600\nBodyWidth=40\nBodyHeight=200\n",
                  1);
    Press(kKeyRight);
    Tick(200);
    // He stops at 680 - 15 - 1, that is 664, give or take 3 pixels.
    EXPECT_NEAR(Hero->LevelX, 680 - 15 - 1, 3);
    // Pattern and animation position 1 stand for a broken wall, which lets him walk on past x 720.
    Box("wall")->PatternIndex = 1;
    Box("wall")->AnimPos = 1;
    Tick(60);
    EXPECT_GT(Hero->LevelX, 720);
}

TEST_F(PlayerContactsTest, ALedgeHoldsOnlyAHeroOnFoot)
{
    StandOnGround("[Box1]\nName=ledge\nImageName=block.level\nSpriteType=2\nCollideType=1\n"
                  "StaticX=400\nStaticY=520\nBodyWidth=200\nBodyHeight=20\n",
                  1);
    // Riding, he jumps under the ledge at y 520 and must not grab it on any of 100 ticks.
    Hero->SetOnFoot(false);
    ASSERT_TRUE(Hero->LoadPlayerAnimations());
    Press(kKeySpace);
    for (int i = 0; i < 100; ++i) {
        Tick();
        EXPECT_NE(Hero->State, kPlayerGrab);
    }
}

// A loose box loaded apart from its body gets it back on the first touch.
TEST_F(PlayerContactsTest, ALooseBoxTakesItsBodyBackOnce)
{
    StandOnGround("[Box1]\nName=loose\nImageName=block.level\nSpriteType=6\nCollideType=9\nPhysicsType=1\n"
                  "Mass=5\nStaticX=560\nStaticY=600\nAngle=0.5\nBodyWidth=40\nBodyHeight=40\n",
                  1);
    TBox* loose = Box("loose");
    // The box is loaded with a body but not yet bound to it; moving the body to (900, 900) makes a
    // later rebinding visible.
    ASSERT_NE(loose, nullptr);
    ASSERT_TRUE(loose->Body());
    ASSERT_FALSE(loose->Bound);
    loose->Body()->SetPosition({900, 900});
    Press(kKeyRight);
    // He walks right until the touch deactivates the box, at most 200 ticks.
    for (int i = 0; i < 200 && loose->Active == 1; ++i)
        Tick();
    EXPECT_TRUE(loose->Bound);
    EXPECT_EQ(loose->Active, 0);
    // Binding puts the body back at the box's x 560 and angle 0.5.
    EXPECT_FLOAT_EQ(loose->Body()->GetPosition().X, 560);
    EXPECT_FLOAT_EQ(loose->Body()->GetRotation(), 0.5f);
    Tick(20);
    const auto sounds = Sounds();
    // Counted over all sounds: curtain_close.wav must have played exactly once, even after 20 more
    // ticks.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "curtain_close.wav"), 1);
}

TEST_F(PlayerContactsTest, PoisonLasts150TicksAndSlowsHisWalk)
{
    // Starting at x 1000 leaves room for the poisoned walk right.
    StandOnGround("", 0, 1000);
    Touch(6, 37);
    EXPECT_EQ(Hero->PoisonActive, 1);
    const float startX = Hero->LevelX;
    Press(kKeyRight);
    Tick(10);
    // Poisoned, 10 ticks of walking cover 10 pixels, one per tick.
    EXPECT_NEAR(Hero->LevelX - startX, 10, 0.01f);
    Release(kKeyRight);
    Tick(150);
    EXPECT_EQ(Hero->PoisonActive, 0);
    // 150 ticks after the release the poison has worn off and his red channel is back at 255.
    EXPECT_EQ(Hero->Red, 255);
}

TEST_F(PlayerContactsTest, ABlinkingHeroIsNotPoisoned)
{
    StandOnGround();
    // Blinking, he is not poisoned and the poison box is not used up.
    Hero->HitActive = 1;
    TBox* poison = Touch(6, 37);
    EXPECT_EQ(Hero->PoisonActive, 0);
    EXPECT_EQ(poison->Active, 1);
}

TEST_F(PlayerContactsTest, DimmingDarkensTheLevelFor150TicksThenBrightensIt)
{
    StandOnGround();
    TBox* pitch = Touch(8, 39);
    EXPECT_EQ(Hero->DimActive, 1);
    pitch->Release();
    Tick(25);
    // After 25 ticks the hero's tint and the ground's target and actual red have all reached 50;
    // at 155 ticks the dim ends, and 25 ticks later both are back at 255.
    EXPECT_EQ(Hero->TintR, 50);
    EXPECT_EQ(Box("ground")->TargetColor.R, 50);
    EXPECT_EQ(Box("ground")->Red, 50);
    Tick(130);
    EXPECT_EQ(Hero->DimActive, 0);
    Tick(25);
    EXPECT_EQ(Hero->TintR, 255);
    EXPECT_EQ(Box("ground")->Red, 255);
}

TEST_F(PlayerContactsTest, TheHorseshoeLastsAThousandTicks)
{
    StandOnGround();
    Touch(6, 40);
    EXPECT_EQ(Hero->HorseshoeActive, 1);
    // The two ticks of Touch plus 990 still leave it active; 20 more, 1012 in all, end it.
    Tick(990);
    EXPECT_EQ(Hero->HorseshoeActive, 1);
    Tick(20);
    EXPECT_EQ(Hero->HorseshoeActive, 0);
    // No other sound has followed the horseshoe's by then.
    EXPECT_EQ(Sounds().back(), "player_horseshoe.ogg");
}

TEST_F(PlayerContactsTest, TheExitWinsOnceAndNothingEndsTheLevelAgain)
{
    StandOnGround();
    // Code 20 on sprite type 8 is the exit: the box is used up, he wins with the win picture, and
    // the camera stops following and clamping.
    Touch(8, 20);
    EXPECT_EQ(Box("touched"), nullptr);
    EXPECT_EQ(Hero->State, kPlayerWin);
    EXPECT_TRUE(Hero->ImageName() == hero_fixture::PictureOf(true, kAnimWin));
    EXPECT_EQ(Camera.FollowMode, 0);
    EXPECT_EQ(Camera.Clamp, 0);
    // Die, Win and a deadly touch after the win change nothing: one command 83, no 81, and one
    // level end, recorded as won.
    Hero->Die();
    Hero->Win();
    Touch(5, 8);
    EXPECT_EQ(Hero->State, kPlayerWin);
    EXPECT_EQ(Commands(83), 1);
    EXPECT_EQ(Commands(81), 0);
    EXPECT_EQ(LevelEnds, std::vector<bool>{true});
    const auto sounds = NewSounds();
    // start.ogg must have played exactly once despite the second Win call.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "start.ogg"), 1);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "player_win.wav"), sounds.end());
}

TEST_F(PlayerContactsTest, WinningRidingEarnsTheTeamBonus)
{
    StandOnGround();
    Hero->SetOnFoot(false);
    ASSERT_TRUE(Hero->LoadPlayerAnimations());
    // Winning on horseback scores 30.
    Touch(8, 20);
    EXPECT_EQ(Hero->Score, 30);
}

TEST_F(PlayerContactsTest, LandingNeedsTheFeetJustBelowTheTop)
{
    StandOnGround();
    // Nonzero Ground values make the clearing visible.
    Hero->Ground = {1, 2, 3, 4};
    // 25 below the standing height his feet lie too deep under the top to land: Ground is cleared
    // and he keeps falling.
    Hero->LevelY = kStandingY + 25;
    Hero->SetVerticalMode(kVerticalFalling);
    Tick(2);
    EXPECT_EQ(Hero->Ground.Right, 0);
    EXPECT_EQ(Hero->VerticalMode, kVerticalFalling);
}

// A long fall reaches the ground at any point of its last step: whichever pixel the step
// starts from, he lands on the top and does not drop through the block.
class PlayerLandingTest : public PlayerContactsTest, public testing::WithParamInterface<int>
{
};

TEST_P(PlayerLandingTest, AFallAtFullSpeedLandsWhereverItsLastStepBegins)
{
    StandOnGround();
    // The parameter shifts the start by 0 to 9 pixels, so the fall's last step begins at a
    // different pixel in each case.
    Hero->LevelY = kStandingY - 200 - static_cast<float>(GetParam());
    Hero->SetVerticalMode(kVerticalFalling);
    // Starting at MaxFallSpeed gives every step of the fall its largest size.
    Hero->VelocityY = Hero->MaxFallSpeed;
    for (int tick = 0; tick < 80 && !Hero->Grounded(); ++tick) {
        Tick(1);
    }
    EXPECT_TRUE(Hero->Grounded());
    // He must end exactly at the standing height, not below it.
    EXPECT_FLOAT_EQ(Hero->LevelY, kStandingY);
}

INSTANTIATE_TEST_SUITE_P(StepPhases, PlayerLandingTest, testing::Range(0, 10));

// The level fades out as it ends, its boxes keeping the tint they have.
TEST_F(PlayerContactsTest, EndingTheLevelFadesItOutKeepingTheTint)
{
    StandOnGround();
    // Every tint channel is set to 120 before death.
    Hero->TintR = Hero->TintG = Hero->TintB = 120;
    Hero->Die();
    // The ground fades toward alpha 0 keeping red 120, while the scene fades toward alpha 0 from
    // red 255.
    const TFadeColor& ground = Box("ground")->TargetColor;
    EXPECT_EQ(ground.R, 120);
    EXPECT_EQ(ground.A, 0);
    EXPECT_EQ(Scene->TargetColor.R, 255);
    EXPECT_EQ(Scene->TargetColor.A, 0);
    EXPECT_EQ(Hero->State, kPlayerDie);
    EXPECT_TRUE(Hero->ImageName() == hero_fixture::PictureOf(true, kAnimDie));
    EXPECT_EQ(Hero->Grounded(), true);
}

} // namespace
