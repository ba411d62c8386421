#include "game/VNBox.h"

#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "game/VNLevelFile.h"
#include "platform/SpriteEngine.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kLowerStep = 0.01f;

} // namespace

TBox::TBox(TSprite* parent, TVNCamera* camera) : TVNBoxPhysics(parent), Camera(camera) {}

bool TBox::IsMouseTarget() const
{
    return SpriteType == kSpritePlayerStart || SpriteType == kSpriteEnemy || SpriteType == kSpriteMarker ||
           SpriteType == kSpriteObstacle;
}

bool TBox::InScene() const
{
    return Engine->FindSprite("GamePlay") != nullptr && Engine->FindSprite("GameplayPlayer") != nullptr;
}

void TBox::DoMove(float moveCount)
{
    TVNBoxPhysics::DoMove(moveCount);
    if (!InScene())
        return;
    const float halfWidth = PatternWidth() / 2.0f;
    const float halfHeight = PatternHeight() / 2.0f;
    MouseRect = {static_cast<int>(std::lround(X - halfWidth)), static_cast<int>(std::lround(Y - halfHeight)),
                 static_cast<int>(std::lround(X + halfWidth)), static_cast<int>(std::lround(Y + halfHeight))};
    if (SpriteType == kSpriteEnemy)
        Patrol();
    PlaceOnScreen();
    if (Lowering == 1)
        Lower();
}

void TBox::Patrol()
{
    const bool paused = ::Engine != nullptr && ::Engine->Paused;
    DoAnimate = !paused;
    if (paused)
        return;
    // Not mirrored walks right. At the right end the enemy turns and steps back in the same
    // tick; at the left end it turns and steps on the next.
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

void TBox::Lower()
{
    Angle = std::max(Angle - kLowerStep, 0.0f);
    if (Angle != 0)
        return;
    Lowering = 0;
    if (::Engine != nullptr && ::Engine->SoundEngine != nullptr)
        ::Engine->SoundEngine->PlayEffect("curtain_center.wav");
}

void TBox::OnMouseEnter()
{
    if (Active != 0 && IsMouseTarget())
        DrawMode = kDrawColorDouble;
}

void TBox::OnMouseMove(int, int)
{
    if (Active == 0 || !IsMouseTarget())
        return;
    DrawMode = kDrawColorDouble;
    if (Hover != nullptr)
        *Hover = {static_cast<int32_t>(SpriteType), CollideType, PatternIndex, Mass, Name};
}

void TBox::OnMouseLeave()
{
    if (Hover == nullptr)
        return;
    DrawMode = kDrawAlphaBlend;
    if (IsMouseTarget())
        Hover->Clear();
}

void TBox::Release()
{
    TVNBoxPhysics::Release();
    Active = 0;
    if (Hover != nullptr && IsMouseTarget())
        Hover->Clear();
}
