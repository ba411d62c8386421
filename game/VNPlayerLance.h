#pragma once

#include <optional>

// The hero's side of his lance. The lance sprites implement these and the hero finds them by
// name ("GameplayWeapon", "GameplayWeaponBody") each time he starts a strike.

// The striking zone: it grows from nothing each time an attack (or a riding jump) starts.
class IVNLanceStrike
{
public:
    virtual ~IVNLanceStrike() = default;
    virtual void RestartReach() = 0;
};

// The lance's body, swung in front of the hero during an attack. A standing attack tells which
// of its two pictures runs (`firstAttack`), so the swing turns the same way as the picture; the
// other attacks leave out `firstAttack` and swing the way the last standing attack did.
class IVNLanceSwing
{
public:
    virtual ~IVNLanceSwing() = default;
    virtual void RestartSwing(std::optional<bool> firstAttack) = 0;
};
