/*
 * Stardust emitter that spawns camera-bound particles at its own level point and recomputes its
 * screen position after every base move.
 */
#include "particles/VNCameraParticleStardust.h"

TVNCameraParticleStardust::TVNCameraParticleStardust(TSprite* parent) : TVNParticleStardust(parent) {}

TVNParticleSimple& TVNCameraParticleStardust::NewParticle()
{
    return EmitCameraParticle(*this, PictureName, *this);
}

void TVNCameraParticleStardust::DoMove(float moveCount)
{
    TVNParticleStardust::DoMove(moveCount);
    X = ScreenX();
    Y = ScreenY();
}
