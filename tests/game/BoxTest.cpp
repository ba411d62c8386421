/*
 * Tests the level boxes, each one ticked inside a bare scene graph. MakeBox places a box at a
 * level position and hands it the fixture's camera and hover record. A test then drives ticks,
 * mouse passes or moves of the sprite engine, and checks the box's screen position, facing,
 * drawing mode, the hover record and any bubble particles it sends up. Enemy patrols, drawbridge
 * lowering, pausing, mouse targeting, double release and bubbling are covered in turn. The scene
 * and hero sprites made in SetUp stay in the graph unless a test kills them.
 */
#include "engine/VNEngine.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "particles/VNCameraParticleSystem.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Level boxes in a bare scene graph with the two sprites a level scene always has.
class BoxTest : public testing::Test
{
protected:
    // Registers the pictures that boxes and bubbles draw. The crate's 40 × 30 size gives the mouse
    // areas checked below. Then it creates the scene and hero sprites under the names the tests
    // rely on.
    void SetUp() override
    {
        Bare.AddPicture("crate.level", 40, 30);
        Bare.AddPicture("bubble.particle", 8, 8);
        Scene = new TSprite(&Bare.Sprites());
        Scene->Name = "GamePlay";
        Hero = new TSprite(&Bare.Sprites());
        Hero->Name = "GameplayPlayer";
    }

    // The patrol centre is set to the starting position, so patrols are measured from where the
    // box starts. The box points at the fixture's camera and hover record, which therefore must
    // outlive it.
    TBox* MakeBox(uint32_t spriteType, float x, float y)
    {
        auto* box = new TBox(Engine->SpriteEngine.get(), &Camera);
        box->SetImageName("crate.level");
        box->SpriteType = spriteType;
        box->StaticX = x;
        box->StaticY = y;
        box->MoveCentreX = x;
        box->MoveCentreY = y;
        box->Active = 1;
        box->Hover = &HoverRecord;
        return box;
    }

    void Tick() { Bare.Tick(); }

    TVNCamera Camera;
    THoverBox HoverRecord;
    TSprite* Scene = nullptr;
    TSprite* Hero = nullptr;
    // Last, so the boxes go before the camera and the hover record they point to.
    TBareEngine Bare;
};

// An enemy at 1 px a tick over 10 px walks right to its end, turns and walks back, and so on.
TEST_F(BoxTest, AnEnemyPatrolsBackAndForthOverItsLength)
{
    // With centre 500 and length 10, the walk spans half the length on each side, 495 to 505.
    // Sixty ticks at 1 px leave room for five or more turns.
    TBox* enemy = MakeBox(5, 500, 300);
    enemy->MoveSpeed = 1;
    enemy->MoveLength = 10;
    float leftmost = 500;
    float rightmost = 500;
    int turns = 0;
    bool facing = enemy->MirrorX;
    for (int tick = 0; tick < 60; ++tick) {
        Tick();
        leftmost = std::min(leftmost, enemy->StaticX);
        rightmost = std::max(rightmost, enemy->StaticX);
        if (enemy->MirrorX != facing)
            ++turns;
        facing = enemy->MirrorX;
    }
    EXPECT_FLOAT_EQ(rightmost, 505);
    EXPECT_FLOAT_EQ(leftmost, 495);
    EXPECT_GE(turns, 5);
}

TEST_F(BoxTest, AnEnemyAtItsRightEndTurnsAndStepsBackAtOnce)
{
    TBox* enemy = MakeBox(5, 500, 300);
    // Centre 500 and length 100 put the right end at 550, so the box starts on it. One tick turns
    // it (MirrorX) and steps it 2 px back, to 548.
    enemy->StaticX = 550;
    enemy->MoveSpeed = 2;
    enemy->MoveLength = 100;
    Tick();
    EXPECT_TRUE(enemy->MirrorX);
    EXPECT_FLOAT_EQ(enemy->StaticX, 548);
}

TEST_F(BoxTest, AnEnemyWithoutSpeedOrLengthEndsFacingRight)
{
    TBox* enemy = MakeBox(5, 500, 300);
    // The box faces left with nothing to walk. One tick turns it to face right and leaves it at
    // 500.
    enemy->MirrorX = true;
    enemy->MoveLength = 0;
    Tick();
    EXPECT_FALSE(enemy->MirrorX);
    EXPECT_FLOAT_EQ(enemy->StaticX, 500);
}

