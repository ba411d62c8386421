#include "game/VNLevelBox.h"

#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "game/VNLevelFile.h"

TVNLevelBox::TVNLevelBox(TSprite* parent, TVNCamera* camera) : TVNBoxPhysics(parent), Camera(camera) {}

void TVNLevelBox::Release()
{
    TVNBoxPhysics::Release();
    Active = 0;
}

bool TVNLevelBox::Untriggered() const
{
    return AnimCount > 1 && PatternIndex == 0 && AnimPos == 0;
}

void TVNLevelBox::Trigger()
{
    AnimPos = 0;
    PatternIndex = 0;
    AnimLooped = false;
    DoAnimate = true;
}

void TVNLevelBox::Patrol()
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

void TVNLevelBox::PlaceOnScreen()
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
