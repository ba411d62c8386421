#pragma once

#include "platform/FaderSprite.h"

// Particle showers the fader can run while it is up, one batch every tick.
enum TFaderEffect : int {
    kFaderEffectNone = 0,
    kFaderEffectRisingDust = 1,
    kFaderEffectRisingSparks = 2,
    kFaderEffectBottomDust = 3,
};

// The veil that darkens the scene behind the GUI's dialogs. It can be shown and hidden, or
// pulsed: shown for a number of ticks and then hidden by itself. While a shower is set it
// sends particles up the screen every tick, shown or not.
class TVNFadeScreen final : public TFaderSprite
{
public:
    explicit TVNFadeScreen(TSprite* parent);

    void DoMove(float moveCount) override;
    // Fades the veil in or out from the opacity it has now, at `speed`: a veil that is already
    // there stays as it is, and one caught half-way never jumps back to the other end first.
    void FadeTo(bool shown, float speed);
    // Shows the veil for `ticks` ticks (counted from now), then fades it out.
    void Pulse(int ticks, float speed);
    // Marks the veil dead, once.
    void Release();

    int PulseLength = 0;
    int PulseCount = 0;
    bool Pulsing = false;
    int EffectMode = kFaderEffectNone;
    // Z of the shower's particles.
    int EffectZ = 0;

private:
    void EmitShower() const;
    // The speed the pulse fades out with.
    float PulseFadeSpeed = 0;
};
