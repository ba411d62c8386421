#pragma once

#include "game/VNPlayerKeys.h"

#include <cstdint>
#include <initializer_list>

class TVNMyPlayer;

// The hero's rules for one tick of keyboard and mouse intents: walking, crouching, looking up,
// jumping, landing, climbing, hanging, idling, the lance attacks and the horse. The rules run
// one after another, each seeing the state the ones before it left.
class TVNPlayerControls final
{
public:
    TVNPlayerControls(TVNMyPlayer& hero, const TPlayerKeys& keys) : Hero(hero), Keys(keys) {}

    void Run();

private:
    void WalkRight();
    void StopRight();
    void WalkLeft();
    void StopLeft();
    void StandStill();
    void CrouchWalkRight();
    void CrouchWalkLeft();
    // Releasing `side` while Down stays held freezes the crouch-walk; releasing both stands up.
    void FreezeCrouchWalk(TPlayerKey side, int32_t walkState, bool arrowOnly);
    void RiseFromFreeze(TPlayerKey side);
    void EndCrouchWalk();
    void Crouch();
    void Uncrouch();
    void LookUp();
    void Jump();
    void AirAndClimb();
    void HangFromLedge();
    void HangControls();
    void Idle();
    void Attack();
    void EndAttack();
    void Horse();
    void KeysOverrideMouse();

    bool ActionIs(std::initializer_list<uint8_t> actions) const;
    bool Stopped() const;
    bool Grounded() const;
    // Walking or crouch-walking one step in a direction.
    void Step(bool right, float distance);

    TVNMyPlayer& Hero;
    const TPlayerKeys& Keys;
};
