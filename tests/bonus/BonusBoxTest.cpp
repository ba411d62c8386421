// The boxes of a catapult stage: they stand where the level and the camera put them, patrol as
// the boxes of an ordinary level do, and are set off once.
#include "bonus/VNBonusBox.h"
#include "bonus/VNBonusLevelFile.h"
#include "engine/VNEngine.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNLevelFile.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class BonusBoxTest : public testing::Test
{
protected:
    // The plain sprites are added only for their names, which let an ordinary box's patrol run.
    void SetUp() override
    {
        Bare.AddPicture("crate.level", 40, 30);
        // An ordinary level's boxes move only inside their scene.
        (new TSprite(&Bare.Sprites()))->Name = "GamePlay";
        (new TSprite(&Bare.Sprites()))->Name = "GameplayPlayer";
    }

    // Builds a box of either class with the same enemy patrol: centred on x at height 300, moving
    // 1.5 a tick over a length of 20.
    template <typename TBoxClass> TBoxClass* Enemy(float x)
    {
        auto* box = new TBoxClass(&Bare.Sprites(), &Camera);
        box->SetImageName("crate.level");
        box->SpriteType = kSpriteEnemy;
        box->StaticX = x;
        box->StaticY = 300;
        box->MoveCentreX = x;
        box->MoveCentreY = 300;
        box->MoveSpeed = 1.5f;
        box->MoveLength = 20;
        return box;
    }

    // Camera is declared before Bare, so it is destroyed after the sprites that hold a pointer to
    // it.
    TVNCamera Camera;
    TBareEngine Bare;
};

TEST_F(BonusBoxTest, StartsAsALiveTargetAndReleasingItEndsThat)
{
    auto* box = new VNGameBonus::TBox(&Bare.Sprites(), &Camera);
    EXPECT_EQ(box->Active, 1);
    EXPECT_EQ(box->Alive, 1);
    EXPECT_TRUE(box->LinkName.empty());
    EXPECT_EQ(box->Lowering, 0);
    box->Release();
    EXPECT_EQ(box->Active, 0);
}

TEST_F(BonusBoxTest, AnEnemyPatrolsStepForStepAsInAnOrdinaryLevel)
{
    // Both boxes start from identical settings, so any drift between them shows on the first tick
    // it happens.
    TBox* ordinary = Enemy<TBox>(500);
    VNGameBonus::TBox* bonus = Enemy<VNGameBonus::TBox>(500);
    float leftmost = 500;
    float rightmost = 500;
    for (int tick = 0; tick < 80; ++tick) {
        Bare.Tick();
        ASSERT_FLOAT_EQ(bonus->StaticX, ordinary->StaticX) << "tick " << tick;
        ASSERT_EQ(bonus->MirrorX, ordinary->MirrorX) << "tick " << tick;
        leftmost = std::min(leftmost, bonus->StaticX);
        rightmost = std::max(rightmost, bonus->StaticX);
    }
    // The bounds allow half the patrol length plus one step of 1.5 on either side of 500, and the
    // range covered must exceed 15.
    EXPECT_LE(rightmost, 511.5f);
    EXPECT_GE(leftmost, 488.5f);
    EXPECT_GT(rightmost - leftmost, 15);

    // Paused, both stand still and stop animating.
    Engine->Paused = true;
    const float frozen = bonus->StaticX;
    Bare.Tick(5);
    EXPECT_FLOAT_EQ(bonus->StaticX, frozen);
    EXPECT_FALSE(bonus->DoAnimate);
    EXPECT_FALSE(ordinary->DoAnimate);
}

TEST_F(BonusBoxTest, StandsWhereTheLevelPutItLessTheCamera)
{
    // The box is drawn at its level position less the camera offset: 300 - 100 = 200 and 250 - 40
    // = 210.
    Camera.X = 100;
    Camera.Y = 40;
    auto* box = new VNGameBonus::TBox(&Bare.Sprites(), &Camera);
    box->SetImageName("crate.level");
    box->SpriteType = kSpriteBonusPocket;
    box->StaticX = 300;
    box->StaticY = 250;
    Bare.Tick();
    EXPECT_FLOAT_EQ(box->X, 200);
    EXPECT_FLOAT_EQ(box->Y, 210);
}

TEST_F(BonusBoxTest, AnAnimationThatWaitsForABlowPlaysOnceWhenSetOff)
{
    auto* box = new VNGameBonus::TBox(&Bare.Sprites(), &Camera);
    // An animation of four pictures that does not play until it is set off.
    box->SetAnim("crate.level", 0, 4, 0.5f, true, false, kAnimForward);
    EXPECT_TRUE(box->Untriggered());
    // Trigger plays it through once, without a loop.
    box->Trigger();
    EXPECT_TRUE(box->DoAnimate);
    EXPECT_FALSE(box->AnimLooped);
    Bare.Tick();
    EXPECT_FALSE(box->Untriggered()) << "set off once, it is no longer waiting";
    // A single picture has nothing to play.
    box->SetAnim("crate.level", 0, 1, 0.5f, true, false, kAnimForward);
    // Even with its position reset, a one-picture animation never counts as waiting.
    box->AnimPos = 0;
    box->PatternIndex = 0;
    EXPECT_FALSE(box->Untriggered());
}

} // namespace
