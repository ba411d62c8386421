/*
 * Each tick runs the fader's own move, then sets the screen position to the level position minus
 * the camera's. Release marks the sprite dead only once.
 */
#include "game/VNCameraSprite.h"

#include "game/VNCamera.h"

TVNCameraSprite::TVNCameraSprite(TSprite* parent, TVNCamera* camera) : TFaderSprite(parent), Camera(camera) {}

void TVNCameraSprite::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    if (Camera != nullptr) {
        SetX(LevelX - Camera->X);
        SetY(LevelY - Camera->Y);
    }
}

void TVNCameraSprite::Release()
{
    if (CameraAlive == 0)
        return;
    CameraAlive = 0;
    Dead();
}
