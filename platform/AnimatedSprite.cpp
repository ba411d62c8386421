/*
 * Advances a sprite's animation by moving a fractional position AnimPos through the patterns
 * AnimStart to AnimStart + AnimCount - 1, showing its integer part as PatternIndex. DoMove first
 * lets the base sprite move, then picks a stepper by AnimPlayMode, with any other mode playing
 * forward. When the position runs past an end, each stepper calls OnAnimEnd. It then either wraps
 * and calls OnAnimStart or, when not looped, parks on an end pattern and stops animating. Nothing
 * animates while AnimCount is 0, its default.
 */
#include "platform/AnimatedSprite.h"

#include <algorithm>
#include <cmath>

TAnimatedSprite::TAnimatedSprite(TSprite* parent) : TSpriteEx(parent) {}

void TAnimatedSprite::SetAnim(const std::string& imageName, int animStart, int animCount, float animSpeed,
                              bool animLooped, bool mirrorX, bool doAnimate, uint8_t animPlayMode)
{
    MirrorX = mirrorX;
    SetAnim(imageName, animStart, animCount, animSpeed, animLooped, doAnimate, animPlayMode);
}

void TAnimatedSprite::SetAnim(const std::string& imageName, int animStart, int animCount, float animSpeed,
                              bool animLooped, bool doAnimate, uint8_t animPlayMode)
{
    SetImageName(imageName);
    AnimStart = animStart;
    AnimCount = animCount;
    AnimSpeed = animSpeed;
    AnimLooped = animLooped;
    DoAnimate = doAnimate;
    AnimPlayMode = animPlayMode;
    Returning = false;
    // A PatternIndex inside the new range is kept, so changing speed or mode on the same range
    // does not restart it.
    if (PatternIndex < animStart || PatternIndex > animStart + animCount - 1) {
        // An empty range (a picture that failed to load has no patterns) has no modulus.
        PatternIndex = animCount > 0 ? animStart % animCount : animStart;
        AnimPos = static_cast<float>(animStart);
    }
}

void TAnimatedSprite::OnAnimStart() {}

void TAnimatedSprite::OnAnimEnd() {}

void TAnimatedSprite::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    if (!DoAnimate || AnimCount <= 0) {
        return;
    }
    const float step = AnimSpeed * moveCount;
    switch (AnimPlayMode) {
    case kAnimBackward:
        StepBackward(step);
        break;
    case kAnimPingPong:
        StepPingPong(step);
        break;
    default:
        StepForward(step);
        break;
    }
    PatternIndex = static_cast<int>(std::trunc(AnimPos));
}

void TAnimatedSprite::StepForward(float step)
{
    AnimPos += step;
    const int end = AnimStart + AnimCount;
    if (AnimPos < static_cast<float>(end)) {
        return;
    }
    // AnimEnded is set only when the overshoot lands in the pattern just past the range: with end
    // 4, a position of 4.3 sets it.
    if (static_cast<int>(std::trunc(AnimPos)) == end) {
        AnimEnded = true;
    }
    OnAnimEnd();
    if (AnimLooped) {
        AnimPos = static_cast<float>(AnimStart);
        OnAnimStart();
    } else {
        // Not looped, it stays on the last pattern.
        AnimPos = static_cast<float>(end - 1);
        DoAnimate = false;
    }
}

void TAnimatedSprite::StepBackward(float step)
{
    AnimPos -= step;
    if (AnimPos >= static_cast<float>(AnimStart)) {
        return;
    }
    // The mirror of the forward end: the position has just left the first pattern.
    if (static_cast<int>(std::floor(AnimPos)) == AnimStart - 1) {
        AnimEnded = true;
    }
    OnAnimEnd();
    if (AnimLooped) {
        // Keep the fraction, so every pattern shows equally long.
        AnimPos += static_cast<float>(AnimCount);
        // A step longer than the whole range can still leave it below the start: with start 0 and
        // count 4, -5 becomes -1, so it restarts on pattern 3.
        if (AnimPos < static_cast<float>(AnimStart)) {
            AnimPos = static_cast<float>(AnimStart + AnimCount - 1);
        }
        OnAnimStart();
    } else {
        AnimPos = static_cast<float>(AnimStart);
        DoAnimate = false;
    }
}

void TAnimatedSprite::StepPingPong(float step)
{
    AnimPos += step;
    const float first = static_cast<float>(AnimStart);
    const float last = static_cast<float>(AnimStart + AnimCount - 1);
    float bound = 0;
    if (AnimPos > last) {
        bound = last;
    } else if (AnimPos < first) {
        bound = first;
    } else {
        return;
    }
    // Reflect at the end pattern so it is not shown twice in a row.
    const float reflected = std::clamp(2 * bound - AnimPos, first, last);
    // Flipping the speed's sign is what makes the following steps run the other way.
    AnimSpeed = -AnimSpeed;
    // The first bounce of a cycle only turns round; the second, back where the cycle began,
    // completes it.
    if (!Returning) {
        Returning = true;
        AnimPos = reflected;
        return;
    }
    Returning = false;
    AnimEnded = true;
    OnAnimEnd();
    if (AnimLooped) {
        AnimPos = reflected;
        OnAnimStart();
    } else {
        // Not looped, it stays on the end pattern it reached.
        AnimPos = bound;
        DoAnimate = false;
    }
}
