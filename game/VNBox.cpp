/*
 * Gives level boxes their per-tick work in the gameplay scene and their hover reports. DoMove runs
 * the base box's move and then, only while both the "GamePlay" and "GameplayPlayer" sprites exist,
 * refreshes the mouse rectangle, patrols enemies, places the box on screen, bubbles dimming
 * markers and lowers a box whose Lowering is 1. The mouse handlers highlight mouse targets and
 * copy their kind, collision type, frame, mass and name into the hero's Hover record, which is
 * cleared when the mouse leaves or the box is released.
 */
#include "game/VNBox.h"

#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "game/VNLevelFile.h"
#include "particles/VNCameraParticleSystem.h"
#include "platform/SpriteEngine.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

// Lower takes this much off Angle once per move, so an Angle of 1 comes down in 100 moves.
constexpr float kLowerStep = 0.01f;
// Hero states that end the level (die, win): the pitch stops bubbling.
constexpr int32_t kHeroDie = 9;
constexpr int32_t kHeroWin = 22;
// One bubble in this many ticks on average.
constexpr int kBubbleChance = 50;

} // namespace

TBox::TBox(TSprite* parent, TVNCamera* camera) : TVNLevelBox(parent, camera) {}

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
    TVNLevelBox::DoMove(moveCount);
    if (!InScene())
        return;
    // The rectangle is the pattern centred on X, Y and rounded; a 64×32 pattern at (100, 50) gives
    // (68, 34) to (132, 66).
    const float halfWidth = PatternWidth() / 2.0f;
    const float halfHeight = PatternHeight() / 2.0f;
    MouseRect = {static_cast<int>(std::lround(X - halfWidth)), static_cast<int>(std::lround(Y - halfHeight)),
                 static_cast<int>(std::lround(X + halfWidth)), static_cast<int>(std::lround(Y + halfHeight))};
    if (SpriteType == kSpriteEnemy)
        Patrol();
    PlaceOnScreen();
    if (SpriteType == kSpriteMarker && CollideType == kCollideDimming)
        Bubble();
    if (Lowering == 1)
        Lower();
}

void TBox::Lower()
{
    // Angle is clamped at 0, and Lowering is reset when it gets there, so the curtain sound plays
    // once.
    Angle = std::max(Angle - kLowerStep, 0.0f);
    if (Angle != 0)
        return;
    Lowering = 0;
    if (::Engine != nullptr && ::Engine->SoundEngine != nullptr)
        ::Engine->SoundEngine->PlayEffect("curtain_center.wav");
}

void TBox::Bubble()
{
    // Without a HeroState pointer the pitch bubbles on every chance.
    if (::Engine == nullptr || (HeroState != nullptr && (*HeroState == kHeroDie || *HeroState == kHeroWin)))
        return;
    if (::Engine->NextRandom(kBubbleChance) != 0)
        return;
    const int width = PatternWidth();
    const int height = PatternHeight();
    // The bubble is not kept here; it is made with the sprite engine as its parent, and its
    // position is offset from the box's static level position by a random amount within the
    // pattern's width and height.
    auto* bubble = new TVNCameraParticleSimple(Engine);
    bubble->SetPicture("bubble.particle");
    bubble->LevelX = static_cast<float>(std::lround(StaticX) - width / 2 + ::Engine->NextRandom(width));
    bubble->LevelY = static_cast<float>(std::lround(StaticY) - height / 2 + ::Engine->NextRandom(height));
    bubble->Camera = Camera;
    // One above the box in Z, so the bubble is drawn over the pitch.
    bubble->SetZ(Z() + 1);
    bubble->SetColor(255, 255, 255, 255);
    bubble->DrawMode = kDrawAlphaBlend;
    bubble->HoldTicks = 36;
    bubble->FadeStep = 10;
    bubble->Speed = 1.3f;
    bubble->Direction = 196;
    bubble->Spin = 1.3f;
    bubble->Gravity = 0.01f;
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
    // Without a hero record nothing changes, not even the draw mode set on entry.
    if (Hover == nullptr)
        return;
    DrawMode = kDrawAlphaBlend;
    // Only a mouse target clears the record, so leaving another box keeps what a target reported.
    if (IsMouseTarget())
        Hover->Clear();
}

void TBox::Release()
{
    TVNLevelBox::Release();
    // Clears the record so the hero no longer reads a released target as hovered.
    if (Hover != nullptr && IsMouseTarget())
        Hover->Clear();
}
