#include "flow/VNFadeScreen.h"

#include "engine/VNEngine.h"
#include "particles/VNParticleSystem.h"
#include "platform/Device.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <array>

namespace
{

constexpr float kFadeEnd = 100;

// One particle of a shower, as its row of the table below draws it.
struct TShowerParticle {
    const char* Picture;
    uint8_t HoldTicks;
    uint8_t FadeStep;
    float Speed;
    int Direction;
    float Spin;
    float Gravity;
    float X;
    float Y;
};

// Random(n) of the engine's generator: 0 .. n − 1.
using TRandom = int (*)(int n);

struct TShower {
    int PerTick;
    // Draws one particle on a screen of width w and height h. The fields are drawn in their
    // order (initialisers run left to right), so a seed always gives the same shower.
    TShowerParticle (*Draw)(TRandom random, int w, int h);
};

// By effect mode, 1 to 3.
constexpr std::array<TShower, 3> kShowers{{
    // Rising dust from the lower left.
    {2,
     [](TRandom random, int w, int h) {
         return TShowerParticle{.Picture = "dust.particle",
                                .HoldTicks = 30,
                                .FadeStep = 5,
                                .Speed = random(5) + 5.0f,
                                .Direction = random(63) + 192,
                                .Spin = random(10) / 100.0f + 0.01f,
                                .Gravity = 0.02f,
                                .X = random(w / 2) - 100.0f,
                                .Y = h - random(h / 2) + 100.0f};
     }},
    // Sparks rising straight up over the whole width.
    {2,
     [](TRandom random, int w, int h) {
         return TShowerParticle{.Picture = "firework.particle",
                                .HoldTicks = 20,
                                .FadeStep = 5,
                                .Speed = random(2) + 2.0f,
                                .Direction = 192,
                                .Spin = random(10) / 100.0f + 0.01f,
                                .Gravity = 0.02f,
                                .X = static_cast<float>(random(w)),
                                .Y = h - random(h / 3) + 100.0f};
     }},
    // Slow dust along the bottom edge.
    {4,
     [](TRandom random, int w, int h) {
         return TShowerParticle{.Picture = "dust.particle",
                                .HoldTicks = 20,
                                .FadeStep = 1,
                                .Speed = random(10) / 10.0f + 0.1f,
                                .Direction = random(63) + 192,
                                .Spin = (random(10) / 100.0f - 0.01f) / 2,
                                .Gravity = 0.01f,
                                .X = random(w) - 10.0f,
                                .Y = h - random(10) + 10.0f};
     }},
}};

int EngineRandom(int n)
{
    return ::Engine->NextRandom(n);
}

} // namespace

TVNFadeScreen::TVNFadeScreen(TSprite* parent) : TFaderSprite(parent)
{
    FadeOut(255, 255, 255, 255);
    Alive = 1;
}

void TVNFadeScreen::FadeTo(bool shown, float speed)
{
    const int alpha = std::clamp(Alpha, 0, 255);
    if (shown) {
        FadeIn(255, 255, 255, speed);
    } else {
        FadeOut(255, 255, 255, speed);
    }
    FadePos = static_cast<float>(shown ? alpha : 255 - alpha) * kFadeEnd / 255;
}

void TVNFadeScreen::Pulse(int ticks, float speed)
{
    PulseCount = 0;
    PulseLength = ticks;
    PulseFadeSpeed = speed;
    FadeTo(true, speed);
    Pulsing = true;
}

void TVNFadeScreen::Release()
{
    if (Alive != 1) {
        return;
    }
    Alive = 0;
    Dead();
}

void TVNFadeScreen::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    Visible = Alpha != 0;
    // Counted up to the length and not just to it, so a pulse of no length ends at once too.
    if (Pulsing && ++PulseCount >= PulseLength) {
        FadeTo(false, PulseFadeSpeed);
        Pulsing = false;
    }
    EmitShower();
}

void TVNFadeScreen::EmitShower() const
{
    if (EffectMode < kFaderEffectRisingDust || EffectMode > kFaderEffectBottomDust) {
        return;
    }
    const TShower& shower = kShowers[static_cast<size_t>(EffectMode - 1)];
    for (int i = 0; i < shower.PerTick; ++i) {
        const TShowerParticle drawn = shower.Draw(EngineRandom, TDevice::kWidth, TDevice::kHeight);
        auto* particle = new TVNParticleSimple(Engine);
        particle->SetPicture(drawn.Picture);
        particle->HoldTicks = drawn.HoldTicks;
        particle->FadeStep = drawn.FadeStep;
        particle->Speed = drawn.Speed;
        particle->Direction = drawn.Direction;
        particle->Spin = drawn.Spin;
        particle->Gravity = drawn.Gravity;
        particle->X = drawn.X;
        particle->Y = drawn.Y;
        particle->SetZ(EffectZ);
        // Particles start white and alpha-blended, as the showers want them.
    }
}
