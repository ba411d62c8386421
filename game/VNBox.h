#pragma once

#include "game/VNLevelBox.h"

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
// drawbridge. Besides what every level box does, it comes down when it is a drawbridge, bubbles
// when it is a dimming pitch and reports itself when hovered.
class TBox : public TVNLevelBox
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

    // The hero's hovered-box record; none while there is no hero.
    THoverBox* Hover = nullptr;
    // The hero's state code: bubbling stops once he has won or died. None bubbles always.
    const int32_t* HeroState = nullptr;

private:
    bool InScene() const;
    void Lower();
    void Bubble();
};
