/*
 * Builds level scenes from small map.ini texts with BuildLevel on a bare engine, then checks the
 * sprites, physics bodies, joints and links that come out. The fixture wires a TLevelScene to the
 * engine's sprites and camera, a hover box, a list of box names, an on-foot flag and a reload
 * counter. It also makes a hero named GameplayPlayer and a hidden horse named GameplayHorse. Each
 * test reads its text, builds it and then inspects boxes by name, the world after some physics
 * steps, or the start and exit points that BuildLevel returns.
 */
#include "engine/VNEngine.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraPlayer.h"
#include "game/VNCameraSprite.h"
#include "game/VNLevel.h"
#include "physics/HGEWorld.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Small map.ini texts built into a level scene on a bare engine, with the hero and his horse.
class LevelLoaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Bare.AddPicture("crate.level", 40, 40);
        Bare.AddPicture("nil.level", 1, 1);
        Hero = new TVNCameraPlayer(Engine->SpriteEngine.get(), &Camera);
        Hero->Name = "GameplayPlayer";
        Horse = new TVNCameraSprite(Engine->SpriteEngine.get(), &Camera);
        Horse->Name = "GameplayHorse";
        Horse->Visible = false;
        Scene.Sprites = Engine->SpriteEngine.get();
        Scene.Camera = &Camera;
        Scene.Hover = &Hover;
        Scene.BoxNames = &Names;
        Scene.OnFoot = &OnFoot;
        // Counts how often the scene asks for the player's animations to be reloaded;
        // LevelStartTest expects exactly one call when the stage puts the hero on foot.
        Scene.ReloadPlayerAnimations = [this] { ++Reloads; };
    }

    // Reads the text and builds it into the scene, returning the start, exit and length.
    TLevelPoints Build(const std::string& text) { return BuildLevel(ReadLevelText(text), Scene); }

    TBox* Box(const std::string& name) const
    {
        return dynamic_cast<TBox*>(Engine->SpriteEngine->FindSprite(name));
    }

    TBareEngine Bare;
    // Bound to the bare engine's camera, so the [Camera] section shows up here; it must be
    // declared after Bare, because members are set up in declaration order.
    TVNCamera& Camera = Bare.Camera();
    THoverBox Hover;
    TBoxNameList Names;
    bool OnFoot = false;
    int Reloads = 0;
    TLevelScene Scene;
    TVNCameraPlayer* Hero = nullptr;
    TVNCameraSprite* Horse = nullptr;
};

TEST_F(LevelLoaderTest, BoxesTakeTheirFileValuesAndNames)
{
    // Box0 is kind 5 with a patrol. Speed 15 becomes AnimSpeed 1.5 and MoveSpeed 12 becomes 1.2,
    // both in tenths, and the patrol is centred on StaticX 900.
    Build("[Camera]\nX=300\nY=120\n[Box]\nCount=2\n[Box0]\nImageName=crate.level\nSpriteType=5\nStaticX=900\n"
          "StaticY=400\nZ=3\nMirrorX=1\nCollideType=6\nFrames=1\nSpeed=15\nMoveLength=200\nMoveSpeed=12\n"
          "[Box1]\nImageName=crate.level\n");
    EXPECT_FLOAT_EQ(Camera.X, 300);
    EXPECT_FLOAT_EQ(Camera.Y, 120);
    TBox* enemy = Box("addbox0");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->SpriteType, 5u);
    EXPECT_EQ(enemy->Z(), 3);
    EXPECT_TRUE(enemy->MirrorX);
    EXPECT_EQ(enemy->Active, 1);
    EXPECT_FLOAT_EQ(enemy->AnimSpeed, 1.5f);
    EXPECT_TRUE(enemy->DoAnimate);
    EXPECT_FLOAT_EQ(enemy->MoveSpeed, 1.2f);
    EXPECT_FLOAT_EQ(enemy->MoveCentreX, 900);
    EXPECT_EQ(enemy->OutlineColor, 0xFFFFFF00u);
    EXPECT_EQ(enemy->Hover, &Hover);
    ASSERT_NE(Box("addbox1"), nullptr);
    // Each box's name is added to Names in file order.
    EXPECT_EQ(Names.Count(), 2);
    EXPECT_EQ(Names[0], "addbox0");
    EXPECT_EQ(Names[1], "addbox1");
}

