#pragma once

#include "game/VNBoxPhysics.h"

#include <cstdint>
#include <string>

class TVNCamera;

// What every box read from a level file is, in an ordinary stage and in a catapult stage alike:
// its level data, its place on the screen relative to the camera, an enemy's patrol, and an
// animation that waits for a blow to play once. Each kind of stage adds its own per-tick rules.
class TVNLevelBox : public TVNBoxPhysics
{
public:
    TVNLevelBox(TSprite* parent, TVNCamera* camera);

    // Base release, then the box is no longer a target.
    void Release() override;

    // A box with a picture of several patterns that stands on its first one, unplayed: a blocker,
    // a breakable wall or an obstacle the lance or the stone sets off.
    bool Untriggered() const;
    // Plays the box's animation once, from its first pattern.
    void Trigger();

    uint32_t SpriteType = 0;
    int32_t PhysicsType = 0;
    int32_t CollideType = 3;
    int32_t Mass = 0;
    int32_t Friction = 0;
    int32_t Torque = 0;
    float StaticX = 0;
    float StaticY = 0;
    int32_t Frames = 1;
    float MoveSpeed = 0;
    float MoveLength = 0;
    float MoveCentreX = 0;
    float MoveCentreY = 0;
    std::string LinkName;
    uint8_t Lowering = 0;
    uint8_t Active = 0;
    TVNCamera* Camera;

protected:
    // An enemy walks to and fro over MoveLength around MoveCentreX; frozen while paused.
    void Patrol();
    // A bound physics box stands where its body is, every other box where the level put it.
    void PlaceOnScreen();
};
