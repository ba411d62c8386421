/*
 * Tests for the arbiter and its hash table of arbiters. The table fixture fills a world with
 * bodies that never touch, builds arbiters by hand and checks bucket order, lookup in either pair
 * order, removal, clearing and pair ordering. The other cases first number a pair of boxes through
 * a world with Numbered, so that each arbiter keeps the bodies in the order its contacts were
 * built. Those cases then check how Update carries impulses over, how PreStep applies stored
 * impulses, and how ApplyImpulse clamps normal and friction impulses.
 */
#include "physics/HGEArbiter.h"
#include "physics/HGEWorld.h"
#include "tests/physics/PhysicsTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace
{

using physics_test::PrintTo;

using physics_test::MakeBox;

// Bodies numbered by a world (serial = list index + 1), none touching, for building arbiters
// by hand.
class HGEArbiterTable : public testing::Test
{
protected:
    // 400 unit boxes 100 apart along x; serials 1 to 400 cover every pair the tests ask for, the
    // highest being 300 in the Clear test.
    void SetUp() override
    {
        for (int i = 0; i < 400; ++i)
            World.AddBody(MakeBox({1, 1}, 0, {100.0f * static_cast<float>(i), 0}));
    }
    // Turns a 1-based serial into a list index, so serial 100 reads slot 99; this only holds
    // because the bodies are added in order and nothing else is in the world.
    IHGEBody BodyWithSerial(uint32_t serial) const
    {
        return World.GetBodies().Get(static_cast<int>(serial) - 1);
    }
    std::unique_ptr<THGEArbiter> Arbiter(uint32_t serial1, uint32_t serial2) const
    {
        // No contacts and a count of 0: only the pair's identity matters to the table tests.
        return std::make_unique<THGEArbiter>(BodyWithSerial(serial1), BodyWithSerial(serial2), THGEContacts{},
                                             0);
    }

    THGEWorld World{{0, 0.1f}, 4};
    // Separate from World; each arbiter reaches it through Add as a unique_ptr.
    THGEArbiterList Table;
};

// The asserts below show that the bucket is the sum of the two serials: 100 + 200 = 300, and 1 + 4
// = 2 + 3 = 5.
TEST_F(HGEArbiterTable, IteratesBucketsInOrderAndEachChainNewestFirst)
{
    Table.Add(Arbiter(100, 200)); // bucket 300
    Table.Add(Arbiter(1, 4));     // bucket 5
    Table.Add(Arbiter(2, 3));     // bucket 5, newer
    ASSERT_EQ(THGEArbiterList::BucketOf(*BodyWithSerial(100), *BodyWithSerial(200)), 300);
    ASSERT_EQ(THGEArbiterList::BucketOf(*BodyWithSerial(1), *BodyWithSerial(4)), 5);

    std::vector<uint32_t> order;
    // First and Next walk the table with a cursor the table keeps; each pair is packed as serial1
    // × 1000 + serial2, so (2, 3) reads 2003 and is expected before (1, 4) because it was added
    // later to the same bucket 5.
    for (THGEArbiter* a = Table.First(); a; a = Table.Next())
        order.push_back(a->GetBody1()->Serial() * 1000 + a->GetBody2()->Serial());
    EXPECT_EQ(order, (std::vector<uint32_t>{2003, 1004, 100200}));
    EXPECT_EQ(Table.GetCount(), 3);
}

TEST_F(HGEArbiterTable, FindsAPairInEitherOrderAndRemovesIt)
{
    Table.Add(Arbiter(2, 3));
    Table.Add(Arbiter(1, 4));
    Table.Add(Arbiter(7, 9));
    // The pair is asked for as (3, 2) yet found, and the arbiter reports serial 2 as its first
    // body.
    THGEArbiter* found = Table.Find(*BodyWithSerial(3), *BodyWithSerial(2));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetBody1()->Serial(), 2u);
    // Pair (1, 3) falls in bucket 4, which holds nothing.
    EXPECT_EQ(Table.Find(*BodyWithSerial(1), *BodyWithSerial(3)), nullptr);

    // (1, 4) went in after (2, 3), so it heads bucket 5; removing it must leave (2, 3) reachable
    // in the same chain.
    Table.Remove(*BodyWithSerial(4), *BodyWithSerial(1)); // the head of bucket 5
    EXPECT_EQ(Table.Find(*BodyWithSerial(1), *BodyWithSerial(4)), nullptr);
    EXPECT_NE(Table.Find(*BodyWithSerial(2), *BodyWithSerial(3)), nullptr);
    Table.Remove(*BodyWithSerial(1), *BodyWithSerial(4)); // already gone: nothing happens
    EXPECT_EQ(Table.GetCount(), 2);

    Table.Remove(*BodyWithSerial(2), *BodyWithSerial(3));
    Table.Remove(*BodyWithSerial(7), *BodyWithSerial(9));
    EXPECT_EQ(Table.GetCount(), 0);
    EXPECT_EQ(Table.First(), nullptr);
}

