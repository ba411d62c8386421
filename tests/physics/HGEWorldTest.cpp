/*
 * Tests THGEWorld's stepping rules on bodies made by MakeBox, where mass 0 means immovable.
 * Step(dt) adds gravity and applied force into velocity, then moves position by the new velocity,
 * and clears force and torque afterwards. Arbiters exist only for touching pairs with at least one
 * movable body, and they go away once the pair parts. Clear drops every body, joint and arbiter.
 * AddBody and AddJoint return each item's index in its list.
 */
#include "physics/HGEWorld.h"
#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

namespace
{

using physics_test::MakeBox;

TEST(HGEWorld, FreeBodyFallsPointOneThenPointThree)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody body = MakeBox({10, 10}, 1, {0, 0});
    world.AddBody(body);
    world.Step(1);
    // First step: v = 0 + 0.1·1, and position moves by the new velocity, so p = 0.1.
    EXPECT_FLOAT_EQ(body->GetVelocity().Y, 0.1f);
    EXPECT_FLOAT_EQ(body->GetPosition().Y, 0.1f);
    world.Step(1);
    EXPECT_FLOAT_EQ(body->GetVelocity().Y, 0.2f);
    // Second step: v = 0.2 and p = 0.1 + 0.2 = 0.3.
    EXPECT_FLOAT_EQ(body->GetPosition().Y, 0.3f);
    EXPECT_EQ(body->GetPosition().X, 0.0f);
}

TEST(HGEWorld, StepOfZeroMovesNothing)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody ground = MakeBox({200, 20}, 0, {0, 10});
    IHGEBody lift = MakeBox({20, 20}, 0, {300, 0});
    lift->SetVelocity({1, -1});
    // The ground's top is at y = 0 and this box's bottom at 0.1, so the two overlap slightly and
    // touch.
    IHGEBody resting = MakeBox({10, 10}, 1, {0, -4.9f}, 0.01f);
    IHGEBody flying = MakeBox({10, 10}, 1, {-50, -50});
    flying->SetVelocity({3, 4});
    flying->SetAngularVelocity(0.2f);
    for (const IHGEBody& body : {ground, lift, resting, flying})
        world.AddBody(body);

    // dt 0 still runs collision detection, but nothing moves, not even the immovable lift that has
    // a velocity.
    world.Step(0);
    // Only the resting box touches anything; the lift and the flying box are far from all the
    // others.
    EXPECT_EQ(world.GetArbiters().GetCount(), 1); // the contacts are still found
    for (const IHGEBody& body : world.GetBodies()) {
        SCOPED_TRACE(body->Serial());
        // No force is left on any body after a zero step.
        EXPECT_EQ(body->GetForce(), (THGEVector{0, 0}));
    }
    EXPECT_EQ(lift->GetPosition(), (THGEVector{300, 0}));
    EXPECT_EQ(resting->GetPosition(), (THGEVector{0, -4.9f}));
    EXPECT_EQ(resting->GetRotation(), 0.01f);
    EXPECT_EQ(flying->GetPosition(), (THGEVector{-50, -50}));
    EXPECT_EQ(flying->GetRotation(), 0.0f);
}

TEST(HGEWorld, OverlappingImmovableBodiesGetNoArbiter)
{
    THGEWorld world({0, 0.1f}, 4);
    world.AddBody(MakeBox({50, 50}, 0, {0, 0}));
    world.AddBody(MakeBox({50, 50}, 0, {10, 10}));
    world.Step(1);
    EXPECT_EQ(world.GetArbiters().GetCount(), 0);
}

TEST(HGEWorld, ArbiterComesWithTouchAndGoesWithParting)
{
    THGEWorld world({0, 0.1f}, 4);
    world.AddBody(MakeBox({200, 20}, 0, {0, 10}));
    // The box's bottom starts 0.5 px above the ground, so it falls into contact within a few
    // steps; the cap of 100 stops the loop if it never does.
    IHGEBody box = MakeBox({10, 10}, 1, {0, -5.5f});
    world.AddBody(box);
    int steps = 0;
    while (world.GetArbiters().GetCount() == 0 && steps < 100) {
        world.Step(1);
        ++steps;
    }
    ASSERT_EQ(world.GetArbiters().GetCount(), 1);
    // A flat box on flat ground touches at two points.
    EXPECT_EQ(world.GetArbiters().First()->GetContactCount(), 2);

    // y grows downwards, so −5 lifts the box away from the ground.
    box->SetVelocity({0, -5});
    world.Step(1); // leaves the ground
    world.Step(1); // the pair no longer collides
    EXPECT_EQ(world.GetArbiters().GetCount(), 0);
}

