#include "physics/HGEScene.h"
#include "physics/HGEWorld.h"
#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{

using physics_test::PrintTo;

using physics_test::Distance;
using physics_test::MakeBox;
using physics_test::WorldPoint;

void StepTimes(THGEWorld& world, int steps)
{
    for (int i = 0; i < steps; ++i)
        world.Step(1);
}

struct TPose {
    THGEVector Position;
    float Rotation;
};

std::vector<TPose> Poses(const THGEWorld& world)
{
    std::vector<TPose> poses;
    for (const IHGEBody& body : world.GetBodies())
        poses.push_back({body->GetPosition(), body->GetRotation()});
    return poses;
}

struct TDrift {
    float Distance = 0;
    float Rotation = 0;
};

TDrift MaxDrift(const std::vector<TPose>& from, const std::vector<TPose>& to)
{
    TDrift drift;
    for (size_t i = 0; i < from.size(); ++i) {
        drift.Distance = std::max(drift.Distance, Distance(from[i].Position, to[i].Position));
        drift.Rotation = std::max(drift.Rotation, std::fabs(from[i].Rotation - to[i].Rotation));
    }
    return drift;
}

struct TSettleCase {
    const char* Name;
    THGEScene (*Build)();
};

class HGESettling : public testing::TestWithParam<TSettleCase>
{
};

