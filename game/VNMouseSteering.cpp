/*
 * Turns mouse input into intents for the hero. Click converts the pointer into level pixels,
 * stores it as TargetX/TargetY and picks one MouseAction; clicks on something the lance can strike
 * go through Attack instead. Update runs each tick after the hero's controls and re-judges every
 * walking intent against the stored TargetX, so a walk becomes a stop, a mount, a still hang or a
 * still crouch once the hero arrives. WalkToTarget follows an attack target by its stored name.
 * HintKey runs tests close to Click's, so the hint beside the pointer names what a click would do.
 */
#include "game/VNMouseSteering.h"

#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "game/VNCamera.h"
#include "game/VNCameraSprite.h"
#include "game/VNLevelFile.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <initializer_list>

namespace
{

// Given to StartJump as its first argument, the animation speed, when an attack leaps.
constexpr float kHopHeight = 0.4f;
// A click this far above a third of the hero's height down his body still strikes low.
constexpr float kCrouchAttackSlack = 15;
// On a target that walks away, the hero aims this much further in, and more the faster it goes.
constexpr float kFleeingAim = 20;
// Multiplied by the target's MoveSpeed: at speed 3 the inset is 20 + 4 * 3 = 32 pixels.
constexpr float kFleeingAimPerSpeed = 4;
// The inset used instead when the target faces the other way from the hero.
constexpr float kFacingAim = 5;

// A linear search of the listed codes.
bool IsOneOf(uint8_t value, std::initializer_list<uint8_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool Crouching(uint8_t intent)
{
    return IsOneOf(intent,
                   {kIntentCrouch, kIntentCrouchWalkLeft, kIntentCrouchWalkRight, kIntentStayCrouched});
}

bool Hanging(uint8_t intent)
{
    return IsOneOf(intent, {kIntentHangWalkLeft, kIntentHangWalkRight, kIntentHangStill});
}

// Only rising and falling count, so climbing or hanging is not airborne.
bool Airborne(const TVNMyPlayer& hero)
{
    return hero.VerticalMode == kVerticalRising || hero.VerticalMode == kVerticalFalling;
}

// The pointer in level pixels.
TPoint2 PointerInLevel(const TVNMyPlayer& hero)
{
    // Without a camera the screen pointer is taken as already being in level pixels.
    const float cameraX = hero.Camera != nullptr ? hero.Camera->X : 0;
    const float cameraY = hero.Camera != nullptr ? hero.Camera->Y : 0;
    return {static_cast<float>(::MouseX) + cameraX, static_cast<float>(::MouseY) + cameraY};
}

// The comparisons are strict, so a point lying exactly on an edge is outside.
bool StrictlyInside(TPoint2 point, float centreX, float centreY, float halfWidth, float halfHeight)
{
    return point.X > centreX - halfWidth && point.X < centreX + halfWidth && point.Y > centreY - halfHeight &&
           point.Y < centreY + halfHeight;
}

// Around the horse's middle: half its picture's width across, its full height.
bool InHorseZone(const TVNMyPlayer& hero, TPoint2 point)
{
    const TVNCameraSprite* horse = hero.Horse();
    if (horse == nullptr)
        return false;
    return StrictlyInside(point, horse->LevelX, horse->LevelY, static_cast<float>(horse->PatternWidth()) / 4,
                          static_cast<float>(horse->PatternHeight()) / 2);
}

// The same box as the horse's zone, built around the hero's centre from his current picture.
bool InHeroZone(const TVNMyPlayer& hero, TPoint2 point)
{
    return StrictlyInside(point, hero.LevelX, hero.LevelY, static_cast<float>(hero.PictureWidth()) / 4,
                          static_cast<float>(hero.PictureHeight()) / 2);
}

// `left` when x lies more than the dead zone left of the hero, `still` within it (and anywhere
// left of its right edge), `right` beyond it.
uint8_t Toward(const TVNMyPlayer& hero, float x, uint8_t left, uint8_t still, uint8_t right)
{
    // With the hero at X 100 and a dead zone of 5: x 94 gives left, 95 to 105 give still, and 106
    // gives right.
    if (hero.LevelX - TVNMouseSteering::kDeadZone > x)
        return left;
    if (x <= hero.LevelX + TVNMouseSteering::kDeadZone)
        return still;
    return right;
}

float Half(int size)
{
    return static_cast<float>(size) / 2;
}

} // namespace

// Cursor may be null; ShowHint then does nothing and steering still works.
TVNMouseSteering::TVNMouseSteering(TVNCursor* cursor) : Cursor(cursor) {}

// Three tests are tried in turn: any enemy; anything with Mass of at least 1 unless falling items
// are on; or an obstacle on frame 0 whose collide type is one of the four listed.
bool TVNMouseSteering::AttackTargetHovered(const TVNMyPlayer& hero)
{
    const THoverBox& hover = hero.Hover;
    if (hover.SpriteType == kSpriteEnemy)
        return true;
    if (hover.Mass >= 1 && !hero.FallingItems)
        return true;
    return hover.SpriteType == kSpriteObstacle && hover.Frame == 0 &&
           IsOneOf(static_cast<uint8_t>(hover.CollideType),
                   {kCollideBlocker, kCollideLanceAnimated, kCollideButton, kCollideBreakable});
}

void TVNMouseSteering::Click(TVNMyPlayer& hero)
{
    // MouseY is in screen pixels, so the HUD test uses the raw pointer rather than the level
    // point.
    const bool paused = ::Engine != nullptr && ::Engine->Paused;
    if (paused || IsFinalState(hero.State) || hero.State == kPlayerBounce || ::MouseY < kHudBand)
        return;
    const TPoint2 click = PointerInLevel(hero);
    // Stored before any branch, because Update steers every walking intent toward this X on later
    // ticks.
    hero.TargetX = click.X;
    hero.TargetY = click.Y;
    // While climbing, the click is only queued. A click inside the dead zone keeps the current
    // MouseAction.
    if (hero.VerticalMode == kVerticalClimbing) {
        hero.ActionQueued = 1;
        hero.MouseAction = Toward(hero, click.X, kIntentWalkLeft, hero.MouseAction, kIntentWalkRight);
        return;
    }
    // The hero faces the click at once. A click exactly at his X turns him left.
    hero.MirrorX = click.X <= hero.LevelX;
    if (AttackTargetHovered(hero)) {
        Attack(hero, click);
        return;
    }
    const bool onFoot = hero.OnFoot();
    // On foot, the click must land on the horse. When riding, the hero's own box stands for the
    // horse, so clicking him asks to get off.
    const bool atHorse = (onFoot && InHorseZone(hero, click)) || (!onFoot && InHeroZone(hero, click));
    // Mounting and dismounting need solid ground and are never offered on a falling-items stage.
    if (atHorse && hero.Grounded() && !hero.FallingItemsStage()) {
        if (onFoot)
            hero.PlaySound("player_ascend.wav");
        // If the hero already stands in the horse zone the change happens at once. Otherwise he
        // walks toward the click, and a click within the dead zone also gives kIntentHorse.
        if (InHorseZone(hero, {hero.LevelX, hero.LevelY}))
            hero.MouseAction = kIntentHorse;
        else
            hero.MouseAction =
                Toward(hero, click.X, kIntentWalkLeftToHorse, kIntentHorse, kIntentWalkRightToHorse);
        return;
    }
    const float height = static_cast<float>(hero.PictureHeight());
    // LevelY is the picture's centre. For a height of 90 at LevelY 200, the head is at 155, the
    // feet at 245 and a third down at 230.
    const float head = hero.LevelY - height / 2;
    uint8_t walk = kIntentWalkRight;
    if (hero.VerticalMode == kVerticalHanging) {
        // While hanging, a click below a third of his height under his centre lets go. Any other
        // click hang-walks.
        if (click.Y > hero.LevelY + height / 3) {
            hero.MouseAction = kIntentDrop;
            return;
        }
        walk = kIntentHangWalkRight;
    } else {
        // A crouching or hanging intent blocks the jump. A crouching hero who clicks above his
        // head stands up instead.
        if (click.Y < head && !Crouching(hero.MouseAction) && !Hanging(hero.MouseAction)) {
            hero.MouseAction = kIntentJump;
            return;
        }
        // The crouch needs ground under him. An airborne hero clicking low falls through to
        // walking.
        if (click.Y > hero.LevelY + height / 2 && hero.Grounded()) {
            hero.MouseAction = kIntentCrouch;
            return;
        }
        if (Crouching(hero.MouseAction)) {
            if (click.Y < head) {
                hero.MouseAction = kIntentStandUp;
                return;
            }
            walk = kIntentCrouchWalkRight;
        } else {
            // This is reached at or above the head only when a hang intent blocked the jump, or
            // when the click lies exactly on the head line. The intent then stays as it is.
            if (click.Y <= head)
                return;
            // A walk asked for in the air or mid-climb is queued rather than taken at once.
            if (Airborne(hero) || hero.State == kPlayerClimb)
                hero.ActionQueued = 1;
        }
    }
    // The left variant of each walk is the code before it.
    hero.MouseAction = Toward(hero, click.X, static_cast<uint8_t>(walk - 1), hero.MouseAction, walk);
}

// A rider gets off first: the lance is used on foot.
void TVNMouseSteering::Attack(TVNMyPlayer& hero, TPoint2 click)
{
    // Only the name is kept, and WalkToTarget looks the sprite up again every tick.
    hero.AttackTargetName = hero.Hover.Name;
    if (!hero.OnFoot() && hero.Grounded() && hero.Dismount()) {
        if (TVNCameraSprite* horse = hero.Horse())
            horse->DoMove(1.0f);
    }
    const float height = static_cast<float>(hero.PictureHeight());
    const float halfWidth = Half(hero.PictureWidth());
    // The branches are tried in order and the first match wins. With a height of 90 at LevelY 200,
    // a grounded click below 200 + 30 - 15 = 215 gives a crouch attack.
    if ((click.Y > hero.LevelY + height / 3 - kCrouchAttackSlack || hero.State == kPlayerCrouch) &&
        hero.Grounded()) {
        hero.MouseAction = kIntentCrouchAttack;
    } else if ((click.Y < hero.LevelY - height / 2 || Airborne(hero)) && hero.State != kPlayerAttackJump) {
        hero.StartJump(kHopHeight, kJumpImpulse, kJumpFallLimit);
        hero.State = kPlayerJump;
        hero.MouseAction = kIntentJumpAttack;
    } else if (Hanging(hero.MouseAction)) {
        hero.MouseAction = kIntentHangAttack;
    } else if (click.X >= hero.LevelX - halfWidth && click.X <= hero.LevelX + halfWidth) {
        hero.MouseAction = kIntentAttack;
    } else {
        hero.MouseAction =
            click.X < hero.LevelX - halfWidth ? kIntentWalkLeftToTarget : kIntentWalkRightToTarget;
        hero.PlaySound("player_attackwalk.wav");
    }
}

void TVNMouseSteering::Update(TVNMyPlayer& hero)
{
    // The hint is refreshed every tick, even when the intent does not change.
    const TPoint2 mouse = PointerInLevel(hero);
    ShowHint(hero, mouse);
    const float target = hero.TargetX;
    switch (hero.MouseAction) {
    case kIntentWalkLeft:
    case kIntentWalkRight:
        // A plain walk turns into a stop once the hero is within the dead zone of the clicked X.
        hero.MouseAction = Toward(hero, target, kIntentWalkLeft, kIntentStop, kIntentWalkRight);
        break;
    case kIntentWalkLeftToTarget:
    case kIntentWalkRightToTarget:
        WalkToTarget(hero);
        break;
    case kIntentWalkLeftToHorse:
    case kIntentWalkRightToHorse:
        hero.MouseAction =
            Toward(hero, target, kIntentWalkLeftToHorse, kIntentHorse, kIntentWalkRightToHorse);
        break;
    case kIntentHangWalkLeft:
    case kIntentHangWalkRight:
        hero.MouseAction = Toward(hero, target, kIntentHangWalkLeft, kIntentHangStill, kIntentHangWalkRight);
        break;
    case kIntentCrouchWalkLeft:
    case kIntentCrouchWalkRight:
        hero.MouseAction =
            Toward(hero, target, kIntentCrouchWalkLeft, kIntentStayCrouched, kIntentCrouchWalkRight);
        break;
    // After a jump the hero keeps walking toward the pointer.
    case kIntentJump:
    case kIntentJumpAttack:
        // Jumps steer by the live pointer, not TargetX. Inside the dead zone the jump intent is
        // kept.
        hero.MouseAction = Toward(hero, mouse.X, kIntentWalkLeft, hero.MouseAction, kIntentWalkRight);
        break;
    default:
        break;
    }
}

// The hero walks up to the target until his lance reaches it, aiming further in on one that
// walks away from him. A target that is gone leaves him walking.
void TVNMouseSteering::WalkToTarget(TVNMyPlayer& hero)
{
    // An empty name, a sprite that cannot be found, or one that is not a TBox all leave the
    // walking intent as it is.
    const auto* target = hero.AttackTargetName.empty()
                             ? nullptr
                             : dynamic_cast<const TBox*>(hero.Engine->FindSprite(hero.AttackTargetName));
    if (target == nullptr)
        return;
    // The camera offset is added to both positions, so the comparisons below are unaffected by it.
    const float cameraX = hero.Camera != nullptr ? hero.Camera->X : 0;
    const float targetX = target->X + cameraX;
    const float heroX = hero.X + cameraX;
    const float heroHalf = Half(hero.PictureWidth());
    const float targetHalf = Half(target->BodyWidth);
    // Matching MirrorX means both face the same way, so the target is treated as walking away.
    const float inset =
        target->MirrorX == hero.MirrorX ? kFleeingAim + kFleeingAimPerSpeed * target->MoveSpeed : kFacingAim;
    // With the target at X 300, half-width 20, inset 5 and the hero half-width 25: a hero at 100
    // gets leftAim 285 > 125 and walks right. At 260, 285 > 285 fails, so the target is in reach.
    if (targetX + targetHalf - inset < heroX - heroHalf) {
        hero.MouseAction = kIntentWalkLeftToTarget;
        return;
    }
    const float leftAim = targetX - targetHalf + inset;
    hero.MouseAction = leftAim > heroX + heroHalf ? kIntentWalkRightToTarget : kIntentTargetInReach;
}

const char* TVNMouseSteering::HintKey(const TVNMyPlayer& hero, TPoint2 mouse)
{
    const float height = static_cast<float>(hero.PictureHeight());
    // On falling-items stages the ascend and descend hints are never given.
    const bool horseStage = !hero.FallingItemsStage();
    const uint8_t intent = hero.MouseAction;
    // The first test that matches chooses the hint; walking is the fallback.
    if (AttackTargetHovered(hero))
        return "MouseSteering ATTACK";
    if (InHorseZone(hero, mouse) && hero.OnFoot() && horseStage)
        return "MouseSteering ASCEND";
    if (InHeroZone(hero, mouse) && !hero.OnFoot() && horseStage)
        return "MouseSteering DESCEND";
    if (Hanging(intent))
        return mouse.Y <= hero.LevelY + height / 3 ? "MouseSteering HANGWALK" : "MouseSteering PUSH";
    const bool aboveHead = mouse.Y < hero.LevelY - height / 2;
    if (aboveHead && !Crouching(intent))
        return "MouseSteering JUMP";
    if (mouse.Y > hero.LevelY + height / 2 && hero.Grounded())
        return "MouseSteering CROUCH";
    if (Crouching(intent) && aboveHead)
        return "MouseSteering STAND UP";
    // Crouch-walk is hinted only below the one-third line; a crouched hero pointing between that
    // line and his head sees WALK.
    if (Crouching(intent) && mouse.Y > hero.LevelY + height / 3)
        return "MouseSteering CROUCHWALK";
    return "MouseSteering WALK";
}

void TVNMouseSteering::ShowHint(const TVNMyPlayer& hero, TPoint2 mouse) const
{
    if (Cursor == nullptr)
        return;
    // A player who chose the keyboard's hints is not shown what a click would do.
    Cursor->ShowHint = ::MouseY > kHudBand && (hero.Profile == nullptr || !hero.Profile->UnKey);
    // The translation is only looked up while the hint is shown.
    if (Cursor->ShowHint)
        Cursor->HintText = Translate(HintKey(hero, mouse));
}
