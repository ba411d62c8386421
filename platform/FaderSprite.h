#pragma once

#include "platform/AnimatedSprite.h"

#include <cstdint>

struct TFadeColor {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;
};

// An animated sprite whose colour glides from StartColor to TargetColor: FadePos runs from 0
// to 100 by FadeSpeed per tick. The fade colour is applied every tick and overrides colours
// set in any other way. A fade at speed s reaches its target after 100 / s ticks and reports
// FadeDone from the third tick after that.
class TFaderSprite : public TAnimatedSprite
{
public:
    // Starts black and transparent, fading toward opaque black at speed 0.1.
    explicit TFaderSprite(TSprite* parent);

    void DoMove(float moveCount) override;
    // From (red, green, blue) transparent to opaque, or back; both restart the fade.
    void FadeIn(int red, int green, int blue, float speed);
    void FadeOut(int red, int green, int blue, float speed);

    TFadeColor StartColor{0, 0, 0, 0};
    TFadeColor TargetColor{0, 0, 0, 255};
    float FadePos = 0;      // 0 to 100
    float FadeSpeed = 0.1f; // used clamped to 0 to 100
    bool FadeDone = false;

private:
    void StartFade(TFadeColor from, TFadeColor to, float speed);
    // Ticks run since FadePos reached 100.
    int TicksAtTarget = 0;
};
