#pragma once

#include "scenes/VNTutorialScene.h"

// The controls of a catapult stage, before it starts.
class TVNGameTutorialBonus final : public TVNTutorialScene
{
public:
    explicit TVNGameTutorialBonus(TSprite* parent);
};
