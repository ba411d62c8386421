#pragma once

#include "particles/VNCameraParticleSystem.h"
#include "particles/VNParticleFireworks.h"

// A fireworks burst in the level: the burst point and its particles keep their
// place in the level while the camera scrolls. Burst takes the point in level
// coordinates.
class TVNCameraParticleFireworks final : public TVNParticleFireworks, public TVNLevelPlace
{
public:
    explicit TVNCameraParticleFireworks(TSprite* parent);

    void DoMove(float moveCount) override;

protected:
    void PlaceBurst(float x, float y) override;
    TVNParticleSimple& NewParticle() override;
};
