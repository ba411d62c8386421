/*
 * One contact object is built for each touch between the hero and a level box. The constructor
 * works out the box's rectangle in rounded level pixels, the hero's shape half sizes and his
 * picture height. React routes by sprite type: pickups and damage apply only before the level has
 * ended, while loose boxes and solid blocks are handled in any case. For solids, Solid runs
 * landing, trampoline, ledge grab, wall push and climb in that order, and each step reads the
 * vertical mode and place the steps before it may have changed. The results are written straight
 * into the hero: score, energy, effect timers, Ground, vertical mode, level position and the mouse
 * action flags.
 */
#include "game/VNPlayerContacts.h"

#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "engine/VNUtils.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNComboPraise.h"
#include "game/VNLevelFile.h"
#include "game/VNMyPlayer.h"
#include "particles/VNParticleEffects.h"
#include "particles/VNParticleSpriteExplode.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

// Where the flying labels of the pickups land on the heads-up display.
constexpr TPoint2 kEnergyCounter{47, 40};
constexpr TPoint2 kStonesCounter{207, 40};
constexpr TPoint2 kLifeCounter{127, 40};
constexpr int kMaxEnergy = 100;
constexpr int kSpikesDamage = 30;
constexpr int kFallingStoneDamage = 10;
// A landing counts while the feet are within this far below the block's top.
constexpr int kLandingWindow = 20;
// Sinks the hero's feet this far into what he stands on.
constexpr float kFootDepth = 10;

struct TJump {
    float AnimationSpeed;
    float Impulse;
    float FallLimit;
};

constexpr TJump kSpikesBounce{0.5f, 15.5f, 6.0f};
constexpr TJump kTrampolineBounce{0.5f, 20.5f, 6.0f};

int32_t Round(float value)
{
    return static_cast<int32_t>(std::lround(value));
}

bool IsOneOf(uint32_t value, std::initializer_list<uint32_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

TPoint2 BoxOnScreen(const TBox& box)
{
    return {static_cast<float>(std::lround(box.X)), static_cast<float>(std::lround(box.Y))};
}

// A flat drawbridge is ground like any other.
bool IsGround(const TBox& box, bool wallsToo)
{
    return box.CollideType == kCollideGround || (wallsToo && box.CollideType == kCollideWall) ||
           (!wallsToo && box.CollideType == kCollideBlocker) ||
           (box.CollideType == kCollideDrawbridge && box.Angle == 0);
}

// A breakable block is a wall only while it is intact (its animation not yet played).
bool IsWall(const TBox& box)
{
    if (box.CollideType == kCollideWall || box.CollideType == kCollideBlocker)
        return true;
    return box.CollideType == kCollideBreakable && box.Untriggered();
}

} // namespace

// A box centred at StaticX 300 with BodyWidth 64 gives a Block from Left 268 to Right 332.
TVNPlayerContacts::TVNPlayerContacts(TVNMyPlayer& hero, TBox& box)
    : Hero(hero),
      Box(box), Block{Round(box.StaticX - box.BodyWidth / 2.0f), Round(box.StaticX + box.BodyWidth / 2.0f),
                      Round(box.StaticY - box.BodyHeight / 2.0f), Round(box.StaticY + box.BodyHeight / 2.0f)}
{
    const TPlayerShape shape = hero.Shape();
    HalfWidth = static_cast<float>(shape.HalfWidth);
    HalfHeight = static_cast<float>(shape.HalfHeight);
    // Height is the picture's height, which places the feet for landing and climbing. The half
    // sizes of the collision shape are what walls and ledges test against.
    Height = static_cast<float>(hero.PictureHeight());
}

void TVNPlayerContacts::React()
{
    // A hero in a final state no longer picks up or takes damage, but he still lands on solids and
    // still frees loose boxes.
    const bool over = IsFinalState(Hero.State);
    if (!over && IsOneOf(Box.SpriteType, {kSpritePhysics, kSpriteAnimatedPhysics, kSpriteMarker}))
        PickUp();
    // Physics boxes appear in both lists; PickUp and Damage each act only on the collide types
    // they know.
    if (!over && IsOneOf(Box.SpriteType, {kSpriteEnemy, kSpritePhysics, kSpriteAnimatedPhysics}))
        Damage();
    if (IsOneOf(Box.SpriteType, {kSpritePhysics, kSpriteAnimatedPhysics}) &&
        Box.CollideType == kCollideLooseBox)
        LetLooseBoxGo();
    if (IsOneOf(Box.SpriteType, {kSpriteSolid, kSpriteAnimatedSolid, kSpriteObstacle}))
        Solid();
}

