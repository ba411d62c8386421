#pragma once

#include "physics/HGEVector.h"

#include <cstdint>
#include <memory>

// A rectangular rigid body. Its state is public to the solver (the arbiters, joints and the
// world work on it directly, as the maths wants); everyone else goes through the operations.
// Mass, inertia, their inverses and the size are fixed when the body is made.
class THGEBody final
{
public:
    // The mass an immovable body reports, and the value above which a mass means immovable.
    static constexpr float kImmovableMass = 3.4e38f;
    static constexpr double kImmovableThreshold = 3.3999999e38;

    // An immovable body: it never reacts to gravity or contacts, but still moves by any velocity
    // it is given (a lift, a patrolling platform).
    explicit THGEBody(THGEVector width);
    THGEBody(THGEVector width, float mass);

    THGEVector GetPosition() const { return Position; }
    THGEVector& PositionRef() { return Position; }
    void SetPosition(THGEVector value) { Position = value; }
    float GetRotation() const { return Rotation; }
    void SetRotation(float value) { Rotation = value; }
    THGEVector GetVelocity() const { return Velocity; }
    THGEVector& VelocityRef() { return Velocity; }
    void SetVelocity(THGEVector value) { Velocity = value; }
    float GetAngularVelocity() const { return AngularVelocity; }
    void SetAngularVelocity(float value) { AngularVelocity = value; }
    THGEVector GetBiasVelocity() const { return BiasVelocity; }
    THGEVector& BiasVelocityRef() { return BiasVelocity; }
    void SetBiasVelocity(THGEVector value) { BiasVelocity = value; }
    float GetBiasAngularVelocity() const { return BiasAngularVelocity; }
    void SetBiasAngularVelocity(float value) { BiasAngularVelocity = value; }
    THGEVector GetForce() const { return Force; }
    THGEVector& ForceRef() { return Force; }
    void SetForce(THGEVector value) { Force = value; }
    float GetTorque() const { return Torque; }
    void SetTorque(float value) { Torque = value; }
    THGEVector GetWidth() const { return Width; }
    const THGEVector& WidthRef() const { return Width; }
    float GetFriction() const { return Friction; }
    void SetFriction(float value) { Friction = value; }
    float GetMass() const { return Mass; }
    float GetInvMass() const { return InvMass; }
    float GetI() const { return I; }
    float GetInvI() const { return InvI; }
    bool IsStatic() const { return static_cast<double>(Mass) > kImmovableThreshold; }
    void AddForce(THGEVector force) { Force += force; }

    // Deterministic identity given by the world when the body joins it: it orders and hashes
    // contact pairs, so a scene plays out the same on every run whatever the heap layout.
    uint32_t Serial() const { return Id; }

private:
    friend class THGEArbiter;
    friend class THGEJoint;
    friend class THGEWorld;

    // The solver's view: an impulse at offset r from the centre, on the real or the bias
    // velocities, and the velocity of body2's point r2 relative to body1's point r1.
    void ApplyImpulse(THGEVector impulse, THGEVector r)
    {
        Velocity += InvMass * impulse;
        AngularVelocity += InvI * Cross(r, impulse);
    }
    void ApplyBiasImpulse(THGEVector impulse, THGEVector r)
    {
        BiasVelocity += InvMass * impulse;
        BiasAngularVelocity += InvI * Cross(r, impulse);
    }
    static THGEVector RelativeVelocity(const THGEBody& b1, THGEVector r1, const THGEBody& b2, THGEVector r2)
    {
        return b2.Velocity + Cross(b2.AngularVelocity, r2) - b1.Velocity - Cross(b1.AngularVelocity, r1);
    }
    static THGEVector RelativeBiasVelocity(const THGEBody& b1, THGEVector r1, const THGEBody& b2,
                                           THGEVector r2)
    {
        return b2.BiasVelocity + Cross(b2.BiasAngularVelocity, r2) - b1.BiasVelocity -
               Cross(b1.BiasAngularVelocity, r1);
    }

    THGEVector Position;
    float Rotation = 0.0f;
    THGEVector Velocity;
    float AngularVelocity = 0.0f;
    THGEVector BiasVelocity;
    float BiasAngularVelocity = 0.0f;
    THGEVector Force;
    float Torque = 0.0f;
    THGEVector Width;
    float Friction = 0.2f;
    float Mass;
    float InvMass;
    float I;
    float InvI;
    uint32_t Id = 0;
};

// Bodies are shared: the world's list, arbiters, joints and the sprites bound to them all hold
// a reference, and a body lives until the last one lets go.
using IHGEBody = std::shared_ptr<THGEBody>;
