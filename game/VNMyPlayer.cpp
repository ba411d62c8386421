#include "game/VNMyPlayer.h"

#include "data/DataErrors.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"

#include <algorithm>

TVNMyPlayer::TVNMyPlayer(TSprite* parent, TVNCamera* camera) : TVNCameraPlayer(parent, camera)
{
    SetName(kSpriteName);
    Collisioned = true;
    CollideMode = kCollideQuadrangle;
    Angle = 0;
    TProfile* current =
        ::Engine != nullptr && ::Engine->Profiles != nullptr ? ::Engine->Profiles->Current() : nullptr;
    if (current == nullptr) {
        DetachedProfile = std::make_unique<TProfile>();
        current = DetachedProfile.get();
    }
    Profile = current;
}

TVNMyPlayer::~TVNMyPlayer() = default;

void TVNMyPlayer::DoMove(float moveCount)
{
    TVNCameraPlayer::DoMove(moveCount);
}

void TVNMyPlayer::DoCollision(TSprite*) {}

void TVNMyPlayer::Win() {}

void TVNMyPlayer::Die() {}

bool TVNMyPlayer::LoadPlayerAnimations()
{
    return false;
}

void TVNMyPlayer::SetAnimations(const TPlayerAnimations& animations)
{
    Set = animations;
}

void TVNMyPlayer::PlayAnimation(TPlayerAnimationId, TPlayerPlay) {}

void TVNMyPlayer::ResetLevelCounters() {}

void TVNMyPlayer::StartFalling() {}

bool TVNMyPlayer::OnFoot() const
{
    return Profile->OnFoot;
}

void TVNMyPlayer::SetOnFoot(bool onFoot)
{
    Profile->OnFoot = onFoot;
}

int TVNMyPlayer::PictureHeight() const
{
    return PatternHeight();
}

int TVNMyPlayer::PictureWidth() const
{
    return PatternWidth();
}
