/*
 * The player's hero sprite. Each DoMove runs a fixed order after the base move: first placement on
 * screen, death outside the level margin, the effects tick, rebuilding the collision quadrangle,
 * the outline, collisions and loss of ground, then controls and steering, the camera and final
 * placement. TouchedThisTick limits each sprite to one contact reaction per tick. Whether the hero
 * rides is kept in the profile's OnFoot. Mount and Dismount swap animation sets and hand position
 * and facing between the hero and the horse sprite, which is found by name. Win and Die both end
 * in EndLevel.
 */
#include "game/VNMyPlayer.h"

#include "data/DataErrors.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"
#include "engine/VNUtils.h"
#include "game/VNCamera.h"
#include "game/VNCameraSprite.h"
#include "game/VNComboPraise.h"
#include "game/VNLevel.h"
#include "game/VNPlayerContacts.h"
#include "game/VNPlayerControls.h"
#include "game/VNPlayerEffects.h"
#include "game/VNPlayerKeys.h"
#include "game/VNPlayerLance.h"
#include "particles/VNParticleEffects.h"
#include "platform/Canvas.h"
#include "platform/SpriteEngine.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// The hero dies once his screen position is this far outside the level.
constexpr float kLevelMargin = 100;
// A falling-items stage ends with one of these praises when the hero rides.
constexpr std::array<const char*, 4> kPraises = {"GamePlay EXCELLENT!", "Gameplay GREAT!",
                                                 "Gameplay MAGNIFICIENT!", "Gameplay SUPER!"};
// The fade loop uses this to name the balls GameBall0 through GameBall40.
constexpr int kFallingItemsCount = 41;

// Returns null without an engine, and every sound helper below then does nothing.
TVNSoundEngine* Sounds()
{
    return ::Engine != nullptr ? ::Engine->SoundEngine.get() : nullptr;
}

// How far the camera looks below (or above) the hero in each state.
float CameraShift(int32_t state)
{
    // A positive value points the camera below the hero, and a negative one above him.
    switch (state) {
    case kPlayerCrouch:
    case kPlayerAttackCrouch:
    case kPlayerCrouched:
    case kPlayerHang:
    case kPlayerAttackHang:
        return 150;
    case kPlayerCrouchWalkLeft:
    case kPlayerCrouchWalkRight:
    case kPlayerHangWalkLeft:
    case kPlayerHangWalkRight:
    case kPlayerJumpToHang:
        return 125;
    case kPlayerLookUp:
        return -50;
    default:
        return 0;
    }
}

} // namespace

TVNMyPlayer::TVNMyPlayer(TSprite* parent, TVNCamera* camera) : TVNCameraPlayer(parent, camera)
{
    SetName(kSpriteName);
    Collisioned = true;
    CollideMode = kCollideQuadrangle;
    Angle = 0;
    TProfile* current =
        ::Engine != nullptr && ::Engine->Profiles != nullptr ? ::Engine->Profiles->Current() : nullptr;
    // Without a current profile the hero owns a fresh one, so Profile is never null after
    // construction.
    if (current == nullptr) {
        DetachedProfile = std::make_unique<TProfile>();
        current = DetachedProfile.get();
    }
    Profile = current;
}

TVNMyPlayer::~TVNMyPlayer() = default;

bool TVNMyPlayer::InLevelScene() const
{
    // Both the scene and the horse sprite must exist, or DoMove stops after the base move.
    return Engine->FindSprite("GamePlay") != nullptr && Engine->FindSprite("GameplayHorse") != nullptr;
}

