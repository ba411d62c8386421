#pragma once

#include "particles/VNParticleEmitter.h"
#include "particles/VNParticleSystem.h"

// Sparkle that trickles out of one point: Total particles, each on a tick with probability
// 1 / EmitChance, then a wait until the last of them has faded, after which the emitter
// releases itself with its particles. It starts on its first tick.
class TVNParticleStardust : public TVNParticle, public TVNParticleTrickle
{
public:
    explicit TVNParticleStardust(TSprite* parent);

    void DoMove(float moveCount) override;

    int Total = 0;
    int Emitted = 0;

protected:
    // One tick of emitting or waiting.
    void Trickle();
    // A new particle, a child of this emitter, standing at the emitter's point.
    virtual TVNParticleSimple& NewParticle();
};
