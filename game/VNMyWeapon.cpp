/*
 * Each tick the lance sprite finds the hero, lays a zone for the current move and then counts the
 * combo window. A hero attacking on foot gets a zone in front of him, and a riding hero who jumps
 * or falls gets one under his feet. Both zones grow by Reach, and Strike turns the zone into the
 * collision quadrangle and runs the engine's collision test, which calls DoCollision for each
 * sprite the zone touches. DoCollision sorts those boxes into enemies and obstacles. Kills feed
 * the combo counters that CountCombo reads on every tick.
 */
#include "game/VNMyWeapon.h"

#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraSprite.h"
#include "game/VNComboPraise.h"
#include "game/VNLevelFile.h"
#include "game/VNMyPlayer.h"
#include "particles/VNParticleEffects.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr uint32_t kZoneOutline = 0xFFFF0000;
// The stomping zone under a riding hero: this far to either side and down.
constexpr float kStompHalfWidth = 30;
constexpr float kStompDepth = 10;
// Blockers break only where the horse does not stand: their zone is narrower by this at each side.
constexpr float kBlockerInset = 10;

// How far above the collision rectangle's top (Above) and its bottom (Below) the zone of each
// attack runs.
struct TAttackZone {
    int32_t State;
    float Above;
    float Below;
};

constexpr TAttackZone kAttackZones[] = {
    {kPlayerAttackJump, 40, 40},
    {kPlayerAttack, 20, 40},
    {kPlayerAttackHang, 10, 20},
    {kPlayerAttackCrouch, 0, 10},
};

bool Overlap(float left1, float top1, float right1, float bottom1, float left2, float top2, float right2,
             float bottom2)
{
    // Edges are rounded and compared with <=, so rectangles that only share a pixel count as
    // overlapping. For example, a right edge of 10.4 and a left edge of 10.2 both round to 10.
    return std::lround(left1) <= std::lround(right2) && std::lround(left2) <= std::lround(right1) &&
           std::lround(top1) <= std::lround(bottom2) && std::lround(top2) <= std::lround(bottom1);
}

// The box's screen point, rounded to whole pixels, is where a points label starts its flight.
TPoint2 OnScreen(const TBox& box)
{
    return {static_cast<float>(std::lround(box.X)), static_cast<float>(std::lround(box.Y))};
}

} // namespace

TVNMyWeapon::TVNMyWeapon(TSprite* parent) : TSpriteEx(parent)
{
    SetName(kName);
    Collisioned = true;
    CollideMode = kCollideQuadrangle;
    Angle = 0;
}

TVNMyWeapon* TVNMyWeapon::Create(TSprite* parent)
{
    auto* weapon = new TVNMyWeapon(parent);
    weapon->Alpha = 0;
    weapon->SetImageName("nil.engine");
    weapon->SetDrawType(kDrawTypeRotated);
    return weapon;
}

// Null while there is no "GamePlay" sprite, or when the sprite under the hero's name is not a
// TVNMyPlayer.
TVNMyPlayer* TVNMyWeapon::HeroInScene() const
{
    if (Engine->FindSprite("GamePlay") == nullptr)
        return nullptr;
    return dynamic_cast<TVNMyPlayer*>(Engine->FindSprite(TVNMyPlayer::kSpriteName));
}

bool TVNMyWeapon::Striking(const TVNMyPlayer& hero)
{
    // Without the horseshoe a riding jump still lays its stomp zone in DoMove, but DoCollision
    // ignores whatever that zone touches.
    const bool ridingJump = !hero.OnFoot() && (hero.State == kPlayerJump || hero.State == kPlayerFall);
    return IsAttackState(hero.State) || (ridingJump && hero.HorseshoeActive != 0);
}

void TVNMyWeapon::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    TVNMyPlayer* hero = HeroInScene();
    if (hero == nullptr)
        return;
    // Between strikes the zone touches nothing, so no stale zone hits before the next one is laid.
    Collisioned = false;
    // An attack while riding falls through both branches, so no zone is laid and Collisioned stays
    // false for that tick.
    if (hero->OnFoot() && IsAttackState(hero->State))
        LayLanceZone(*hero);
    else if (!hero->OnFoot() && (hero->State == kPlayerJump || hero->State == kPlayerFall))
        LayStompZone(*hero);
    // CountCombo runs even on ticks without a zone, so the window keeps running out between
    // strikes.
    CountCombo(*hero);
}

