#pragma once

#include "physics/VNBoxPhysics.h"

#include <cstdint>
#include <string>

class TVNCamera;

// The level box under the mouse, as the hero's mouse steering reads it; all -1 and empty when
// there is none.
struct THoverBox {
    int32_t SpriteType = -1;
    int32_t CollideType = -1;
    int32_t Frame = -1;
    int32_t Mass = -1;
    std::string Name;

    void Clear() { *this = THoverBox{}; }
};

// One object of a level: picture, block, enemy, physics box, item, marker, exit, button or
// drawbridge. It keeps its level data, stands on screen relative to the camera, patrols when it
// is an enemy, comes down when it is a drawbridge and reports itself when hovered.
class TBox : public TVNBoxPhysics
{
public:
    TBox(TSprite* parent, TVNCamera* camera);

    void DoMove(float moveCount) override;
    void OnMouseEnter() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseLeave() override;
    void Release() override;

    // Boxes the player can point at: start marker, enemies, markers and obstacles.
    bool IsMouseTarget() const;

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
    // The hero's hovered-box record; none while there is no hero.
    THoverBox* Hover = nullptr;
    // The hero's state code: bubbling stops once he has won or died. None bubbles always.
    const int32_t* HeroState = nullptr;

private:
    bool InScene() const;
    void Patrol();
    void PlaceOnScreen();
    void Lower();
    void Bubble();
};
