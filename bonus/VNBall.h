#pragma once

#include "game/VNBoxPhysics.h"
#include "platform/Canvas.h"

#include <cstdint>

class TVNCatapult;
class TVNGameBonus;

namespace VNGameBonus
{
class TBox;
}

// The stone the catapult throws. Thrown, it flies under the world's gravity, trailing fire;
// what it touches scores, is collected or knocked out, and a pocket or blocker ends the shot.
// Then it goes back to the catapult, or, with no stones or no targets left, ends the stage.
class TVNBall final : public TVNBoxPhysics
{
public:
    // Contacts count only once the ball has been out of the catapult this many ticks.
    static constexpr int kArmedTicks = 5;
    // A shot that touches no pocket or blocker ends without points when the ball leaves the
    // playfield by this margin, lies still this long, or has flown this long in all.
    static constexpr float kPlayfieldMargin = 100;
    static constexpr int kRestTicks = 150;
    static constexpr float kRestSpeed = 0.05f;
    static constexpr int kLongestShot = 1800;

    explicit TVNBall(TSprite* parent);

    // Where the ball leaves the catapult: left of its middle, a little above it.
    static TPoint2 LaunchPoint(const TVNCatapult& catapult);

    void DoMove(float moveCount) override;
    void DoCollision(TSprite* other) override;
    bool ReactsToCollisions() const override { return true; }

    void Launch();
    void EndShot();
    void CountCombo();
    bool AllTargetsCleared() const;
    // Thrown and not yet ended.
    bool InFlight() const { return Ready == 0 && Finished == 0; }

    int32_t ComboCount = 0;
    int32_t ArmTicks = 0;
    uint8_t Ready = 1;
    uint8_t Finished = 0;

private:
    void Touch(TVNGameBonus& scene, VNGameBonus::TBox& box);
    void DrawTrail();
    // Ends a shot that can never reach a pocket or blocker.
    void EndLostShot();
    void AllItemsReward(TVNGameBonus& scene);
    void FinishStage(TVNGameBonus& scene);

    int RestingTicks = 0;
    int FlightTicks = 0;
};
