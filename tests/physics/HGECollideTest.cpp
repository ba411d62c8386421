#include "physics/HGECollide.h"
#include "physics/HGEBody.h"

#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

using physics_test::PrintTo;

constexpr float kQuarterPi = std::numbers::pi_v<float> / 4;
const float kHalfDiagonal10 = 5.0f * std::numbers::sqrt2_v<float>; // centre to corner of a 10 × 10 box

struct TBoxSpec {
    THGEVector Size;
    THGEVector Position;
    float Rotation = 0;
};

struct TExpectedContact {
    THGEVector Position;
    float Separation;
};

struct TCollideCase {
    const char* Name;
    TBoxSpec A;
    TBoxSpec B;
    THGEVector Normal;
    std::vector<TExpectedContact> Contacts;
};

THGEBody MakeBody(const TBoxSpec& spec)
{
    THGEBody body(spec.Size, 1);
    body.SetPosition(spec.Position);
    body.SetRotation(spec.Rotation);
    return body;
}

class HGECollideCases : public testing::TestWithParam<TCollideCase>
{
};

TEST_P(HGECollideCases, FindsTheClippedContactPoints)
{
    const TCollideCase& c = GetParam();
    THGEContacts contacts;
    const int count = Collide(contacts, MakeBody(c.A), MakeBody(c.B));
    ASSERT_EQ(count, static_cast<int>(c.Contacts.size()));
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(contacts[i].Normal.X, c.Normal.X, 1e-6f);
        EXPECT_NEAR(contacts[i].Normal.Y, c.Normal.Y, 1e-6f);
        EXPECT_NEAR(contacts[i].Separation, c.Contacts[i].Separation, 1e-4f);
        EXPECT_NEAR(contacts[i].Position.X, c.Contacts[i].Position.X, 1e-4f);
        EXPECT_NEAR(contacts[i].Position.Y, c.Contacts[i].Position.Y, 1e-4f);
        // A fresh contact carries no impulse from anywhere.
        EXPECT_EQ(contacts[i].Pn, 0.0f);
        EXPECT_EQ(contacts[i].Pt, 0.0f);
        EXPECT_EQ(contacts[i].Pnb, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HGECollideCases,
    testing::Values(
        // The upper box sinks 0.5 into the lower one: both bottom corners of the upper face,
        // moved onto the upper box's bottom face.
        TCollideCase{"RestingOnTop",
                     {{10, 10}, {0, 0}},
                     {{10, 10}, {0, 9.5f}},
                     {0, 1},
                     {{{-5, 5}, -0.5f}, {{5, 5}, -0.5f}}},
        // Same pair the other way round: the normal still points from A to B.
        TCollideCase{"LowerBodyFirst",
                     {{10, 10}, {0, 9.5f}},
                     {{10, 10}, {0, 0}},
                     {0, -1},
                     {{{5, 4.5f}, -0.5f}, {{-5, 4.5f}, -0.5f}}},
        TCollideCase{"SideBySide",
                     {{10, 10}, {0, 0}},
                     {{10, 10}, {9.75f, 2}},
                     {1, 0},
                     {{{5, -3}, -0.25f}, {{5, 5}, -0.25f}}},
        // A small box on a wide one: the incident face is clipped to the small reference face.
        TCollideCase{"SmallOnWide",
                     {{10, 10}, {0, 0}},
                     {{40, 40}, {0, 24.5f}},
                     {0, 1},
                     {{{-5, 5}, -0.5f}, {{5, 5}, -0.5f}}},
        // A diamond's corner pokes 0.3 into a face: one contact at the corner, on the face.
        TCollideCase{"CornerIntoFace",
                     {{10, 10}, {0, 0}},
                     {{10, 10}, {0, 5 + kHalfDiagonal10 - 0.3f}, kQuarterPi},
                     {0, 1},
                     {{{0, 5}, -0.3f}}},
        // The same with the diamond first: B's face is the reference, the normal still runs A to B.
        TCollideCase{"CornerIntoFaceOfB",
                     {{10, 10}, {0, 0}, kQuarterPi},
                     {{10, 10}, {0, kHalfDiagonal10 + 5 - 0.3f}},
                     {0, 1},
                     {{{0, kHalfDiagonal10 - 0.3f}, -0.3f}}},
        TCollideCase{"GapBelow", {{10, 10}, {0, 0}}, {{10, 10}, {0, 10.1f}}, {0, 1}, {}},
        TCollideCase{"GapBeside", {{10, 10}, {0, 0}}, {{10, 10}, {-10.1f, 0}}, {1, 0}, {}},
        TCollideCase{"CornerShortOfFace",
                     {{10, 10}, {0, 0}},
                     {{10, 10}, {0, 2 * kHalfDiagonal10 - 2.0f}, kQuarterPi},
                     {0, 1},
                     {}},
        TCollideCase{"FarApart", {{10, 10}, {0, 0}}, {{10, 10}, {500, -300}, 1.0f}, {0, 1}, {}}),
    [](const testing::TestParamInfo<TCollideCase>& info) { return info.param.Name; });

TEST(HGECollide, NeverMoreThanTwoContactsAndAllPenetrating)
{
    // Sweep a tilted box through a fixed one: every result has at most two points, each with a
    // separation at or below 0 and a unit normal.
    THGEBody fixed({40, 20}, 1);
    for (int i = 0; i < 200; ++i) {
        THGEBody moving({15, 25}, 1);
        moving.SetPosition(
            {-30.0f + 0.3f * static_cast<float>(i), 12.0f + 0.05f * static_cast<float>(i % 17)});
        moving.SetRotation(0.07f * static_cast<float>(i));
        THGEContacts contacts;
        const int count = Collide(contacts, fixed, moving);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, 2);
        for (int k = 0; k < count; ++k) {
            EXPECT_LE(contacts[k].Separation, 0.0f);
            EXPECT_NEAR(std::hypot(contacts[k].Normal.X, contacts[k].Normal.Y), 1.0f, 1e-5f);
        }
    }
}

