/*
 * Checks that BuildBox and BuildJoint turn raw level data into bodies and joints the solver can
 * use. Box cases feed sizes, masses, frictions, positions, angles and torques that are zero,
 * negative, NaN or infinite, and compare the result with the value each one is expected to become.
 * Joint cases show which inputs stop a joint from being made and which are replaced by defaults.
 */
#include "physics/HGEBuild.h"

#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using physics_test::PrintTo;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct TBoxCase {
    const char* Name;
    THGEBoxSpec Spec;
    THGEVector Size;
    bool Static;
    float Friction;
    THGEVector Position;
    float Rotation;
    float Torque;
};

class HGEBuildBox : public testing::TestWithParam<TBoxCase>
{
};

TEST_P(HGEBuildBox, KeepsBadLevelDataOutOfTheSolver)
{
    const TBoxCase& c = GetParam();
    // Whatever the spec, a body is expected back, never null.
    const IHGEBody body = BuildBox(c.Spec);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetWidth(), c.Size);
    EXPECT_EQ(body->IsStatic(), c.Static);
    EXPECT_EQ(body->GetFriction(), c.Friction);
    EXPECT_EQ(body->GetPosition(), c.Position);
    EXPECT_EQ(body->GetRotation(), c.Rotation);
    EXPECT_EQ(body->GetTorque(), c.Torque);
    // Every case, bad mass included, must leave finite inverse mass and inertia, as the solver
    // multiplies by them.
    EXPECT_TRUE(std::isfinite(body->GetInvMass()) && std::isfinite(body->GetInvI()));
}

// The expected values match the spec fields in the order size, position, angle, mass, friction,
// torque (AsGiven maps {5, 6} to the position, 0.5 to the angle, 0.4 to the friction and 2 to the
// torque). Sides that are zero, negative, NaN or 0.25 become 1 one at a time; a negative, NaN or
// infinite friction becomes 0; a mass that is 0, NaN, negative or infinite makes the body static;
// a NaN or infinite position component, angle or torque becomes 0 while the other values are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, HGEBuildBox,
    testing::Values(
        TBoxCase{"AsGiven", {{30, 40}, {5, 6}, 0.5f, 12, 0.4f, 2}, {30, 40}, false, 0.4f, {5, 6}, 0.5f, 2},
        TBoxCase{
            "MassZeroIsImmovable", {{30, 40}, {5, 6}, 0, 0, 0.4f, 0}, {30, 40}, true, 0.4f, {5, 6}, 0, 0},
        TBoxCase{"ZeroSizeCountsAsOne", {{0, 0}, {}, 0, 3, 0.2f, 0}, {1, 1}, false, 0.2f, {}, 0, 0},
        TBoxCase{"NegativeAndTinySides", {{-5, 0.25f}, {}, 0, 3, 0.2f, 0}, {1, 1}, false, 0.2f, {}, 0, 0},
        TBoxCase{"NanSide", {{kNan, 8}, {}, 0, 3, 0.2f, 0}, {1, 8}, false, 0.2f, {}, 0, 0},
        TBoxCase{"NegativeFriction", {{8, 8}, {}, 0, 3, -0.5f, 0}, {8, 8}, false, 0, {}, 0, 0},
        TBoxCase{"NanFriction", {{8, 8}, {}, 0, 3, kNan, 0}, {8, 8}, false, 0, {}, 0, 0},
        TBoxCase{"InfiniteFriction", {{8, 8}, {}, 0, 3, kInfinity, 0}, {8, 8}, false, 0, {}, 0, 0},
        TBoxCase{"NanMass", {{8, 8}, {}, 0, kNan, 0.2f, 0}, {8, 8}, true, 0.2f, {}, 0, 0},
        TBoxCase{"NegativeMass", {{8, 8}, {}, 0, -4, 0.2f, 0}, {8, 8}, true, 0.2f, {}, 0, 0},
        TBoxCase{"InfiniteMass", {{8, 8}, {}, 0, kInfinity, 0.2f, 0}, {8, 8}, true, 0.2f, {}, 0, 0},
        TBoxCase{"NanPlaceAngleTorque",
                 {{8, 8}, {kNan, 7}, kNan, 3, 0.2f, kNan},
                 {8, 8},
                 false,
                 0.2f,
                 {0, 7},
                 0,
                 0},
        TBoxCase{"InfinitePlace",
                 {{8, 8}, {-kInfinity, kInfinity}, 0, 3, 0.2f, 0},
                 {8, 8},
                 false,
                 0.2f,
                 {0, 0},
                 0,
                 0}),
    [](const testing::TestParamInfo<TBoxCase>& info) { return info.param.Name; });