// A structure built resting must settle at once and then stay put: a solver that loses its
// warm start, clamps wrongly or mis-signs a normal makes stacks creep, jitter or fall.
TEST_P(HGESettling, StaysWhereItWasBuiltFor1000Steps)
{
    const THGEScene scene = GetParam().Build();
    THGEWorld world({0, 0.1f}, 4);
    scene.AddTo(world);
    const std::vector<TPose> built = Poses(world);
    StepTimes(world, 100);
    const std::vector<TPose> settled = Poses(world);
    StepTimes(world, 1000);
    const std::vector<TPose> later = Poses(world);

    // Settling presses each resting contact to its allowed overlap (a third of a pixel), so a
    // tall stack sinks by a few pixels in all; after that nothing may wander.
    const TDrift settling = MaxDrift(built, settled);
    const TDrift creeping = MaxDrift(settled, later);
    EXPECT_LT(settling.Distance, 5.0f);
    EXPECT_LT(settling.Rotation, 0.01f);
    EXPECT_LT(creeping.Distance, 1.0f);
    EXPECT_LT(creeping.Rotation, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HGESettling,
                         testing::Values(TSettleCase{"Stack10", [] { return THGEScene::Stack(10); }},
                                         TSettleCase{"Pyramid12", [] { return THGEScene::Pyramid(12); }}),
                         [](const testing::TestParamInfo<TSettleCase>& info) { return info.param.Name; });

TEST(HGEStability, WarmStartingIsWhatHoldsAStackUp)
{
    // Four iterations cannot carry the weight of five boxes down to the ground from scratch
    // every step; starting from last step's impulses they can.
    auto restlessness = [](bool warm) {
        THGEWorld world({0, 0.1f}, 4);
        world.Switches.WarmStarting = warm;
        THGEScene::Stack(5).AddTo(world);
        StepTimes(world, 100);
        float fastest = 0;
        for (int step = 0; step < 300; ++step) {
            world.Step(1);
            for (const IHGEBody& body : world.GetBodies())
                fastest = std::max(fastest, std::hypot(body->GetVelocity().X, body->GetVelocity().Y));
        }
        return fastest;
    };
    const float warm = restlessness(true);
    const float cold = restlessness(false);
    EXPECT_LT(warm, 0.1f);
    EXPECT_GT(cold, 10 * warm);
}

struct TChainCase {
    const char* Name;
    float Kick;     // sideways speed given to the last link
    float WorstGap; // how far any pin may open at any tick
};

class HGEChain : public testing::TestWithParam<TChainCase>
{
};

TEST_P(HGEChain, TenLinksHangWithoutStretching)
{
    const TChainCase& c = GetParam();
    THGEWorld world({0, 0.1f}, 4);
    THGEScene::Chain(10).AddTo(world);
    world.GetBodies().Get(10)->SetVelocity({c.Kick, 0});

    float worstGap = 0;
    for (int step = 0; step < 1000; ++step) {
        world.Step(1);
        for (const IHGEJoint& joint : world.GetJoints()) {
            const float gap = Distance(WorldPoint(*joint->GetBody1(), joint->GetLocalAnchor1()),
                                       WorldPoint(*joint->GetBody2(), joint->GetLocalAnchor2()));
            worstGap = std::max(worstGap, gap);
        }
    }
    EXPECT_LT(worstGap, c.WorstGap);
    // However it swings, it is no longer than it was made (340 px from the top pin to the
    // bottom of the last link), give or take its pins' give.
    const THGEVector bottom = WorldPoint(*world.GetBodies().Get(10), {0, 15});
    EXPECT_LT(Distance(bottom, {0, 0}), 10 * 34.0f - 2.0f + 1.5f);
    if (c.Kick == 0) {
        EXPECT_NEAR(bottom.X, 0.0f, 1e-3f);
        EXPECT_GT(bottom.Y, 10 * 34.0f - 2.0f - 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HGEChain,
                         testing::Values(TChainCase{"HangingStill", 0, 0.5f},
                                         TChainCase{"Swinging", 4, 1.0f}),
                         [](const testing::TestParamInfo<TChainCase>& info) { return info.param.Name; });

struct TSlopeCase {
    const char* Name;
    float Friction;
    bool Slides;
};

class HGESlope : public testing::TestWithParam<TSlopeCase>
{
};

TEST_P(HGESlope, BoxOnThirtyDegreesHoldsOrSlidesByFriction)
{
    const TSlopeCase& c = GetParam();
    constexpr float kAngle = std::numbers::pi_v<float> / 6;
    THGEWorld world({0, 0.1f}, 4);
    world.AddBody(MakeBox({2400, 20}, 0, {0, 0}, kAngle, c.Friction));
    // Resting on the upper face: its outward normal is −col2 of the slope's rotation.
    const THGEVector up{std::sin(kAngle), -std::cos(kAngle)};
    IHGEBody box = MakeBox({20, 20}, 5, 20.0f * up, kAngle, c.Friction);
    world.AddBody(box);
    const THGEVector start = box->GetPosition();
    StepTimes(world, 200);
    const float moved = Distance(start, box->GetPosition());
    if (c.Slides) {
        EXPECT_GT(moved, 50.0f);
        // Down the slope: turned clockwise on screen, its surface falls away to the right.
        EXPECT_GT(box->GetPosition().X, start.X);
    } else {
        EXPECT_LT(moved, 0.5f);
    }
    EXPECT_NEAR(box->GetRotation(), kAngle, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HGESlope,
                         testing::Values(TSlopeCase{"Friction1Holds", 1.0f, false},
                                         TSlopeCase{"Friction01Slides", 0.1f, true}),
                         [](const testing::TestParamInfo<TSlopeCase>& info) { return info.param.Name; });

TEST(HGEStability, LevelSceneStaysFiniteAndComesToRest)
{
    THGEWorld world({0, 0.1f}, 4);
    THGEScene::Level().AddTo(world);
    StepTimes(world, 1500);
    float fastest = 0;
    for (const IHGEBody& body : world.GetBodies()) {
        ASSERT_TRUE(std::isfinite(body->GetPosition().X) && std::isfinite(body->GetPosition().Y));
        fastest = std::max(fastest, std::hypot(body->GetVelocity().X, body->GetVelocity().Y));
        EXPECT_LT(body->GetPosition().Y, 600.0f) << "fell through the ground: " << body->Serial();
    }
    EXPECT_LT(fastest, 0.5f);
}

} // namespace
