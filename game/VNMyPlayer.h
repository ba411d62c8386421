#pragma once

#include "engine/VNStageLinks.h"
#include "game/VNBox.h"
#include "game/VNCameraPlayer.h"
#include "game/VNPlayerAnimations.h"
#include "game/VNPlayerStates.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The jump a key or a click starts: its upward push and the fastest fall it allows.
inline constexpr float kJumpImpulse = 7.0f;
inline constexpr float kJumpFallLimit = 5.0f;
// Where the points of a hit fly to: the score on the HUD.
inline constexpr TPoint2 kPointsCounter{400, 40};
// The horse waits off the level, at this place on both axes, until the hero finds him.
inline constexpr float kParkedHorse = -100;

class TBoxNameList;
class TVNCameraSprite;
class TVNMyPlayer;
struct TProfile;

// The mouse steering of the hero: after the keyboard rules of each tick it turns the intent
// left by the last click into its arrival code and updates the pointer's hint.
class IVNPlayerSteering
{
public:
    virtual ~IVNPlayerSteering() = default;
    // A left press at the pointer's place.
    virtual void Click(TVNMyPlayer& hero) = 0;
    virtual void Update(TVNMyPlayer& hero) = 0;
};

// The level block the hero stands on, hangs from or climbs, in level pixels; all zero when he
// has none.
struct TGroundRect {
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;

    void Clear() { *this = TGroundRect{}; }
};

// How an animation of the set is started.
enum class TPlayerPlay : uint8_t {
    Loop,     // from the first frame, over and over
    Once,     // from the first frame, then stops on the last
    Backward, // from the last frame down to the first, then stops
    HoldLast, // stands still on the last frame
    EndOnce,  // starts on its last frame and stops there at once (already done)
};

// The hero of a level, the sprite "GameplayPlayer": walks, crouches, jumps, hangs from ledges,
// climbs, looks up, idles, strikes with the lance in four ways, mounts and leaves the horse,
// and reacts to the level boxes he touches. Each state shows its own animation of the loaded
// set and has its own collision shape.
class TVNMyPlayer final : public TVNCameraPlayer, public IVNStageTakings
{
public:
    static constexpr const char* kSpriteName = "GameplayPlayer";

    TVNMyPlayer(TSprite* parent, TVNCamera* camera);
    ~TVNMyPlayer() override;

    // One tick: vertical motion, leaving the level, effect timers, collision shape and
    // contacts, ground loss, the keyboard and mouse rules, the camera and the screen position.
    void DoMove(float moveCount) override;
    // A contact with a level box: pickups, damage, loose boxes and solid blocks.
    void DoCollision(TSprite* sprite) override;
    bool ReactsToCollisions() const override { return true; }

    // End the level won or lost; once it has ended, neither does anything.
    void Win();
    void Die();

    // Loads the set that the profile's OnFoot asks for. When the file cannot be read the hero
    // keeps the set he has and the result is false.
    bool LoadPlayerAnimations();
    // Takes a set: speeds, pictures, and the standing picture from its start.
    void SetAnimations(const TPlayerAnimations& animations);
    const TPlayerAnimations& Animations() const { return Set; }
    void PlayAnimation(TPlayerAnimationId animation, TPlayerPlay play);

    // Changes the state and starts its animation as `play` says.
    void Enter(int32_t state, TPlayerAnimationId animation, TPlayerPlay play);
    // A jump starts next tick: the jump animation at `animationSpeed`, the upward `impulse`
    // and the fall speed limit that goes with it.
    void StartJump(float animationSpeed, float impulse, float fallLimit);
    void FaceRight();
    void FaceLeft();
    // Mounting the horse standing at the hero, or leaving it; false (nothing changes) when
    // there is no horse to mount or the animation set for the new mount cannot be read.
    bool Mount();
    bool Dismount();
    // A one-shot sound effect by name.
    void PlaySound(std::string_view name);
    // The walking sound of the current mount, restarted whenever it has ended.
    void KeepWalkSound();
    void StopWalkSound();
    // The lance grows again from nothing; with `swing`, its body swings again too, the way
    // `firstAttack` picks (IVNLanceSwing).
    void RestartLance(bool swing, std::optional<bool> firstAttack = std::nullopt);

