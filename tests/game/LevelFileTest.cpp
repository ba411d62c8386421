/*
 * Checks how level texts become a TLevelFile and how player animation sets are read. Raw ini text
 * goes through ReadLevelText and ReadPlayerAnimationsText, while LoadLevelFile and
 * LoadPlayerAnimationsFile first read a packed container into a THKStreams object. The tests pin
 * down the defaults for absent keys, which keys each SpriteType reads, how nonsense values are
 * clamped, float parsing that ignores the locale, the checked numbers in a level path, and the
 * errors a missing or damaged file raises. The container tests also check that the streams are
 * empty after every load, whether it succeeds or fails, so one THKStreams can be reused.
 */
#include "data/HKStreamCol.h"
#include "game/VNLevelFile.h"
#include "game/VNPlayerAnimations.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace
{

// With no sections at all, both pictures fall back to "nil.level" (even the sky), the camera
// starts at 0, 0 and every list is empty.
TEST(LevelFileTest, AnEmptyTextIsAnEmptyLevelWithDefaults)
{
    const TLevelFile level = ReadLevelText("");
    EXPECT_EQ(level.SkyImage, "nil.level");
    EXPECT_EQ(level.BackgroundImage, "nil.level");
    EXPECT_EQ(level.CameraX, 0);
    EXPECT_EQ(level.CameraY, 0);
    EXPECT_TRUE(level.Boxes.empty());
    EXPECT_TRUE(level.Joints.empty());
    EXPECT_TRUE(level.Links.empty());
}

// A box section with nothing but its kind: every key takes its default, and only the keys its
// kind reads are ever taken from the file.
TEST(LevelFileTest, EachBoxKeyHasItsDefault)
{
    // Kind 6 would read the collision size and body keys, but none are written, so each field
    // shows its bare default, and the name is "addbox" followed by index 0.
    const TLevelFile level = ReadLevelText("[Box]\nCount=1\n[Box0]\nSpriteType=6\n");
    ASSERT_EQ(level.Boxes.size(), 1u);
    const TLevelBox& box = level.Boxes[0];
    EXPECT_EQ(box.ImageName, "nil.level");
    EXPECT_EQ(box.SpriteType, 6u);
    EXPECT_EQ(box.Name, "addbox0");
    EXPECT_EQ(box.StaticX, 0);
    EXPECT_EQ(box.StaticY, 0);
    EXPECT_EQ(box.Z, 1);
    EXPECT_EQ(box.Angle, 0);
    EXPECT_FALSE(box.MirrorX);
    // CollideType defaults to 3, not 0, and the body to 100 by 20; kinds that do not read the size
    // keep these values.
    EXPECT_EQ(box.CollideType, 3);
    EXPECT_EQ(box.Frames, 1);
    EXPECT_EQ(box.Speed, 1);
    EXPECT_EQ(box.BodyWidth, 100);
    EXPECT_EQ(box.BodyHeight, 20);
    EXPECT_EQ(box.MoveLength, 100);
    EXPECT_EQ(box.MoveSpeed, 0);
    EXPECT_EQ(box.PhysicsType, 0);
    EXPECT_EQ(box.Mass, 0);
    EXPECT_EQ(box.Friction, 0);
    EXPECT_EQ(box.Torque, 0);
}

// One row of the rain table: the map text, and the chance and rock count it must yield.
struct TRainCase {
    const char* Text;
    TLevelRain Expected;
};

class LevelRainTest : public testing::TestWithParam<TRainCase>
{
};

// The rain of a falling-items stage: the usual one when the level says nothing, and never a
// chance the game cannot draw or more rocks than items to make them from.
TEST_P(LevelRainTest, ReadsTheRainWithinWhatTheGameCanDo)
{
    EXPECT_EQ(ReadLevelText(GetParam().Text).Rain, GetParam().Expected);
}

// Chance 0 is lifted to 1 and 99 rocks are cut to TLevelRain::kMostRocks. Negative values become 1
// and 0. An unreadable chance gives the default 50 and 15, just as an empty text does.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRainTest,
    testing::Values(TRainCase{"", {50, 15}}, TRainCase{"[Rain]\nChance=20\nRocks=22\n", {20, 22}},
                    TRainCase{"[Rain]\nChance=0\nRocks=99\n", {1, TLevelRain::kMostRocks}},
                    TRainCase{"[Rain]\nChance=-5\nRocks=-1\n", {1, 0}},
                    TRainCase{"[Rain]\nChance=fast\n", {50, 15}}));

