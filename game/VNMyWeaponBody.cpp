/*
 * A physics body that follows the hero on every tick while a "GamePlay" sprite exists. Outside an
 * attack it is unbound, turned back to rotation 0 and placed on the hero's rounded screen point.
 * During an attack it is bound, and its velocity is cleared each tick so the physics world cannot
 * carry it off. It is then placed a fixed distance in front of the hero, lower when he crouches,
 * and rotated by the swing count. RestartSwing sets the count back to zero for each new attack.
 */
#include "game/VNMyWeaponBody.h"

#include "game/VNMyPlayer.h"
#include "platform/SpriteEngine.h"

#include <cmath>

namespace
{

constexpr int kBodyWidth = 10;
constexpr int kBodyHeight = 80;
constexpr float kBodyMass = 5;
constexpr float kBodyFriction = 10;
constexpr float kBodyTorque = 10;
constexpr uint32_t kOutline = 0xFF00FFFF;
// The lance is held this far in front of the hero, and this far lower while he crouches.
constexpr float kHoldAhead = 40;
constexpr float kCrouchDrop = 40;
// Crouching, the lance points straight ahead.
constexpr float kCrouchRotation = 1.57f;
constexpr float kSwingPerTick = 10;

float Rounded(float value)
{
    return std::round(value);
}

} // namespace

TVNMyWeaponBody::TVNMyWeaponBody(TSprite* parent) : TVNBoxPhysics(parent)
{
    SetName(kName);
}

TVNMyWeaponBody* TVNMyWeaponBody::Create(TSprite* parent, bool showOutline)
{
    auto* body = new TVNMyWeaponBody(parent);
    body->Alpha = 0;
    body->SetImageName("nil.engine");
    body->SetDrawType(kDrawTypeRotated);
    body->OutlineColor = kOutline;
    body->CreateBodySized(kBodyWidth, kBodyHeight, kBodyMass, kBodyFriction, kBodyTorque);
    body->Bound = false;
    body->ShowOutline = showOutline;
    return body;
}

void TVNMyWeaponBody::RestartSwing(std::optional<bool> firstAttack)
{
    SwingTicks = 0;
    // With no value given, FirstAttack keeps the direction chosen last time.
    if (firstAttack)
        FirstAttack = *firstAttack ? 1 : 0;
}

void TVNMyWeaponBody::DoMove(float moveCount)
{
    TVNBoxPhysics::DoMove(moveCount);
    if (Engine->FindSprite("GamePlay") == nullptr)
        return;
    const auto* hero = dynamic_cast<const TVNMyPlayer*>(Engine->FindSprite(TVNMyPlayer::kSpriteName));
    if (hero == nullptr)
        return;
    const IHGEBody& body = Body();
    if (!IsAttackState(hero->State)) {
        if (body)
            body->SetRotation(0);
        Bound = false;
        SetX(Rounded(hero->X));
        SetY(Rounded(hero->Y));
        return;
    }
    ++SwingTicks;
    Bound = true;
    const bool crouching = hero->State == kPlayerAttackCrouch;
    const float dx = hero->MirrorX ? -kHoldAhead : kHoldAhead;
    const float dy = crouching ? kCrouchDrop : 0;
    if (body) {
        body->SetVelocity({0, 0});
        // The body takes level coordinates while the sprite itself is moved by the hero's screen X
        // and Y, each shifted by the same offset.
        body->SetPosition({Rounded(hero->LevelX) + dx, Rounded(hero->LevelY) + dy});
        // The swing turns the way the attack's picture does.
        const bool forward = hero->MirrorX == (FirstAttack == 0);
        const float swing = static_cast<float>(SwingTicks) / kSwingPerTick;
        body->SetRotation(crouching ? kCrouchRotation : (forward ? swing : -swing));
    }
    SetX(hero->X + dx);
    SetY(hero->Y + dy);
}
