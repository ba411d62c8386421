#pragma once

#include "particles/VNCameraParticleSystem.h"
#include "particles/VNParticleStardust.h"

// Stardust trickling out of a point in the level; the point and its particles
// keep their place in the level while the camera scrolls.
class TVNCameraParticleStardust final : public TVNParticleStardust, public TVNLevelPlace
{
public:
    explicit TVNCameraParticleStardust(TSprite* parent);

    void DoMove(float moveCount) override;

protected:
    TVNParticleSimple& NewParticle() override;
};
