#pragma once

#include "game/VNMyPlayer.h"
#include "platform/Canvas.h"

#include <cstdint>

class TVNCursor;

// What a click asks of the hero (his MouseAction); the state machine reads it like a key.
enum TMouseIntent : uint8_t {
    kIntentNone = 0,
    kIntentStop = 1,
    kIntentWalkLeft = 2,
    kIntentWalkRight = 3,
    kIntentHorse = 4,
    kIntentJump = 5,
    kIntentCrouch = 6,
    kIntentStandUp = 7,
    kIntentCrouchWalkLeft = 8,
    kIntentCrouchWalkRight = 9,
    kIntentStayCrouched = 10,
    kIntentHangAttack = 11,
    kIntentAttack = 12,
    kIntentJumpAttack = 13,
    kIntentCrouchAttack = 14,
    kIntentWalkLeftToTarget = 15,
    kIntentWalkRightToTarget = 16,
    kIntentTargetInReach = 17,
    kIntentWalkLeftToHorse = 18,
    kIntentWalkRightToHorse = 19,
    kIntentDrop = 20,
    kIntentHangWalkLeft = 21,
    kIntentHangWalkRight = 22,
    kIntentHangStill = 23,
    kIntentLookUp = 24,
    kIntentLookUpEnd = 25,
};

// The hero played with the mouse alone. A left click in the play area becomes an intent,
// judged by where it lands against the hero (above his head, below his feet, beside him, at the
// horse, on a target); every tick the intent is brought up to date with where he has got to,
// and a hint beside the pointer says what a click would do.
class TVNMouseSteering final : public IVNPlayerSteering
{
public:
    // Clicks and pointer above this screen line belong to the HUD.
    static constexpr int kHudBand = 100;
    // A click this close beside the hero is no step.
    static constexpr float kDeadZone = 5;

    // The hints go to `cursor`; without one the hero is steered all the same.
    explicit TVNMouseSteering(TVNCursor* cursor);

    void Click(TVNMyPlayer& hero) override;
    // After the hero's rules of a tick: the hint and the intent brought up to date.
    void Update(TVNMyPlayer& hero) override;

    // The message id of the hint for the pointer at level point `mouse`.
    static const char* HintKey(const TVNMyPlayer& hero, TPoint2 mouse);
    // What the pointer stands on is something the lance can strike.
    static bool AttackTargetHovered(const TVNMyPlayer& hero);

private:
    void ShowHint(const TVNMyPlayer& hero, TPoint2 mouse) const;
    static void Attack(TVNMyPlayer& hero, TPoint2 click);
    static void WalkToTarget(TVNMyPlayer& hero);

    TVNCursor* Cursor;
};
