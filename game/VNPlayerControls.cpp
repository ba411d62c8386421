/*
 * Turns one tick of held, pressed and released keys, plus the mouse intent code in
 * Hero.MouseAction, into the hero's moves and animation states. Run calls each rule in a fixed
 * order, and every rule reads and writes the same hero fields: State, VerticalMode, LevelX and
 * LevelY, MouseAction, and DoAnimate. A false DoAnimate marks a finished one-shot animation, so
 * the next state can follow. The two TPlayerSide tables let one function serve both directions.
 * Rules also pass intents to each other by rewriting MouseAction, so moving a call in Run changes
 * what later rules see in the same tick.
 */
#include "game/VNPlayerControls.h"

#include "engine/VNUtils.h"
#include "game/VNMyPlayer.h"

#include <algorithm>
#include <array>

namespace
{

// Slowed by poison or dimming, the hero walks this fast whatever his mount.
constexpr float kSlowWalk = 1;
constexpr float kJumpAnimationSpeed = 0.4f;
// Climbing onto a block ends this far ahead of the edge.
constexpr float kClimbStepOnFoot = 35;
// AirAndClimb moves the hero forward by this instead of kClimbStepOnFoot while he is riding.
constexpr float kClimbStepRiding = 45;
// Idling: a look up or the long idle animation about once in this many ticks.
constexpr int kIdleChance = 200;
// Idle turns look-up intent 24 into 25 when Random(kLookUpEndChance) returns 1, which lets LookUp
// end the look.
constexpr int kLookUpEndChance = 50;

} // namespace

// What belongs to one of the two ways the hero moves along the ground or a ledge: the keys,
// the mouse intents and the states. The rules for walking, crouch-walking and hang-walking
// are the same both ways but for these.
struct TPlayerSide {
    bool Right;
    TPlayerKey Key;
    // Walk treats Hero.MouseAction as a walk request when it equals any of these three codes.
    std::array<uint8_t, 3> WalkIntents;
    int32_t WalkState;
    uint8_t CrouchWalkIntent;
    int32_t CrouchWalkState;
    // Releasing Left freezes a crouch-walk only while the Down arrow is held (S does not count);
    // releasing Right, while either is.
    bool FreezesOnDownArrowOnly;
    // HangControls runs both sides' hang-walk rules for either of these intents even when the hero
    // is not hanging.
    uint8_t HangWalkIntent;
    int32_t HangWalkState;
};

namespace
{

constexpr TPlayerSide kRightSide{
    .Right = true,
    .Key = TPlayerKey::Right,
    .WalkIntents = {3, 16, 19},
    .WalkState = kPlayerWalkRight,
    .CrouchWalkIntent = 9,
    .CrouchWalkState = kPlayerCrouchWalkRight,
    .FreezesOnDownArrowOnly = false,
    .HangWalkIntent = 22,
    .HangWalkState = kPlayerHangWalkRight,
};

// With FreezesOnDownArrowOnly set, FreezeCrouchWalk checks only KeyHeld(Down, 0) for this side.
constexpr TPlayerSide kLeftSide{
    .Right = false,
    .Key = TPlayerKey::Left,
    .WalkIntents = {2, 15, 18},
    .WalkState = kPlayerWalkLeft,
    .CrouchWalkIntent = 8,
    .CrouchWalkState = kPlayerCrouchWalkLeft,
    .FreezesOnDownArrowOnly = true,
    .HangWalkIntent = 21,
    .HangWalkState = kPlayerHangWalkLeft,
};

// A linear scan; an empty list gives false.
bool IsOneOf(int32_t value, std::initializer_list<int32_t> values)
{
    for (int32_t candidate : values) {
        if (value == candidate)
            return true;
    }
    return false;
}

} // namespace

