#pragma once

// The hero's side of his lance. The lance sprites implement these and the hero finds them by
// name ("GameplayWeapon", "GameplayWeaponBody") each time he starts a strike.

// The striking zone: it grows from nothing each time an attack (or a riding jump) starts.
class IVNLanceStrike
{
public:
    virtual ~IVNLanceStrike() = default;
    virtual void RestartReach() = 0;
};

// The lance's body, swung in front of the hero during an attack. `firstAttack` tells which of
// the two standing attacks runs, so the swing turns the same way as the picture.
class IVNLanceSwing
{
public:
    virtual ~IVNLanceSwing() = default;
    virtual void RestartSwing(bool firstAttack) = 0;
};