void TVNMyPlayer::DoMove(float moveCount)
{
    TVNCameraPlayer::DoMove(moveCount);
    // Cleared before Collision runs, so each sprite can react once in this tick.
    TouchedThisTick.clear();
    if (!InLevelScene())
        return;
    // Gives X and Y screen values before LeaveLevelArea reads them on the first tick.
    if (!PlacedOnScreen)
        PlaceOnScreen();
    LeaveLevelArea();
    TVNPlayerEffects(*this).Tick();
    LayShape();
    DrawOutline();
    Collision();
    LoseGround();
    const TKeyboard* keyboard = ::Engine != nullptr ? ::Engine->Keyboard.get() : nullptr;
    // The default bindings are static, so the reference below outlives this call.
    static const TKeyBindings kDefaultKeys;
    const TKeyBindings& bindings =
        ::Engine != nullptr && ::Engine->Profiles != nullptr ? ::Engine->Profiles->Keys : kDefaultKeys;
    // The keys and the mouse both steer; whichever the player used last leads. A key pressed
    // takes over from a click, and keys still held from before a click stay quiet until one
    // is pressed again.
    if (TPlayerKeys(keyboard, bindings).AnySteeringKeyPressed())
        MouseLeads = false;
    const TPlayerKeys keys(MouseLeads ? nullptr : keyboard, bindings);
    const bool paused = ::Engine != nullptr && ::Engine->Paused;
    // A bounce skips controls and steering for this tick and becomes a jump on the next.
    if (!paused && !IsFinalState(State) && State != kPlayerBounce) {
        TVNPlayerControls(*this, keys).Run();
        if (Steering)
            Steering->Update(*this);
    } else if (State == kPlayerBounce) {
        State = kPlayerJump;
    }
    // The camera moves first, so the placement that follows uses its new position.
    FollowWithCamera();
    PlaceOnScreen();
}

void TVNMyPlayer::PlaceOnScreen()
{
    if (Camera == nullptr)
        return;
    SetX(LevelX - Camera->X);
    SetY(LevelY - Camera->Y);
    PlacedOnScreen = true;
}

void TVNMyPlayer::LeaveLevelArea()
{
    if (IsFinalState(State) || Camera == nullptr)
        return;
    // X and Y here are screen positions, so a hero at X -101 with the margin of 100 dies.
    const bool outside = X < -kLevelMargin || X > Camera->LevelWidth + kLevelMargin || Y < -kLevelMargin ||
                         Y > Camera->LevelHeight + kLevelMargin;
    if (!outside)
        return;
    Energy = -1;
    Die();
    PlaySound("player_die.wav");
}

void TVNMyPlayer::LayShape()
{
    const TPlayerShape shape = Shape();
    // The shape's X offset flips with the facing. The quadrangle is rotated by Angle about the
    // shape's centre.
    const float centreX = X + static_cast<float>(MirrorX ? -shape.OffsetX : shape.OffsetX);
    const float centreY = Y + static_cast<float>(shape.OffsetY);
    const float cosine = std::cos(Angle);
    const float sine = std::sin(Angle);
    const auto corner = [&](float dx, float dy) {
        return TPoint2{centreX + dx * cosine - dy * sine, centreY + dx * sine + dy * cosine};
    };
    const auto halfWidth = static_cast<float>(shape.HalfWidth);
    const auto halfHeight = static_cast<float>(shape.HalfHeight);
    CollideQuadrangle = {corner(-halfWidth, -halfHeight), corner(halfWidth, -halfHeight),
                         corner(halfWidth, halfHeight), corner(-halfWidth, halfHeight)};
    const TPoint2 first = CollideQuadrangle[0];
    const TPoint2 third = CollideQuadrangle[2];
    // The rectangle spans only corners 0 and 2, which at Angle 0 are the top-left and
    // bottom-right.
    CollisionRect = {static_cast<int>(std::lround(std::min(first.X, third.X))),
                     static_cast<int>(std::lround(std::min(first.Y, third.Y))),
                     static_cast<int>(std::lround(std::max(first.X, third.X))),
                     static_cast<int>(std::lround(std::max(first.Y, third.Y)))};
    const float cameraX = Camera != nullptr ? Camera->X : 0;
    // The quadrangle is in screen pixels; adding the camera X gives FeetX in level pixels.
    FeetX = static_cast<int32_t>(std::lround((first.X + third.X) / 2 + cameraX));
    // Updated only while falling or in an attack jump, 20 pixels above the lower of the two
    // corners: a corner at Y 300 gives 280.
    if (State == kPlayerFall || State == kPlayerAttackJump)
        FeetLine = static_cast<int32_t>(std::lround(std::max(first.Y, third.Y))) - 20;
    CollidePos = {X, Y};
}