// Right-side rules run before left-side ones, so with both keys held Walk steps right and then
// back left. LevelX nets zero, and the hero ends facing left and, on the ground, in the left walk
// state. KeysOverrideMouse comes last, so each mouse intent still acts this tick before a held key
// clears it.
void TVNPlayerControls::Run()
{
    Walk(kRightSide);
    StopWalking(kRightSide);
    Walk(kLeftSide);
    StopWalking(kLeftSide);
    StandStill();
    CrouchWalk(kRightSide);
    FreezeCrouchWalk(kRightSide);
    RiseFromFreeze(kRightSide);
    CrouchWalk(kLeftSide);
    FreezeCrouchWalk(kLeftSide);
    RiseFromFreeze(kLeftSide);
    EndCrouchWalk();
    Crouch();
    Uncrouch();
    LookUp();
    Jump();
    AirAndClimb();
    HangFromLedge();
    HangControls();
    Idle();
    Attack();
    EndAttack();
    Horse();
    KeysOverrideMouse();
}

// True when MouseAction equals any listed code; an empty list gives false.
bool TVNPlayerControls::ActionIs(std::initializer_list<uint8_t> actions) const
{
    for (uint8_t action : actions) {
        if (Hero.MouseAction == action)
            return true;
    }
    return false;
}

// Rules use this to chain a one-shot animation into the next state once it has stopped;
// FreezeCrouchWalk also clears DoAnimate to hold a frame.
bool TVNPlayerControls::Stopped() const
{
    return !Hero.DoAnimate;
}

bool TVNPlayerControls::Grounded() const
{
    return Hero.VerticalMode == kVerticalGround;
}

// The hero turns before he moves, and the move ignores VerticalMode, so Walk and CrouchWalk, which
// call this before their ground check, also steer him in the air.
void TVNPlayerControls::Step(const TPlayerSide& side, float distance)
{
    if (side.Right) {
        Hero.FaceRight();
        Hero.LevelX += distance;
    } else {
        Hero.FaceLeft();
        Hero.LevelX -= distance;
    }
}

// When Down is held on either pair, movement is left to CrouchWalk. In the air the hero still
// moves and turns, but he keeps his jump or fall state and gets no walk sound.
void TVNPlayerControls::Walk(const TPlayerSide& side)
{
    const bool wants = Keys.Held(side.Key) ||
                       std::ranges::find(side.WalkIntents, Hero.MouseAction) != side.WalkIntents.end();
    if (!wants || Keys.Held(TPlayerKey::Down) || Hero.VerticalMode == kVerticalHanging ||
        Hero.VerticalMode == kVerticalClimbing || IsGroundAttackState(Hero.State))
        return;
    Step(side, Hero.SlowedDown() ? kSlowWalk : Hero.WalkSpeed);
    if (!Grounded())
        return;
    if (Hero.State != side.WalkState)
        Hero.Enter(side.WalkState, kAnimWalk, TPlayerPlay::Loop);
    Hero.KeepWalkSound();
}

// Ends the side's walk on key release or on intent 1 or 17. Intent 17 becomes 12, which Attack,
// later in the same Run, reads as a standing lance thrust when the hero is on foot; intent 1 is
// cleared. Off the ground only the walk sound stops, and the intent stays.
void TVNPlayerControls::StopWalking(const TPlayerSide& side)
{
    if (!(Keys.Released(side.Key) || ActionIs({1, 17})) || Hero.State != side.WalkState)
        return;
    Hero.StopWalkSound();
    if (!Grounded())
        return;
    Hero.Enter(kPlayerWalkToStand, kAnimWalkToStand, TPlayerPlay::Once);
    if (Hero.MouseAction == 1)
        Hero.MouseAction = 0;
    else if (Hero.MouseAction == 17)
        Hero.MouseAction = 12;
}

// Settles the walk-to-stand animation, or any stopped animation under intent 1, into the standing
// loop.
void TVNPlayerControls::StandStill()
{
    if ((Hero.State == kPlayerWalkToStand || Hero.MouseAction == 1) && Stopped() && Grounded())
        Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
}

