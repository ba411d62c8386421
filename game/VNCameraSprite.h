#pragma once

#include "platform/FaderSprite.h"

#include <cstdint>

class TVNCamera;

// A fading sprite that lives in level coordinates: every tick it is drawn at its level
// position minus the camera's.
class TVNCameraSprite : public TFaderSprite
{
public:
    TVNCameraSprite(TSprite* parent, TVNCamera* camera);

    void DoMove(float moveCount) override;
    // Marks the sprite dead the first time only.
    virtual void Release();

    float LevelX = 0;
    float LevelY = 0;
    uint8_t CameraAlive = 1;
    // The camera it is placed against; none leaves the screen position alone.
    TVNCamera* Camera;
};
