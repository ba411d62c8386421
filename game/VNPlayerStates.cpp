/*
 * Sorts the hero's state codes into families and picks his collision rectangle for a state.
 * PlayerShape chooses between the on-foot and riding tables, takes one of three shapes and then
 * adds a vertical lift for jumping or hanging.
 */
#include "game/VNPlayerStates.h"

bool IsAttackState(int32_t state)
{
    return state == kPlayerAttack || state == kPlayerAttackCrouch || state == kPlayerAttackHang ||
           state == kPlayerAttackJump;
}

bool IsGroundAttackState(int32_t state)
{
    return state == kPlayerAttack || state == kPlayerAttackCrouch || state == kPlayerAttackHang;
}

bool IsFinalState(int32_t state)
{
    return state == kPlayerDie || state == kPlayerWin;
}

bool IsCrouchingState(int32_t state)
{
    return state == kPlayerCrouch || state == kPlayerCrouchWalkLeft || state == kPlayerCrouchWalkRight ||
           state == kPlayerCrouched;
}

bool IsHangingState(int32_t state)
{
    return state == kPlayerHang || state == kPlayerHangWalkLeft || state == kPlayerHangWalkRight;
}

namespace
{

// Half width, half height, x offset (facing right) and y offset of each mount's three shapes.
struct TMountShapes {
    TPlayerShape Crouching;
    TPlayerShape Climbing;
    TPlayerShape Other;
    // The shape is lifted while he jumps and while he hangs.
    int JumpLift;
    int HangLift;
    int AttackHangLift;
};

// Example: on foot in kPlayerHang takes Other {15, 50, 20, 30}, and the hang lift of -25 gives an
// OffsetY of 5.
constexpr TMountShapes kOnFootShapes{{20, 40, 5, 40}, {10, 30, 20, 20}, {15, 50, 20, 30}, -20, -25, -25};
constexpr TMountShapes kRidingShapes{{35, 45, 15, 35}, {15, 20, 10, 20}, {35, 60, 0, 20}, -20, -15, 0};

// Grabbing and jumping toward a hang lift the shape like hanging itself. The hanging attack is
// left out, because it has its own lift.
bool HangsOrGrabs(int32_t state)
{
    return IsHangingState(state) || state == kPlayerJumpToHang || state == kPlayerGrab;
}

// The order matters only for the first match. Jump, the hanging family and AttackHang are
// disjoint, so each state gets at most one lift.
int Lift(const TMountShapes& shapes, int32_t state)
{
    if (state == kPlayerJump)
        return shapes.JumpLift;
    if (HangsOrGrabs(state))
        return shapes.HangLift;
    if (state == kPlayerAttackHang)
        return shapes.AttackHangLift;
    return 0;
}

} // namespace

TPlayerShape PlayerShape(bool riding, int32_t state)
{
    const TMountShapes& shapes = riding ? kRidingShapes : kOnFootShapes;
    // Riding, the crouching lance attack keeps the upright shape.
    const bool crouching = IsCrouchingState(state) || (!riding && state == kPlayerAttackCrouch);
    // Climbing is tested only when the state is not crouching. Riding with kPlayerAttackCrouch
    // falls through to Other {35, 60, 0, 20} with no lift.
    TPlayerShape shape = crouching               ? shapes.Crouching
                         : state == kPlayerClimb ? shapes.Climbing
                                                 : shapes.Other;
    shape.OffsetY += Lift(shapes, state);
    return shape;
}