TEST_F(HGEArbiterTable, ClearEmptiesEveryBucket)
{
    // 299 arbiters, pair (i, i + 1) landing in bucket 2i + 1, from 3 up to 599.
    for (uint32_t i = 1; i < 300; ++i)
        Table.Add(Arbiter(i, i + 1));
    Table.Clear();
    EXPECT_EQ(Table.GetCount(), 0);
    EXPECT_EQ(Table.First(), nullptr);
    EXPECT_EQ(Table.Find(*BodyWithSerial(5), *BodyWithSerial(6)), nullptr);
    // The table must work again after Clear: the only arbiter is both the first in iteration and
    // the one Find returns.
    Table.Add(Arbiter(5, 6));
    EXPECT_EQ(Table.First(), Table.Find(*BodyWithSerial(5), *BodyWithSerial(6)));
}

TEST_F(HGEArbiterTable, ArbiterOrdersItsPairAndMixesFriction)
{
    BodyWithSerial(5)->SetFriction(0.5f);
    BodyWithSerial(9)->SetFriction(0.08f);
    // Body 9 is passed first but has the higher serial, so the arbiter is expected to swap the
    // pair.
    const THGEArbiter arbiter(BodyWithSerial(9), BodyWithSerial(5), THGEContacts{}, 0);
    EXPECT_EQ(arbiter.GetBody1()->Serial(), 5u);
    EXPECT_EQ(arbiter.GetBody2()->Serial(), 9u);
    // 0.2 is the square root of 0.5 × 0.08 = 0.04.
    EXPECT_FLOAT_EQ(arbiter.GetFriction(), 0.2f);
}

// Numbers the bodies in the order given, as a world does, so that an arbiter keeps them in that
// order (its contacts were made with the first body first).
std::unique_ptr<THGEWorld> Numbered(std::initializer_list<IHGEBody> bodies)
{
    // The returned world keeps the bodies numbered for the length of the test; callers hold it in
    // a local for that reason.
    auto world = std::make_unique<THGEWorld>(THGEVector{0, 0.1f}, 4);
    for (const IHGEBody& body : bodies)
        world->AddBody(body);
    return world;
}

// Two contacts with distinct features and impulses already built up.
THGEContacts ContactsWithImpulses()
{
    THGEContacts contacts;
    // Slot 0 gets InEdge2 = 1 and Pn = 3, slot 1 gets InEdge2 = 2 and Pn = 4; both share Pt = −0.5
    // and Pnb = 0.25.
    for (int i = 0; i < 2; ++i) {
        contacts[i].Position = {i == 0 ? -5.0f : 5.0f, 5};
        contacts[i].Normal = {0, 1};
        contacts[i].Separation = -0.1f;
        contacts[i].Feature.InEdge2 = static_cast<uint8_t>(i + 1);
        contacts[i].Pn = 3.0f + static_cast<float>(i);
        contacts[i].Pt = -0.5f;
        contacts[i].Pnb = 0.25f;
    }
    return contacts;
}

struct TUpdateCase {
    const char* Name;
    bool WarmStarting;
    bool SameFeatures;
    float ExpectedPn0; // of the first merged contact
};

class HGEArbiterUpdate : public testing::TestWithParam<TUpdateCase>
{
};

