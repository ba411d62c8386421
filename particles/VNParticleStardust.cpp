/*
 * Each tick, after the base move, Trickle draws once with odds of 1 / EmitChance. A win emits a
 * dressed particle until Total are out, then counts toward WaitedOut, which ends in a release.
 */
#include "particles/VNParticleStardust.h"

#include "engine/VNUtils.h"

TVNParticleStardust::TVNParticleStardust(TSprite* parent) : TVNParticle(parent) {}

void TVNParticleStardust::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    Trickle();
}

void TVNParticleStardust::Trickle()
{
    // Falls on every tick, draw or not, so the wait runs in real ticks.
    --Countdown;
    if (Random(EmitChance) != 0) {
        return;
    }
    if (Emitted < Total) {
        DressTrickled(NewParticle());
        ++Emitted;
    } else if (WaitedOut()) {
        Release();
    }
}

TVNParticleSimple& TVNParticleStardust::NewParticle()
{
    return EmitSimpleParticle(*this, PictureName);
}
