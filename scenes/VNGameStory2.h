#pragma once

#include "scenes/VNStoryScene.h"

// The closing story, after the last stage: the knight rides home.
class TVNGameStory2 final : public TVNStoryScene
{
public:
    explicit TVNGameStory2(TSprite* parent);
};
