#pragma once

#include "scenes/VNTutorialScene.h"

// The controls of an ordinary stage, before it starts: the mouse picture with its captions,
// or for a player who steers by keyboard the keyboard picture, which is captioned already.
class TVNGameTutorial final : public TVNTutorialScene
{
public:
    explicit TVNGameTutorial(TSprite* parent);
};
