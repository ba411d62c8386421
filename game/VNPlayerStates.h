#pragma once

#include "game/VNPlayerAnimations.h"

#include <cstdint>

// What the hero is doing. The codes are shared with the boxes, the lance and the scene.
enum TPlayerState : int32_t {
    kPlayerStand = 1,
    kPlayerWalkLeft = 2,
    kPlayerWalkRight = 3,
    kPlayerWalkToStand = 4,
    kPlayerJump = 5,
    kPlayerCrouch = 6,
    kPlayerStandUp = 7,
    kPlayerLookUpEnd = 8,
    kPlayerDie = 9,
    kPlayerLookUp = 10,
    kPlayerFall = 11,
    kPlayerCrouchWalkLeft = 12,
    kPlayerCrouchWalkRight = 13,
    kPlayerCrouched = 14,
    kPlayerLongStand = 15,
    kPlayerHangWalkLeft = 16,
    kPlayerHangWalkRight = 17,
    kPlayerJumpToHang = 18,
    kPlayerHang = 19,
    kPlayerGrab = 20,
    kPlayerClimb = 21,
    kPlayerWin = 22,
    kPlayerBounce = 23,
    kPlayerAttack = 24,
    kPlayerAttackCrouch = 25,
    kPlayerAttackHang = 26,
    kPlayerAttackJump = 27,
};

// Any of the four lance attacks.
bool IsAttackState(int32_t state);
// Any of the four lance attacks but the jumping one.
bool IsGroundAttackState(int32_t state);
// Die or Win: the level is over.
bool IsFinalState(int32_t state);
bool IsCrouchingState(int32_t state);
bool IsHangingState(int32_t state);

// The hero's collision rectangle for a state: half sizes and where its centre lies from the
// sprite's position (OffsetX for a hero facing right; it flips when he faces left).
struct TPlayerShape {
    int HalfWidth = 0;
    int HalfHeight = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

TPlayerShape PlayerShape(bool riding, int32_t state);