// With Right, the Down arrow and the Up arrow all held, neither Walk (Down is held) nor this (the
// arrows cancel) moves the hero, while Down arrow with W still crouch-walks. The crouch sound
// plays only when the hero comes from a state outside crouching and crouch-walking.
void TVNPlayerControls::CrouchWalk(const TPlayerSide& side)
{
    // The arrows and the letters pair up: Down arrow with Up arrow, S with W.
    const bool downHeld = (Keys.KeyHeld(TPlayerKey::Down, 0) && !Keys.KeyHeld(TPlayerKey::Up, 0)) ||
                          (Keys.KeyHeld(TPlayerKey::Down, 1) && !Keys.KeyHeld(TPlayerKey::Up, 1));
    const bool wants = (Keys.Held(side.Key) && downHeld) || Hero.MouseAction == side.CrouchWalkIntent;
    if (!wants || Hero.VerticalMode == kVerticalClimbing || IsAttackState(Hero.State))
        return;
    Step(side, Hero.CrouchSpeed);
    if (!Grounded())
        return;
    if (!IsOneOf(Hero.State, {kPlayerCrouchWalkLeft, kPlayerCrouchWalkRight, kPlayerCrouch}))
        Hero.PlaySound("player_crouch.wav");
    if (Hero.State != side.CrouchWalkState)
        Hero.Enter(side.CrouchWalkState, kAnimCrouchwalk, TPlayerPlay::Loop);
}

// Sets the state directly rather than through Enter and clears DoAnimate, so the crouch-walk
// picture stays on its current frame as kPlayerCrouched.
void TVNPlayerControls::FreezeCrouchWalk(const TPlayerSide& side)
{
    const bool downHeld =
        side.FreezesOnDownArrowOnly ? Keys.KeyHeld(TPlayerKey::Down, 0) : Keys.Held(TPlayerKey::Down);
    if (Keys.Released(side.Key) && downHeld && Hero.State == side.CrouchWalkState && Grounded()) {
        Hero.State = kPlayerCrouched;
        Hero.DoAnimate = false;
    }
}

// Both sides run this; once one of them enters kPlayerStandUp, the other no longer sees
// kPlayerCrouched. Uncrouch settles the stand-up into standing after it stops.
void TVNPlayerControls::RiseFromFreeze(const TPlayerSide& side)
{
    if (!Keys.Held(side.Key) && !Keys.Held(TPlayerKey::Down) && Hero.State == kPlayerCrouched && Grounded())
        Hero.Enter(kPlayerStandUp, kAnimCrouch, TPlayerPlay::Backward);
}

// Ends a crouch-walk when no direction key is held and no crouch intent (8, 9 or 6) is left, which
// also ends a mouse crouch-walk once its intent changes.
void TVNPlayerControls::EndCrouchWalk()
{
    if (!IsOneOf(Hero.State, {kPlayerCrouchWalkLeft, kPlayerCrouchWalkRight}) || ActionIs({8, 9, 6}))
        return;
    if (Keys.Held(TPlayerKey::Up) || Keys.Held(TPlayerKey::Left) || Keys.Held(TPlayerKey::Right) ||
        Keys.Held(TPlayerKey::Down))
        return;
    Hero.Enter(kPlayerStandUp, kAnimCrouch, TPlayerPlay::Backward);
}

// Needs the ground and no side key, since a side key with Down is a crouch-walk. The state list
// keeps an existing crouch or attack from restarting the crouch animation on every tick Down is
// held.
void TVNPlayerControls::Crouch()
{
    const bool wants = Keys.Held(TPlayerKey::Down) || ActionIs({6, 10});
    if (!wants || Keys.Held(TPlayerKey::Right) || Keys.Held(TPlayerKey::Left) ||
        Hero.VerticalMode == kVerticalClimbing || !Grounded())
        return;
    if (IsOneOf(Hero.State,
                {kPlayerCrouched, kPlayerAttack, kPlayerAttackCrouch, kPlayerAttackHang, kPlayerCrouch}))
        return;
    // A mouse player who clicked below the hero while crouch-walking is shown already down.
    const bool alreadyDown = Hero.MouseAction == 10;
    Hero.Enter(kPlayerCrouch, kAnimCrouch, alreadyDown ? TPlayerPlay::EndOnce : TPlayerPlay::Once);
    Hero.PlaySound("player_crouch.wav");
}