TEST(HGECollide, FeaturesStayTheSameWhileTheBoxBarelyMoves)
{
    // The same physical points keep the same feature ids step after step; that is what lets
    // an arbiter carry their impulses over.
    const THGEBody ground({100, 20}, 1);
    THGEBody box({10, 10}, 1);
    box.SetRotation(0.05f);
    box.SetPosition({3, -14.6f});
    THGEContacts before;
    const int countBefore = Collide(before, box, ground);
    ASSERT_GE(countBefore, 1);

    box.SetPosition({3.02f, -14.58f});
    box.SetRotation(0.051f);
    THGEContacts after;
    ASSERT_EQ(Collide(after, box, ground), countBefore);
    for (int i = 0; i < countBefore; ++i)
        EXPECT_EQ(after[i].Feature.Value(), before[i].Feature.Value());
}

TEST(HGECollide, ClippedPointsNameTheClippingEdge)
{
    // A wide box resting on a narrow one: the incident face is cut by both sides of the
    // reference face, so each point records a side edge (1 to 4) as its clipping edge.
    const THGEBody narrow({10, 10}, 1);
    THGEBody wide({40, 10}, 1);
    wide.SetPosition({0, -9.5f});
    THGEContacts contacts;
    ASSERT_EQ(Collide(contacts, narrow, wide), 2);
    EXPECT_NE(contacts[0].Feature.Value(), contacts[1].Feature.Value());
    for (int i = 0; i < 2; ++i) {
        const THGEFeature f = contacts[i].Feature;
        EXPECT_TRUE((f.InEdge1 >= 1 && f.InEdge1 <= 4) || (f.OutEdge1 >= 1 && f.OutEdge1 <= 4)) << i;
    }
}

TEST(HGECollide, NanPositionGivesNoContact)
{
    THGEBody a({10, 10}, 1);
    THGEBody b({10, 10}, 1);
    b.SetPosition({std::nanf(""), 0});
    THGEContacts contacts;
    EXPECT_EQ(Collide(contacts, a, b), 0);
    EXPECT_EQ(Collide(contacts, b, a), 0);
}

} // namespace
