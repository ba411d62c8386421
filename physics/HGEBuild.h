#pragma once

#include "physics/HGEBody.h"
#include "physics/HGEJoint.h"
#include "physics/HGEVector.h"

// A box body as level data describes it.
struct THGEBoxSpec {
    THGEVector Size;
    THGEVector Position;
    float Rotation = 0.0f;
    float Mass = 0.0f; // 0: immovable
    float Friction = 0.2f;
    float Torque = 0.0f; // acts in the first step only: the world clears it after every step
};

// Makes the body, keeping what level files get wrong out of the solver: a side below 1 px
// (or NaN) counts as 1, a friction that is negative or not a number counts as 0, a mass that
// is not a positive number makes the body immovable, and a position, angle or torque that is
// not a finite number counts as 0.
IHGEBody BuildBox(const THGEBoxSpec& spec);

// Pins the two bodies together at `anchor`; nullptr when either body is missing or the anchor
// is not a finite point. A bias factor that is not a number keeps the default; a softness that
// is negative or not a number counts as 0 (stiff).
IHGEJoint BuildJoint(IHGEBody body1, IHGEBody body2, THGEVector anchor, float biasFactor, float softness);