TEST(HGEWorld, ClearLeavesNoBodyJointOrArbiterButKeepsOutsideReferencesAlive)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody ground = MakeBox({200, 20}, 0, {0, 10});
    IHGEBody box = MakeBox({10, 10}, 1, {0, -4.9f});
    world.AddBody(ground);
    world.AddBody(box);
    world.AddJoint(std::make_shared<THGEJoint>(ground, box, THGEVector{0, 0}));
    world.Step(1);
    ASSERT_EQ(world.GetArbiters().GetCount(), 1);

    world.Clear();
    EXPECT_EQ(world.GetBodies().GetCount(), 0);
    EXPECT_EQ(world.GetJoints().GetCount(), 0);
    EXPECT_EQ(world.GetArbiters().GetCount(), 0);
    EXPECT_EQ(world.GetArbiters().First(), nullptr);
    // Only the test's own variable still holds the box after Clear.
    EXPECT_EQ(box.use_count(), 1); // nothing in the world holds it any more
    world.Step(1);                 // an empty world steps quietly
    EXPECT_TRUE(world.GetActive());
    // The cleared body stays whole and readable.
    EXPECT_EQ(box->GetWidth(), (THGEVector{10, 10}));
}

TEST(HGEWorld, ListsHandOutStableIndices)
{
    THGEWorld world({0, 0.1f}, 4);
    // Indices count up from 0 in the order bodies are added.
    EXPECT_EQ(world.AddBody(MakeBox({1, 1}, 1, {0, 0})), 0);
    IHGEBody second = MakeBox({1, 1}, 1, {5, 0});
    EXPECT_EQ(world.AddBody(second), 1);
    EXPECT_EQ(world.GetBodies().Get(1), second);
    EXPECT_EQ(world.GetBodies().Get(2), nullptr);
    // Get returns nullptr for indices past the end and for negative ones.
    EXPECT_EQ(world.GetBodies().Get(-1), nullptr);
    // Joints are numbered in their own list from 0, and a joint from a body to itself is accepted.
    EXPECT_EQ(world.AddJoint(std::make_shared<THGEJoint>(second, second, THGEVector{})), 0);
    EXPECT_EQ(world.GetJoints().GetCount(), 1);
    EXPECT_EQ(world.GetGravity(), (THGEVector{0, 0.1f}));
    EXPECT_EQ(world.GetIterations(), 4);
}

TEST(HGEWorld, ForceActsForOneStepThenClears)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody body = MakeBox({10, 10}, 2, {0, 0});
    world.AddBody(body);
    body->SetForce({4, -1});
    // Mass 2 gives inverse mass 0.5, so one step adds (4, −1)·0.5 = (2, −0.5) plus gravity's 0.1
    // to velocity. A torque of I·0.5 adds 0.5 to angular velocity.
    body->SetTorque(body->GetI() * 0.5f);
    world.Step(1);
    EXPECT_FLOAT_EQ(body->GetVelocity().X, 2.0f);
    EXPECT_FLOAT_EQ(body->GetVelocity().Y, 0.1f - 0.5f);
    EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 0.5f);
    EXPECT_EQ(body->GetForce(), (THGEVector{0, 0}));
    EXPECT_EQ(body->GetTorque(), 0.0f);
    world.Step(1);
    // The values stay unchanged on the second step, which shows force and torque were cleared and
    // not applied again.
    EXPECT_FLOAT_EQ(body->GetVelocity().X, 2.0f);
    EXPECT_FLOAT_EQ(body->GetAngularVelocity(), 0.5f);
}

TEST(HGEWorld, ImmovableBodyWithVelocityMovesAndPushes)
{
    THGEWorld world({0, 0.1f}, 4);
    world.AddBody(MakeBox({1000, 20}, 0, {0, 10}));
    // An immovable body with a set velocity moves 1 px per step: from x = −30 to 70 after 100
    // steps.
    IHGEBody pusher = MakeBox({20, 40}, 0, {-30, -20});
    pusher->SetVelocity({1, 0});
    IHGEBody crate = MakeBox({20, 20}, 1, {0, -10});
    world.AddBody(pusher);
    world.AddBody(crate);
    for (int step = 0; step < 100; ++step)
        world.Step(1);
    EXPECT_FLOAT_EQ(pusher->GetPosition().X, 70.0f); // gravity and contacts never change it
    EXPECT_EQ(pusher->GetVelocity(), (THGEVector{1, 0}));
    EXPECT_GT(crate->GetPosition().X, 75.0f); // shoved along ahead of it
}

TEST(HGEWorld, ImmovableBodiesIgnoreGravity)
{
    THGEWorld world({0, 0.1f}, 4);
    IHGEBody rock = MakeBox({10, 10}, 0, {0, 0});
    world.AddBody(rock);
    for (int step = 0; step < 10; ++step)
        world.Step(1);
    // Mass 0 bodies take no gravity, so the rock never moves.
    EXPECT_EQ(rock->GetPosition(), (THGEVector{0, 0}));
}

} // namespace