// The second check also finishes the stand-ups that RiseFromFreeze, EndCrouchWalk and EndAttack
// start.
void TVNPlayerControls::Uncrouch()
{
    if ((Keys.Released(TPlayerKey::Down) || Hero.MouseAction == 7) && Hero.State == kPlayerCrouch &&
        Grounded()) {
        Hero.Enter(kPlayerStandUp, kAnimCrouch, TPlayerPlay::Backward);
        Hero.MouseAction = 0;
    }
    if (Hero.State == kPlayerStandUp && Stopped() && Grounded())
        Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
}

// Works in three stages. First it enters kPlayerLookUp. Once that animation stops and Up is
// released or the intent is 25, it plays the animation backward as kPlayerLookUpEnd and sets
// intent 1. When that stops, the hero stands.
void TVNPlayerControls::LookUp()
{
    const bool wants = Keys.Held(TPlayerKey::Up) || Hero.MouseAction == 24;
    const bool sideways = Keys.KeyHeld(TPlayerKey::Right, 0) || Keys.KeyHeld(TPlayerKey::Left, 0) ||
                          Keys.KeyHeld(TPlayerKey::Right, 1) || Keys.KeyHeld(TPlayerKey::Down, 1);
    if (wants && !sideways && Hero.VerticalMode != kVerticalClimbing && !IsAttackState(Hero.State) &&
        Hero.State != kPlayerLookUp && Grounded())
        Hero.Enter(kPlayerLookUp, kAnimLookUp, TPlayerPlay::Once);
    if ((Keys.Released(TPlayerKey::Up) || Hero.MouseAction == 25) && Hero.State == kPlayerLookUp &&
        Stopped() && Grounded()) {
        Hero.Enter(kPlayerLookUpEnd, kAnimLookUp, TPlayerPlay::Backward);
        Hero.MouseAction = 1;
    }
    if (Hero.State == kPlayerLookUpEnd && Stopped() && Grounded())
        Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
}

// Uses Pressed rather than Held, so a jump starts only on the tick the key goes down; any ground
// attack blocks it.
void TVNPlayerControls::Jump()
{
    if ((Keys.Pressed(TPlayerKey::Jump) || Hero.MouseAction == 5) && Grounded() &&
        !IsGroundAttackState(Hero.State)) {
        Hero.StartJump(kJumpAnimationSpeed, kJumpImpulse, kJumpFallLimit);
        Hero.State = kPlayerJump;
        Hero.JumpHeld = 1;
        Hero.PlaySound("player_jump.wav");
        // Riding, the horseshoe's stomp grows from nothing with every jump.
        if (!Hero.OnFoot())
            Hero.RestartLance(false);
    }
    // Letting go of the key cuts the rise.
    if (Keys.Released(TPlayerKey::Jump))
        Hero.JumpHeld = 0;
}

// A jump turns into the fall animation once VerticalMode is falling. A finished fall on the ground
// becomes walk-to-stand, which StandStill then turns into standing. Climbing interrupts any state
// except the other attacks; a jump attack gives way to it.
void TVNPlayerControls::AirAndClimb()
{
    if (Hero.VerticalMode == kVerticalFalling && Hero.State == kPlayerJump)
        Hero.Enter(kPlayerFall, kAnimFall, TPlayerPlay::Once);
    if (Hero.State == kPlayerFall && Stopped() && Grounded())
        Hero.Enter(kPlayerWalkToStand, kAnimWalkToStand, TPlayerPlay::Once);
    const bool attacking = IsAttackState(Hero.State) && Hero.State != kPlayerAttackJump;
    if (Hero.VerticalMode == kVerticalClimbing && Hero.State != kPlayerClimb && !attacking)
        Hero.Enter(kPlayerClimb, kAnimClimb, TPlayerPlay::Once);
    // When the climb animation stops, the hero is set on top of the block. He is stepped forward
    // along his facing (MirrorX steps left), and LevelY is set from Ground.Top: Top 400 and
    // picture height 100 give 400 - 50 + 10 = 360.
    if (Hero.State == kPlayerClimb && Stopped()) {
        Hero.SetVerticalMode(kVerticalGround);
        Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
        const float step = Hero.OnFoot() ? kClimbStepOnFoot : kClimbStepRiding;
        Hero.LevelX += Hero.MirrorX ? -step : step;
        Hero.LevelY = static_cast<float>(Hero.Ground.Top) - Hero.PictureHeight() / 2.0f + 10;
    }
}