TEST_P(HGEArbiterUpdate, MatchingFeaturesKeepTheirImpulsesOnlyWhenWarmStarting)
{
    const TUpdateCase& c = GetParam();
    IHGEBody upper = MakeBox({10, 10}, 1, {0, 0});
    IHGEBody lower = MakeBox({10, 10}, 0, {0, 10});
    const auto world = Numbered({upper, lower});
    // upper was numbered first (serial 1), so the arbiter keeps it as body 1 and the contacts keep
    // their meaning.
    THGEArbiter arbiter(upper, lower, ContactsWithImpulses(), 2);

    THGEContacts fresh = ContactsWithImpulses();
    for (THGEContact& contact : fresh) {
        // Fresh contacts carry no impulse and a deeper separation, so anything nonzero afterwards
        // must come from the old contacts.
        contact.Pn = contact.Pt = contact.Pnb = 0;
        contact.Separation = -0.2f;
        if (!c.SameFeatures)
            contact.Feature.OutEdge1 = 4;
    }
    std::swap(fresh[0], fresh[1]); // the matching old contact is found whatever its slot
    THGESwitches switches;
    switches.WarmStarting = c.WarmStarting;
    arbiter.Update(fresh, 2, switches);

    ASSERT_EQ(arbiter.GetContactCount(), 2);
    const THGEContact& merged = arbiter.GetContact(0);
    EXPECT_EQ(merged.Separation, -0.2f); // geometry always comes from the new contact
    EXPECT_EQ(merged.Pn, c.ExpectedPn0);
    // Tangent and bias impulses go along with the normal impulse or not at all.
    EXPECT_EQ(merged.Pt, c.ExpectedPn0 == 0 ? 0.0f : -0.5f);
    EXPECT_EQ(merged.Pnb, c.ExpectedPn0 == 0 ? 0.0f : 0.25f);
}

// After the swap, fresh slot 0 has InEdge2 = 2, whose old Pn was 4; that is what WarmMatching
// expects, while a cold start or unmatched features leave 0.
INSTANTIATE_TEST_SUITE_P(Cases, HGEArbiterUpdate,
                         testing::Values(TUpdateCase{"WarmMatching", true, true, 4.0f},
                                         TUpdateCase{"ColdMatching", false, true, 0.0f},
                                         TUpdateCase{"WarmNewFeatures", true, false, 0.0f}),
                         [](const testing::TestParamInfo<TUpdateCase>& info) { return info.param.Name; });

TEST(HGEArbiter, UpdateWithFewerContactsShrinksTheCount)
{
    IHGEBody upper = MakeBox({10, 10}, 1, {0, 0});
    IHGEBody lower = MakeBox({10, 10}, 0, {0, 10});
    const auto world = Numbered({upper, lower});
    THGEArbiter arbiter(upper, lower, ContactsWithImpulses(), 2);
    // Only the first of the two new contacts is used, so the count drops from 2 to 1.
    arbiter.Update(ContactsWithImpulses(), 1, THGESwitches{});
    EXPECT_EQ(arbiter.GetContactCount(), 1);
}

TEST(HGEArbiter, PreStepWarmStartsOnlyWhenAccumulating)
{
    // Both branches build new bodies and a new world, so one pass cannot leave velocity behind for
    // the other.
    for (const bool accumulate : {true, false}) {
        SCOPED_TRACE(accumulate);
        IHGEBody upper = MakeBox({10, 10}, 1, {0, 0});
        IHGEBody lower = MakeBox({10, 10}, 0, {0, 10});
        const auto world = Numbered({upper, lower});
        THGEContacts contacts = ContactsWithImpulses();
        // With no tangent impulse, only the normal impulses 3 + 4 along (0, 1) reach the
        // velocities.
        contacts[0].Pt = contacts[1].Pt = 0;
        THGEArbiter arbiter(upper, lower, contacts, 2);
        THGESwitches switches;
        switches.AccumulateImpulses = accumulate;
        arbiter.PreStep(1.0f, switches);
        // The upper body is pushed up (away from the lower one) by the stored 3 + 4.
        EXPECT_FLOAT_EQ(upper->GetVelocity().Y, accumulate ? -7.0f : 0.0f);
        // lower has mass 0 and is immovable, so the stored impulse must not move it.
        EXPECT_EQ(lower->GetVelocity().Y, 0.0f);
    }
}

// A box on immovable ground, with a given velocity, solved for several iterations.
struct TClampCase {
    const char* Name;
    THGEVector Velocity;
    bool Accumulate;
};

class HGEArbiterClamp : public testing::TestWithParam<TClampCase>
{
};