TEST(HGEBuildJoint, PinsTwoBodiesWithTheGivenSettings)
{
    const IHGEBody a = BuildBox({{10, 10}, {0, 0}});
    // The fourth spec value is the mass, so b has mass 1, while a is built from size and position
    // only.
    const IHGEBody b = BuildBox({{10, 10}, {20, 0}, 0, 1});
    const IHGEJoint joint = BuildJoint(a, b, {10, 0}, 0.3f, 0.05f);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetBody1(), a);
    EXPECT_EQ(joint->GetBody2(), b);
    EXPECT_EQ(joint->GetAnchor(), (THGEVector{10, 0}));
    EXPECT_FLOAT_EQ(joint->GetBiasFactor(), 0.3f);
    EXPECT_FLOAT_EQ(joint->GetSoftness(), 0.05f);
}

struct TJointCase {
    const char* Name;
    bool FirstBody;
    bool SecondBody;
    THGEVector Anchor;
    float BiasFactor;
    float Softness;
    bool Made;
    float ExpectedBias;
    float ExpectedSoftness;
};

class HGEBuildJointData : public testing::TestWithParam<TJointCase>
{
};

TEST_P(HGEBuildJointData, RefusesWhatCannotBePinnedAndCleansTheRest)
{
    const TJointCase& c = GetParam();
    // A missing body is passed as a null handle.
    const IHGEBody a = c.FirstBody ? BuildBox({{10, 10}, {0, 0}}) : nullptr;
    const IHGEBody b = c.SecondBody ? BuildBox({{10, 10}, {20, 0}, 0, 1}) : nullptr;
    const IHGEJoint joint = BuildJoint(a, b, c.Anchor, c.BiasFactor, c.Softness);
    ASSERT_EQ(joint != nullptr, c.Made);
    if (joint) {
        EXPECT_FLOAT_EQ(joint->GetBiasFactor(), c.ExpectedBias);
        EXPECT_FLOAT_EQ(joint->GetSoftness(), c.ExpectedSoftness);
    }
}

// A null body or a NaN anchor gives no joint at all; a NaN bias factor is replaced by 0.2, and a
// NaN or negative softness by 0, while the other setting is kept as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, HGEBuildJointData,
    testing::Values(TJointCase{"NoFirstBody", false, true, {0, 0}, 0.2f, 0, false, 0, 0},
                    TJointCase{"NoSecondBody", true, false, {0, 0}, 0.2f, 0, false, 0, 0},
                    TJointCase{"NanAnchor", true, true, {kNan, 0}, 0.2f, 0, false, 0, 0},
                    TJointCase{"NanBiasKeepsDefault", true, true, {0, 0}, kNan, 0.1f, true, 0.2f, 0.1f},
                    TJointCase{"NanSoftnessIsStiff", true, true, {0, 0}, 0.5f, kNan, true, 0.5f, 0},
                    TJointCase{"NegativeSoftnessIsStiff", true, true, {0, 0}, 0.5f, -1, true, 0.5f, 0}),
    [](const testing::TestParamInfo<TJointCase>& info) { return info.param.Name; });

} // namespace
