#pragma once

#include "physics/HGEBody.h"
#include "physics/HGEMatrix.h"
#include "physics/HGESwitches.h"

#include <memory>

// A revolute pin: keeps a point of body1 on a point of body2 (hinges, chains, drawbridges).
class THGEJoint final
{
public:
    // The anchor is in world coordinates; each body remembers it in its own frame as it stands now.
    THGEJoint(IHGEBody body1, IHGEBody body2, THGEVector anchor);

    float GetBiasFactor() const { return BiasFactor; }
    void SetBiasFactor(float value) { BiasFactor = value; }
    float GetSoftness() const { return Softness; }
    void SetSoftness(float value) { Softness = value; }
    const IHGEBody& GetBody1() const { return Body1; }
    const IHGEBody& GetBody2() const { return Body2; }
    THGEVector GetLocalAnchor1() const { return LocalAnchor1; }
    THGEVector GetLocalAnchor2() const { return LocalAnchor2; }
    THGEVector GetAnchor() const { return Anchor; }
    THGEVector GetImpulse() const { return P; }

    void PreStep(float invDt, const THGESwitches& switches);
    void ApplyImpulse();

    // The constraint's 2 × 2 effective-mass matrix K for anchor offsets r1, r2; softness adds
    // to its diagonal, which keeps K invertible and lets the pin give a little.
    static THGEMatrix MassMatrix(const THGEBody& body1, THGEVector r1, const THGEBody& body2, THGEVector r2,
                                 float softness);

private:
    IHGEBody Body1;
    IHGEBody Body2;
    THGEVector LocalAnchor1;
    THGEVector LocalAnchor2;
    float BiasFactor = 0.2f;
    float Softness = 0.0f;
    THGEMatrix M;
    THGEVector R1;
    THGEVector R2;
    THGEVector Bias;
    THGEVector P; // accumulated impulse
    THGEVector Anchor;
};

using IHGEJoint = std::shared_ptr<THGEJoint>;
