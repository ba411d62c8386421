#pragma once

#include "platform/FaderSprite.h"

#include <cstdint>

class TVNCamera;

// A fading sprite in level coordinates with a polar velocity: a speed that grows by
// Acceleration and shrinks by Deceleration within [MinSpeed, MaxSpeed] along Direction
// (256 steps a turn, 0 right, 64 down).
class TVNCameraPlayerSprite : public TFaderSprite
{
public:
    TVNCameraPlayerSprite(TSprite* parent, TVNCamera* camera);

    // Marks the sprite dead the first time only.
    virtual void Release();
    virtual void Accelerate();
    virtual void Decelerate();

    float Speed = 0;
    float Acceleration = 0;
    float Deceleration = 0;
    float MinSpeed = 0;
    float MaxSpeed = 0;
    float VelocityX = 0;
    float VelocityY = 0;
    int Direction = 0;
    float LevelX = 0;
    float LevelY = 0;
    uint8_t CameraAlive = 1;
    TVNCamera* Camera;

private:
    void UpdateVelocity();
};

// Vertical modes of a platform character.
enum TVerticalMode : uint8_t {
    kVerticalGround = 0,
    kVerticalRising = 1,
    kVerticalFalling = 2,
    kVerticalHanging = 3,
    kVerticalClimbing = 4,
};

// The base of the hero: jumps with a held-jump cut, gravity and a fall speed limit, in level
// coordinates. Sideways movement is the hero's own business.
class TVNCameraPlayer : public TVNCameraPlayerSprite
{
public:
    TVNCameraPlayer(TSprite* parent, TVNCamera* camera);

    // Rises and falls one tick unless the game is paused; the animation runs either way.
    void DoMove(float moveCount) override;
    // Ground and falling start from rest.
    void SetVerticalMode(uint8_t mode);

    int JumpHoldTicks = 0;
    float JumpGravity = 0.4f;
    float JumpImpulse = 7.0f;
    float MaxFallSpeed = 5.0f;
    uint8_t JumpRequest = 0;
    uint8_t VerticalMode = kVerticalGround;
    float RiseGravity = 0.2f;
    float CutGravity = 0.185f;
    float CutFactor = 0.6f;
    int LongHoldTicks = 1000;
    float LongHoldGravity = 0.1f;
    float FallGravity = 0.2f;
    uint8_t JumpHeld = 0;
    float CutVelocity = 0;

private:
    void Rise();
    void Fall();
};