TEST_F(BoxTest, PausingFreezesPatrolsAndTheirAnimationButNotDrawbridges)
{
    TBox* enemy = MakeBox(5, 500, 300);
    enemy->MoveSpeed = 1;
    enemy->MoveLength = 100;
    enemy->DoAnimate = true;
    TBox* bridge = MakeBox(9, 700, 300);
    bridge->Angle = 1.0f;
    bridge->Lowering = 1;
    // While paused, the enemy neither moves nor animates, but the bridge still drops 0.01 a tick,
    // from 1.0 to 0.99. Unpausing restores both, and the enemy goes from 500 to 501.
    Engine->Paused = true;
    Tick();
    EXPECT_FLOAT_EQ(enemy->StaticX, 500);
    EXPECT_FALSE(enemy->DoAnimate);
    EXPECT_FLOAT_EQ(bridge->Angle, 0.99f);
    Engine->Paused = false;
    Tick();
    EXPECT_FLOAT_EQ(enemy->StaticX, 501);
    EXPECT_TRUE(enemy->DoAnimate);
}

TEST_F(BoxTest, ARaisedDrawbridgeComesDownIn157Ticks)
{
    TBox* bridge = MakeBox(9, 700, 300);
    // At 0.01 a tick, 1.57 takes 157 ticks. The last step lands on exactly 0 and a further tick
    // leaves it there. The cap of 1000 ends the loop if lowering never stops.
    bridge->Angle = 1.57f;
    bridge->Lowering = 1;
    int ticks = 0;
    while (bridge->Lowering == 1 && ticks < 1000) {
        Tick();
        ++ticks;
    }
    EXPECT_NEAR(ticks, 157, 1);
    EXPECT_EQ(bridge->Angle, 0.0f);
    Tick();
    EXPECT_EQ(bridge->Angle, 0.0f);
}

TEST_F(BoxTest, ADrawbridgeJustAboveZeroLandsInOneTick)
{
    TBox* bridge = MakeBox(9, 700, 300);
    // A step of 0.01 would overshoot 0.005, so the angle is set to 0 and lowering ends in the same
    // tick.
    bridge->Angle = 0.005f;
    bridge->Lowering = 1;
    Tick();
    EXPECT_EQ(bridge->Angle, 0.0f);
    EXPECT_EQ(bridge->Lowering, 0);
}

TEST_F(BoxTest, StandsAtItsLevelPositionMinusTheCamera)
{
    TBox* block = MakeBox(2, 1500, 900);
    // The box is drawn at its level position minus the camera: 1500 − 1000 = 500 and 900 − 600 =
    // 300.
    Camera.X = 1000;
    Camera.Y = 600;
    Tick();
    EXPECT_FLOAT_EQ(block->X, 500);
    EXPECT_FLOAT_EQ(block->Y, 300);
    // The mouse area needs this second tick. Centring the 40 × 30 picture on 500, 300 gives
    // 480..520 by 285..315.
    Tick();
    // The mouse area is the picture around the position of the previous tick.
    EXPECT_EQ(block->MouseRect.Left, 480);
    EXPECT_EQ(block->MouseRect.Top, 285);
    EXPECT_EQ(block->MouseRect.Right, 520);
    EXPECT_EQ(block->MouseRect.Bottom, 315);
}

TEST_F(BoxTest, OutsideALevelSceneItStaysPut)
{
    TBox* block = MakeBox(2, 1500, 900);
    // The screen position is set by hand, and the hero is killed and swept away with the dead
    // sprites. The two ticks then leave X at 10 instead of recomputing it from the level position.
    block->SetX(10);
    Hero->Dead();
    Engine->SpriteEngine->Dead();
    Tick();
    Tick();
    EXPECT_FLOAT_EQ(block->X, 10);
}

TEST_F(BoxTest, HoveringATargetHighlightsItAndReportsIt)
{
    TBox* enemy = MakeBox(5, 400, 300);
    enemy->Name = "wolf";
    enemy->CollideType = 6;
    enemy->Mass = 0;
    enemy->PatternIndex = 0;
    // Two ticks come first so the mouse area covers 400, 300. One pass over the box switches it to
    // double colour. A second pass inside it is made before the record is checked. A pass outside
    // restores alpha blending and empties the record: type −1, no name.
    Tick();
    Tick();
    Engine->SpriteEngine->MouseMovePass(400, 300);
    EXPECT_EQ(enemy->DrawMode, kDrawColorDouble);
    Engine->SpriteEngine->MouseMovePass(401, 300);
    EXPECT_EQ(HoverRecord.SpriteType, 5);
    EXPECT_EQ(HoverRecord.CollideType, 6);
    EXPECT_EQ(HoverRecord.Name, "wolf");
    Engine->SpriteEngine->MouseMovePass(0, 0);
    EXPECT_EQ(enemy->DrawMode, kDrawAlphaBlend);
    EXPECT_EQ(HoverRecord.SpriteType, -1);
    EXPECT_EQ(HoverRecord.Name, "");
}