// Kind 7 reads the animation, collision size and body keys, so every key written here must come
// through unchanged.
TEST(LevelFileTest, ReadsEveryKeyOfAPhysicsBox)
{
    const TLevelFile level = ReadLevelText("[Sky]\nImageName=dawn.sky\n[Background]\nImageName=hills.level\n"
                                           "[Camera]\nX=120\nY=-40\n[Box]\nCount=1\n"
                                           "[Box0]\nImageName=crate.level\nSpriteType=7\nName=crate\n"
                                           "StaticX=300\nStaticY=250\nZ=4\nAngle=0.25\nMirrorX=1\n"
                                           "CollideType=9\nFrames=3\nSpeed=15\nBodyWidth=40\nBodyHeight=30\n"
                                           "PhysicsType=1\nMass=5\nFriction=3\nTorque=-20\n");
    EXPECT_EQ(level.SkyImage, "dawn.sky");
    EXPECT_EQ(level.BackgroundImage, "hills.level");
    EXPECT_EQ(level.CameraX, 120);
    EXPECT_EQ(level.CameraY, -40);
    ASSERT_EQ(level.Boxes.size(), 1u);
    const TLevelBox& box = level.Boxes[0];
    EXPECT_EQ(box.ImageName, "crate.level");
    EXPECT_EQ(box.Name, "crate");
    EXPECT_EQ(box.StaticX, 300);
    EXPECT_EQ(box.StaticY, 250);
    EXPECT_EQ(box.Z, 4);
    EXPECT_FLOAT_EQ(box.Angle, 0.25f);
    EXPECT_TRUE(box.MirrorX);
    EXPECT_EQ(box.CollideType, 9);
    EXPECT_EQ(box.Frames, 3);
    // AnimSpeed is Speed in tenths: 15 gives 1.5.
    EXPECT_FLOAT_EQ(box.AnimSpeed(), 1.5f);
    EXPECT_EQ(box.BodyWidth, 40);
    EXPECT_EQ(box.BodyHeight, 30);
    EXPECT_EQ(box.PhysicsType, 1);
    EXPECT_EQ(box.Mass, 5);
    EXPECT_EQ(box.Friction, 3);
    EXPECT_EQ(box.Torque, -20);
    // Kind 7 shares this outline value with kind 6, as the kind table below also expects.
    EXPECT_EQ(box.OutlineColor(), 0xFF00FFFFu);
}

// Which keys each kind reads: animation keys for 1, 3, 5, 7, 8, 9; collision size for 2, 3,
// 5 .. 9; patrol keys for 5; body keys for 6 and 7.
struct TKindCase {
    uint32_t SpriteType;
    bool Animated;
    bool CollisionSize;
    bool Patrol;
    bool Body;
    // The value OutlineColor must return; it is only compared for kinds that read the collision
    // size.
    uint32_t Outline;
};

class LevelBoxKindTest : public testing::TestWithParam<TKindCase>
{
};