// Goes from grab to jump-to-hang to the hang loop, each step once the previous animation stops and
// only while VerticalMode stays hanging. Intent 23 marks plain hanging, and HangControls uses it
// to stop a hang-walk.
void TVNPlayerControls::HangFromLedge()
{
    if (Hero.State == kPlayerGrab && Stopped() && Hero.VerticalMode == kVerticalHanging) {
        Hero.MouseAction = 23;
        Hero.Enter(kPlayerJumpToHang, kAnimJumpToHang, TPlayerPlay::Once);
    }
    if (Hero.State == kPlayerJumpToHang && Stopped() && Hero.VerticalMode == kVerticalHanging) {
        Hero.MouseAction = 23;
        Hero.Enter(kPlayerHang, kAnimHang, TPlayerPlay::Loop);
    }
}

// Down or intent 20 drops the hero into falling mode and the fall animation, which AirAndClimb
// ends on landing.
void TVNPlayerControls::HangControls()
{
    const bool hanging = Hero.VerticalMode == kVerticalHanging && !IsAttackState(Hero.State);
    if (!hanging && !ActionIs({22, 21}))
        return;
    HangWalk(kRightSide);
    HangWalk(kLeftSide);
    if (IsOneOf(Hero.State, {kPlayerHangWalkLeft, kPlayerHangWalkRight}) &&
        (Keys.Released(TPlayerKey::Left) || Keys.Released(TPlayerKey::Right) || Hero.MouseAction == 23))
        Hero.Enter(kPlayerHang, kAnimHang, TPlayerPlay::Loop);
    if (Keys.Held(TPlayerKey::Down) || Hero.MouseAction == 20) {
        Hero.SetVerticalMode(kVerticalFalling);
        Hero.Enter(kPlayerFall, kAnimFall, TPlayerPlay::Once);
    }
}

// A held side key or the matching intent steps at HangSpeed; with both keys held the steps cancel
// and the left state wins, as in Walk.
void TVNPlayerControls::HangWalk(const TPlayerSide& side)
{
    if (!Keys.Held(side.Key) && Hero.MouseAction != side.HangWalkIntent)
        return;
    Step(side, Hero.HangSpeed);
    if (Hero.State != side.HangWalkState)
        Hero.Enter(side.HangWalkState, kAnimHangwalk, TPlayerPlay::Loop);
}

// Idle runs after LookUp, so intent 24 set here starts the look-up on the next tick.
void TVNPlayerControls::Idle()
{
    if (Hero.State == kPlayerStand && Random(kIdleChance) == 1) {
        if (Random(2) == 0) {
            Hero.MouseAction = 24;
        } else {
            Hero.Enter(kPlayerLongStand, kAnimLongStand, TPlayerPlay::Once);
            if (Hero.OnFoot())
                Hero.PlaySound("player_longstand.wav");
        }
    }
    if (Hero.State == kPlayerLongStand && Stopped())
        Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
    if (Hero.MouseAction == 24 && Random(kLookUpEndChance) == 1)
        Hero.MouseAction = 25;
}