TEST_F(BoxTest, PlainBlocksAndUsedUpBoxesAreNotTargets)
{
    // A type 2 box, and a type 8 box that is inactive, both lie under the mouse. Neither changes
    // its drawing mode, and the record stays at −1.
    TBox* block = MakeBox(2, 400, 300);
    TBox* coin = MakeBox(8, 400, 300);
    coin->Active = 0;
    Tick();
    Tick();
    Engine->SpriteEngine->MouseMovePass(400, 300);
    Engine->SpriteEngine->MouseMovePass(401, 300);
    EXPECT_EQ(block->DrawMode, kDrawAlphaBlend);
    EXPECT_EQ(coin->DrawMode, kDrawAlphaBlend);
    EXPECT_EQ(HoverRecord.SpriteType, -1);
}

TEST_F(BoxTest, ReleasingClearsTheHoverRecordOnce)
{
    TBox* marker = MakeBox(4, 400, 300);
    marker->Name = "start";
    Tick();
    Tick();
    Engine->SpriteEngine->MouseMovePass(400, 300);
    Engine->SpriteEngine->MouseMovePass(401, 300);
    EXPECT_EQ(HoverRecord.Name, "start");
    // The second Release must change nothing. The name disappears from the engine only after the
    // next tick.
    marker->Release();
    marker->Release();
    EXPECT_EQ(marker->Active, 0);
    EXPECT_EQ(HoverRecord.Name, "");
    Tick();
    EXPECT_EQ(Engine->SpriteEngine->FindSprite("start"), nullptr);
}

// Collects the engine's camera particles in list order. Entries past an earlier count are
// therefore the ones added since that count was taken.
std::vector<TVNCameraParticleSimple*> Bubbles(const TSpriteEngine& sprites)
{
    std::vector<TVNCameraParticleSimple*> found;
    for (int i = 0; i < sprites.Count(); ++i) {
        if (auto* bubble = dynamic_cast<TVNCameraParticleSimple*>(sprites.Items(i)))
            found.push_back(bubble);
    }
    return found;
}

// Bubbling pitch: about one bubble in 50 ticks, rising from within the picture, one above it.
TEST_F(BoxTest, BubblingPitchSendsUpBubblesFromWithinItsPicture)
{
    TBox* pitch = MakeBox(8, 1000, 800);
    pitch->CollideType = 39;
    pitch->SetZ(5);
    // A second type 8 box with another collide type sits at 400, 300. Any bubble from it would
    // fall outside the pitch's 980..1020 by 785..815 and fail the checks below.
    TBox* exit = MakeBox(8, 400, 300);
    exit->CollideType = 20;
    int made = 0;
    // Each tick is a move and then a dead sweep, done by hand, so new bubbles can be counted right
    // after the move. About 20 are expected in 1000 ticks; the bounds 5..60 leave room for chance.
    for (int tick = 0; tick < 1000; ++tick) {
        const size_t before = Bubbles(*Engine->SpriteEngine).size();
        Engine->SpriteEngine->Move(1);
        const auto bubbles = Bubbles(*Engine->SpriteEngine);
        for (size_t i = before; i < bubbles.size(); ++i) {
            ++made;
            EXPECT_GE(bubbles[i]->LevelX, 1000 - 20);
            EXPECT_LT(bubbles[i]->LevelX, 1000 + 20);
            EXPECT_GE(bubbles[i]->LevelY, 800 - 15);
            EXPECT_LT(bubbles[i]->LevelY, 800 + 15);
            EXPECT_EQ(bubbles[i]->Z(), 6);
            EXPECT_EQ(bubbles[i]->Direction, 196);
            EXPECT_EQ(bubbles[i]->HoldTicks, 36);
        }
        Engine->SpriteEngine->Dead();
    }
    EXPECT_GT(made, 5);
    EXPECT_LT(made, 60);
}

TEST_F(BoxTest, ThePitchStopsBubblingOnceTheHeroHasWonOrDied)
{
    // HeroState points at the loop variable for each state in turn. The pitch is released, and a
    // tick sweeps it away, before the next state's pitch is made.
    for (const int32_t state : {9, 22}) {
        TBox* pitch = MakeBox(8, 1000, 800);
        pitch->CollideType = 39;
        pitch->HeroState = &state;
        for (int tick = 0; tick < 500; ++tick)
            Tick();
        EXPECT_TRUE(Bubbles(*Engine->SpriteEngine).empty()) << state;
        pitch->Release();
        Tick();
    }
}

} // namespace
