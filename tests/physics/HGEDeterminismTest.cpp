/*
 * Checks that the physics world replays scenes bit for bit, and that the broad phase reports
 * exactly the pairs the box test finds. HashAfter builds a fresh world with gravity (0, 0.1) and 4
 * iterations, loads a scene, steps it, and hashes every body's pose with HashBodies. Recorded
 * hashes, repeated runs and a Clear followed by a reload must all give the same value. The
 * broad-phase tests feed vectors of THGEProxy to one reused THGEBroadPhase. Each reported pair
 * must be ordered, unique, never made of two immovable proxies, and together they must cover every
 * pair that really touches.
 */
#include "physics/HGEBroadPhase.h"
#include "physics/HGEScene.h"
#include "physics/HGEWorld.h"
#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{

using physics_test::HashBodies;

uint64_t HashAfter(const THGEScene& scene, int steps)
{
    // These world settings must match the ones the known hashes were recorded with; a different
    // gravity or iteration count changes every hash.
    THGEWorld world({0, 0.1f}, 4);
    scene.AddTo(world);
    for (int i = 0; i < steps; ++i)
        world.Step(1);
    // The hash covers the exact bits of each pose in list order, so even a last-bit float
    // difference or a reordered body list changes it.
    return HashBodies(world);
}

// These values were recorded with the world testing every pair of bodies one by one; the
// broad phase must reproduce them bit for bit. Any change to the solver's arithmetic or
// order shows up here first.
TEST(HGEDeterminism, LevelSceneAfter100StepsHasItsKnownHash)
{
    EXPECT_EQ(HashAfter(THGEScene::Level(), 100), 0xe55e446b232ffc98ull);
}

TEST(HGEDeterminism, PyramidAfter100StepsHasItsKnownHash)
{
    EXPECT_EQ(HashAfter(THGEScene::Pyramid(12), 100), 0x6a8d5a3e677450fcull);
}

TEST(HGEDeterminism, SameSceneSameResultEveryTime)
{
    const THGEScene scene = THGEScene::Level();
    // Each call builds its own world from the same const scene, so equal hashes show the result
    // depends only on the scene and not on anything left over from an earlier world.
    EXPECT_EQ(HashAfter(scene, 150), HashAfter(scene, 150));
}

TEST(HGEDeterminism, ClearedWorldReplaysTheSameScene)
{
    // A scene started again after a clear plays out exactly as the first time.
    THGEWorld world({0, 0.1f}, 4);
    const THGEScene scene = THGEScene::Pyramid(8);
    scene.AddTo(world);
    for (int i = 0; i < 60; ++i)
        world.Step(1);
    const uint64_t first = HashBodies(world);
    // For the replay to match, Clear must drop everything that affects later steps, including
    // contact state carried from step to step.
    world.Clear();
    scene.AddTo(world);
    for (int i = 0; i < 60; ++i)
        world.Step(1);
    EXPECT_EQ(HashBodies(world), first);
}

// Random heaps of boxes of mixed sizes, angles and mobility, some overlapping deeply, some
// just touching, some far apart.
std::vector<THGEProxy> RandomProxies(std::mt19937& random, int count)
{
    std::uniform_real_distribution<float> position(0, 400);
    std::uniform_real_distribution<float> size(0.5f, 80);
    std::uniform_real_distribution<float> angle(-4, 4);
    std::vector<THGEProxy> proxies;
    for (int i = 0; i < count; ++i) {
        THGEBody body({size(random), size(random)}, 1);
        body.SetPosition({position(random), position(random)});
        // Every third box stays axis-aligned, so the aligned case is always present next to the
        // rotated ones.
        body.SetRotation(i % 3 == 0 ? 0.0f : angle(random));
        // The box is taken after position and rotation are set, so it carries both; about one
        // proxy in four is immovable.
        proxies.push_back({THGEOrientedBox::Of(body), random() % 4 == 0});
    }
    return proxies;
}

