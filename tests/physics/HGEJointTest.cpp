/*
 * Tests THGEJoint, a pin that holds a point fixed in two bodies together. The constructor stores
 * the world anchor in each body's local frame. MassMatrix builds the 2×2 effective-mass matrix,
 * with softness added to its diagonal. PreStep takes the world's Switches and, with warm starting
 * off, zeroes the accumulated impulse. The world tests add bodies and a shared_ptr joint to a
 * THGEWorld, step it, and measure the gap between the two anchors mapped back to world space with
 * WorldPoint.
 */
#include "physics/HGEJoint.h"
#include "physics/HGEWorld.h"
#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

using physics_test::Distance;
using physics_test::MakeBox;
using physics_test::WorldPoint;

TEST(HGEJoint, RemembersTheAnchorInEachBodysFrame)
{
    // A quarter turn takes +x to +y. The anchor (10, 5) lies at (0, 5) from this body's centre in
    // world space, and undoing the turn gives the local point (5, 0) checked below.
    IHGEBody turned = MakeBox({10, 20}, 1, {10, 0}, std::numbers::pi_v<float> / 2);
    IHGEBody plain = MakeBox({10, 20}, 1, {0, 0});
    const THGEJoint joint(turned, plain, {10, 5});
    EXPECT_NEAR(joint.GetLocalAnchor1().X, 5, 1e-5f);
    EXPECT_NEAR(joint.GetLocalAnchor1().Y, 0, 1e-5f);
    // The plain body sits at the origin with no rotation, so its local anchor equals the world
    // anchor.
    EXPECT_EQ(joint.GetLocalAnchor2(), (THGEVector{10, 5}));
    EXPECT_EQ(joint.GetAnchor(), (THGEVector{10, 5}));
    // A fresh joint defaults to bias 0.2, no softness and no stored impulse.
    EXPECT_FLOAT_EQ(joint.GetBiasFactor(), 0.2f);
    EXPECT_EQ(joint.GetSoftness(), 0.0f);
    EXPECT_EQ(joint.GetImpulse(), (THGEVector{0, 0}));
}

TEST(HGEJoint, SoftnessIsAddedToTheDiagonalOnly)
{
    // Masses 2 and 5 give inverse masses 0.5 and 0.2, summed as invMass below.
    const THGEBody a({10, 20}, 2);
    const THGEBody b({30, 10}, 5);
    const THGEVector r1{3, -4};
    const THGEVector r2{-6, 2};
    const THGEMatrix stiff = THGEJoint::MassMatrix(a, r1, b, r2, 0);
    const THGEMatrix soft = THGEJoint::MassMatrix(a, r1, b, r2, 0.25f);
    // Softness 0.25 adds exactly 0.25 to each diagonal entry and leaves the off-diagonal entries
    // alone.
    EXPECT_FLOAT_EQ(soft.Col1.X - stiff.Col1.X, 0.25f);
    EXPECT_FLOAT_EQ(soft.Col2.Y - stiff.Col2.Y, 0.25f);
    EXPECT_EQ(soft.Col1.Y, stiff.Col1.Y);
    EXPECT_EQ(soft.Col2.X, stiff.Col2.X);
    // K stays symmetric, as an effective-mass matrix must.
    EXPECT_EQ(soft.Col1.Y, soft.Col2.X);
    const float invMass = 0.5f + 0.2f;
    // Worked with r1 = (3, −4) and r2 = (−6, 2): Col1.X adds invI times r.y², that is 16 and 4;
    // Col1.Y subtracts invI times r.x·r.y, which is −12 for both; Col2.Y adds invI times r.x²,
    // that is 9 and 36.
    EXPECT_FLOAT_EQ(stiff.Col1.X, invMass + a.GetInvI() * 16 + b.GetInvI() * 4);
    EXPECT_FLOAT_EQ(stiff.Col1.Y, -a.GetInvI() * -12 - b.GetInvI() * -12);
    EXPECT_FLOAT_EQ(stiff.Col2.Y, invMass + a.GetInvI() * 9 + b.GetInvI() * 36);
}

TEST(HGEJoint, PinsAMovableBodyToAnImmovableOne)
{
    THGEWorld world({0, 0.1f}, 4);
    // Mass 0 makes MakeBox use the one-argument constructor, which gives an immovable post.
    IHGEBody post = MakeBox({20, 20}, 0, {0, 0});
    IHGEBody bob = MakeBox({20, 20}, 5, {40, 0});
    world.AddBody(post);
    world.AddBody(bob);
    // The pin sits at the post's centre with the bob 40 px to its right, so gravity swings the bob
    // down around it.
    const auto joint = std::make_shared<THGEJoint>(post, bob, THGEVector{0, 0});
    world.AddJoint(joint);

    float worst = 0;
    float lowest = 0;
    for (int step = 0; step < 600; ++step) {
        world.Step(1);
        worst = std::max(worst, Distance(WorldPoint(*bob, joint->GetLocalAnchor2()), {0, 0}));
        // y grows downwards, so the largest y is the lowest point the bob's centre reached.
        lowest = std::max(lowest, bob->GetPosition().Y);
    }
    EXPECT_LT(worst, 0.5f);
    EXPECT_LT(Distance(WorldPoint(*bob, joint->GetLocalAnchor2()), {0, 0}), 0.05f);
    EXPECT_EQ(post->GetPosition(), (THGEVector{0, 0}));
    // It really swung, down to hang below the pin.
    EXPECT_GT(lowest, 39.0f);
}

