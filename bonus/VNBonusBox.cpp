#include "bonus/VNBonusBox.h"

#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "game/VNLevelFile.h"

#include <algorithm>

namespace VNGameBonus
{

namespace
{

constexpr float kLowerStep = 0.01f;

} // namespace

TBox::TBox(TSprite* parent, TVNCamera* camera) : TVNBoxPhysics(parent), Camera(camera)
{
    Alive = 1;
}

void TBox::DoMove(float moveCount)
{
    TVNBoxPhysics::DoMove(moveCount);
    if (SpriteType == kSpriteEnemy)
        Patrol();
    PlaceOnScreen();
    // Nothing in a catapult stage lowers a box; kept so a drawbridge placed there behaves.
    if (Lowering == 1)
        Angle = std::max(Angle - kLowerStep, 0.0f);
}

bool TBox::Untriggered() const
{
    return Frames > 1 && PatternIndex == 0 && AnimPos == 0;
}

void TBox::Trigger()
{
    PatternIndex = 0;
    SetAnim(ImageName(), 0, Frames, AnimSpeed, false, true, kAnimForward);
}

void TBox::Patrol()
{
    const bool paused = ::Engine != nullptr && ::Engine->Paused;
    DoAnimate = !paused;
    if (paused)
        return;
    // Not mirrored walks right; at either end of its span the enemy turns round.
    if (StaticX < MoveCentreX + MoveLength / 2 && !MirrorX)
        StaticX += MoveSpeed;
    else
        MirrorX = true;
    if (StaticX > MoveCentreX - MoveLength / 2 && MirrorX)
        StaticX -= MoveSpeed;
    else
        MirrorX = false;
}

void TBox::PlaceOnScreen()
{
    const float cameraX = Camera != nullptr ? Camera->X : 0;
    const float cameraY = Camera != nullptr ? Camera->Y : 0;
    const bool followsBody =
        (SpriteType == kSpritePhysics || SpriteType == kSpriteAnimatedPhysics) && Bound && Body() != nullptr;
    if (followsBody) {
        SetX(Body()->GetPosition().X - cameraX);
        SetY(Body()->GetPosition().Y - cameraY);
    } else {
        SetX(StaticX - cameraX);
        SetY(StaticY - cameraY);
    }
}

void TBox::Release()
{
    TVNBoxPhysics::Release();
    Active = 0;
}

} // namespace VNGameBonus