// Developer aids: the collision shape in green, the feet line in red while falling and the
// picture's rectangle. The move runs after the frame is drawn, so the lines lie on top.
void TVNMyPlayer::DrawOutline() const
{
    constexpr uint32_t kShapeColor = 0xFF00FF00;
    constexpr uint32_t kFeetColor = 0xFFFF0000;
    constexpr uint32_t kPictureColor = 0xFFFFFFFF;
    // Nothing is drawn for a GmUser or without a canvas.
    if (::Engine == nullptr || ::Engine->GmUser || ::Engine->Canvas == nullptr)
        return;
    TCanvas& canvas = *::Engine->Canvas;
    for (size_t i = 0; i < CollideQuadrangle.size(); ++i)
        canvas.Line(CollideQuadrangle[i], CollideQuadrangle[(i + 1) % CollideQuadrangle.size()], kShapeColor);
    if (State == kPlayerFall || State == kPlayerAttackJump) {
        const auto feet = static_cast<float>(FeetLine);
        canvas.Line({static_cast<float>(CollisionRect.Left), feet},
                    {static_cast<float>(CollisionRect.Right), feet}, kFeetColor);
    }
    canvas.FrameRect(X - PictureWidth() / 2.0f, Y - PictureHeight() / 2.0f,
                     static_cast<float>(PictureWidth()), static_cast<float>(PictureHeight()), kPictureColor);
}

void TVNMyPlayer::DoCollision(TSprite* sprite)
{
    // A sprite already handled this tick is ignored, even if the engine reports it twice.
    if (std::find(TouchedThisTick.begin(), TouchedThisTick.end(), sprite) != TouchedThisTick.end())
        return;
    auto* box = dynamic_cast<TBox*>(sprite);
    if (box == nullptr || (::Engine != nullptr && ::Engine->Paused) ||
        Engine->FindSprite("GamePlay") == nullptr)
        return;
    // Inactive boxes and boxes with no collide type never react.
    if (box->CollideType == kCollideNone || box->Active != 1)
        return;
    TouchedThisTick.push_back(sprite);
    TVNPlayerContacts(*this, *box).React();
}

void TVNMyPlayer::LoseGround()
{
    // The hero keeps his footing while his level X stays within Ground's span, edges included.
    if (IsFinalState(State) ||
        (LevelX >= static_cast<float>(Ground.Left) && LevelX <= static_cast<float>(Ground.Right)))
        return;
    if (VerticalMode == kVerticalGround) {
        SetVerticalMode(kVerticalFalling);
        Enter(kPlayerFall, kAnimFall, TPlayerPlay::HoldLast);
    } else if (VerticalMode == kVerticalHanging) {
        SetVerticalMode(kVerticalFalling);
        // Dropping from a hang clears MouseAction, so no hang intent outlives the hang.
        Enter(kPlayerFall, kAnimFall, TPlayerPlay::Once);
        MouseAction = 0;
    }
}

void TVNMyPlayer::FollowWithCamera()
{
    if (Camera == nullptr)
        return;
    // During falling items the camera holds at 0,0 and only follows the hero once the level has
    // ended.
    if (FallingItems) {
        if (IsFinalState(State))
            Camera->Follow(X, Y);
        else
            Camera->Follow(0, 0);
        return;
    }
    Camera->Follow(X, Y + CameraShift(State));
}

void TVNMyPlayer::Enter(int32_t state, TPlayerAnimationId animation, TPlayerPlay play)
{
    State = state;
    PlayAnimation(animation, play);
}

void TVNMyPlayer::PlayAnimation(TPlayerAnimationId animation, TPlayerPlay play)
{
    const TPlayerAnimation& set = Set.Sets[animation];
    // The index of the last frame. A set with no frames gives 0.
    const int last = std::max(set.Frames, 1) - 1;
    AnimPos = 0;
    PatternIndex = 0;
    const bool backward = play == TPlayerPlay::Backward;
    SetAnim(set.ImageName, 0, set.Frames, set.Speed, play == TPlayerPlay::Loop, play != TPlayerPlay::HoldLast,
            backward ? kAnimBackward : kAnimForward);
    // These modes start on the last frame; Backward plays down from it.
    if (play == TPlayerPlay::Backward || play == TPlayerPlay::HoldLast || play == TPlayerPlay::EndOnce) {
        AnimPos = static_cast<float>(last);
        PatternIndex = last;
    }
}

void TVNMyPlayer::StartJump(float animationSpeed, float impulse, float fallLimit)
{
    JumpImpulse = impulse;
    MaxFallSpeed = fallLimit;
    JumpRequest = 1;
    PlayAnimation(kAnimJump, TPlayerPlay::Once);
    // Set after PlayAnimation, so it replaces the set's own speed for this jump.
    AnimSpeed = animationSpeed;
}

void TVNMyPlayer::FaceRight()
{
    // Facing is also passed to the camera through LookLeft.
    if (Camera != nullptr)
        Camera->LookLeft = 0;
    MirrorX = false;
}