void TVNMyWeapon::GrowReach()
{
    // Reach grows by kReachStep on each tick it is below kFullReach, so after RestartReach sets it
    // to zero it takes about 17 ticks to get there.
    Reach = Reach >= kFullReach ? kFullReach : Reach + kReachStep;
}

void TVNMyWeapon::LayLanceZone(const TVNMyPlayer& hero)
{
    GrowReach();
    const bool left = hero.MirrorX;
    const TRect& body = hero.CollisionRect;
    const auto front = static_cast<float>(left ? body.Left : body.Right);
    SetX(front);
    SetY(hero.Y);
    // Every state that reaches this lookup needs a row in kAttackZones, because the result is
    // dereferenced without checking it against the end.
    const auto* zone =
        std::find_if(std::begin(kAttackZones), std::end(kAttackZones),
                     [&](const TAttackZone& candidate) { return candidate.State == hero.State; });
    // For kPlayerAttack with body Top 100 and Bottom 180, the zone runs from y 80 to y 140. Facing
    // right with Right 120 and Reach 30, it runs from x 120 to x 150.
    const float top = static_cast<float>(body.Top) - zone->Above;
    const float bottom = static_cast<float>(body.Bottom) - zone->Below;
    const auto reach = static_cast<float>(Reach);
    if (left)
        Strike(front - reach, top, front, bottom);
    else
        Strike(front, top, front + reach, bottom);
}

void TVNMyWeapon::LayStompZone(const TVNMyPlayer& hero)
{
    GrowReach();
    const auto feet = static_cast<float>(hero.CollisionRect.Bottom);
    SetX(hero.X);
    SetY(feet);
    // With hero.X at 200 and feet at 300, the zone spans x 170 to 230 and y 300 to 310.
    Strike(X - kStompHalfWidth, feet, X + kStompHalfWidth, feet + kStompDepth);
}

void TVNMyWeapon::Strike(float left, float top, float right, float bottom)
{
    // The corners go round from top-left, and the quadrangle is given in the same screen pixels as
    // the hero's collision rectangle.
    CollideQuadrangle = {TPoint2{left, top}, TPoint2{right, top}, TPoint2{right, bottom},
                         TPoint2{left, bottom}};
    CollidePos = {X, Y};
    if (::Engine != nullptr && !::Engine->GmUser && ::Engine->Canvas != nullptr) {
        for (size_t i = 0; i < CollideQuadrangle.size(); ++i)
            ::Engine->Canvas->Line(CollideQuadrangle[i],
                                   CollideQuadrangle[(i + 1) % CollideQuadrangle.size()], kZoneOutline);
    }
    // Collisioned is set only here, so only a freshly laid zone can take part in the collision
    // test that Collision() runs now.
    Collisioned = true;
    Collision();
}

// Two enemies within the window earn the bonus once; the window then closes.
void TVNMyWeapon::CountCombo(TVNMyPlayer& hero)
{
    if (ComboActive == 0)
        return;
    // The window opens in KillEnemy. On a kill's own tick the timer already reads 1 here, and the
    // window shuts once the timer reaches 70.
    ++ComboTimer;
    if (ComboTimer >= kComboTicks) {
        ComboActive = 0;
        ComboHits = 0;
        return;
    }
    // Kills at ticks 0 and 30 leave ComboHits at 2 with the timer near 30, so the bonus is paid.
    // Paying it closes the window, so a later kill opens a fresh one.
    if (ComboHits != 2)
        return;
    ComboPraise(Translate("GamePlay DOUBLE ATTACK!"), kComboPoints);
    hero.Score += kComboPoints;
    ComboActive = 0;
    ComboHits = 0;
    ComboTimer = 0;
}

void TVNMyWeapon::DoCollision(TSprite* sprite)
{
    auto* box = dynamic_cast<TBox*>(sprite);
    // Only an active box with a collide type counts, and nothing is struck while no
    // "GameplayHorse" sprite exists.
    if (box == nullptr || box->CollideType == kCollideNone || box->Active != 1 ||
        Engine->FindSprite("GameplayHorse") == nullptr)
        return;
    TVNMyPlayer* hero = HeroInScene();
    if (hero == nullptr || !Striking(*hero))
        return;
    if (box->SpriteType == kSpriteEnemy)
        KillEnemy(*hero, *box);
    else if (box->SpriteType == kSpriteObstacle)
        HitObstacle(*hero, *box);
}