TEST_P(LevelBoxKindTest, ReadsOnlyTheKeysOfItsKind)
{
    const TKindCase& c = GetParam();
    // Every key of every group is written with a value other than its default, so a group the kind
    // does not read shows the default instead: 4 frames when read and 1 otherwise, 64 by 48 when
    // read and 100 by 20 otherwise.
    const TLevelFile level =
        ReadLevelText("[Box]\nCount=1\n[Box0]\nSpriteType=" + std::to_string(c.SpriteType) +
                      "\nFrames=4\nSpeed=7\nBodyWidth=64\nBodyHeight=48\nMoveLength=300\n"
                      "MoveSpeed=12\nPhysicsType=1\nMass=2\nFriction=5\nTorque=9\n");
    const TLevelBox& box = level.Boxes.at(0);
    EXPECT_EQ(box.Animated(), c.Animated);
    EXPECT_EQ(box.Frames, c.Animated ? 4 : 1);
    EXPECT_EQ(box.Speed, c.Animated ? 7 : 1);
    EXPECT_EQ(box.BodyWidth, c.CollisionSize ? 64 : 100);
    EXPECT_EQ(box.BodyHeight, c.CollisionSize ? 48 : 20);
    // ShowsOutline follows exactly the same rule as the collision size.
    EXPECT_EQ(box.ShowsOutline(), c.CollisionSize);
    EXPECT_EQ(box.MoveLength, c.Patrol ? 300 : 100);
    EXPECT_EQ(box.MoveSpeed, c.Patrol ? 12 : 0);
    // HasBody and the four body keys go together, and only kinds 6 and 7 have them.
    EXPECT_EQ(box.HasBody(), c.Body);
    EXPECT_EQ(box.PhysicsType, c.Body ? 1 : 0);
    EXPECT_EQ(box.Mass, c.Body ? 2 : 0);
    EXPECT_EQ(box.Friction, c.Body ? 5 : 0);
    EXPECT_EQ(box.Torque, c.Body ? 9 : 0);
    if (c.CollisionSize) {
        EXPECT_EQ(box.OutlineColor(), c.Outline);
    }
}

// Kinds 0 and 4 read none of the optional groups, and 5 is the only kind with patrol keys.
INSTANTIATE_TEST_SUITE_P(EveryKind, LevelBoxKindTest,
                         testing::Values(TKindCase{0, false, false, false, false, 0},
                                         TKindCase{1, true, false, false, false, 0},
                                         TKindCase{2, false, true, false, false, 0xFF00FF00},
                                         TKindCase{3, true, true, false, false, 0xFF00FF00},
                                         TKindCase{4, false, false, false, false, 0},
                                         TKindCase{5, true, true, true, false, 0xFFFFFF00},
                                         TKindCase{6, false, true, false, true, 0xFF00FFFF},
                                         TKindCase{7, true, true, false, true, 0xFF00FFFF},
                                         TKindCase{8, true, true, false, false, 0xFF00FF00},
                                         TKindCase{9, true, true, false, false, 0xFFFF0000}));

TEST(LevelFileTest, UnnamedBoxesAreAddboxAndTheirIndex)
{
    // Box0 and Box2 have no section and Box3's empty Name counts as none. Each unnamed box is
    // therefore "addbox" followed by its own index, not by a running count of unnamed boxes.
    const TLevelFile level = ReadLevelText("[Box]\nCount=4\n[Box1]\nName=gate\n[Box3]\nName=\n");
    ASSERT_EQ(level.Boxes.size(), 4u);
    EXPECT_EQ(level.Boxes[0].Name, "addbox0");
    EXPECT_EQ(level.Boxes[1].Name, "gate");
    EXPECT_EQ(level.Boxes[2].Name, "addbox2");
    EXPECT_EQ(level.Boxes[3].Name, "addbox3");
}

TEST(LevelFileTest, ADrawbridgeIsLoadedRaisedWhateverItsAngle)
{
    // Only kind 9 with CollideType 25 is forced to 1.57 on load; with CollideType 24 the file's
    // 0.3 stays.
    const TLevelFile level = ReadLevelText("[Box]\nCount=2\n[Box0]\nSpriteType=9\nCollideType=25\nAngle=0.3\n"
                                           "[Box1]\nSpriteType=9\nCollideType=24\nAngle=0.3\n");
    EXPECT_FLOAT_EQ(level.Boxes[0].Angle, 1.57f);
    EXPECT_FLOAT_EQ(level.Boxes[1].Angle, 0.3f);
}