void TVNMyPlayer::FaceLeft()
{
    if (Camera != nullptr)
        Camera->LookLeft = 1;
    MirrorX = true;
}

TVNCameraSprite* TVNMyPlayer::Horse() const
{
    return dynamic_cast<TVNCameraSprite*>(Engine->FindSprite("GameplayHorse"));
}

bool TVNMyPlayer::Mount()
{
    TVNCameraSprite* horse = Horse();
    if (horse == nullptr)
        return false;
    // This box is half the horse's width on each side, wider than the quarter-width zone the mouse
    // hints use.
    const float halfWidth = horse->PatternWidth() / 2.0f;
    const float halfHeight = horse->PatternHeight() / 2.0f;
    const bool atHorse = LevelX > horse->LevelX - halfWidth && LevelX < horse->LevelX + halfWidth &&
                         LevelY > horse->LevelY - halfHeight && LevelY < horse->LevelY + halfHeight;
    // The riding set must load; if it fails, nothing changes and false is returned.
    if (!atHorse || !SetAnimationsFor(false))
        return false;
    // The hero takes the horse's place and facing, and the horse sprite is hidden while ridden.
    horse->Visible = false;
    LevelX = horse->LevelX;
    LevelY = horse->LevelY;
    MirrorX = horse->MirrorX;
    Visible = true;
    return true;
}

bool TVNMyPlayer::Dismount()
{
    TVNCameraSprite* horse = Horse();
    if (horse == nullptr || !SetAnimationsFor(true))
        return false;
    // There is no zone check: the horse reappears wherever the hero stands, facing his way.
    horse->LevelX = LevelX;
    horse->LevelY = LevelY;
    horse->MirrorX = MirrorX;
    horse->Visible = true;
    PlaySound("player_stamp.wav");
    return true;
}

void TVNMyPlayer::PlaySound(std::string_view name)
{
    if (::Engine == nullptr)
        return;
    ::Engine->TraceEvent("sound", {{"name", std::string(name)}});
    if (TVNSoundEngine* sounds = Sounds())
        sounds->PlayEffect(name);
}

void TVNMyPlayer::KeepWalkSound()
{
    TVNSoundEngine* sounds = Sounds();
    if (sounds == nullptr)
        return;
    TSound* walk = sounds->FindSound(OnFoot() ? "player_move.wav" : "playerhorse_move.wav");
    // Started only when SoundStatus is not 1, and StopWalkSound stops exactly those whose status
    // is 1.
    if (walk != nullptr && sounds->SoundStatus(walk) != 1)
        sounds->Play(walk, false);
}

void TVNMyPlayer::StopWalkSound()
{
    TVNSoundEngine* sounds = Sounds();
    if (sounds == nullptr)
        return;
    for (const char* name : {"player_move.wav", "playerhorse_move.wav"}) {
        TSound* walk = sounds->FindSound(name);
        if (walk != nullptr && sounds->SoundStatus(walk) == 1)
            sounds->StopSound(walk);
    }
}

void TVNMyPlayer::RestartLance(bool swing, std::optional<bool> firstAttack)
{
    // The reach is always restarted; the swing only when asked.
    if (auto* strike = dynamic_cast<IVNLanceStrike*>(Engine->FindSprite("GameplayWeapon")))
        strike->RestartReach();
    if (!swing)
        return;
    if (auto* body = dynamic_cast<IVNLanceSwing*>(Engine->FindSprite("GameplayWeaponBody")))
        body->RestartSwing(firstAttack);
}

bool TVNMyPlayer::FallingItemsStage() const
{
    // Decided by the profile's progress, not by the level being shown.
    return LevelKind(Profile->Progress) == kLevelFallingItems;
}

void TVNMyPlayer::ResetLevelCounters()
{
    HorseshoeActive = 0;
    HorseshoeTimer = 0;
    HorseshoeDuration = 1000;
    HitActive = 0;
    HitTimer = 0;
    HitDuration = 100;
    Score = 0;
    LivesCollected = 0;
    Energy = 100;
    StonesCollected = 0;
}

void TVNMyPlayer::StartFalling()
{
    SetVerticalMode(kVerticalFalling);
    Enter(kPlayerFall, kAnimFall, TPlayerPlay::Once);
    DoAnimate = true;
    Visible = true;
    // Without an engine the fade speed is 2.
    FadeIn(255, 255, 255, static_cast<float>(::Engine != nullptr ? ::Engine->FadeSpeed : 2));
}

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

