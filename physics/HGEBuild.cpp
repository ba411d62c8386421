/*
 * Turns level-data specs into bodies and joints, replacing sizes, masses and other values the
 * solver cannot use with fixed fallbacks.
 */
#include "physics/HGEBuild.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{

constexpr float kSmallestSide = 1.0f;

float FiniteOr(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

float Side(float value)
{
    return value >= kSmallestSide ? value : kSmallestSide;
} // NaN fails >=

bool Finite(THGEVector v)
{
    return std::isfinite(v.X) && std::isfinite(v.Y);
}

} // namespace

IHGEBody BuildBox(const THGEBoxSpec& spec)
{
    const THGEVector size{Side(spec.Size.X), Side(spec.Size.Y)};
    // Zero, negative, NaN and infinite masses all take the immovable constructor.
    const bool movable = spec.Mass > 0.0f && std::isfinite(spec.Mass);
    auto body = movable ? std::make_shared<THGEBody>(size, spec.Mass) : std::make_shared<THGEBody>(size);
    body->SetPosition({FiniteOr(spec.Position.X, 0.0f), FiniteOr(spec.Position.Y, 0.0f)});
    body->SetRotation(FiniteOr(spec.Rotation, 0.0f));
    // NaN fails > 0 and gives 0. +∞ passes, and FiniteOr then turns it into 0 as well.
    body->SetFriction(spec.Friction > 0.0f ? FiniteOr(spec.Friction, 0.0f) : 0.0f);
    body->SetTorque(FiniteOr(spec.Torque, 0.0f));
    return body;
}

IHGEJoint BuildJoint(IHGEBody body1, IHGEBody body2, THGEVector anchor, float biasFactor, float softness)
{
    if (!body1 || !body2 || !Finite(anchor))
        return nullptr;
    auto joint = std::make_shared<THGEJoint>(std::move(body1), std::move(body2), anchor);
    // An infinite bias factor is also rejected and keeps the joint's default.
    if (std::isfinite(biasFactor))
        joint->SetBiasFactor(biasFactor);
    joint->SetSoftness(softness > 0.0f ? FiniteOr(softness, 0.0f) : 0.0f);
    return joint;
}