TEST(HGEJoint, KeepsTheSharedCornerOfTwoBoxesTogether)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody left = MakeBox({20, 20}, 2, {0, 0});
    IHGEBody right = MakeBox({20, 20}, 2, {20, 0});
    // Opposite spins from the start mean the joint has to hold the corner from the very first
    // step.
    left->SetAngularVelocity(-0.05f);
    right->SetAngularVelocity(0.08f);
    world.AddBody(left);
    world.AddBody(right);
    // (10, 10) is the bottom corner the two 20-px boxes share: left's right edge and right's left
    // edge are both at x = 10.
    const auto joint = std::make_shared<THGEJoint>(left, right, THGEVector{10, 10});
    world.AddJoint(joint);

    for (int step = 0; step < 300; ++step) {
        world.Step(1);
        ASSERT_LT(Distance(WorldPoint(*left, joint->GetLocalAnchor1()),
                           WorldPoint(*right, joint->GetLocalAnchor2())),
                  0.5f)
            << "step " << step;
    }
    EXPECT_GT(left->GetPosition().Y, 100.0f); // it fell all the while
}

TEST(HGEJoint, WarmStartingOffZeroesTheAccumulatedImpulse)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody post = MakeBox({20, 20}, 0, {0, 0});
    // With the anchor at (0, 15), the post's bottom edge meets the bob's top edge, so the joint
    // alone carries the bob's weight.
    IHGEBody bob = MakeBox({20, 20}, 5, {0, 30});
    world.AddBody(post);
    world.AddBody(bob);
    const auto joint = std::make_shared<THGEJoint>(post, bob, THGEVector{0, 15});
    world.AddJoint(joint);
    for (int step = 0; step < 10; ++step)
        world.Step(1);
    // Precondition: a nonzero impulse, so the zero checked below really comes from the reset.
    ASSERT_NE(joint->GetImpulse(), (THGEVector{0, 0}));

    world.Switches.WarmStarting = false;
    // PreStep is called without Step, so the zeroing comes from PreStep itself.
    joint->PreStep(1, world.Switches);
    EXPECT_EQ(joint->GetImpulse(), (THGEVector{0, 0}));
}

TEST(HGEJoint, BetweenTwoImmovableBodiesDoesNothingAndBreaksNothing)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody a = MakeBox({20, 20}, 0, {0, 0});
    IHGEBody b = MakeBox({20, 20}, 0, {50, 0});
    world.AddBody(a);
    world.AddBody(b);
    const auto joint = std::make_shared<THGEJoint>(a, b, THGEVector{25, 0});
    world.AddJoint(joint);
    for (int step = 0; step < 5; ++step)
        world.Step(1);
    // With both bodies immovable, the joint builds no impulse and neither body moves.
    EXPECT_EQ(joint->GetImpulse(), (THGEVector{0, 0}));
    EXPECT_EQ(a->GetVelocity(), (THGEVector{0, 0}));
    EXPECT_EQ(b->GetPosition(), (THGEVector{50, 0}));
}

TEST(HGEJoint, PositionCorrectionOffLeavesDriftUncorrected)
{
    // A joint made with its bodies already apart: with correction it pulls them together,
    // without it the gap stays (the solver only matches velocities).
    for (const bool correct : {true, false}) {
        SCOPED_TRACE(correct);
        // Zero gravity, so only the joint can move the bob.
        THGEWorld world({0, 0}, 4);
        world.Switches.PositionCorrection = correct;
        IHGEBody post = MakeBox({20, 20}, 0, {0, 0});
        IHGEBody bob = MakeBox({20, 20}, 5, {0, 40});
        world.AddBody(post);
        world.AddBody(bob);
        const auto joint = std::make_shared<THGEJoint>(post, bob, THGEVector{0, 15});
        world.AddJoint(joint);
        // The move comes after the joint has stored its local anchors, so the anchors start 10 px
        // apart.
        bob->SetPosition({0, 50}); // 10 px away from where the joint wants it
        for (int step = 0; step < 60; ++step)
            world.Step(1);
        // With correction, the bias closes the gap below 0.5 within 60 steps. Without it, both
        // bodies start at rest and only velocities are matched, so the gap stays at 10.
        const float gap = Distance(WorldPoint(*bob, joint->GetLocalAnchor2()), {0, 15});
        if (correct)
            EXPECT_LT(gap, 0.5f);
        else
            EXPECT_NEAR(gap, 10.0f, 0.01f);
    }
}

} // namespace
