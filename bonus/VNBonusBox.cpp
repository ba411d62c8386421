#include "bonus/VNBonusBox.h"

#include "game/VNLevelFile.h"

#include <algorithm>

namespace VNGameBonus
{

namespace
{

constexpr float kLowerStep = 0.01f;

} // namespace

TBox::TBox(TSprite* parent, TVNCamera* camera) : TVNLevelBox(parent, camera)
{
    Alive = 1;
    Active = 1;
}

void TBox::DoMove(float moveCount)
{
    TVNLevelBox::DoMove(moveCount);
    if (SpriteType == kSpriteEnemy)
        Patrol();
    PlaceOnScreen();
    // Nothing in a catapult stage lowers a box; kept so a drawbridge placed there behaves.
    if (Lowering == 1)
        Angle = std::max(Angle - kLowerStep, 0.0f);
}

} // namespace VNGameBonus
