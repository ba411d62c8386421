#pragma once

#include "platform/FaderSprite.h"

#include <cstdint>
#include <string>

class TVNBall;

// What the last press asked the catapult to do.
enum TCatapultCommand : uint8_t {
    kCatapultIdle = 0,
    kCatapultPowerUp = 1,
    kCatapultPowerDown = 2,
    kCatapultFire = 3,
    kCatapultMoveLeft = 4,
    kCatapultMoveRight = 5,
};

// The catapult of a catapult stage, steered with the mouse or the keys: a press above or below
// it changes the power while held, beside it rolls it there along its base, on it throws the
// ball; the arrows roll it and set the power, the jump and strike keys throw. It makes and owns its wheels,
// the knight beside it, his horse and the ball.
class TVNCatapult final : public TFaderSprite
{
public:
    static constexpr const char* kName = "GameBonus_catapult";
    static constexpr const char* kLeftWheelName = "GameBonus_catapultwheelleft";
    static constexpr const char* kRightWheelName = "GameBonus_catapultwheelright";
    static constexpr const char* kPlayerName = "GameBonus_Player";
    static constexpr const char* kHorseName = "GameBonus_Horse";
    static constexpr const char* kBallName = "GameBonus_Ball";
    // How far the catapult rolls to either side of its base's centre.
    static constexpr float kTravel = 60;
    // Presses in the top strip of the screen belong to the in-game bar, not the catapult.
    static constexpr int kTopStrip = 100;

    explicit TVNCatapult(TSprite* parent);

    void DoMove(float moveCount) override;
    // The sprite engine's mouse passes: the catapult listens to the whole screen.
    void OnMouseDown(int x, int y) override;
    void OnMouseUp(int x, int y) override;

    // A left press at (x, y) on the logical screen.
    void MousePress(int x, int y);
    void MouseRelease();
    // Releases the ball, the wheels, the knight and his horse, then the catapult, once.
    void Release();
    // The command and hint of the catapult's zone that holds (x, y).
    TCatapultCommand ZoneCommand(int x, int y) const;

    float HomeX = 0;
    uint8_t MouseCommand = kCatapultIdle;
    float TargetX = 0;
    float TargetY = 0;
    // Message id of the pointer's hint over the catapult's zones; empty while it is off. The
    // pointer shows it every tick.
    std::string HintKey;
    // The keys steer until the next press of the mouse.
    bool KeysLead = false;
    // A press let go before any tick saw it (a touchpad's tap): its command acts for one tick.
    uint8_t TappedCommand = kCatapultIdle;
    bool PressSeen = true;

private:
    TVNBall* Ball() const;
    // The keys' command while they lead (the last key pressed came after the last click).
    void SteerByKeys();
    void PlaceCompanions();
    // Everything the player's mouse and keys do to the catapult this tick.
    void Steer(TVNBall& ball);
    void Roll();
    void ChangePower();
    void Fire(TVNBall& ball);
    void UpdateHint();
    void ShowHintOnCursor() const;
    void ApproachTarget();
    bool HasHorse() const;
};
