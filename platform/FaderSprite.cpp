/*
 * Fades an animated sprite's colour between two RGBA colours. FadeIn and FadeOut pick the
 * endpoints and restart the fade through StartFade. Each DoMove tick advances FadePos toward 100
 * and writes the blended colour.
 */
#include "platform/FaderSprite.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kFadeEnd = 100;
// FadeDone lags the end of the fade by this many ticks.
constexpr int kDoneDelayTicks = 3;

uint8_t ColorByte(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Linear mix over FadePos 0..100; for example, 0 to 255 at position 50 gives 127.5, which rounds
// to 128.
int Blend(uint8_t from, uint8_t to, float pos)
{
    return static_cast<int>(std::lround(from * (1 - pos / kFadeEnd) + to * pos / kFadeEnd));
}

} // namespace

TFaderSprite::TFaderSprite(TSprite* parent) : TAnimatedSprite(parent)
{
    SetColor(0, 0, 0, 0);
}

void TFaderSprite::FadeIn(int red, int green, int blue, float speed)
{
    StartFade({ColorByte(red), ColorByte(green), ColorByte(blue), 0},
              {ColorByte(red), ColorByte(green), ColorByte(blue), 255}, speed);
}

void TFaderSprite::FadeOut(int red, int green, int blue, float speed)
{
    StartFade({ColorByte(red), ColorByte(green), ColorByte(blue), 255},
              {ColorByte(red), ColorByte(green), ColorByte(blue), 0}, speed);
}

void TFaderSprite::StartFade(TFadeColor from, TFadeColor to, float speed)
{
    StartColor = from;
    TargetColor = to;
    FadeSpeed = std::clamp(speed, 0.0f, kFadeEnd);
    FadePos = 0;
    FadeDone = false;
    TicksAtTarget = 0;
}

void TFaderSprite::DoMove(float moveCount)
{
    TAnimatedSprite::DoMove(moveCount);
    // At speed 50 the target already shows on tick 2; ticks 3, 4 and 5 count TicksAtTarget up, and
    // tick 5 sets FadeDone.
    if (FadePos >= kFadeEnd && TicksAtTarget < kDoneDelayTicks && ++TicksAtTarget == kDoneDelayTicks) {
        FadeDone = true;
    }
    // The step comes before the colour, so the tick that reaches 100 already shows the target.
    FadePos = std::min(kFadeEnd, FadePos + std::clamp(FadeSpeed, 0.0f, kFadeEnd));
    // A speed of 0 leaves FadePos, and so the colour, where they are.
    SetColor(Blend(StartColor.R, TargetColor.R, FadePos), Blend(StartColor.G, TargetColor.G, FadePos),
             Blend(StartColor.B, TargetColor.B, FadePos), Blend(StartColor.A, TargetColor.A, FadePos));
}
