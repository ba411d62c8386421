/*
 * Checks the reader of catapult-stage levels. Pocket boxes (sprite type 10) take the animation and
 * physics keys, other kinds ignore them and keep their defaults, and damaged pocket values are
 * pulled back into range.
 */
#include "bonus/VNBonusLevelFile.h"

#include <gtest/gtest.h>

namespace
{

TEST(BonusLevelFileTest, PocketsReadTheKeysOfAnimatedPhysicsBoxes)
{
    const TLevelFile level =
        ReadBonusLevelText("[Box]\nCount=2\n[Box0]\nName=pocket\nSpriteType=10\nCollideType=30\nFrames="
                           "4\nSpeed=5\nBodyWidth=90\n"
                           "BodyHeight=50\nPhysicsType=1\nMass=0\nFriction=8\nTorque=3\n"
                           "[Box1]\nName=picture\nSpriteType=0\nFrames=4\nBodyWidth=90\nMass=7\n");
    // Both sections are read, in file order.
    ASSERT_EQ(level.Boxes.size(), 2u);
    const TLevelBox& pocket = level.Boxes[0];
    EXPECT_EQ(pocket.SpriteType, kSpriteBonusPocket);
    EXPECT_EQ(pocket.CollideType, kCollidePocket50);
    EXPECT_EQ(pocket.Frames, 4);
    EXPECT_EQ(pocket.Speed, 5);
    EXPECT_EQ(pocket.BodyWidth, 90);
    EXPECT_EQ(pocket.BodyHeight, 50);
    EXPECT_EQ(pocket.PhysicsType, 1);
    EXPECT_EQ(pocket.Friction, 8);
    EXPECT_EQ(pocket.Torque, 3);
    // Other kinds keep reading only their own keys.
    const TLevelBox& picture = level.Boxes[1];
    // A picture box (sprite type 0) ignores Frames, BodyWidth and Mass and keeps 1, 100 and 0,
    // although the text gave 4, 90 and 7.
    EXPECT_EQ(picture.Frames, 1);
    EXPECT_EQ(picture.BodyWidth, 100);
    EXPECT_EQ(picture.Mass, 0);
}

TEST(BonusLevelFileTest, DamagedPocketValuesAreKeptSane)
{
    // Negative or zero values are clamped: frames and body sizes to 1, mass and friction to 0. A
    // box without a Name gets one built from its index.
    const TLevelFile level = ReadBonusLevelText("[Box]\nCount=1\n[Box0]\nSpriteType=10\nFrames=-3\nBodyWidth="
                                                "0\nBodyHeight=-9\nMass=-5\nFriction=-1\n");
    const TLevelBox& pocket = level.Boxes.at(0);
    EXPECT_EQ(pocket.Frames, 1);
    EXPECT_EQ(pocket.BodyWidth, 1);
    EXPECT_EQ(pocket.BodyHeight, 1);
    EXPECT_EQ(pocket.Mass, 0);
    EXPECT_EQ(pocket.Friction, 0);
    EXPECT_EQ(pocket.Name, "addbox0");
}

} // namespace
