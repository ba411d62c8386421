/*
 * Sets up mass data at construction: a static body gets zero inverses, and a movable one gets 1/m
 * and a rectangle's inertia m(w²+h²)/12.
 */
#include "physics/HGEBody.h"

THGEBody::THGEBody(THGEVector width) : THGEBody(width, kImmovableMass) {}

THGEBody::THGEBody(THGEVector width, float mass) : Width(width), Mass(mass)
{
    if (IsStatic()) {
        InvMass = 0.0f;
        I = kImmovableMass;
        InvI = 0.0f;
    } else {
        InvMass = 1.0f / Mass;
        I = Mass * (Width.X * Width.X + Width.Y * Width.Y) / 12.0f;
        InvI = 1.0f / I;
    }
}