TEST(LevelFileTest, TriggeredAnimationsWaitToBePlayed)
{
    // These three triggered collide types keep a kind-1 picture still until it is played; this is
    // checked on boxes built by hand, not through the reader.
    for (const int collideType : {10, 23, 36}) {
        TLevelBox box;
        box.SpriteType = kSpriteAnimatedPicture;
        box.CollideType = collideType;
        EXPECT_FALSE(box.AnimatesFromStart()) << collideType;
    }
    // CollideType 20 is not a trigger, so this picture animates from the start.
    const TLevelFile level = ReadLevelText("[Box]\nCount=1\n[Box0]\nSpriteType=1\nCollideType=20\n");
    EXPECT_TRUE(level.Boxes[0].AnimatesFromStart());
}

// Floats are written with '.', whatever the player's locale says.
TEST(LevelFileTest, AnglesUseAPointWhateverTheLocale)
{
    // A comma is not taken as a decimal point, so "0,5" ends up as 0.
    const TLevelFile level = ReadLevelText("[Box]\nCount=2\n[Box0]\nAngle=0.5\n[Box1]\nAngle=0,5\n");
    EXPECT_FLOAT_EQ(level.Boxes[0].Angle, 0.5f);
    EXPECT_FLOAT_EQ(level.Boxes[1].Angle, 0.0f);
}

// What a damaged level says is kept out of the game: counts, frame counts, sizes, friction
// and mass that make no sense.
TEST(LevelFileTest, NonsenseValuesAreMended)
{
    // Frames and sizes below 1 are lifted to 1, negative friction and mass become 0, and negative
    // joint or link counts give empty lists.
    const TLevelFile level = ReadLevelText("[Box]\nCount=1\n[Box0]\nSpriteType=7\nFrames=-3\nBodyWidth=0\n"
                                           "BodyHeight=-9\nFriction=-4\nMass=-2\n"
                                           "[Joints]\nCount=-5\n[JointsEx]\nCount=-1\n");
    const TLevelBox& box = level.Boxes.at(0);
    EXPECT_EQ(box.Frames, 1);
    EXPECT_EQ(box.BodyWidth, 1);
    EXPECT_EQ(box.BodyHeight, 1);
    EXPECT_EQ(box.Friction, 0);
    EXPECT_EQ(box.Mass, 0);
    EXPECT_TRUE(level.Joints.empty());
    EXPECT_TRUE(level.Links.empty());

    // A negative box count gives no boxes, and the largest int is capped at kMaxLevelBoxes.
    EXPECT_TRUE(ReadLevelText("[Box]\nCount=-7\n").Boxes.empty());
    EXPECT_EQ(ReadLevelText("[Box]\nCount=2147483647\n").Boxes.size(), size_t(kMaxLevelBoxes));
}

TEST(LevelFileTest, JointsAndLinksKeepTheirOrderAndDefaults)
{
    // Joint2 is counted but has no section, so it still exists with all its defaults. Of the three
    // links, the one with JointType 1 is dropped, while JointType 0 and an absent JointType are
    // kept, which leaves two links in file order.
    const TLevelFile level =
        ReadLevelText("[Joints]\nCount=3\n[Joint0]\nBox1Name=a\nBox2Name=b\n"
                      "[Joint1]\nBox1Name=b\nBox2Name=c\nBiasFactory=3\nSoftness=0\n"
                      "[JointsEx]\nCount=3\n[JointEx0]\nBox1Name=button\nBox2Name=bridge\n"
                      "[JointEx1]\nJointType=1\nBox1Name=x\nBox2Name=y\n"
                      "[JointEx2]\nJointType=0\nBox1Name=lever\nBox2Name=gate\n");
    ASSERT_EQ(level.Joints.size(), 3u);
    EXPECT_EQ(level.Joints[0].Box1Name, "a");
    // With no value in the file, BiasFactory defaults to 10 and Softness to 1.
    EXPECT_EQ(level.Joints[0].BiasFactory, 10);
    EXPECT_EQ(level.Joints[0].Softness, 1);
    EXPECT_EQ(level.Joints[1].BiasFactory, 3);
    EXPECT_EQ(level.Joints[1].Softness, 0);
    EXPECT_EQ(level.Joints[2].Box1Name, ""); // counted but never written: all defaults
    EXPECT_EQ(level.Joints[2].BiasFactory, 10);
    ASSERT_EQ(level.Links.size(), 2u);
    EXPECT_EQ(level.Links[0].Box1Name, "button");
    EXPECT_EQ(level.Links[0].Box2Name, "bridge");
    EXPECT_EQ(level.Links[1].Box1Name, "lever");
}

