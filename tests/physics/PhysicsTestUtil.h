#pragma once

#include "physics/HGEWorld.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>

namespace physics_test
{

// Rows of a parameter table print as their name, so test names read well and stay the same
// from run to run. Bring it into a test file's namespace with `using physics_test::PrintTo;`.
template <typename TCase>
requires requires(const TCase& c)
{
    c.Name;
}
void PrintTo(const TCase& row, std::ostream* os)
{
    *os << row.Name;
}

inline IHGEBody MakeBox(THGEVector size, float mass, THGEVector position, float rotation = 0.0f,
                        float friction = 0.2f)
{
    auto body = mass == 0.0f ? std::make_shared<THGEBody>(size) : std::make_shared<THGEBody>(size, mass);
    body->SetPosition(position);
    body->SetRotation(rotation);
    body->SetFriction(friction);
    return body;
}

// FNV-1a over the bits of every body's position and rotation, in list order.
inline uint64_t HashBodies(const THGEWorld& world)
{
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (const IHGEBody& body : world.GetBodies()) {
        mix(body->GetPosition().X);
        mix(body->GetPosition().Y);
        mix(body->GetRotation());
    }
    return hash;
}

inline float Distance(THGEVector a, THGEVector b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Where a body-fixed point (given in the body's frame) is in the world now.
inline THGEVector WorldPoint(const THGEBody& body, THGEVector local)
{
    return body.GetPosition() + THGEMatrix::Rotation(body.GetRotation()) * local;
}

} // namespace physics_test
