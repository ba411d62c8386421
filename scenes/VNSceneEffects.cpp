/*
 * Turns the plain settings structs into particle sprites under the sprite engine. SceneBurst sets
 * up one fireworks emitter and fires it at once; SceneSpark makes one simple particle at the given
 * point. Both return without doing anything when there is no sprite engine, and neither keeps the
 * pointer it creates. Hold and fade go through ParticleByte, while the burst's spreads and colours
 * are clamped by Channel.
 */
#include "scenes/VNSceneEffects.h"

#include "engine/VNEngine.h"
#include "particles/VNParticleEmitter.h"
#include "particles/VNParticleFireworks.h"
#include "particles/VNParticleSystem.h"
#include "platform/SpriteEngine.h"

#include <string>

namespace
{

// Clamps to a byte: -5 gives 0, 300 gives 255, 63 stays 63.
uint8_t Channel(int value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

} // namespace

void SceneBurst(const TSceneBurst& burst, float x, float y, int z)
{
    TSpriteEngine* sprites = ::Engine->SpriteEngine.get();
    if (sprites == nullptr) {
        return;
    }
    auto* emitter = new TVNParticleFireworks(sprites);
    emitter->SetPicture(std::string(burst.Picture));
    emitter->DrawMode = burst.DrawMode;
    emitter->Count = burst.Count;
    emitter->HoldTicks = ParticleByte(burst.Hold);
    emitter->HoldSpread = Channel(burst.HoldSpread);
    emitter->FadeStep = ParticleByte(burst.Fade);
    emitter->FadeSpread = Channel(burst.FadeSpread);
    emitter->Speed = burst.Speed;
    emitter->SpeedSpread = burst.SpeedSpread;
    emitter->Spin = burst.Spin;
    emitter->SpinSpread = burst.SpinSpread;
    emitter->Gravity = burst.Gravity;
    emitter->ExactTrig = burst.ExactTrig;
    emitter->BaseRed = Channel(burst.Colour.R);
    emitter->BaseGreen = Channel(burst.Colour.G);
    emitter->BaseBlue = Channel(burst.Colour.B);
    emitter->RedSpread = Channel(burst.ColourSpread.R);
    emitter->GreenSpread = Channel(burst.ColourSpread.G);
    emitter->BlueSpread = Channel(burst.ColourSpread.B);
    // Fired only after every setting above is in place.
    emitter->Burst(x, y, z);
}

void SceneSpark(const TSceneSpark& spark, float x, float y, int z)
{
    TSpriteEngine* sprites = ::Engine->SpriteEngine.get();
    if (sprites == nullptr) {
        return;
    }
    auto* particle = new TVNParticleSimple(sprites);
    particle->SetPicture(std::string(spark.Picture));
    particle->DrawMode = spark.DrawMode;
    particle->HoldTicks = ParticleByte(spark.Hold);
    particle->FadeStep = ParticleByte(spark.Fade);
    particle->Speed = spark.Speed;
    particle->Direction = spark.Direction;
    particle->Spin = spark.Spin;
    particle->Gravity = spark.Gravity;
    // The particle starts with alpha 0.
    particle->SetColor(spark.Colour.R, spark.Colour.G, spark.Colour.B, 0);
    particle->X = x;
    particle->Y = y;
    particle->SetZ(z);
}