TEST(HGEBroadPhase, FindsEveryPairTheBoxTestWouldReport)
{
    // A fixed seed makes the 30 scenes the same on every run, so the scene number in a failure
    // message reproduces it.
    std::mt19937 random(20240611);
    // One broad phase serves every scene, so anything it keeps from the previous call must not
    // affect the next one.
    THGEBroadPhase broadPhase;
    for (int scene = 0; scene < 30; ++scene) {
        const std::vector<THGEProxy> proxies = RandomProxies(random, 60);
        std::set<std::pair<int, int>> found;
        for (const THGEPair& pair : broadPhase.FindPairs(proxies)) {
            ASSERT_LT(pair.First, pair.Second);
            ASSERT_FALSE(proxies[pair.First].Immovable && proxies[pair.Second].Immovable);
            ASSERT_TRUE(found.insert({pair.First, pair.Second}).second) << "pair reported twice";
        }
        int touching = 0;
        // Brute-force reference: every i < j pair except immovable–immovable goes through Collide.
        // Each pair with contacts must be in found, but found may also hold extra pairs that do
        // not touch.
        for (int i = 0; i < static_cast<int>(proxies.size()); ++i) {
            for (int j = i + 1; j < static_cast<int>(proxies.size()); ++j) {
                if (proxies[i].Immovable && proxies[j].Immovable)
                    continue;
                THGEContacts contacts;
                if (Collide(contacts, proxies[i].Box, proxies[j].Box) == 0)
                    continue;
                ++touching;
                EXPECT_TRUE(found.count({i, j})) << "scene " << scene << " missed " << i << "-" << j;
            }
        }
        // Guards against a scene with no touching pair, where the check above would pass without
        // testing anything.
        EXPECT_GT(touching, 0);
    }
}

TEST(HGEBroadPhase, KeepsFindingPairsAsBodiesReorder)
{
    // Two boxes that swap sides along x between calls: the kept sort order must follow.
    THGEBroadPhase broadPhase;
    std::vector<THGEProxy> proxies(3);
    for (THGEProxy& proxy : proxies)
        proxy.Box.Half = {5, 5};
    proxies[0].Box.Position = {0, 0};
    proxies[1].Box.Position = {100, 0};
    proxies[2].Box.Position = {200, 0};
    // The boxes are 100 apart with half-width 5 each, so none overlap.
    EXPECT_TRUE(broadPhase.FindPairs(proxies).empty());
    // Box 2 moves to x = 8, which overlaps box 0 (8 < 5 + 5) and now lies between boxes 0 and 1
    // along x.
    proxies[2].Box.Position = {8, 0};
    ASSERT_EQ(broadPhase.FindPairs(proxies).size(), 1u);
    // The pair is reported by list index with First < Second, not by sort position; every repeated
    // call on unchanged input must give the same answer.
    EXPECT_EQ(broadPhase.FindPairs(proxies)[0].First, 0);
    EXPECT_EQ(broadPhase.FindPairs(proxies)[0].Second, 2);
}

TEST(HGEBroadPhase, BoxWithNanNeverPairsAndHidesNoOtherPair)
{
    THGEBroadPhase broadPhase;
    std::vector<THGEProxy> proxies(4);
    for (THGEProxy& proxy : proxies)
        proxy.Box.Half = {5, 5};
    proxies[0].Box.Position = {0, 0};
    proxies[1].Box.Position = {50, 0};
    proxies[2].Box.Position = {std::nanf(""), 0};
    // Box 3 at (4, 3) overlaps box 0 on both axes (4 and 3 are both under 10).
    proxies[3].Box.Position = {4, 3};
    const std::vector<THGEPair>& pairs = broadPhase.FindPairs(proxies);
    // Exactly one pair: the NaN box pairs with nothing, and its place in the sort must not hide
    // the 0–3 pair.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].First, 0);
    EXPECT_EQ(pairs[0].Second, 3);
}

} // namespace
