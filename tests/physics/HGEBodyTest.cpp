/*
 * Checks what a body derives from its size and mass. Inverse mass, inertia and inverse inertia are
 * compared against worked values. A body built without a mass, or with the mass 3.4e38, is
 * expected to be static with zero inverses. A new body starts at rest, AddForce sums its inputs,
 * and the Ref accessors change the body's state in place.
 */
#include "physics/HGEBody.h"

#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

namespace
{

using physics_test::PrintTo;

struct TMassCase {
    const char* Name;
    THGEVector Size;
    float Mass;
    float InvMass;
    float Inertia;
    float InvInertia;
    bool Static;
};

class HGEBodyMass : public testing::TestWithParam<TMassCase>
{
};

TEST_P(HGEBodyMass, DerivesInverseMassAndInertia)
{
    const TMassCase& c = GetParam();
    // A negative Mass picks the constructor without a mass.
    const THGEBody body = c.Mass < 0 ? THGEBody(c.Size) : THGEBody(c.Size, c.Mass);
    EXPECT_FLOAT_EQ(body.GetInvMass(), c.InvMass);
    EXPECT_FLOAT_EQ(body.GetI(), c.Inertia);
    EXPECT_FLOAT_EQ(body.GetInvI(), c.InvInertia);
    EXPECT_EQ(body.IsStatic(), c.Static);
}

constexpr float kNoMass = -1; // the constructor without a mass

// The inertia values fit m(w² + h²)/12: 12 × (900 + 1600)/12 = 2500, 6 × 2/12 = 1 and 3 × (14400 +
// 100)/12 = 3625. A body without a mass reports 3.4e38 as its inertia, with zero inverses.
INSTANTIATE_TEST_SUITE_P(
    Cases, HGEBodyMass,
    testing::Values(TMassCase{"Box30x40Mass12", {30, 40}, 12, 1.0f / 12, 2500, 0.0004f, false},
                    TMassCase{"UnitSquare", {1, 1}, 6, 1.0f / 6, 1, 1, false},
                    TMassCase{"NoMassIsImmovable", {30, 40}, kNoMass, 0, 3.4e38f, 0, true},
                    TMassCase{"ImmovableMassGiven", {5, 5}, 3.4e38f, 0, 3.4e38f, 0, true},
                    TMassCase{"Slab", {120, 10}, 3, 1.0f / 3, 3625, 1.0f / 3625, false}),
    [](const testing::TestParamInfo<TMassCase>& info) { return info.param.Name; });

TEST(HGEBody, StartsAtRestWithDefaultFriction)
{
    const THGEBody body({10, 20}, 3);
    EXPECT_EQ(body.GetPosition(), (THGEVector{0, 0}));
    EXPECT_EQ(body.GetVelocity(), (THGEVector{0, 0}));
    EXPECT_EQ(body.GetAngularVelocity(), 0.0f);
    EXPECT_EQ(body.GetForce(), (THGEVector{0, 0}));
    EXPECT_EQ(body.GetWidth(), (THGEVector{10, 20}));
    EXPECT_FLOAT_EQ(body.GetFriction(), 0.2f);
    EXPECT_EQ(body.GetMass(), 3.0f);
    // The constructor without a mass reports the same 3.4e38 that marks a body as immovable in the
    // cases above.
    EXPECT_FLOAT_EQ(THGEBody({1, 1}).GetMass(), 3.4e38f);
}

TEST(HGEBody, AddForceAccumulates)
{
    THGEBody body({1, 1}, 1);
    body.AddForce({1, 0});
    body.AddForce({1, 0});
    // A second AddForce adds to the first instead of replacing it.
    EXPECT_EQ(body.GetForce(), (THGEVector{2, 0}));
}

TEST(HGEBody, ReferenceOperationsUpdateInPlace)
{
    THGEBody body({1, 1}, 1);
    // Each Ref accessor must hand back the stored value itself: the compound assignments only show
    // up through the getters if nothing was copied.
    body.PositionRef() += {3, 4};
    body.VelocityRef() += {1, 2};
    body.BiasVelocityRef() -= {1, 1};
    body.ForceRef() += {0, 5};
    EXPECT_EQ(body.GetPosition(), (THGEVector{3, 4}));
    EXPECT_EQ(body.GetVelocity(), (THGEVector{1, 2}));
    EXPECT_EQ(body.GetBiasVelocity(), (THGEVector{-1, -1}));
    EXPECT_EQ(body.GetForce(), (THGEVector{0, 5}));
}

} // namespace
