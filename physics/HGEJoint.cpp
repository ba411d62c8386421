/*
 * Solves a pin joint by sequential impulses. The constructor stores the world anchor in each
 * body's own frame. Once per step, PreStep turns those into current offsets R1 and R2, the
 * inverted effective mass M and a bias velocity, then re-applies or clears the accumulated impulse
 * P. ApplyImpulse then runs repeatedly, driving the anchors' relative velocity toward Bias, so it
 * must follow that step's PreStep.
 */
#include "physics/HGEJoint.h"

#include <utility>

THGEJoint::THGEJoint(IHGEBody body1, IHGEBody body2, THGEVector anchor)
    : Body1(std::move(body1)), Body2(std::move(body2)), Anchor(anchor)
{
    const THGEMatrix rot1T = THGEMatrix::Rotation(Body1->Rotation).Transpose();
    const THGEMatrix rot2T = THGEMatrix::Rotation(Body2->Rotation).Transpose();
    // A rotation's transpose is its inverse, so this carries the world offset into the body's
    // unrotated frame.
    LocalAnchor1 = rot1T * (anchor - Body1->Position);
    LocalAnchor2 = rot2T * (anchor - Body2->Position);
}

THGEMatrix THGEJoint::MassMatrix(const THGEBody& body1, THGEVector r1, const THGEBody& body2, THGEVector r2,
                                 float softness)
{
    const float invMass = body1.InvMass + body2.InvMass;
    const THGEMatrix k1{{invMass, 0.0f}, {0.0f, invMass}};
    auto rotational = [](float invI, THGEVector r) {
        return THGEMatrix{{invI * (r.Y * r.Y), invI * (-r.X * r.Y)},
                          {invI * (-r.X * r.Y), invI * (r.X * r.X)}};
    };
    THGEMatrix k = k1 + rotational(body1.InvI, r1) + rotational(body2.InvI, r2);
    // With both bodies immovable, k is zero and only softness keeps it invertible.
    k.Col1.X += softness;
    k.Col2.Y += softness;
    return k;
}

void THGEJoint::PreStep(float invDt, const THGESwitches& switches)
{
    THGEBody& b1 = *Body1;
    THGEBody& b2 = *Body2;
    R1 = THGEMatrix::Rotation(b1.Rotation) * LocalAnchor1;
    R2 = THGEMatrix::Rotation(b2.Rotation) * LocalAnchor2;
    M = MassMatrix(b1, R1, b2, R2, Softness).Invert();

    const THGEVector dp = b2.Position + R2 - (b1.Position + R1);
    // Driving v2 - v1 toward -BiasFactor × dp / dt closes that share of the gap per step: with
    // 0.2, a 5 px gap asks for 1 px this step.
    Bias = switches.PositionCorrection ? -BiasFactor * invDt * dp : THGEVector{};

    if (switches.WarmStarting) {
        b1.ApplyImpulse(-P, R1);
        b2.ApplyImpulse(P, R2);
    } else {
        P = {};
    }
}

void THGEJoint::ApplyImpulse()
{
    THGEBody& b1 = *Body1;
    THGEBody& b2 = *Body2;
    const THGEVector dv = THGEBody::RelativeVelocity(b1, R1, b2, R2);
    // Subtracting Softness × P lets the impulse already given hold back the next one, so a soft
    // pin stretches slightly instead of meeting the bias exactly.
    const THGEVector impulse = M * (Bias - dv - Softness * P);
    b1.ApplyImpulse(-impulse, R1);
    b2.ApplyImpulse(impulse, R2);
    P += impulse;
}
