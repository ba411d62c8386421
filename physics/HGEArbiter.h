#pragma once

#include "physics/HGEBody.h"
#include "physics/HGECollide.h"
#include "physics/HGESwitches.h"

#include <array>
#include <cstdint>
#include <memory>

// The contact state of one touching pair of bodies, kept from step to step so that the solver
// can start from last step's impulses (warm starting) and stacks come to rest.
class THGEArbiter final
{
public:
    // The pair is stored in a fixed order (lower serial first) whatever order it comes in; the
    // contacts must have been found with the bodies in that order.
    THGEArbiter(IHGEBody a, IHGEBody b, const THGEContacts& contacts, int count);
    ~THGEArbiter();
    THGEArbiter(const THGEArbiter&) = delete;
    THGEArbiter& operator=(const THGEArbiter&) = delete;

    // Takes this step's contacts; one with the same feature as an old one is the same point and
    // inherits its accumulated impulses when warm starting.
    void Update(const THGEContacts& newContacts, int count, const THGESwitches& switches);
    void PreStep(float invDt, const THGESwitches& switches);
    void ApplyImpulse(const THGESwitches& switches);

    const IHGEBody& GetBody1() const { return Body1; }
    const IHGEBody& GetBody2() const { return Body2; }
    THGEArbiter* GetNext() const { return Next.get(); }
    float GetFriction() const { return Friction; }
    int GetContactCount() const { return ContactCount; }
    const THGEContact& GetContact(int index) const { return Contacts.at(index); }

    // True when `a` comes first in a pair: the deterministic stand-in for "lower address".
    static bool Precedes(const THGEBody& a, const THGEBody& b);

private:
    friend class THGEArbiterList;
    friend class THGEWorld;

    IHGEBody Body1;
    IHGEBody Body2;
    std::unique_ptr<THGEArbiter> Next; // the bucket chain owns its arbiters
    float Friction;
    int ContactCount;
    THGEContacts Contacts;
    uint32_t TouchedInStep = 0; // the world's step that last found this pair touching
};

// Arbiters by body pair in a fixed hash table of singly linked chains. Iteration walks the
// buckets in order and each chain from its head (newest first); the solver's order, and so
// its results, follow from that.
class THGEArbiterList final
{
public:
    static constexpr int kBucketCount = 16384;

    THGEArbiterList();
    ~THGEArbiterList();
    THGEArbiterList(const THGEArbiterList&) = delete;
    THGEArbiterList& operator=(const THGEArbiterList&) = delete;

    int GetCount() const { return Count; }
    void Add(std::unique_ptr<THGEArbiter> arbiter);
    void Clear();
    void Remove(const THGEBody& a, const THGEBody& b);
    THGEArbiter* Find(const THGEBody& a, const THGEBody& b) const;
    // Cursor iteration; nullptr ends it. Removing or adding arbiters restarts it with First.
    THGEArbiter* First();
    THGEArbiter* Next();

    static int BucketOf(const THGEBody& a, const THGEBody& b);

private:
    static constexpr int kWordBits = 64;

    void MarkBucket(int bucket, bool occupied);
    int NextOccupiedBucket(int after) const;

    std::array<std::unique_ptr<THGEArbiter>, kBucketCount> Heads;
    // One bit per non-empty bucket, so iterating a sparse table does not visit every bucket.
    std::array<uint64_t, kBucketCount / kWordBits> Occupied{};
    int Count = 0;
    int CursorBucket = -1;
    THGEArbiter* Cursor = nullptr;
};
