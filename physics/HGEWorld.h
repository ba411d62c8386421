#pragma once

#include "physics/HGEArbiter.h"
#include "physics/HGEBody.h"
#include "physics/HGEBroadPhase.h"
#include "physics/HGEJoint.h"
#include "physics/HGEList.h"
#include "physics/HGESwitches.h"

#include <memory>
#include <utility>
#include <vector>

using THGEBodyList = THGEList<THGEBody>;
using THGEJointList = THGEList<THGEJoint>;

// The one physics world: bodies, joints and contact arbiters, advanced one step per tick.
// Units are pixels and ticks, y down. The same scene always plays out the same way.
class THGEWorld final
{
public:
    THGEWorld(THGEVector gravity, int iterations);
    ~THGEWorld();
    THGEWorld(const THGEWorld&) = delete;
    THGEWorld& operator=(const THGEWorld&) = delete;

    const THGEBodyList& GetBodies() const { return Bodies; }
    const THGEJointList& GetJoints() const { return Joints; }
    THGEArbiterList& GetArbiters() { return Arbiters; }
    const THGEArbiterList& GetArbiters() const { return Arbiters; }
    THGEVector GetGravity() const { return Gravity; }
    int GetIterations() const { return Iterations; }
    bool GetActive() const { return Active; }

    // Both return the new item's index in its list.
    int AddBody(IHGEBody body);
    int AddJoint(IHGEJoint joint);
    // Drops every arbiter, then every joint, then every body.
    void Clear();
    void Step(float dt);

    THGESwitches Switches;

private:
    struct TNewContact {
        THGEPair Pair;
        THGEContacts Contacts;
        int Count;
    };

    void UpdateArbiters();
    void IntegrateForces(float dt);
    void IntegratePositions(float dt);

    THGEBodyList Bodies;
    THGEJointList Joints;
    THGEArbiterList Arbiters;
    THGEVector Gravity;
    int Iterations;
    bool Active = true;

    // Per-step scratch, kept to avoid allocating every step.
    uint32_t StepCount = 0;
    THGEBroadPhase BroadPhase;
    std::vector<THGEProxy> Proxies;
    std::vector<TNewContact> NewContacts;
    std::vector<std::pair<const THGEBody*, const THGEBody*>> Parted;
    std::vector<THGEArbiter*> Solving;
};

using IHGEWorld = std::shared_ptr<THGEWorld>;