void TVNPlayerContacts::PickUp()
{
    switch (Box.CollideType) {
    case kCollidePoints10:
        return PickUpPoints(10);
    case kCollidePoints20:
        return PickUpPoints(20);
    case kCollidePoints50:
        return PickUpPoints(50);
    case kCollidePoints100:
        return PickUpPoints(100);
    case kCollideEnergy20:
        return PickUpEnergy(20);
    case kCollideEnergy40:
        return PickUpEnergy(40);
    case kCollideEnergy60:
        return PickUpEnergy(60);
    case kCollideEnergy80:
        return PickUpEnergy(80);
    case kCollideStone:
        return PickUpStone();
    case kCollideSpecial1:
        return PickUpSpecialItem(1);
    case kCollideSpecial2:
        return PickUpSpecialItem(2);
    case kCollideSpecial3:
        return PickUpSpecialItem(3);
    case kCollidePoison:
        return PickUpPoison();
    case kCollideDimming:
        return PickUpDimming();
    case kCollideHorseshoe:
        return PickUpHorseshoe();
    case kCollideExtraLife:
        return PickUpLife();
    case kCollideExit:
        // The exit is used up before Win runs, so it cannot be touched a second time.
        UseUp();
        Hero.Win();
        Hero.PlaySound("player_win.wav");
        return;
    case kCollideSpikes:
        return Spikes();
    default:
        return;
    }
}

void TVNPlayerContacts::PickUpPoints(int points)
{
    Hero.Score += points;
    PointsFlight(BoxOnScreen(Box), kPointsCounter, Hero.Camera, GainText(points, "GamePlay points"));
    UseUp();
    Hero.PlaySound("player_item.wav");
}

// The label shows the item's amount, even when the gauge tops out below it.
void TVNPlayerContacts::PickUpEnergy(int amount)
{
    StartBlinking();
    // The gauge is capped at kMaxEnergy, so 90 plus a pickup of 40 leaves 100.
    Hero.Energy = std::min(Hero.Energy + amount, kMaxEnergy);
    EnergyFlight(BoxOnScreen(Box), kEnergyCounter, Hero.Camera, GainText(amount, "GamePlay energy"));
    UseUp();
    Hero.PlaySound("player_energy.wav");
}

void TVNPlayerContacts::PickUpStone()
{
    ++Hero.StonesCollected;
    StonesFlight(BoxOnScreen(Box), kStonesCounter, Hero.Camera, GainText(1, "GamePlay stone"));
    UseUp();
    Hero.PlaySound("player_bonusaddons.wav");
}

void TVNPlayerContacts::PickUpSpecialItem(int item)
{
    constexpr int kSpecialPoints = 50;
    Hero.Score += kSpecialPoints;
    PointsFlight(BoxOnScreen(Box), kPointsCounter, Hero.Camera, GainText(kSpecialPoints, "GamePlay points"));
    SpecialItemEffect(Translate("Gameplay special item " + std::to_string(item)), item);
    UseUp();
    Hero.PlaySound("player_specialitem.wav");
}

// A hero still blinking from a hit is not poisoned.
void TVNPlayerContacts::PickUpPoison()
{
    if (Hero.HitActive != 0)
        return;
    Hero.PoisonActive = 1;
    Hero.PoisonTimer = 0;
    PoisonEffect(Box.StaticX, Box.StaticY, Hero.Camera);
    UseUp();
    Hero.PlaySound("player_poison.wav");
}

// The bubbling source stays: it dims the hero again once the level has brightened.
void TVNPlayerContacts::PickUpDimming()
{
    if (Hero.DimActive != 0)
        return;
    // A dimming source touched while the hero is already dimmed does nothing. It is never used up.
    Hero.DimActive = 1;
    Hero.DimTimer = 0;
    DimmingEffect(Box.StaticX, Box.StaticY, Hero.Camera);
    Hero.PlaySound("player_poison.wav");
}

void TVNPlayerContacts::PickUpHorseshoe()
{
    // A second horseshoe restarts the timer of one that is already running.
    Hero.HorseshoeActive = 1;
    Hero.HorseshoeTimer = 0;
    PictureSpringEffect("horseshoe.level", Box.StaticX, Box.StaticY, Hero.Camera);
    UseUp();
    Hero.PlaySound("player_horseshoe.ogg");
}