// Only a hero on foot carries his lance at the ready.
void TVNPlayerControls::Attack()
{
    if (!Hero.OnFoot() || IsAttackState(Hero.State) ||
        !(Keys.Pressed(TPlayerKey::Attack) || ActionIs({11, 12, 13, 14})))
        return;
    // These four checks are not exclusive, so a later mouse code replaces an attack the state
    // chose: standing with intent 14 enters kPlayerAttack and then kPlayerAttackCrouch in one
    // call. The standing thrust picks one of two animations at random and tells RestartLance which
    // one.
    if (IsOneOf(Hero.State, {kPlayerLongStand, kPlayerStand, kPlayerWalkLeft, kPlayerWalkRight,
                             kPlayerWalkToStand, kPlayerLookUp, kPlayerLookUpEnd}) ||
        Hero.MouseAction == 12) {
        const bool first = Random(2) == 0;
        Hero.Enter(kPlayerAttack, first ? kAnimAttack1 : kAnimAttack2, TPlayerPlay::Once);
        Hero.RestartLance(true, first);
        Hero.PlaySound("player_attack.wav");
    }
    if (IsOneOf(Hero.State, {kPlayerCrouch, kPlayerStandUp, kPlayerCrouchWalkLeft, kPlayerCrouchWalkRight,
                             kPlayerCrouched}) ||
        Hero.MouseAction == 14) {
        Hero.Enter(kPlayerAttackCrouch, kAnimAttackCrouch, TPlayerPlay::Once);
        Hero.RestartLance(true);
        Hero.PlaySound("player_attackcrouch.wav");
    }
    if (IsHangingState(Hero.State) || Hero.MouseAction == 11) {
        Hero.Enter(kPlayerAttackHang, kAnimAttackHang, TPlayerPlay::Once);
        Hero.RestartLance(true);
        Hero.PlaySound("player_attackhang.wav");
    }
    if (Hero.State == kPlayerJump || Hero.State == kPlayerFall || Hero.MouseAction == 13) {
        Hero.Enter(kPlayerAttackJump, kAnimAttackJump, TPlayerPlay::Once);
        Hero.RestartLance(true);
        Hero.PlaySound("player_attackhang.wav");
    }
}

// Acts only once the attack animation stops. A crouch attack stays crouched on its last frame if
// Down or a side key is held, and otherwise stands up. A hang attack returns to the hang loop with
// intent 23, and a jump attack falls holding its last frame.
void TVNPlayerControls::EndAttack()
{
    if (!Hero.OnFoot() || !Stopped())
        return;
    switch (Hero.State) {
    case kPlayerAttack:
        Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
        Hero.MouseAction = 0;
        break;
    case kPlayerAttackCrouch:
        if (Keys.Held(TPlayerKey::Down) || Keys.Held(TPlayerKey::Right) || Keys.Held(TPlayerKey::Left))
            Hero.Enter(kPlayerCrouch, kAnimCrouch, TPlayerPlay::HoldLast);
        else
            Hero.Enter(kPlayerStandUp, kAnimCrouch, TPlayerPlay::Backward);
        Hero.MouseAction = 0;
        break;
    case kPlayerAttackHang:
        Hero.Enter(kPlayerHang, kAnimHang, TPlayerPlay::Loop);
        Hero.MouseAction = 23;
        break;
    case kPlayerAttackJump:
        Hero.Enter(kPlayerFall, kAnimFall, TPlayerPlay::HoldLast);
        Hero.MouseAction = 0;
        break;
    default:
        break;
    }
}

// Mounting needs the hero at the horse; pressing the key elsewhere only sets him standing.
void TVNPlayerControls::Horse()
{
    // Blocked during the falling-items stage and off the ground; otherwise the key press or intent
    // 4 toggles between riding and on foot, the hero stands and the intent is cleared.
    if (Hero.FallingItemsStage() || !(Keys.Pressed(TPlayerKey::Horse) || Hero.MouseAction == 4) ||
        !Grounded())
        return;
    if (Hero.OnFoot())
        Hero.Mount();
    else
        Hero.Dismount();
    Hero.Enter(kPlayerStand, kAnimStand, TPlayerPlay::Loop);
    Hero.MouseAction = 0;
}

void TVNPlayerControls::KeysOverrideMouse()
{
    // Jump is not in this list, so holding it keeps a mouse intent alive.
    if (Keys.Held(TPlayerKey::Left) || Keys.Held(TPlayerKey::Up) || Keys.Held(TPlayerKey::Right) ||
        Keys.Held(TPlayerKey::Down) || Keys.Held(TPlayerKey::Horse) || Keys.Held(TPlayerKey::Attack))
        Hero.MouseAction = 0;
}
