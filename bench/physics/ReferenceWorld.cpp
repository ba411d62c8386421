#include "bench/physics/ReferenceWorld.h"

#include "physics/HGEScene.h"

#include <box2d/box2d.h>

#include <vector>

namespace
{

constexpr float kPixelsPerMetre = 30.0f;
constexpr float kStepSeconds = 1.0f / 60.0f;
// Our gravity is 0.1 px per tick²; the same fall per step in metres and seconds.
constexpr float kGravity = 0.1f / kPixelsPerMetre / (kStepSeconds * kStepSeconds);
// The same four velocity iterations as the game; Box2D's separate position pass gets two.
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

// Our y grows downwards, Box2D's upwards: mirror y, and with it the sense of angles.
b2Vec2 ToMetres(THGEVector p)
{
    return {p.X / kPixelsPerMetre, -p.Y / kPixelsPerMetre};
}

} // namespace

TReferenceWorld::TReferenceWorld(const THGEScene& scene)
    : World(std::make_unique<b2World>(b2Vec2(0.0f, -kGravity)))
{
    World->SetAllowSleeping(false);
    std::vector<b2Body*> bodies;
    for (const THGEBoxSpec& box : scene.Boxes) {
        b2BodyDef def;
        def.type = box.Mass == 0.0f ? b2_staticBody : b2_dynamicBody;
        def.position = ToMetres(box.Position);
        def.angle = -box.Rotation;
        b2Body* body = World->CreateBody(&def);
        const float halfWidth = 0.5f * box.Size.X / kPixelsPerMetre;
        const float halfHeight = 0.5f * box.Size.Y / kPixelsPerMetre;
        b2PolygonShape shape;
        shape.SetAsBox(halfWidth, halfHeight);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = box.Friction;
        fixture.density = box.Mass == 0.0f ? 0.0f : box.Mass / (4.0f * halfWidth * halfHeight);
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    for (const THGESceneJoint& joint : scene.Joints) {
        b2RevoluteJointDef def;
        def.Initialize(bodies[joint.Box1], bodies[joint.Box2], ToMetres(joint.Anchor));
        def.collideConnected = true;
        World->CreateJoint(&def);
    }
}

TReferenceWorld::~TReferenceWorld() = default;

void TReferenceWorld::Step()
{
    World->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
}

int TReferenceWorld::BodyCount() const
{
    return World->GetBodyCount();
}

int TReferenceWorld::ContactCount() const
{
    int touching = 0;
    for (const b2Contact* contact = World->GetContactList(); contact; contact = contact->GetNext())
        touching += contact->IsTouching() ? 1 : 0;
    return touching;
}