void TVNPlayerContacts::PickUpLife()
{
    ++Hero.LivesCollected;
    LifeFlight(BoxOnScreen(Box), kLifeCounter, Hero.Camera, GainText(1, "GamePlay life"));
    UseUp();
    Hero.PlaySound("player_life.wav");
}

// Spikes hurt even a blinking hero, and throw a falling one back up.
void TVNPlayerContacts::Spikes()
{
    StartBlinking();
    Hero.Energy -= kSpikesDamage;
    // Energy of 25 drops to -5 here, which ends the level before any bounce. The spikes are never
    // used up.
    if (Hero.Energy < 1) {
        RunOutOfEnergy();
        return;
    }
    if (!Falling())
        return;
    PlayBoxOnce();
    // Like Trampoline, the bounce sets the ground mode first and then StartJump, which starts the
    // upward push on the next tick.
    Hero.State = kPlayerBounce;
    Hero.SetVerticalMode(kVerticalGround);
    Hero.StartJump(kSpikesBounce.AnimationSpeed, kSpikesBounce.Impulse, kSpikesBounce.FallLimit);
    LandingDustEffect(static_cast<float>(Hero.FeetX), Hero.LevelY + Height / 2, Hero.Camera);
    Hero.PlaySound("player_hit.wav");
}

// Enemies and hazards hurt unless the hero is blinking, or falls onto them from above.
void TVNPlayerContacts::Damage()
{
    if (Hero.HitActive != 0)
        return;
    // With Box.Y at 200 and BodyHeight 40 the box's top is 180, so a FeetLine of 175 counts as
    // coming from above.
    const bool fromAbove = Hero.FeetLine < Round(Box.Y) - Box.BodyHeight / 2;
    if (fromAbove && Hero.State == kPlayerFall)
        return;
    switch (Box.CollideType) {
    case kCollideHarm10:
    case kCollideHarm20:
    case kCollideHarm30:
    case kCollideHarm40:
        StartBlinking();
        // The four harm types must be consecutive values: Harm30 takes 10 × 3 = 30 energy.
        Hero.Energy -= 10 * (Box.CollideType - kCollideHarm10 + 1);
        Hero.PlaySound("player_hit.wav");
        break;
    case kCollideDeadly:
        StartBlinking();
        // An energy of -1 makes sure the check below ends the level.
        Hero.Energy = -1;
        Hero.PlaySound("player_hit.wav");
        break;
    case kCollideFallingStone:
        Shatter();
        break;
    default:
        break;
    }
    // A falling stone's damage from Shatter is checked here too, along with the harm types above.
    if (Hero.Energy <= 0)
        RunOutOfEnergy();
}

void TVNPlayerContacts::Shatter()
{
    StartBlinking();
    Hero.Energy -= kFallingStoneDamage;
    // Box.X is a screen position, so adding the camera's place gives a level point, like the
    // StaticX the other effects use. Without a camera the offset is zero.
    const TPoint2 camera = {Hero.Camera != nullptr ? Hero.Camera->X : 0,
                            Hero.Camera != nullptr ? Hero.Camera->Y : 0};
    DustBurstEffect(Box.X + camera.X, Box.Y + camera.Y, Hero.Camera);
    Hero.PlaySound("player_hit.wav");
    auto* pieces = new TVNParticleSpriteExplode(Hero.Engine);
    pieces->Rows = Random(3) + 1;
    pieces->Columns = Random(3) + 1;
    pieces->HoldTicks = 20;
    pieces->FadeStep = 5;
    pieces->Speed = 2.0f;
    pieces->Gravity = 0.05f;
    pieces->SetPicture("stone.level");
    // The pieces start at the top-left of the stone's picture and at its depth.
    pieces->SetX(Box.X - Box.PatternWidth() / 2.0f);
    pieces->SetY(Box.Y - Box.PatternHeight() / 2.0f);
    pieces->SetZ(Box.Z());
    pieces->Explode();
    UseUp();
}

void TVNPlayerContacts::RunOutOfEnergy()
{
    // Win and Die do nothing once the level has ended, but the sound plays on every call.
    if (Hero.FallingItems)
        Hero.Win();
    else
        Hero.Die();
    Hero.PlaySound("player_die.wav");
}

// A loose box loaded apart from its body gets its body back under its picture, which follows
// the body from then on.
void TVNPlayerContacts::LetLooseBoxGo()
{
    // Only the first contact frees the box, because Bound stays true afterwards.
    if (Box.Bound)
        return;
    Box.Bound = true;
    const IHGEBody& body = Box.Body();
    if (body) {
        // The body starts from the picture's current place and angle, so freeing the box does not
        // make it jump.
        body->SetRotation(Box.Angle);
        body->SetPosition({Box.StaticX, Box.StaticY});
    }
    // Setting Active to 0 makes the lance's DoCollision ignore the box from then on.
    Box.Active = 0;
    Hero.PlaySound("curtain_close.wav");
}

