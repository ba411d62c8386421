#pragma once

#include "game/VNLevelBox.h"

class TVNCamera;

namespace VNGameBonus
{

// One object of a catapult stage: a picture, wall, enemy, physics box, item, pocket or blocker.
// It keeps its level data and stands on the screen relative to the camera; enemies patrol.
class TBox final : public TVNLevelBox
{
public:
    TBox(TSprite* parent, TVNCamera* camera);

    void DoMove(float moveCount) override;
};

} // namespace VNGameBonus
