/*
 * Keeps the contact state of each touching body pair and runs the impulse solver on it, and stores
 * these arbiters in a fixed hash table keyed by body pair. The constructor fixes the body order by
 * serial, and Update carries accumulated impulses over from old contacts with the same feature.
 * PreStep then computes effective masses and bias and, when accumulating, applies last step's
 * impulses. ApplyImpulse is meant to be called repeatedly, each call refining the impulses. The
 * list chains arbiters newest first in each bucket and keeps a bitmap of occupied buckets, which
 * Clear, Remove and the First/Next cursor all maintain and use.
 */
#include "physics/HGEArbiter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace
{

// Overlap the contacts may keep without being pushed apart, so resting boxes stay in touch
// and keep their contact points (and warm-start impulses) from step to step. It has to be
// well above one tick's fall under gravity (0.1 px): with a hundredth of a pixel, solver
// noise lifts resting corners every few ticks, each landing kicks the box, and stacks and
// pyramids shuffle apart. A third of a pixel of overlap is invisible.
constexpr float kAllowedPenetration = 0.35f;
// Fraction of the excess overlap pushed out per step. The larger factor pairs with split impulses,
// where the push only moves the bias velocities. The smaller one pairs with mixed correction,
// where the push enters the real velocity.
constexpr float kSplitBiasFactor = 0.8f;
constexpr float kMixedBiasFactor = 0.2f;

// Never undefined, even for a negative friction set by a caller: the lower bound wins.
float Clamp(float value, float low, float high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

// Serial decides. Equal serials fall back to comparing addresses, so any two distinct bodies still
// get a strict order.
bool THGEArbiter::Precedes(const THGEBody& a, const THGEBody& b)
{
    if (a.Serial() != b.Serial())
        return a.Serial() < b.Serial();
    return &a < &b;
}

THGEArbiter::THGEArbiter(IHGEBody a, IHGEBody b, const THGEContacts& contacts, int count)
    : Body1(std::move(a)), Body2(std::move(b)), ContactCount(count), Contacts(contacts)
{
    // Find looks pairs up in exactly this order, so the swap must happen before the arbiter is
    // added.
    if (!Precedes(*Body1, *Body2))
        std::swap(Body1, Body2);
    // Geometric mean of the two frictions, e.g. 0.2 and 0.8 give sqrt(0.16) = 0.4.
    Friction = std::sqrt(Body1->Friction * Body2->Friction);
}

THGEArbiter::~THGEArbiter()
{
    // A chain is unlinked one arbiter at a time by its table; never recurse down a long one.
    while (Next)
        Next = std::move(Next->Next);
}

void THGEArbiter::Update(const THGEContacts& newContacts, int count, const THGESwitches& switches)
{
    // Built in a local copy, so every new contact is matched against the unchanged old set. The
    // first old contact with an equal feature wins. A new contact with no match keeps the impulses
    // it arrived with.
    THGEContacts merged;
    for (int i = 0; i < count; ++i) {
        merged[i] = newContacts[i];
        for (int j = 0; j < ContactCount; ++j) {
            const THGEContact& old = Contacts[j];
            if (old.Feature == newContacts[i].Feature) {
                merged[i].Pn = switches.WarmStarting ? old.Pn : 0.0f;
                merged[i].Pt = switches.WarmStarting ? old.Pt : 0.0f;
                merged[i].Pnb = switches.WarmStarting ? old.Pnb : 0.0f;
                break;
            }
        }
    }
    Contacts = merged;
    ContactCount = count;
}

void THGEArbiter::PreStep(float invDt, const THGESwitches& switches)
{
    THGEBody& b1 = *Body1;
    THGEBody& b2 = *Body2;
    // With position correction off, k stays 0 and every Bias is 0.
    float k = 0.0f;
    if (switches.PositionCorrection)
        k = switches.SplitImpulses ? kSplitBiasFactor : kMixedBiasFactor;

    for (int i = 0; i < ContactCount; ++i) {
        THGEContact& c = Contacts[i];
        const THGEVector r1 = c.Position - b1.Position;
        const THGEVector r2 = c.Position - b2.Position;

        const float rn1 = Dot(r1, c.Normal);
        const float rn2 = Dot(r2, c.Normal);
        // Effective mass along the normal: inverse masses plus InvI·(|r|²−(r·n)²) for each body,
        // the rotational share of the point's inertia.
        const float kNormal = b1.InvMass + b2.InvMass + b1.InvI * (Dot(r1, r1) - rn1 * rn1) +
                              b2.InvI * (Dot(r2, r2) - rn2 * rn2);
        c.MassNormal = 1.0f / kNormal;

        // The tangent here must match the one ApplyImpulse derives the same way, since MassTangent
        // and Pt are measured along it.
        const THGEVector tangent = Cross(c.Normal, 1.0f);
        const float rt1 = Dot(r1, tangent);
        const float rt2 = Dot(r2, tangent);
        const float kTangent = b1.InvMass + b2.InvMass + b1.InvI * (Dot(r1, r1) - rt1 * rt1) +
                               b2.InvI * (Dot(r2, r2) - rt2 * rt2);
        c.MassTangent = 1.0f / kTangent;

        // Only overlap beyond kAllowedPenetration is pushed out. Example: Separation −0.5, k 0.2,
        // invDt 60 gives min(0, −0.15) = −0.15, so Bias = 1.8. With Separation −0.2 the min is 0
        // and there is no push.
        c.Bias = -k * invDt * std::min(0.0f, c.Separation + kAllowedPenetration);

        // Warm start: last step's normal and friction impulses are applied again before iterating.
        // Pnb is not reapplied here.
        if (switches.AccumulateImpulses) {
            const THGEVector p = c.Pn * c.Normal + c.Pt * tangent;
            b1.ApplyImpulse(-p, r1);
            b2.ApplyImpulse(p, r2);
        }
    }
}

void THGEArbiter::ApplyImpulse(const THGESwitches& switches)
{
    THGEBody& b1 = *Body1;
    THGEBody& b2 = *Body2;

    for (int i = 0; i < ContactCount; ++i) {
        THGEContact& c = Contacts[i];
        // Offsets are recomputed on each call from the bodies' current positions.
        c.R1 = c.Position - b1.Position;
        c.R2 = c.Position - b2.Position;

        // Normal impulse: stop the bodies closing in, never pull them together.
        THGEVector dv = THGEBody::RelativeVelocity(b1, c.R1, b2, c.R2);
        const float vn = Dot(dv, c.Normal);
        // With split impulses the real velocity only has its approach stopped; the overlap
        // correction goes to the bias pass below.
        float dPn = switches.SplitImpulses ? -vn * c.MassNormal : (c.Bias - vn) * c.MassNormal;
        if (switches.AccumulateImpulses) {
            const float pn0 = c.Pn;
            // The running total is clamped, not the increment. Example: Pn 3 and dPn −5 give a
            // total of 0, so the applied change is −3. Earlier pushes can be taken back, but the
            // total never turns into a pull.
            c.Pn = std::max(pn0 + dPn, 0.0f);
            dPn = c.Pn - pn0;
        } else {
            dPn = std::max(dPn, 0.0f);
        }
        const THGEVector pn = dPn * c.Normal;
        b1.ApplyImpulse(-pn, c.R1);
        b2.ApplyImpulse(pn, c.R2);

        // Overlap is resolved on the bias velocities, which the bodies forget after the step.
        if (switches.SplitImpulses) {
            const THGEVector dvb = THGEBody::RelativeBiasVelocity(b1, c.R1, b2, c.R2);
            // The bias impulse always accumulates and clamps at 0, whatever AccumulateImpulses
            // says.
            float dPnb = (c.Bias - Dot(dvb, c.Normal)) * c.MassNormal;
            const float pnb0 = c.Pnb;
            c.Pnb = std::max(pnb0 + dPnb, 0.0f);
            dPnb = c.Pnb - pnb0;
            const THGEVector pb = dPnb * c.Normal;
            b1.ApplyBiasImpulse(-pb, c.R1);
            b2.ApplyBiasImpulse(pb, c.R2);
        }

        // Friction, bounded by the normal impulse.
        dv = THGEBody::RelativeVelocity(b1, c.R1, b2, c.R2);
        const THGEVector tangent = Cross(c.Normal, 1.0f);
        const float vt = Dot(dv, tangent);
        float dPt = -vt * c.MassTangent;
        if (switches.AccumulateImpulses) {
            // Friction cone on the accumulated normal impulse, e.g. Friction 0.4 and Pn 10 bound
            // Pt to [−4, 4].
            const float maxPt = Friction * c.Pn;
            const float pt0 = c.Pt;
            c.Pt = Clamp(pt0 + dPt, -maxPt, maxPt);
            dPt = c.Pt - pt0;
        } else {
            // Without accumulation, friction is bounded by this iteration's normal increment only.
            const float maxPt = Friction * dPn;
            dPt = Clamp(dPt, -maxPt, maxPt);
        }
        const THGEVector pt = dPt * tangent;
        b1.ApplyImpulse(-pt, c.R1);
        b2.ApplyImpulse(pt, c.R2);
    }
}

THGEArbiterList::THGEArbiterList() = default;

THGEArbiterList::~THGEArbiterList()
{
    Clear();
}

int THGEArbiterList::BucketOf(const THGEBody& a, const THGEBody& b)
{
    // The sum is symmetric, so both orders of a pair hash alike. The mask relies on kBucketCount
    // being a power of two, e.g. serials 5 and 16380 give 16385 & 16383 = 1.
    return static_cast<int>((a.Serial() + b.Serial()) & (kBucketCount - 1));
}

void THGEArbiterList::MarkBucket(int bucket, bool occupied)
{
    // Bucket 130 is bit 2 of word 2.
    const uint64_t bit = uint64_t{1} << (bucket % kWordBits);
    if (occupied)
        Occupied[bucket / kWordBits] |= bit;
    else
        Occupied[bucket / kWordBits] &= ~bit;
}

int THGEArbiterList::NextOccupiedBucket(int after) const
{
    int bucket = after + 1;
    while (bucket < kBucketCount) {
        // Shifting out the lower bits leaves only this bucket and the ones after it in the word.
        // countr_zero then jumps straight to the first occupied one; an empty remainder skips to
        // the next word's start.
        const uint64_t word = Occupied[bucket / kWordBits] >> (bucket % kWordBits);
        if (word != 0)
            return bucket + std::countr_zero(word);
        bucket = (bucket / kWordBits + 1) * kWordBits;
    }
    return kBucketCount;
}

void THGEArbiterList::Add(std::unique_ptr<THGEArbiter> arbiter)
{
    const int bucket = BucketOf(*arbiter->Body1, *arbiter->Body2);
    // Newest at the head. Nothing checks for an arbiter of the same pair already present; Find
    // would then return the newer one.
    arbiter->Next = std::move(Heads[bucket]);
    Heads[bucket] = std::move(arbiter);
    MarkBucket(bucket, true);
    ++Count;
}

void THGEArbiterList::Clear()
{
    Cursor = nullptr;
    CursorBucket = -1;
    for (int bucket = NextOccupiedBucket(-1); bucket < kBucketCount; bucket = NextOccupiedBucket(bucket)) {
        std::unique_ptr<THGEArbiter>& head = Heads[bucket];
        // Each assignment moves the successor out before the old head dies, so no destructor walks
        // a chain.
        while (head)
            head = std::move(head->Next);
    }
    Occupied.fill(0);
    Count = 0;
}

THGEArbiter* THGEArbiterList::Find(const THGEBody& a, const THGEBody& b) const
{
    // Orders the pair as the constructor does, so the pointer comparison below works with either
    // argument order.
    const THGEBody* first = THGEArbiter::Precedes(a, b) ? &a : &b;
    const THGEBody* second = first == &a ? &b : &a;
    for (THGEArbiter* arbiter = Heads[BucketOf(a, b)].get(); arbiter; arbiter = arbiter->Next.get()) {
        if (arbiter->Body1.get() == first && arbiter->Body2.get() == second)
            return arbiter;
    }
    return nullptr;
}

void THGEArbiterList::Remove(const THGEBody& a, const THGEBody& b)
{
    const THGEArbiter* target = Find(a, b);
    if (!target)
        return;
    const int bucket = BucketOf(a, b);
    // Walks the owning links to the one holding the target, then splices it out. `removed` dies
    // with its Next already moved away.
    std::unique_ptr<THGEArbiter>* link = &Heads[bucket];
    while (link->get() != target)
        link = &(*link)->Next;
    std::unique_ptr<THGEArbiter> removed = std::move(*link);
    *link = std::move(removed->Next);
    if (Cursor == target)
        Cursor = nullptr;
    // The bit is cleared only once the chain is empty, keeping the bitmap exact for iteration and
    // Clear.
    if (!Heads[bucket])
        MarkBucket(bucket, false);
    --Count;
}

THGEArbiter* THGEArbiterList::First()
{
    CursorBucket = -1;
    Cursor = nullptr;
    return Next();
}

THGEArbiter* THGEArbiterList::Next()
{
    // Continues along the current chain first, then moves to the head of the next occupied bucket.
    THGEArbiter* candidate = Cursor ? Cursor->Next.get() : nullptr;
    if (!candidate) {
        CursorBucket = NextOccupiedBucket(CursorBucket);
        if (CursorBucket < kBucketCount) {
            candidate = Heads[CursorBucket].get();
        } else {
            // Parks the cursor on the last bucket, so further Next calls keep returning nullptr.
            CursorBucket = kBucketCount - 1;
        }
    }
    Cursor = candidate;
    return candidate;
}