void TVNPlayerContacts::Solid()
{
    // Landing comes first, so the steps after it see a hero who may already be standing.
    Land();
    if (Box.CollideType == kCollideTrampoline && Falling())
        Trampoline();
    if (Box.CollideType == kCollideHangLedge && Hero.OnFoot() &&
        (Hero.VerticalMode == kVerticalRising || Hero.VerticalMode == kVerticalFalling))
        GrabLedge();
    Wall();
    ClimbOnto();
}

bool TVNPlayerContacts::Falling() const
{
    return Hero.VerticalMode == kVerticalFalling;
}

// Landing needs the feet just below the block's top, between its edges; a hero falling onto
// it anywhere else loses his ground and keeps falling. The feet count as just below while this
// tick's step began within the window: the shape touches the block a little above the feet, so
// the first contact of a full-speed fall may come with the feet just past the window's edge.
void TVNPlayerContacts::Land()
{
    if (!Falling() || !IsGround(Box, true))
        return;
    // With Block.Top at 400 and Height at 80, a LevelY of 365 puts the feet at 405. With VelocityY
    // at 6 the feet began at 399, under 420, so the hero lands and LevelY becomes 400 - 40 + 10 =
    // 370.
    const float feet = Hero.LevelY + Height / 2;
    const float feetBeforeStep = feet - std::max(Hero.VelocityY, 0.0f);
    const bool within = Block.Left < Hero.LevelX && Hero.LevelX < Block.Right && Block.Top < feet &&
                        feetBeforeStep < Block.Top + kLandingWindow;
    if (!within) {
        Hero.Ground.Clear();
        return;
    }
    // Landing during a jumping attack moves the hero into the standing attack. Enter starts it
    // from its first frame, so the jump attack's frame and position are copied back when that
    // frame exists in Attack1, and the strike carries on where it was.
    if (Hero.State == kPlayerAttackJump) {
        const int frame = Hero.PatternIndex;
        const float position = Hero.AnimPos;
        Hero.Enter(kPlayerAttack, kAnimAttack1, TPlayerPlay::Once);
        if (frame < Hero.Animations().Sets[kAnimAttack1].Frames) {
            Hero.PatternIndex = frame;
            Hero.AnimPos = position;
        }
    }
    Hero.Ground = {Block.Left, Block.Right, Block.Top, Block.Bottom};
    Hero.SetVerticalMode(kVerticalGround);
    Hero.LevelY = static_cast<float>(Block.Top) - Height / 2 + kFootDepth;
    LandingDustEffect(static_cast<float>(Hero.FeetX), static_cast<float>(Block.Top), Hero.Camera);
    Hero.PlaySound("player_stamp.wav");
    // A queued mouse action survives the landing, but its queued flag is cleared either way.
    if (Hero.ActionQueued == 0)
        Hero.MouseAction = 0;
    Hero.ActionQueued = 0;
}

void TVNPlayerContacts::Trampoline()
{
    PlayBoxOnce();
    Hero.State = kPlayerBounce;
    Hero.SetVerticalMode(kVerticalGround);
    Hero.StartJump(kTrampolineBounce.AnimationSpeed, kTrampolineBounce.Impulse, kTrampolineBounce.FallLimit);
    LandingDustEffect(static_cast<float>(Hero.FeetX), static_cast<float>(Block.Top), Hero.Camera);
    Hero.PlaySound("player_trampoline.wav");
}

void TVNPlayerContacts::GrabLedge()
{
    constexpr float kHangBelowLedge = 35;
    // The hero's centre must be between the block's edges, and the top of his shape must be above
    // 10 pixels short of the block's bottom.
    if (!(Block.Left < Hero.LevelX &&
          Hero.LevelX<Block.Right&& static_cast<float>(Block.Bottom - 10)> Hero.LevelY - HalfHeight))
        return;
    Hero.Ground = {Block.Left, Block.Right, Block.Top, Block.Bottom};
    Hero.State = kPlayerGrab;
    Hero.SetVerticalMode(kVerticalHanging);
    // With Bottom at 300 and Height at 80 the hero hangs at LevelY 305.
    Hero.LevelY = Height / 2 + static_cast<float>(Block.Bottom) - kHangBelowLedge;
    Hero.PlaySound("player_hanging.wav");
    Hero.MouseAction = 0;
}