bool TVNMyPlayer::LoadPlayerAnimations()
{
    return SetAnimationsFor(OnFoot());
}

// Reads the set of a mount and, only when that works, makes it the hero's and the profile's.
bool TVNMyPlayer::SetAnimationsFor(bool onFoot)
{
    // Loading needs the engine's streams, and without them the mount stays as it is.
    if (::Engine == nullptr || ::Engine->Streams == nullptr)
        return false;
    try {
        const TPlayerAnimations animations =
            LoadPlayerAnimationsFile(*::Engine->Streams, ::Engine->DataDir(), onFoot);
        // OnFoot changes only after the file loads, so a failed read leaves the profile's mount
        // untouched.
        SetOnFoot(onFoot);
        SetAnimations(animations);
        return true;
    } catch (const EDataError& error) {
        ::Engine->ReportError(error.what());
        return false;
    }
}

void TVNMyPlayer::SetAnimations(const TPlayerAnimations& animations)
{
    // Speeds come from the new set. Animation stays off while the name and image are set, then
    // resets to frame 0.
    Set = animations;
    WalkSpeed = animations.WalkSpeed;
    CrouchSpeed = animations.CrouchSpeed;
    HangSpeed = animations.HangSpeed;
    DoAnimate = false;
    AnimPos = 0;
    PatternIndex = 0;
    SetName(kSpriteName);
    SetImageName(Set.Sets[kAnimStand].ImageName);
    AnimPos = 0;
    PatternIndex = 0;
    DoAnimate = true;
}

void TVNMyPlayer::Win()
{
    EndLevel(true);
}

void TVNMyPlayer::Die()
{
    EndLevel(false);
}

void TVNMyPlayer::FadeLevelOut() const
{
    const float speed = static_cast<float>(::Engine != nullptr ? ::Engine->FadeSpeed : 2);
    if (FallingItems) {
        for (int n = 0; n < kFallingItemsCount; ++n) {
            if (auto* ball = dynamic_cast<TFaderSprite*>(Engine->FindSprite("GameBall" + std::to_string(n))))
                ball->FadeOut(255, 255, 255, speed);
        }
    }
    if (BoxNames != nullptr) {
        for (int32_t i = 0; i < BoxNames->Count(); ++i) {
            if (auto* box =
                    dynamic_cast<TFaderSprite*>(Engine->FindSprite((*BoxNames)[static_cast<size_t>(i)])))
                box->FadeOut(TintR, TintG, TintB, speed);
        }
    }
    if (auto* scene = dynamic_cast<TFaderSprite*>(Engine->FindSprite("GamePlay")))
        scene->FadeOut(255, 255, 255, speed);
}

// Once the level has ended, nothing ends it again: a later contact cannot issue a second
// command or open a second statistics panel.
void TVNMyPlayer::EndLevel(bool won)
{
    if (IsFinalState(State))
        return;
    FadeLevelOut();
    // Alpha blending is set for the fade, and the hero is put back on ground.
    DrawMode = kDrawAlphaBlend;
    SetVerticalMode(kVerticalGround);
    if (won) {
        Enter(kPlayerWin, kAnimWin, TPlayerPlay::Once);
    } else {
        State = kPlayerDie;
        Energy = 0;
        Score = 0;
        PlayAnimation(kAnimDie, TPlayerPlay::Once);
    }
    if (Camera != nullptr) {
        // The camera stops following and clamping, so it holds where it is for the fade.
        Camera->FollowMode = 0;
        Camera->Clamp = 0;
    }
    // Only a win on horseback scores a bonus: 50 points with a random praise on falling-items
    // stages, otherwise 30.
    if (won && !OnFoot()) {
        const bool praise = FallingItemsStage();
        const int bonus = praise ? 50 : 30;
        const std::string title =
            Translate(praise ? kPraises[static_cast<size_t>(Random(4))] : "GamePlay TEAM IN COMPLETE!");
        ProgressLabelEffect(title, GainText(bonus, "GamePlay points"));
        Score += bonus;
        PlaySound("player_item.wav");
    }
    // The callback runs before the start sound and the win or lose command.
    if (OnLevelEnd)
        OnLevelEnd(won);
    if (won)
        PlaySound("start.ogg");
    if (::Engine != nullptr)
        ::Engine->IssueCommand(won ? cmdWin : cmdLose);
}