TEST(LevelFileTest, PathIsBuiltOnlyFromCheckedNumbers)
{
    // The path is the root, then data/maps/level, GameType, a dash, Progress and ".vnc".
    EXPECT_EQ(LevelPath("/games/lh", 1, 12), std::filesystem::path("/games/lh/data/maps/level1-12.vnc"));
    EXPECT_EQ(LevelPath("/games/lh", 0, 98), std::filesystem::path("/games/lh/data/maps/level0-98.vnc"));
    struct TBad {
        int32_t GameType;
        int32_t Progress;
    };
    // GameType -1 or 100 and Progress 0, 99 or -5 are refused with a false result, while GameType
    // 0 and Progress 98 pass at the edges.
    for (const TBad bad : {TBad{-1, 1}, TBad{100, 1}, TBad{1, 0}, TBad{1, 99}, TBad{1, -5}})
        EXPECT_FALSE(LevelPath("/games/lh", bad.GameType, bad.Progress))
            << bad.GameType << " " << bad.Progress;
}

// Each test writes its container into a fresh temporary folder and loads it through the shared
// Streams, whose count is then checked.
class LevelContainerTest : public testing::Test
{
protected:
    TTempDir Folder;
    THKStreams Streams;
};

TEST_F(LevelContainerTest, LoadsMapIniFromTheContainerAndClearsTheStreams)
{
    THKStreams writer;
    writer.AddText("map.ini", "[Box]\nCount=1\n[Box0]\nName=start\nSpriteType=4\n");
    writer.SaveToFile(Folder.File("level1-3.vnc"));
    // The map is taken from the container's "map.ini" stream, and the streams are empty
    // afterwards.
    const TLevelFile level = LoadLevelFile(Streams, Folder.File("level1-3.vnc"));
    ASSERT_EQ(level.Boxes.size(), 1u);
    EXPECT_EQ(level.Boxes[0].Name, "start");
    EXPECT_EQ(Streams.StreamCount(), 0u);
}

TEST_F(LevelContainerTest, AContainerWithoutMapIniIsAnEmptyLevel)
{
    THKStreams writer;
    writer.AddText("other.ini", "[Box]\nCount=4\n");
    writer.SaveToFile(Folder.File("empty.vnc"));
    // Without a "map.ini" stream, the four boxes in the other stream are ignored and the level is
    // empty.
    EXPECT_TRUE(LoadLevelFile(Streams, Folder.File("empty.vnc")).Boxes.empty());
}