void TVNPlayerContacts::Wall()
{
    if (!IsWall(Box))
        return;
    const auto left = static_cast<float>(Block.Left);
    const auto right = static_cast<float>(Block.Right);
    const auto top = static_cast<float>(Block.Top);
    const auto bottom = static_cast<float>(Block.Bottom);
    const float feet = Hero.LevelY + HalfHeight;
    const bool besideIt = top < feet && feet < bottom;
    // Only the side the hero faces pushes him. Facing right with HalfWidth 20 and LevelX 190, a
    // left edge at 200 lies inside his shape, so LevelX becomes 179, one pixel clear of it.
    if (!Hero.MirrorX) {
        if (left < Hero.LevelX + HalfWidth && left > Hero.LevelX - HalfWidth && besideIt)
            Hero.LevelX = left - HalfWidth - 1;
    } else if (right > Hero.LevelX - HalfWidth && right < Hero.LevelX + HalfWidth && besideIt) {
        Hero.LevelX = right + HalfWidth + 1;
    }
    // Jumping up into a block wider than himself puts the hero on top of it.
    const bool underside = Hero.LevelY - HalfHeight < bottom && bottom < Hero.LevelY + HalfHeight;
    // The block's bottom must lie within the shape's height, and the block must stick out past
    // both sides of the shape.
    if (underside && left < Hero.LevelX - HalfWidth && right > Hero.LevelX + HalfWidth) {
        Hero.SetVerticalMode(kVerticalFalling);
        Hero.LevelY = top - Height / 2 + kFootDepth;
        LandingDustEffect(static_cast<float>(Hero.FeetX), top, Hero.Camera);
        Hero.PlaySound("player_stamp.wav");
        Hero.MouseAction = 0;
    }
}

void TVNPlayerContacts::ClimbOnto()
{
    const auto top = static_cast<float>(Block.Top);
    // With false, blockers count as ground here in place of walls. The block's top must lie within
    // the hero's shape.
    if (!Falling() || !IsGround(Box, false) ||
        !(Hero.LevelY - HalfHeight < top && top < Hero.LevelY + HalfHeight))
        return;
    const bool riding = !Hero.OnFoot();
    const float edge = static_cast<float>(Hero.MirrorX ? Block.Right : Block.Left);
    // The faced edge must be within 10 pixels beyond either side of the shape. Wall runs earlier
    // in Solid and may already have moved LevelX.
    if (!(Hero.LevelX - HalfWidth - 10 < edge && edge < Hero.LevelX + HalfWidth + 10))
        return;
    Hero.SetVerticalMode(kVerticalClimbing);
    Hero.Ground = {Block.Left, Block.Right, Block.Top, Block.Bottom};
    // With HalfWidth 30 and a left edge at 500, a riding hero ends at x 490 and a hero on foot at
    // x 460. The rider is also placed higher: 45 above the top against 25.
    Hero.LevelY = top - (riding ? 45.0f : 25.0f);
    if (!Hero.MirrorX)
        Hero.LevelX = edge - HalfWidth / 2 + (riding ? 5.0f : -25.0f);
    else
        Hero.LevelX = edge + HalfWidth / 2 + (riding ? -5.0f : 25.0f);
    ClimbDustEffect(edge, top, Hero.Camera);
    Hero.PlaySound("player_climbing.wav");
    // Facing left, both mouse flags are cleared. Facing right, a queued action survives, and
    // MouseAction is cleared only when nothing is queued.
    if (Hero.MirrorX) {
        Hero.MouseAction = 0;
        Hero.ActionQueued = 0;
    } else if (Hero.ActionQueued == 0) {
        Hero.MouseAction = 0;
    }
}

void TVNPlayerContacts::UseUp()
{
    Box.Active = 0;
    // The box is made inactive before Release, the same order the lance uses for the boxes it
    // destroys.
    Box.Release();
}

void TVNPlayerContacts::StartBlinking()
{
    Hero.HitActive = 1;
    Hero.HitTimer = 0;
}

// Trampolines and spikes spring once when they throw the hero.
void TVNPlayerContacts::PlayBoxOnce()
{
    // A box with a single frame has nothing to play. Any other box is rewound to frame 0 and
    // played once without looping.
    if (Box.Frames <= 1)
        return;
    Box.AnimPos = 0;
    Box.PatternIndex = 0;
    Box.AnimLooped = false;
    Box.DoAnimate = true;
}