TEST_F(LevelLoaderTest, TriggeredAnimationsDoNotStartAndDrawbridgesAreRaised)
{
    // The kind-1 statue keeps its four frames but stays still under CollideType 23. The kind-9
    // bridge with CollideType 25 is raised to 1.57 whatever its file angle.
    Build(
        "[Box]\nCount=2\n[Box0]\nName=statue\nImageName=crate.level\nSpriteType=1\nCollideType=23\nFrames=4\n"
        "[Box1]\nName=bridge\nImageName=crate.level\nSpriteType=9\nCollideType=25\nAngle=0.2\n");
    EXPECT_FALSE(Box("statue")->DoAnimate);
    EXPECT_EQ(Box("statue")->AnimCount, 4);
    EXPECT_FLOAT_EQ(Box("bridge")->Angle, 1.57f);
}

TEST_F(LevelLoaderTest, MassZeroIsImmovableAndPhysicsTypeOneLeavesThePicture)
{
    // Both boxes get a body. The rock has mass 0, is Bound and stays at y 100 through 30 steps.
    // The loose box has PhysicsType 1, is not Bound and falls past y 110, while its StaticY keeps
    // the file value.
    Build("[Box]\nCount=2\n[Box0]\nName=rock\nImageName=crate.level\nSpriteType=6\nStaticX=100\nStaticY=100\n"
          "Mass=0\nBodyWidth=40\nBodyHeight=40\n"
          "[Box1]\nName=loose\nImageName=crate.level\nSpriteType=6\nStaticX=300\nStaticY=100\nMass=5\n"
          "PhysicsType=1\nBodyWidth=40\nBodyHeight=40\n");
    TBox* rock = Box("rock");
    TBox* loose = Box("loose");
    ASSERT_NE(rock->Body(), nullptr);
    ASSERT_NE(loose->Body(), nullptr);
    EXPECT_TRUE(rock->Bound);
    EXPECT_FALSE(loose->Bound);
    for (int step = 0; step < 30; ++step)
        Engine->World->Step(1);
    EXPECT_FLOAT_EQ(rock->Body()->GetPosition().Y, 100);
    EXPECT_GT(loose->Body()->GetPosition().Y, 110);
    EXPECT_FLOAT_EQ(loose->StaticY, 100);
}

TEST_F(LevelLoaderTest, JointsBindTheLaterOfTwoEqualNamesAndSkipWhatIsMissing)
{
    Build("[Box]\nCount=3\n"
          "[Box0]\nName=plank\nImageName=crate.level\nSpriteType=6\nMass=1\nStaticX=10\n"
          "[Box1]\nName=plank\nImageName=crate.level\nSpriteType=6\nMass=1\nStaticX=20\n"
          "[Box2]\nName=post\nImageName=crate.level\nSpriteType=6\nStaticX=30\n"
          "[Joints]\nCount=3\n[Joint0]\nBox1Name=plank\nBox2Name=post\n"
          "[Joint1]\nBox1Name=plank\nBox2Name=nowhere\n[Joint2]\nBox1Name=GameplayPlayer\nBox2Name=post\n");
    const auto& joints = Engine->World->GetJoints();
    // Only Joint0 is made: Joint1 names a box that does not exist, and Joint2 names the hero
    // sprite.
    ASSERT_EQ(joints.GetCount(), 1);
    // The later plank is joined, at its own centre.
    const auto* later = dynamic_cast<TBox*>(Engine->SpriteEngine->Items(3));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Engine->Joint->GetBody1(), later->Body());
    EXPECT_EQ(Engine->Joint->GetBody2(), Box("post")->Body());
    EXPECT_FLOAT_EQ(Engine->Joint->GetAnchor().X, 20);
    // Joint0 writes no BiasFactory or Softness, so the defaults 10 and 1 reach the joint in
    // tenths, as 1.0 and 0.1.
    EXPECT_FLOAT_EQ(Engine->Joint->GetBiasFactor(), 1.0f);
    EXPECT_FLOAT_EQ(Engine->Joint->GetSoftness(), 0.1f);
    // FindBoxIndex gives the last match, or -1 when no box has the name.
    EXPECT_EQ(FindBoxIndex(*Engine->SpriteEngine, "plank"), 3);
    EXPECT_EQ(FindBoxIndex(*Engine->SpriteEngine, "nowhere"), -1);
}

