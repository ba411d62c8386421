#include "physics/HGEWorld.h"

#include <algorithm>
#include <utility>

THGEWorld::THGEWorld(THGEVector gravity, int iterations) : Gravity(gravity), Iterations(iterations) {}

THGEWorld::~THGEWorld()
{
    Clear();
    Active = false;
}

int THGEWorld::AddBody(IHGEBody body)
{
    // Serials follow the list order, so each pair is collided and keyed the same way every run.
    body->Id = static_cast<uint32_t>(Bodies.GetCount()) + 1;
    return Bodies.Add(std::move(body));
}

int THGEWorld::AddJoint(IHGEJoint joint)
{
    return Joints.Add(std::move(joint));
}

void THGEWorld::Clear()
{
    Arbiters.Clear();
    Joints.Clear();
    Bodies.Clear();
    Solving.clear();
}

void THGEWorld::Step(float dt)
{
    const float invDt = dt > 0.0f ? 1.0f / dt : 0.0f;

    UpdateArbiters();
    IntegrateForces(dt);

    Solving.clear();
    for (THGEArbiter* arbiter = Arbiters.First(); arbiter; arbiter = Arbiters.Next())
        Solving.push_back(arbiter);

    for (THGEArbiter* arbiter : Solving)
        arbiter->PreStep(invDt, Switches);
    for (const IHGEJoint& joint : Joints)
        joint->PreStep(invDt, Switches);

    for (int i = 0; i < Iterations; ++i) {
        for (THGEArbiter* arbiter : Solving)
            arbiter->ApplyImpulse(Switches);
        for (const IHGEJoint& joint : Joints)
            joint->ApplyImpulse();
    }

    IntegratePositions(dt);
}

// Collides every pair that may touch and brings the arbiter table up to date: touching pairs
// get their arbiter updated or created, every other pair loses its arbiter. Only the order in
// which new arbiters enter the table changes the solver's order, and they enter in body-list
// order, so the result is exactly that of testing all pairs one by one.
void THGEWorld::UpdateArbiters()
{
    ++StepCount;
    Proxies.clear();
    for (const IHGEBody& body : Bodies)
        Proxies.push_back({THGEOrientedBox::Of(*body), body->InvMass == 0.0f});

    NewContacts.clear();
    THGEContacts contacts;
    for (const THGEPair& pair : BroadPhase.FindPairs(Proxies)) {
        const int count = Collide(contacts, Proxies[pair.First].Box, Proxies[pair.Second].Box);
        if (count == 0)
            continue;
        const THGEBody& body1 = *Bodies[pair.First];
        const THGEBody& body2 = *Bodies[pair.Second];
        if (THGEArbiter* arbiter = Arbiters.Find(body1, body2)) {
            arbiter->Update(contacts, count, Switches);
            arbiter->TouchedInStep = StepCount;
        } else {
            NewContacts.push_back({pair, contacts, count});
        }
    }

    Parted.clear();
    for (THGEArbiter* arbiter = Arbiters.First(); arbiter; arbiter = Arbiters.Next()) {
        if (arbiter->TouchedInStep != StepCount)
            Parted.emplace_back(arbiter->Body1.get(), arbiter->Body2.get());
    }
    for (const auto& [body1, body2] : Parted)
        Arbiters.Remove(*body1, *body2);

    std::sort(NewContacts.begin(), NewContacts.end(), [](const TNewContact& a, const TNewContact& b) {
        return a.Pair.First != b.Pair.First ? a.Pair.First < b.Pair.First : a.Pair.Second < b.Pair.Second;
    });
    for (const TNewContact& touch : NewContacts) {
        auto arbiter = std::make_unique<THGEArbiter>(Bodies[touch.Pair.First], Bodies[touch.Pair.Second],
                                                     touch.Contacts, touch.Count);
        arbiter->TouchedInStep = StepCount;
        Arbiters.Add(std::move(arbiter));
    }
}

void THGEWorld::IntegrateForces(float dt)
{
    for (const IHGEBody& body : Bodies) {
        THGEBody& b = *body;
        if (b.InvMass == 0.0f)
            continue;
        b.Velocity += dt * (Gravity + b.InvMass * b.Force);
        b.AngularVelocity += dt * b.InvI * b.Torque;
        b.BiasVelocity = {};
        b.BiasAngularVelocity = 0.0f;
    }
}

void THGEWorld::IntegratePositions(float dt)
{
    for (const IHGEBody& body : Bodies) {
        THGEBody& b = *body;
        b.Position += dt * (b.Velocity + b.BiasVelocity);
        b.Rotation += dt * (b.AngularVelocity + b.BiasAngularVelocity);
        b.Force = {};
        b.Torque = 0.0f;
    }
}
