#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TSprite;
class TVNParticle;
class TVNParticleSimple;

// The random rules every emitter follows. A spread is the total width of a random band
// around a base value.

// base + spread div 2 − Random(spread).
int SpreadWhole(int base, int spread);
// base − Random(Trunc(spread × 100)) / 100 + spread / 2: speeds and spins in hundredths.
float SpreadFine(float base, float spread);
// A colour channel around `base`, kept within 0 .. 255 by sliding the band inside it.
int SpreadChannel(int base, int spread);
// A hold or fade step fit for a particle's byte: at least 1 (a fade step of 0 would never
// end, a hold of 0 would skip the hold), at most 255.
uint8_t ParticleByte(int value);
// The ticks an emitter allows one particle: fading in, fading out and the hold, an upper
// bound of its real life.
int EstimatedLife(int holdTicks, int fadeStep);

// What a particle emitter gives every particle it makes: base values and spreads.
struct TVNParticleSpreads {
    uint8_t HoldTicks = 10;
    uint8_t FadeStep = 10;
    float Speed = 1.0f;
    float Gravity = 0;
    float Spin = 0;
    uint8_t HoldSpread = 5;
    uint8_t FadeSpread = 5;
    float SpeedSpread = 5.0f;
    float SpinSpread = 0;
    uint8_t BaseRed = 255;
    uint8_t BaseGreen = 255;
    uint8_t BaseBlue = 255;
    uint8_t RedSpread = 0;
    uint8_t GreenSpread = 0;
    uint8_t BlueSpread = 0;

    // Sets the particle's hold, fade step, speed, direction (from `direction`, called in its
    // turn), spin, gravity and colour. The random values are drawn in that order, which the
    // effects were tuned with. Returns the particle's estimated life.
    int Dress(TVNParticleSimple& particle, const std::function<int()>& direction) const;
};

// The settings of the emitters that trickle their particles out one at a time, at random
// moments, and wait for the last one to fade before they go.
struct TVNParticleTrickle : TVNParticleSpreads {
    uint8_t Direction = 0;
    // A particle comes out on a tick with probability 1 / EmitChance.
    uint8_t EmitChance = 20;
    uint8_t DirectionSpread = 63;
    // Ticks until the longest-lived particle has faded.
    int Countdown = 0;
    // Successful draws counted since the emitter stopped emitting.
    int EndTicks = 0;

    // Dresses a trickled particle, its direction drawn around Direction, and lets the
    // countdown cover its life.
    void DressTrickled(TVNParticleSimple& particle);
    // Counts one successful draw after the last particle; true once the countdown has run out.
    bool WaitedOut();
};

// A new simple particle, a child of `emitter`, with the given picture and the emitter's
// blending and Z, standing at the emitter's point in whole pixels.
TVNParticleSimple& EmitSimpleParticle(TSprite& emitter, const std::string& picture);
// Gives an emitted particle its picture and the emitter's blending and Z.
void TakeEmitterLook(TVNParticle& particle, const TSprite& emitter, const std::string& picture);
