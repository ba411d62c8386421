/*
 * Turns an emitter's base values and spreads into each new particle's random settings. Dress fills
 * a particle and returns an estimate of its life in ticks. TVNParticleTrickle keeps the largest
 * such estimate in Countdown. The emit helpers create particles as children of an emitter, with
 * its draw mode and Z.
 */
#include "particles/VNParticleEmitter.h"

#include "engine/VNUtils.h"
#include "particles/VNParticleSystem.h"

#include <algorithm>
#include <cmath>

int SpreadWhole(int base, int spread)
{
    // Example: base 10 and spread 5 give 12 minus Random(5).
    return base + spread / 2 - Random(spread);
}

float SpreadFine(float base, float spread)
{
    // The random step is in hundredths. Example: spread 0.5 gives base + 0.25 minus Random(50) /
    // 100.
    return base - static_cast<float>(Random(static_cast<int>(std::trunc(spread * 100)))) / 100 + spread / 2;
}

// Keeps the band within 0 to 255 by sliding it. Base 10 with spread 30 reaches below 0, so the
// result is Random(30). Base 255 with spread 10 reaches 260, so the result is 255 - Random(10).
int SpreadChannel(int base, int spread)
{
    if (base - spread / 2 < 0) {
        return Random(spread);
    }
    if (base + spread / 2 < 256) {
        return base - spread / 2 + Random(spread);
    }
    return 255 - Random(spread);
}

uint8_t ParticleByte(int value)
{
    // Hold and fade never become 0. Example: a spread result of -3 becomes 1, and 300 becomes 255.
    return static_cast<uint8_t>(std::clamp(value, 1, 255));
}

int EstimatedLife(int holdTicks, int fadeStep)
{
    // Two fade-outs of 255 / fadeStep ticks each, plus the hold; fadeStep is raised to at least 1
    // before dividing. Example: hold 10 and fade 15 give 17 * 2 + 10 = 44.
    return (255 / std::max(fadeStep, 1)) * 2 + holdTicks;
}

int TVNParticleSpreads::Dress(TVNParticleSimple& particle, const std::function<int()>& direction) const
{
    particle.HoldTicks = ParticleByte(SpreadWhole(HoldTicks, HoldSpread));
    particle.FadeStep = ParticleByte(SpreadWhole(FadeStep, FadeSpread));
    particle.Speed = SpreadFine(Speed, SpeedSpread);
    particle.Direction = direction();
    particle.Spin = SpreadFine(Spin, SpinSpread);
    particle.Gravity = Gravity;
    particle.Red = SpreadChannel(BaseRed, RedSpread);
    particle.Green = SpreadChannel(BaseGreen, GreenSpread);
    particle.Blue = SpreadChannel(BaseBlue, BlueSpread);
    return EstimatedLife(particle.HoldTicks, particle.FadeStep);
}

void TVNParticleTrickle::DressTrickled(TVNParticleSimple& particle)
{
    const int life =
        Dress(particle, [this] { return Direction + DirectionSpread / 2 - Random(DirectionSpread); });
    // Countdown only grows here, so it holds the longest life dressed so far.
    Countdown = std::max(Countdown, life);
}

bool TVNParticleTrickle::WaitedOut()
{
    ++Countdown;
    ++EndTicks;
    return Countdown < EndTicks;
}

TVNParticleSimple& EmitSimpleParticle(TSprite& emitter, const std::string& picture)
{
    auto* particle = new TVNParticleSimple(&emitter);
    TakeEmitterLook(*particle, emitter, picture);
    // Particles start on whole pixels of the emitter's position, truncated toward zero.
    particle->X = std::trunc(emitter.X);
    particle->Y = std::trunc(emitter.Y);
    return *particle;
}

void TakeEmitterLook(TVNParticle& particle, const TSprite& emitter, const std::string& picture)
{
    particle.SetPicture(picture);
    particle.DrawMode = emitter.DrawMode;
    particle.SetZ(emitter.Z());
}
