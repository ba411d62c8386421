#pragma once

#include "particles/VNParticleEmitter.h"
#include "particles/VNParticleSystem.h"

// A burst: a ring of simple particles thrown out all at once, evenly round the turn. The
// emitter itself stays invisible and releases itself, with its particles, once the longest
// of their estimated lives has run out.
class TVNParticleFireworks : public TVNParticle, public TVNParticleSpreads
{
public:
    explicit TVNParticleFireworks(TSprite* parent);

    // Places the emitter at (x, y, z) and throws all Count particles.
    void Burst(float x, float y, int z);
    void DoMove(float moveCount) override;

    int Count = 0;
    uint8_t ExactTrig = 0;
    int LastLife = 0;
    int MaxLife = 0;
    int Ticks = 0;

protected:
    // Stands the emitter at the burst point.
    virtual void PlaceBurst(float x, float y);
    // A new particle of the burst, a child of this emitter, standing at the burst point.
    virtual TVNParticleSimple& NewParticle();
};
