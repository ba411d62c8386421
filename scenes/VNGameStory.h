#pragma once

#include "scenes/VNStoryScene.h"

// The opening story, before the first stage: the knight sets out on foot.
class TVNGameStory final : public TVNStoryScene
{
public:
    explicit TVNGameStory(TSprite* parent);
};
