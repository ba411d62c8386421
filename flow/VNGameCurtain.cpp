/*
 * Moves one drape on each tick. Close and Open start the fade and set Moving and Opening, and
 * DoMove then slides X toward the end for that direction, clamping so that it lands on the end
 * exactly. Opening ends in Release, and closing holds the drape at its end.
 */
#include "flow/VNGameCurtain.h"

#include "platform/Device.h"

#include <algorithm>

namespace
{

constexpr float kCloseFadeSpeed = 4;
constexpr float kOpenFadeSpeed = 2;

} // namespace

TVNGameCurtain::TVNGameCurtain(TSprite* parent) : TFaderSprite(parent)
{
    FadeOut(255, 255, 255, 255);
    Alive = 1;
}

void TVNGameCurtain::Close()
{
    FadeIn(255, 255, 255, kCloseFadeSpeed);
    Moving = true;
    Opening = false;
}

void TVNGameCurtain::Open()
{
    FadeOut(255, 255, 255, kOpenFadeSpeed);
    Moving = true;
    Opening = true;
}

void TVNGameCurtain::Release()
{
    if (Alive != 1) {
        return;
    }
    Alive = 0;
    Dead();
}

void TVNGameCurtain::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    // Moving is never cleared, so a closed drape is clamped at its end again on every tick.
    if (!Moving || Alive != 1) {
        return;
    }
    if (Opening) {
        SlideOut();
    } else {
        SlideIn();
    }
}

void TVNGameCurtain::SlideOut()
{
    // The off-screen ends: the left drape at x = −width, the right one at the screen's right edge.
    // With Speed 10 and a drape 400 wide, the left drape leaves from x 0 in 40 ticks.
    const auto gone =
        Side == kLeftSide ? static_cast<float>(-PatternWidth()) : static_cast<float>(TDevice::kWidth);
    X = Side == kLeftSide ? std::max(X - static_cast<float>(Speed), gone)
                          : std::min(X + static_cast<float>(Speed), gone);
    // Exact comparison works because min and max return gone itself once it is reached.
    if (X == gone) {
        Release();
    }
}

void TVNGameCurtain::SlideIn()
{
    if (Side == kLeftSide) {
        X = std::min(X + static_cast<float>(Speed), 0.0f);
    } else {
        // The right drape stops with its right edge on the screen's right edge.
        X = std::max(X - static_cast<float>(Speed), static_cast<float>(TDevice::kWidth - PatternWidth()));
    }
}
