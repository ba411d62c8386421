#pragma once

#include "physics/HGEMatrix.h"
#include "physics/HGEVector.h"

#include <array>
#include <cstdint>

class THGEBody;

// Which edges of the two boxes made a contact point (edges 1 to 4, 0 for none). A point that
// keeps its feature from one step to the next is the same point, so it keeps its impulses.
struct THGEFeature {
    uint8_t InEdge1 = 0;
    uint8_t OutEdge1 = 0;
    uint8_t InEdge2 = 0;
    uint8_t OutEdge2 = 0;

    uint32_t Value() const
    {
        return uint32_t{InEdge1} | uint32_t{OutEdge1} << 8 | uint32_t{InEdge2} << 16 |
               uint32_t{OutEdge2} << 24;
    }
    bool operator==(const THGEFeature& other) const { return Value() == other.Value(); }
};

struct THGEContact {
    THGEVector Position; // on the reference face
    THGEVector Normal;   // unit, from the first body towards the second
    THGEVector R1;       // from each body's centre to the point
    THGEVector R2;
    float Separation = 0.0f; // negative while penetrating
    float Pn = 0.0f;         // accumulated normal impulse
    float Pt = 0.0f;         // accumulated friction impulse
    float Pnb = 0.0f;        // accumulated normal impulse of the position pass
    float MassNormal = 0.0f;
    float MassTangent = 0.0f;
    float Bias = 0.0f;
    THGEFeature Feature;
};

using THGEContacts = std::array<THGEContact, 2>;

// A body's box as the collision test sees it. The world makes one per body per step so that
// the rotation's sine and cosine are not recomputed for every pair.
struct THGEOrientedBox {
    THGEVector Position;
    THGEMatrix Rot;
    THGEVector Half;

    static THGEOrientedBox Of(const THGEBody& body);
};

// Contact points of two boxes (0 to 2), by the separating-axis test and clipping of the
// incident edge against the reference face. Normals point from A towards B.
int Collide(THGEContacts& contacts, const THGEOrientedBox& a, const THGEOrientedBox& b);
int Collide(THGEContacts& contacts, const THGEBody& a, const THGEBody& b);