TEST_F(LevelLoaderTest, LinksGiveTheButtonItsBridge)
{
    // Only the link whose first name is a box is applied, and "nobody" is skipped; the target
    // "bridge" does not have to exist as a box.
    Build("[Box]\nCount=1\n[Box0]\nName=button\nImageName=crate.level\nSpriteType=9\nCollideType=24\n"
          "[JointsEx]\nCount=2\n[JointEx0]\nBox1Name=button\nBox2Name=bridge\n"
          "[JointEx1]\nBox1Name=nobody\nBox2Name=bridge\n");
    EXPECT_EQ(Box("button")->LinkName, "bridge");
}

TEST_F(LevelLoaderTest, TheLevelLengthRunsFromStartToExit)
{
    // The start is at (100, 500) and the exit at (400, 900); Length is the straight distance
    // between them, so 300 across and 400 down give 500.
    const TLevelPoints points = Build("[Box]\nCount=2\n[Box0]\nSpriteType=4\nStaticX=100\nStaticY=500\n"
                                      "[Box1]\nSpriteType=8\nCollideType=20\nStaticX=400\nStaticY=900\n");
    EXPECT_EQ(points.StartX, 100);
    EXPECT_EQ(points.ExitY, 900);
    EXPECT_EQ(points.Length, 500);
}

// The footing and horse position expected for one value of stage progress.
struct TStageCase {
    int32_t Progress;
    bool OnFoot;
    float HorseX;
    float HorseY;
    bool HorseVisible;
};

class LevelStartTest : public LevelLoaderTest, public testing::WithParamInterface<TStageCase>
{
};

TEST_P(LevelStartTest, TheHorseWaitsWhereTheStageSays)
{
    const TStageCase& c = GetParam();
    Scene.Progress = c.Progress;
    // The start marker at (640, 480) places the hero and passes on its Z and its mirroring.
    Build("[Box]\nCount=1\n[Box0]\nSpriteType=4\nStaticX=640\nStaticY=480\nZ=7\nMirrorX=1\n");
    EXPECT_FLOAT_EQ(Hero->LevelX, 640);
    EXPECT_FLOAT_EQ(Hero->LevelY, 480);
    EXPECT_EQ(Hero->Z(), 7);
    EXPECT_TRUE(Hero->MirrorX);
    EXPECT_EQ(OnFoot, c.OnFoot);
    // Going on foot reloads the player's animations exactly once.
    EXPECT_EQ(Reloads, c.OnFoot ? 1 : 0);
    EXPECT_FLOAT_EQ(Horse->LevelX, c.HorseX);
    EXPECT_FLOAT_EQ(Horse->LevelY, c.HorseY);
    EXPECT_EQ(Horse->Visible, c.HorseVisible);
}

// At progress 4 the hero is on foot and the horse is hidden at -100, -100. At 5 the horse waits in
// view, 200 to the right of the start at 840. At 6 the hero rides and the horse stays hidden at 0,
// 0.
INSTANTIATE_TEST_SUITE_P(Stages, LevelStartTest,
                         testing::Values(TStageCase{4, true, -100, -100, false},
                                         TStageCase{5, true, 840, 480, true},
                                         TStageCase{6, false, 0, 0, false}));

TEST_F(LevelLoaderTest, BoxNamesGrowInBlocksOf512)
{
    // A count of 513 with no box sections still gives 513 named boxes. The name list grows in
    // whole blocks of 512, so 513 names take 1024 slots and a single name takes 512.
    std::string text = "[Box]\nCount=513\n";
    Build(text);
    EXPECT_EQ(Names.Count(), 513);
    EXPECT_EQ(Names.Length(), 1024u);
    EXPECT_EQ(Names[512], "addbox512");
    TBoxNameList one;
    one.AddBoxName("a");
    EXPECT_EQ(one.Length(), 512u);
}

} // namespace
