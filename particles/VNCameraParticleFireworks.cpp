/*
 * Keeps a fireworks burst fixed in the level. The burst point and each move recompute screen X, Y
 * from the level point, and new particles start on that point.
 */
#include "particles/VNCameraParticleFireworks.h"

TVNCameraParticleFireworks::TVNCameraParticleFireworks(TSprite* parent) : TVNParticleFireworks(parent) {}

void TVNCameraParticleFireworks::PlaceBurst(float x, float y)
{
    LevelX = x;
    LevelY = y;
    X = ScreenX();
    Y = ScreenY();
}

TVNParticleSimple& TVNCameraParticleFireworks::NewParticle()
{
    return EmitCameraParticle(*this, PictureName, *this);
}

void TVNCameraParticleFireworks::DoMove(float moveCount)
{
    TVNParticleFireworks::DoMove(moveCount);
    X = ScreenX();
    Y = ScreenY();
}
