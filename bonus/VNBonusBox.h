#pragma once

#include "physics/VNBoxPhysics.h"

#include <cstdint>
#include <string>

class TVNCamera;

namespace VNGameBonus
{

// One object of a catapult stage: a picture, wall, enemy, physics box, item, pocket or blocker.
// It keeps its level data and stands on the screen relative to the camera; enemies patrol.
class TBox final : public TVNBoxPhysics
{
public:
    TBox(TSprite* parent, TVNCamera* camera);

    void DoMove(float moveCount) override;
    void Release() override;

    // A bonus blocker or lance-animated obstacle whose animation has not been set off yet.
    bool Untriggered() const;
    // Plays the box's picture once from its first pattern (a blocker knocked over).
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
    uint8_t Active = 1;
    TVNCamera* Camera;

private:
    void Patrol();
    void PlaceOnScreen();
};

} // namespace VNGameBonus
