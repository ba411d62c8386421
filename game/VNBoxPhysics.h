#pragma once

#include "physics/HGEBody.h"
#include "physics/HGEVector.h"
#include "platform/FaderSprite.h"

#include <cstdint>

// A fading sprite that can own a box body in the engine's physics world and show it. Every tick it
// lays its collision quadrangle over its body's size and angle, runs its collision test, and,
// while Bound, takes its position (and with FollowRotation its angle) from the body. Level boxes,
// the lance's body and the catapult ball derive from it.
class TVNBoxPhysics : public TFaderSprite
{
public:
    explicit TVNBoxPhysics(TSprite* parent);

    void DoMove(float moveCount) override;

    // A body the size of the sprite's picture pattern.
    void CreateBody(float mass, float friction, float torque);
    // A body of width × height at the sprite's position and angle, added to the world (mass 0:
    // immovable). The torque turns the body in its first step only. Without a world nothing is
    // made.
    void CreateBodySized(int width, int height, float mass, float friction, float torque);
    // Unbinds the sprite and hands it to the dead pass, once: a second call does nothing. The body
    // stays in the world until the world is cleared.
    virtual void Release();

    // The body this sprite made, or nullptr.
    const IHGEBody& Body() const { return OwnBody; }

    int32_t BodyIndex = -1; // in the world's body list, -1 without a body
    bool FollowRotation = true;
    int32_t BodyWidth = 0;
    int32_t BodyHeight = 0;
    bool ShowOutline = false;
    uint32_t OutlineColor = 0xFF00FF00;
    bool Bound = false;

private:
    void LayQuadrangle();
    void DrawOutline() const;

    // Held here as well as in the world, so that a sprite that outlives a cleared world never
    // picks up a body of the next scene by its index.
    IHGEBody OwnBody;
};

// Pins the bodies of two physics sprites together at `anchor` and adds the joint to the world (it
// also becomes the engine's `Joint`). A sprite that is missing or has no body, or an anchor that
// is not a finite point, skips the joint with a report; the result says whether it was made.
bool CreateJoint(TVNBoxPhysics* sprite1, TVNBoxPhysics* sprite2, THGEVector anchor, float biasFactor,
                 float softness);
