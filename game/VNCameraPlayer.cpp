/*
 * Moves sprites that follow the camera by speed and direction, and gives the player its jump.
 * Accelerate and Decelerate keep Speed between MinSpeed and MaxSpeed and recompute the velocity
 * from it. On each unpaused tick the player's DoMove turns a jump request made on the ground into
 * a rise, then rises or falls, and then drops the request, so a request lasts one tick unless the
 * game is paused.
 */
#include "game/VNCameraPlayer.h"

#include "engine/VNEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

bool GamePaused()
{
    return Engine != nullptr && Engine->Paused;
}

} // namespace

TVNCameraPlayerSprite::TVNCameraPlayerSprite(TSprite* parent, TVNCamera* camera)
    : TFaderSprite(parent), Camera(camera)
{
}

void TVNCameraPlayerSprite::Release()
{
    // CameraAlive turns 0 on the first call, so Dead runs only once.
    if (CameraAlive == 0)
        return;
    CameraAlive = 0;
    Dead();
}

void TVNCameraPlayerSprite::Accelerate()
{
    Speed = std::min(Speed + Acceleration, MaxSpeed);
    UpdateVelocity();
}

void TVNCameraPlayerSprite::Decelerate()
{
    Speed = std::max(Speed - Deceleration, MinSpeed);
    UpdateVelocity();
}

void TVNCameraPlayerSprite::UpdateVelocity()
{
    // Direction is in 256 steps per turn; 64 gives π/2 and a velocity of (0, Speed), which points
    // down the screen.
    const double radians = Direction * 2 * std::numbers::pi / 256;
    VelocityX = static_cast<float>(std::cos(radians) * Speed);
    VelocityY = static_cast<float>(std::sin(radians) * Speed);
}

TVNCameraPlayer::TVNCameraPlayer(TSprite* parent, TVNCamera* camera) : TVNCameraPlayerSprite(parent, camera)
{
}

void TVNCameraPlayer::SetVerticalMode(uint8_t mode)
{
    VerticalMode = mode;
    // Starting on the ground or a fall takes away any vertical speed; a rise keeps its speed.
    if (mode == kVerticalGround || mode == kVerticalFalling)
        VelocityY = 0;
}

void TVNCameraPlayer::DoMove(float moveCount)
{
    TVNCameraPlayerSprite::DoMove(moveCount);
    if (GamePaused())
        return;
    if (VerticalMode == kVerticalGround && JumpRequest != 0) {
        JumpHeld = 1;
        JumpGravity = RiseGravity;
        VerticalMode = kVerticalRising;
        // Negative because LevelY grows downward, as Fall shows.
        VelocityY = -JumpImpulse;
    }
    if (VerticalMode == kVerticalRising)
        Rise();
    else if (VerticalMode == kVerticalFalling)
        Fall();
    JumpRequest = 0;
}

void TVNCameraPlayer::Rise()
{
    if (JumpHeld != 0) {
        ++JumpHoldTicks;
    } else {
        // Letting go of the key cuts the jump short, once: the hero then counts as holding it.
        JumpGravity = CutGravity;
        CutVelocity = VelocityY;
        VelocityY *= CutFactor;
        JumpHeld = 1;
        JumpHoldTicks = 0;
    }
    // Counting restarts at the cut, so LongHoldGravity also takes over from CutGravity once
    // LongHoldTicks more ticks pass.
    if (JumpHoldTicks > LongHoldTicks)
        JumpGravity = LongHoldGravity;
    LevelY += VelocityY;
    VelocityY += JumpGravity;
    // The rise ends at its top, when gravity has turned the velocity downward.
    if (VelocityY > 0)
        VerticalMode = kVerticalFalling;
}

void TVNCameraPlayer::Fall()
{
    JumpHoldTicks = 0;
    JumpGravity = FallGravity;
    LevelY += VelocityY;
    VelocityY = std::min(VelocityY + JumpGravity, MaxFallSpeed);
}