TEST_P(HGEArbiterClamp, NormalImpulseNeverPullsAndFrictionStaysInTheCone)
{
    const TClampCase& c = GetParam();
    // Box of mass 2 spanning y −9.9 to 0.1 over ground (mass 0) spanning y 0 to 10: an overlap of
    // 0.1 that yields two contacts. Positive y moves the box into the ground.
    IHGEBody box = MakeBox({10, 10}, 2, {0, -4.9f}, 0, 0.5f);
    IHGEBody ground = MakeBox({100, 10}, 0, {0, 5}, 0, 0.5f);
    const auto world = Numbered({box, ground});
    box->SetVelocity(c.Velocity);
    THGEContacts contacts;
    const int count = Collide(contacts, *box, *ground);
    ASSERT_EQ(count, 2);
    THGEArbiter arbiter(box, ground, contacts, count);
    THGESwitches switches;
    switches.AccumulateImpulses = c.Accumulate;
    arbiter.PreStep(1.0f, switches);
    // Eight iterations give a clamp several chances to fail, and with accumulation a running total
    // several chances to swing below 0.
    for (int iteration = 0; iteration < 8; ++iteration) {
        const float before = box->GetVelocity().Y;
        arbiter.ApplyImpulse(switches);
        // The ground may push the box up (−y), never pull it down: per iteration without
        // accumulation, in total with it (a total may shrink again, never below 0).
        const float change = box->GetVelocity().Y - (c.Accumulate ? c.Velocity.Y : before);
        EXPECT_LE(change, 1e-6f) << "iteration " << iteration;
        for (int i = 0; i < arbiter.GetContactCount(); ++i) {
            const THGEContact& contact = arbiter.GetContact(i);
            EXPECT_GE(contact.Pn, 0.0f);
            // Friction must stay inside the cone of the mixed friction times the normal impulse,
            // with 1e-6 of slack for rounding.
            EXPECT_LE(std::fabs(contact.Pt), arbiter.GetFriction() * contact.Pn + 1e-6f);
        }
    }
    if (c.Velocity.Y < 0) { // moving away: nothing holds it back
        EXPECT_EQ(box->GetVelocity().Y, c.Velocity.Y);
    }
}

// Landing moves into the ground and Leaving moves away from it; the Sliding cases add a sideways
// speed so that friction is tested as well; the PerIteration cases clamp each impulse on its own
// instead of the running total.
INSTANTIATE_TEST_SUITE_P(Cases, HGEArbiterClamp,
                         testing::Values(TClampCase{"Landing", {0, 2}, true},
                                         TClampCase{"Leaving", {0, -2}, true},
                                         TClampCase{"Sliding", {5, 0.5f}, true},
                                         TClampCase{"SlidingLeaving", {-5, -0.5f}, true},
                                         TClampCase{"LandingPerIteration", {0, 2}, false},
                                         TClampCase{"LeavingPerIteration", {0, -2}, false}),
                         [](const testing::TestParamInfo<TClampCase>& info) { return info.param.Name; });

// Both bodies have friction 0.5, so the bound on friction is 0.5 × Pn; a sideways speed of 5 is
// too fast for friction to stop, so after four iterations the summed tangent impulse should sit on
// that bound, and the box should have slowed without reversing.
TEST(HGEArbiter, FastSlideIsBrakedByTheFullFrictionBound)
{
    IHGEBody box = MakeBox({10, 10}, 2, {0, -4.9f}, 0, 0.5f);
    IHGEBody ground = MakeBox({100, 10}, 0, {0, 5}, 0, 0.5f);
    const auto world = Numbered({box, ground});
    box->SetVelocity({5, 1});
    THGEContacts contacts;
    const int count = Collide(contacts, *box, *ground);
    THGEArbiter arbiter(box, ground, contacts, count);
    const THGESwitches switches;
    arbiter.PreStep(1.0f, switches);
    for (int iteration = 0; iteration < 4; ++iteration)
        arbiter.ApplyImpulse(switches);
    float pn = 0;
    float pt = 0;
    for (int i = 0; i < arbiter.GetContactCount(); ++i) {
        pn += arbiter.GetContact(i).Pn;
        pt += arbiter.GetContact(i).Pt;
    }
    EXPECT_GT(pn, 0.0f);
    EXPECT_NEAR(std::fabs(pt), 0.5f * pn, 1e-4f);
    EXPECT_GT(box->GetVelocity().X, 0.0f);
    EXPECT_LT(box->GetVelocity().X, 5.0f);
}

} // namespace