    // The level counters at the start of a level.
    void ResetLevelCounters();
    // The hero drops in at the start of a level: falling, showing the fall animation.
    void StartFalling();

    // The profile's run-time flag: the hero walks without his horse.
    bool OnFoot() const;
    void SetOnFoot(bool onFoot);
    bool Grounded() const { return VerticalMode == kVerticalGround; }
    // Height of the current picture pattern (the hero's H).
    int PictureHeight() const;
    int PictureWidth() const;
    // True while the current animation runs.
    bool Animating() const { return DoAnimate; }
    // Poison and dimming slow the hero's walk down.
    bool SlowedDown() const { return PoisonActive != 0 || DimActive != 0; }
    TPlayerShape Shape() const { return PlayerShape(!OnFoot(), State); }
    // A falling-items stage (by the profile's stage): no horse to mount there.
    bool FallingItemsStage() const;
    TVNCameraSprite* Horse() const;

    int32_t State = kPlayerFall;
    float WalkSpeed = 0;
    float CrouchSpeed = 0;
    float HangSpeed = 0;
    TGroundRect Ground;
    // Screen rectangle round the collision shape.
    TRect CollisionRect;
    int32_t FeetLine = 0;
    uint8_t HorseshoeActive = 0;
    int32_t HorseshoeTimer = 0;
    int32_t HorseshoeDuration = 1000;
    uint8_t HitActive = 0;
    int32_t HitTimer = 0;
    int32_t HitDuration = 100;
    uint8_t PoisonActive = 0;
    int32_t PoisonTimer = 0;
    uint8_t DimActive = 0;
    int32_t DimTimer = 0;
    // Colour the level boxes are given while the hero is dimmed.
    uint8_t TintR = 255;
    uint8_t TintG = 255;
    uint8_t TintB = 255;
    int32_t Score = 0;
    int32_t LivesCollected = 0;
    int32_t Energy = 100;
    int32_t StonesCollected = 0;
    // What the stage has earned, read by the lost-life and reward commands.
    TStageTakings Takings() const override { return {Score, Energy, LivesCollected, StonesCollected}; }
    // Level x of the collision shape's centre, where dust rises.
    int32_t FeetX = 0;
    uint8_t MouseAction = 1;
    uint8_t ActionQueued = 0;
    float TargetX = 0;
    float TargetY = 0;
    // The level box under the mouse; the boxes fill it in.
    THoverBox Hover;
    std::string AttackTargetName;

    // What the level scene tells its hero. The profile is the current one (or a detached one
    // without a profile store); the box names are the scene's, for dimming and fading them.
    TProfile* Profile;
    const TBoxNameList* BoxNames = nullptr;
    // The falling-items variant of a stage: running out of energy wins it.
    bool FallingItems = false;
    // Called as the level ends, before the result command is issued: the scene opens its
    // statistics panel (won or lost) and hides the pointer's hint.
    std::function<void(bool won)> OnLevelEnd;
    // The mouse steering, when the scene gives the hero one.
    std::unique_ptr<IVNPlayerSteering> Steering;
    // The engine's left press during play, handed to the steering.
    void MouseClick()
    {
        if (!Steering)
            return;
        MouseLeads = true;
        Steering->Click(*this);
    }
    // The last steering came from a click: keys held since then are not read.
    bool MouseLeads = false;

private:
    bool InLevelScene() const;
    void LeaveLevelArea();
    void LayShape();
    void DrawOutline() const;
    void LoseGround();
    void FollowWithCamera();
    void PlaceOnScreen();
    void EndLevel(bool won);
    void FadeLevelOut() const;
    bool SetAnimationsFor(bool onFoot);

    TPlayerAnimations Set;
    // The boxes met this tick: the hero and each box both test for their contact, and a box
    // reacts only once a tick.
    std::vector<const TSprite*> TouchedThisTick;
    // Until his first tick the hero stands at the sprite's default place, which is no place in
    // the level: he must not touch what happens to lie there.
    bool PlacedOnScreen = false;
    std::unique_ptr<TProfile> DetachedProfile;
};
