#pragma once

#include "game/VNPlayerKeys.h"

#include <cstdint>
#include <initializer_list>

class TVNMyPlayer;
struct TPlayerSide;

// The hero's rules for one tick of keyboard and mouse intents: walking, crouching, looking up,
// jumping, landing, climbing, hanging, idling, the lance attacks and the horse. The rules run
// one after another, each seeing the state the ones before it left.
class TVNPlayerControls final
{
public:
    TVNPlayerControls(TVNMyPlayer& hero, const TPlayerKeys& keys) : Hero(hero), Keys(keys) {}

    void Run();

private:
    void Walk(const TPlayerSide& side);
    void StopWalking(const TPlayerSide& side);
    void StandStill();
    void CrouchWalk(const TPlayerSide& side);
    // Releasing the side's key while Down stays held freezes the crouch-walk; releasing both
    // stands up.
    void FreezeCrouchWalk(const TPlayerSide& side);
    void RiseFromFreeze(const TPlayerSide& side);
    void EndCrouchWalk();
    void Crouch();
    void Uncrouch();
    void LookUp();
    void Jump();
    void AirAndClimb();
    void HangFromLedge();
    void HangControls();
    void HangWalk(const TPlayerSide& side);
    void Idle();
    void Attack();
    void EndAttack();
    void Horse();
    void KeysOverrideMouse();

    bool ActionIs(std::initializer_list<uint8_t> actions) const;
    bool Stopped() const;
    bool Grounded() const;
    // Walking, crouch-walking or hang-walking one step toward a side.
    void Step(const TPlayerSide& side, float distance);

    TVNMyPlayer& Hero;
    const TPlayerKeys& Keys;
};