void TVNMyWeapon::KillEnemy(TVNMyPlayer& hero, TBox& enemy)
{
    hero.Score += kEnemyPoints;
    hero.PlaySound("player_hitenemy.wav");
    HitEnemyEffect(enemy.StaticX, enemy.StaticY, enemy.Camera);
    PointsFlight(OnScreen(enemy), kPointsCounter, enemy.Camera, GainText(kEnemyPoints, "GamePlay points"));
    // Setting Active to 0 before Release makes the Active check in DoCollision turn the enemy away
    // if it is touched again.
    enemy.Active = 0;
    enemy.OnMouseLeave();
    enemy.Release();
    ++ComboHits;
    // Only the first kill of a window starts its timer at zero, so later kills count toward the
    // same window.
    if (ComboActive == 0) {
        ComboTimer = 0;
        ComboActive = 1;
    }
}

void TVNMyWeapon::HitObstacle(TVNMyPlayer& hero, TBox& obstacle)
{
    switch (obstacle.CollideType) {
    case kCollideBlocker:
        BreakBlocker(hero, obstacle);
        break;
    case kCollideLanceAnimated:
        // Animated and breakable obstacles act only while Untriggered, so each plays its one
        // animation once. Neither is released here.
        if (!obstacle.Untriggered())
            break;
        obstacle.Trigger();
        obstacle.Active = 0;
        obstacle.OnMouseLeave();
        break;
    case kCollideBreakable:
        if (!obstacle.Untriggered())
            break;
        obstacle.Trigger();
        hero.PlaySound("player_hitblocker.wav");
        DustBurstEffect(obstacle.StaticX, obstacle.StaticY, obstacle.Camera);
        obstacle.Active = 0;
        break;
    case kCollideButton:
        PressButton(hero, obstacle);
        break;
    default:
        break;
    }
}

// A blocker the riderless horse stands in stays: breaking it would leave the horse in the air.
void TVNMyWeapon::BreakBlocker(TVNMyPlayer& hero, TBox& blocker) const
{
    const TVNCameraSprite* horse = hero.Horse();
    if (horse != nullptr && horse->Visible) {
        // The blocker's zone is the horse's picture size centred on the blocker, narrowed by
        // kBlockerInset at each side. The horse counts as a strip 2 pixels wide. For a horse 100
        // pixels wide and a blocker at x 500, the zone is 460 to 540: a horse at x 530 keeps the
        // blocker, and a horse at x 545 lets it break.
        const float halfWidth = static_cast<float>(horse->PatternWidth()) / 2;
        const float halfHeight = static_cast<float>(horse->PatternHeight()) / 2;
        if (Overlap(blocker.StaticX - halfWidth + kBlockerInset, blocker.StaticY - halfHeight,
                    blocker.StaticX + halfWidth - kBlockerInset, blocker.StaticY + halfHeight,
                    horse->LevelX - 1, horse->LevelY - halfHeight, horse->LevelX + 1,
                    horse->LevelY + halfHeight))
            return;
    }
    hero.PlaySound("player_hitblocker.wav");
    DustBurstEffect(blocker.StaticX, blocker.StaticY, blocker.Camera);
    blocker.Active = 0;
    blocker.OnMouseLeave();
    blocker.Release();
}

// A button whose drawbridge is missing is still pressed, with its glitter and sound.
void TVNMyWeapon::PressButton(TVNMyPlayer& hero, TBox& button) const
{
    auto* bridge =
        button.LinkName.empty() ? nullptr : dynamic_cast<TBox*>(Engine->FindSprite(button.LinkName));
    // Lowering is only flagged here on the linked box.
    if (bridge != nullptr)
        bridge->Lowering = 1;
    ButtonEffect(button.StaticX, button.StaticY, button.Camera);
    hero.PlaySound("player_button.wav");
    // The button is made inactive but not released, so it stays in the level and the lance cannot
    // strike it again.
    button.Active = 0;
}

void TVNMyWeapon::Release()
{
    // Alive guards Dead(), so releasing the lance twice calls it only once.
    if (Alive == 0)
        return;
    Alive = 0;
    Dead();
}
