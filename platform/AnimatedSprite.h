#pragma once

#include "platform/SpriteEx.h"

#include <string>

enum TAnimPlayMode : uint8_t {
    kAnimForward = 0,
    kAnimBackward = 1,
    kAnimPingPong = 2, // there and back; the speed changes sign at either end
};

// An extended sprite that steps PatternIndex through AnimCount patterns from AnimStart.
class TAnimatedSprite : public TSpriteEx
{
public:
    explicit TAnimatedSprite(TSprite* parent);

    void DoMove(float moveCount) override;
    // Picture, first pattern, pattern count, patterns per tick, looping, mirror, animating and
    // play mode. A PatternIndex outside the new range moves to its start.
    virtual void SetAnim(const std::string& imageName, int animStart, int animCount, float animSpeed,
                         bool animLooped, bool mirrorX, bool doAnimate, uint8_t animPlayMode);
    // The same, keeping MirrorX.
    virtual void SetAnim(const std::string& imageName, int animStart, int animCount, float animSpeed,
                         bool animLooped, bool doAnimate, uint8_t animPlayMode);
    // Hooks: the animation wrapped round to its beginning / reached its end. Nothing by default.
    virtual void OnAnimStart();
    virtual void OnAnimEnd();

    bool DoAnimate = false;
    bool AnimLooped = true;
    int AnimStart = 0;
    int AnimCount = 0;
    float AnimSpeed = 0;
    float AnimPos = 0;
    // Set when the animation reaches its end; only game code clears it.
    bool AnimEnded = false;
    uint8_t AnimPlayMode = kAnimForward;

private:
    void StepForward(float step);
    void StepBackward(float step);
    void StepPingPong(float step);
    // Ping-pong: true on the way back toward where the cycle began.
    bool Returning = false;
};
