/*
 * Throws a ring of particles in one Burst call, their directions spaced evenly over the 256-step
 * turn, and keeps the longest estimated life. Each later DoMove counts Ticks and releases the
 * emitter, with its particles, once that life has passed.
 */
#include "particles/VNParticleFireworks.h"

#include <algorithm>
#include <cmath>

TVNParticleFireworks::TVNParticleFireworks(TSprite* parent) : TVNParticle(parent) {}

void TVNParticleFireworks::Burst(float x, float y, int z)
{
    PlaceBurst(x, y);
    SetZ(z);
    for (int d = 0; d < Count; ++d) {
        TVNParticleSimple& particle = NewParticle();
        const int life = Dress(particle, [this, d] {
            // With Count 4, d = 2 gives trunc(63.75 × 2) = 127.
            return static_cast<int>(std::trunc(255.0f / static_cast<float>(Count) * static_cast<float>(d)));
        });
        particle.ExactTrig = ExactTrig;
        Ticks = -1;
        LastLife = life;
        MaxLife = std::max(MaxLife, LastLife);
    }
}

void TVNParticleFireworks::PlaceBurst(float x, float y)
{
    X = x;
    Y = y;
}

TVNParticleSimple& TVNParticleFireworks::NewParticle()
{
    return EmitSimpleParticle(*this, PictureName);
}

void TVNParticleFireworks::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    ++Ticks;
    if (Ticks > MaxLife) {
        Release();
    }
}