TEST_F(LevelContainerTest, MissingOrDamagedLevelsAreClearErrors)
{
    // A missing file throws ELevelError. A plain text file throws the same error with the file's
    // name in the message. In both cases no stream is left behind.
    EXPECT_THROW(LoadLevelFile(Streams, Folder.File("missing.vnc")), ELevelError);
    {
        std::ofstream damaged(Folder.File("damaged.vnc"), std::ios::binary);
        damaged << "not a container at all";
    }
    try {
        LoadLevelFile(Streams, Folder.File("damaged.vnc"));
        FAIL() << "a damaged level loaded";
    } catch (const ELevelError& error) {
        EXPECT_NE(std::string(error.what()).find("damaged.vnc"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Streams.StreamCount(), 0u);
}

TEST(PlayerAnimationsTest, ReadsEverySectionInOrderWithItsSpeedRule)
{
    // Speeds are read in tenths, so Stand's 2.5 becomes 0.25 and Walk's 15 becomes 1.5. Hang, past
    // the first eight sections, gets the default 0.1. A section left out, such as Crouch, keeps
    // "nil.level" and 0.1.
    const TPlayerAnimations set =
        ReadPlayerAnimationsText("[Player_Stand]\nImageName=stand.player\nFrames=8\n"
                                 "Speed=2.5\n[Player_Walk]\nSpeed=15\n"
                                 "[Player_Hang]\nSpeed=2.5\nFrames=0\n"
                                 "[Player_AttackJump]\nSpeed=4\nFrames=6\n",
                                 false);
    EXPECT_EQ(set.Sets[kAnimStand].ImageName, "stand.player");
    EXPECT_EQ(set.Sets[kAnimStand].Frames, 8);
    EXPECT_FLOAT_EQ(set.Sets[kAnimStand].Speed, 0.25f);
    EXPECT_FLOAT_EQ(set.Sets[kAnimWalk].Speed, 1.5f);
    // Whole tenths only past the first eight sections: "2.5" is not a number there.
    EXPECT_FLOAT_EQ(set.Sets[kAnimHang].Speed, 0.1f);
    // Frames=0 is lifted to 1.
    EXPECT_EQ(set.Sets[kAnimHang].Frames, 1);
    EXPECT_FLOAT_EQ(set.Sets[kAnimAttackJump].Speed, 0.4f);
    EXPECT_EQ(set.Sets[kAnimAttackJump].Frames, 6);
    EXPECT_EQ(set.Sets[kAnimCrouch].ImageName, "nil.level");
    EXPECT_FLOAT_EQ(set.Sets[kAnimCrouch].Speed, 0.1f);
}

TEST(PlayerAnimationsTest, MovementSpeedsFollowTheHorse)
{
    // The second argument alone sets the movement speeds, even for an empty text; on foot is
    // slower than riding at walking, crouching and hanging.
    const TPlayerAnimations onFoot = ReadPlayerAnimationsText("", true);
    EXPECT_FLOAT_EQ(onFoot.WalkSpeed, 1.6f);
    EXPECT_FLOAT_EQ(onFoot.CrouchSpeed, 0.4f);
    EXPECT_FLOAT_EQ(onFoot.HangSpeed, 1.0f);
    const TPlayerAnimations riding = ReadPlayerAnimationsText("", false);
    EXPECT_FLOAT_EQ(riding.WalkSpeed, 2.6f);
    EXPECT_FLOAT_EQ(riding.CrouchSpeed, 0.5f);
    EXPECT_FLOAT_EQ(riding.HangSpeed, 1.5f);
}

// The game's own sets, as the data build packs them.
TEST(PlayerAnimationsTest, LoadsBothSetsOfTheGame)
{
    THKStreams streams;
    for (const bool onFoot : {true, false}) {
        // LH_BUILD_DIR holds the packed data. Each set must name a real picture and have at least
        // one walk frame, and the streams must be empty after each load.
        const TPlayerAnimations set = LoadPlayerAnimationsFile(streams, LH_BUILD_DIR, onFoot);
        EXPECT_NE(set.Sets[kAnimStand].ImageName, "nil.level") << onFoot;
        EXPECT_GE(set.Sets[kAnimWalk].Frames, 1) << onFoot;
        EXPECT_EQ(streams.StreamCount(), 0u);
    }
    TTempDir empty;
    // A folder with no animation container throws EDataError.
    EXPECT_THROW(LoadPlayerAnimationsFile(streams, empty.Path(), true), EDataError);
}

} // namespace
