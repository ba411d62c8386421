#pragma once

#include "game/VNBoxPhysics.h"
#include "game/VNPlayerLance.h"

#include <cstdint>

// The lance's body in the physics world, "GameplayWeaponBody": during an attack it is held in
// front of the hero and swung, so the lance pushes the level's loose boxes about. Between
// attacks the physics world has it to itself.
class TVNMyWeaponBody final : public TVNBoxPhysics, public IVNLanceSwing
{
public:
    static constexpr const char* kName = "GameplayWeaponBody";

    explicit TVNMyWeaponBody(TSprite* parent);

    // The body as the level scene makes it: 10 × 80 pixels, heavy and rough, with its outline
    // drawn for the level designers when `showOutline`.
    static TVNMyWeaponBody* Create(TSprite* parent, bool showOutline);

    void DoMove(float moveCount) override;
    void RestartSwing(std::optional<bool> firstAttack) override;

    int32_t SwingTicks = 0;
    uint8_t FirstAttack = 0;
};
