#include "tools/levelsolve/CoursePilot.h"

#include "engine/VNEngine.h"
#include "game/VNGameplay.h"
#include "game/VNLevelBox.h"
#include "game/VNLevelFile.h"
#include "game/VNCameraSprite.h"
#include "game/VNMyPlayer.h"
#include "game/VNPlayerStates.h"
#include "platform/SpriteEngine.h"
#include "tests/replays/StageRun.h"
#include "tools/levelsolve/SolutionScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr float kFeetBelowCentre = 80;
constexpr float kJumpBeforeEdge = 20;
// How far before an obstacle he takes off: the horse's jump is longer than his own, and either
// jump's top should lie over the obstacle.
constexpr float kJumpBeforeObstacleRiding = 70;
constexpr float kJumpBeforeObstacleOnFoot = 45;
// How near a creature may come before the knight strikes (on foot) or jumps it (riding).
constexpr float kCreatureRange = 90;
// How near the knight walks up to what his lance must open; a rider, who runs on a little while
// he gets off, stops further away.
constexpr float kLanceRange = 45;
constexpr float kDismountRange = 140;
// How far back he goes for the button of a drawbridge he jumped past.
constexpr float kButtonBehindReach = 200;
// Where he stops before a raised drawbridge.
constexpr float kBridgeWait = 30;
constexpr int kAttackTicks = 30;
constexpr int kMountTicks = 6;
constexpr int kJumpTakeOff = 8;
// A face of earth he jumps at from this close (he stops against it, the horse further off), and
// the highest he climbs so.
constexpr float kJumpBeforeFaceOnFoot = 20;
constexpr float kJumpBeforeFaceRiding = 45;
constexpr float kHighestClimb = 210;
// A beam he hangs from leads on when ground starts this near its end and this far below it.
constexpr float kBeamEndReach = 30;
constexpr float kBeamClimbDepth = 100;
// Where a beam he catches hangs over the ground he jumps from.
constexpr float kBeamLowest = 120;
constexpr float kBeamHighest = 230;
// Spikes hang low when their tips are this far above his feet: over his head standing, under
// it crouching. He starts crouching this near their left end.
constexpr float kLowSpikesLowest = 60;
constexpr float kLowSpikesHighest = 100;
constexpr float kCrouchBefore = 40;
// How near a horse he left must be to go back for it, and how far ahead nothing may need him on
// foot.
constexpr float kHorseNear = 220;
constexpr float kOnFootAhead = 600;

bool IsGround(const TLevelBox& box)
{
    return box.SpriteType == kSpriteSolid && box.CollideType == kCollideGround;
}

// The wall along a face of earth on a drawn course, which he climbs by jumping at it.
bool IsFace(const TLevelBox& box)
{
    return box.SpriteType == kSpriteSolid && box.CollideType == kCollideWall && box.ImageName == "nil.level";
}

// Things to jump over: hazards, items that poison or dim, and (riding) palisades, climbed on
// the way.
bool IsObstacle(const TLevelBox& box, bool riding)
{
    return (box.HasBody() && box.CollideType >= kCollideHarm10 && box.CollideType <= kCollideDeadly) ||
           box.CollideType == kCollidePoison || box.CollideType == kCollideDimming ||
           (riding && box.CollideType == kCollideBlocker);
}

bool IsLowSpikes(const TVNLevelBox& box, float feet)
{
    const float tips = box.StaticY + box.BodyHeight / 2.0f;
    return box.SpriteType == kSpritePhysics && box.CollideType == kCollideDeadly && tips < feet - kLowSpikesLowest &&
           tips > feet - kLowSpikesHighest;
}

bool IsHanging(int state)
{
    return state == kPlayerHang || state == kPlayerJumpToHang || state == kPlayerGrab ||
           state == kPlayerHangWalkRight || state == kPlayerHangWalkLeft;
}

float HalfWidth(const TVNLevelBox& box)
{
    return box.PatternWidth() / 2.0f;
}

} // namespace

bool TCoursePilot::Play(TStageRun& run, TSolutionScript& script, int limit)
{
    for (int tick = 0; tick < limit && !run.Won() && !run.Lost(); ++tick) {
        TVNMyPlayer* hero = run.Hero();
        if (hero == nullptr || hero->State == kPlayerDie || hero->State == kPlayerWin) {
            run.Run(1);
            continue;
        }
        Steer(run, script);
        run.Run(1);
    }
    if (run.Won()) {
        script.Won();
    }
    run.RunUntilEnd(200);
    return run.Won() && run.Hero() != nullptr && run.Hero()->State == kPlayerWin;
}

void TCoursePilot::HoldRight(TSolutionScript& script, bool hold)
{
    if (hold != RightHeld) {
        script.At(1, hold ? "keydown Right" : "keyup Right");
        RightHeld = hold;
    }
}

std::vector<TVNLevelBox*> TCoursePilot::LiveBoxes(TStageRun& run)
{
    TSpriteEngine& sprites = *run.Game().Game().SpriteEngine;
    auto* scene = dynamic_cast<TVNGameplay*>(sprites.FindSprite(TVNGameplay::kName));
    std::vector<TVNLevelBox*> boxes;
    for (int i = 0; scene != nullptr && i < scene->BoxCount(); ++i) {
        auto* box = dynamic_cast<TVNLevelBox*>(sprites.FindSprite(*scene->BoxName(i)));
        if (box != nullptr && box->Active != 0) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

template <typename TWanted>
TVNLevelBox* TCoursePilot::Ahead(TStageRun& run, float reach, TWanted wanted) const
{
    const TVNMyPlayer& hero = *run.Hero();
    TVNLevelBox* nearest = nullptr;
    float nearestGap = reach;
    for (TVNLevelBox* box : LiveBoxes(run)) {
        if (!wanted(*box)) {
            continue;
        }
        const float gap = box->StaticX - HalfWidth(*box) - hero.LevelX;
        const bool level = std::abs(box->StaticY - hero.LevelY) < 140;
        if (level && gap > -HalfWidth(*box) && gap < nearestGap) {
            nearest = box;
            nearestGap = gap;
        }
    }
    return nearest;
}

const TVNLevelBox* TCoursePilot::ButtonLeftBehind(TStageRun& run) const
{
    const TVNMyPlayer& hero = *run.Hero();
    TSpriteEngine& sprites = *run.Game().Game().SpriteEngine;
    for (const TVNLevelBox* box : LiveBoxes(run)) {
        if (box->CollideType != kCollideButton || !box->Untriggered()) {
            continue;
        }
        auto* bridge = dynamic_cast<TVNLevelBox*>(sprites.FindSprite(box->LinkName));
        const float behind = hero.LevelX - box->StaticX;
        if (bridge != nullptr && bridge->Angle > 0 && bridge->Lowering == 0 &&
            bridge->StaticX > hero.LevelX && behind > 0 && behind < kButtonBehindReach &&
            std::abs(box->StaticY - hero.LevelY) < 140) {
            return box;
        }
    }
    return nullptr;
}

void TCoursePilot::Steer(TStageRun& run, TSolutionScript& script)
{
    TVNMyPlayer& hero = *run.Hero();
    TVNEngine& engine = run.Game().Game();
    if (engine.Paused || run.Now() < BusyUntil) {
        return;
    }
    if (IsHanging(hero.State)) {
        // Hand over hand to a cliff at the beam's end, where he climbs; a beam caught by
        // chance is let go.
        if (BeamLeadsOn(run.Level(), hero)) {
            HoldRight(script, true);
        } else {
            script.Tap(1, "Down");
            BusyUntil = run.Now() + 2;
        }
        return;
    }
    if (Jumping) {
        // Held through the rise for the full jump; let go on the way down, or when the jump
        // was never taken.
        const bool falling = !hero.Grounded() && hero.VelocityY > 0;
        if (falling || (hero.Grounded() && run.Now() > JumpedAt + kJumpTakeOff)) {
            script.At(1, "keyup Space");
            Jumping = false;
        }
        return;
    }
    if (!hero.Grounded()) {
        return;
    }

    // Spikes hanging low: on foot he crouch-walks under them, a rider gets off before them.
    const TVNLevelBox* spikes = LowSpikesAhead(run, hero.OnFoot() ? kCrouchBefore : kDismountRange);
    if (spikes != nullptr && !hero.OnFoot()) {
        HoldRight(script, false);
        script.Tap(1, "Return");
        BusyUntil = run.Now() + kMountTicks;
        return;
    }
    if ((spikes != nullptr) != Crouching) {
        HoldRight(script, true);
        script.At(1, spikes != nullptr ? "keydown Down" : "keyup Down");
        Crouching = spikes != nullptr;
        return;
    }
    if (Crouching) {
        return;
    }
    // A beam ahead is caught on foot only.
    if (!hero.OnFoot() && BeamAhead(run, kDismountRange)) {
        HoldRight(script, false);
        script.Tap(1, "Return");
        BusyUntil = run.Now() + kMountTicks;
        return;
    }

    // A jump down can land him beyond the button of the drawbridge ahead: he goes back to it on
    // foot, turns to it and strikes it.
    if (const TVNLevelBox* button = ButtonLeftBehind(run)) {
        HoldRight(script, false);
        if (!hero.OnFoot()) {
            script.Tap(1, "Return");
            BusyUntil = run.Now() + kMountTicks;
        } else if (!hero.MirrorX || hero.LevelX - (button->StaticX + HalfWidth(*button)) > kLanceRange) {
            script.Tap(1, "Left");
            BusyUntil = run.Now() + 2;
        } else {
            script.Tap(1, "Left Ctrl");
            BusyUntil = run.Now() + kAttackTicks;
        }
        return;
    }

    // What only the lance opens. A rider climbs palisades instead; a breakable wall, too high for
    // the horse, and the button of a drawbridge he must get off for.
    const TVNLevelBox* lanceTarget = LanceTargetAhead(run, hero.OnFoot() ? kLanceRange : kDismountRange);
    if (lanceTarget != nullptr) {
        HoldRight(script, false);
        if (!hero.OnFoot()) {
            script.Tap(1, "Return");
            BusyUntil = run.Now() + kMountTicks;
        } else {
            script.Tap(1, "Left Ctrl");
            BusyUntil = run.Now() + kAttackTicks;
        }
        return;
    }

    if (Remount(run, script)) {
        return;
    }

    // A raised drawbridge: wait at the edge until it is down.
    const TVNLevelBox* bridge = Ahead(run, kBridgeWait, [](const TVNLevelBox& box) {
        return box.CollideType == kCollideDrawbridge && box.Angle > 0;
    });
    if (bridge != nullptr) {
        HoldRight(script, false);
        return;
    }

    // Only a creature on his own ground: one up on a ledge he is about to climb is out of reach.
    const TVNLevelBox* creature = Ahead(run, kCreatureRange, [&](const TVNLevelBox& box) {
        return box.SpriteType == kSpriteEnemy && box.StaticY > hero.LevelY;
    });
    if (creature != nullptr && hero.OnFoot()) {
        script.Tap(1, "Left Ctrl");
        BusyUntil = run.Now() + kAttackTicks;
        return;
    }

    HoldRight(script, true);
    if (creature != nullptr ||
        MustJump(run.Level(), hero.LevelX, hero.LevelY + kFeetBelowCentre, !hero.OnFoot())) {
        script.At(1, "keydown Space");
        Jumping = true;
        JumpedAt = run.Now();
    }
}

TVNLevelBox* TCoursePilot::LanceTargetAhead(TStageRun& run, float reach) const
{
    const TVNMyPlayer& hero = *run.Hero();
    TSpriteEngine& sprites = *run.Game().Game().SpriteEngine;
    return Ahead(run, reach, [&](const TVNLevelBox& box) {
        if (box.SpriteType != kSpriteObstacle) {
            return false;
        }
        if (box.CollideType == kCollideBlocker) {
            return hero.OnFoot() && box.Untriggered();
        }
        if (box.CollideType == kCollideBreakable) {
            return box.Untriggered();
        }
        if (box.CollideType == kCollideButton) {
            auto* bridge = dynamic_cast<TVNLevelBox*>(sprites.FindSprite(box.LinkName));
            return bridge != nullptr && bridge->Angle > 0 && bridge->Lowering == 0;
        }
        return false;
    });
}

bool TCoursePilot::BeamLeadsOn(const TLevelFile& level, const TVNMyPlayer& hero)
{
    const float beamEnd = static_cast<float>(hero.Ground.Right);
    const float beamBottom = static_cast<float>(hero.Ground.Bottom);
    return std::any_of(level.Boxes.begin(), level.Boxes.end(), [&](const TLevelBox& box) {
        const float left = box.StaticX - box.BodyWidth / 2.0f;
        const float top = box.StaticY - box.BodyHeight / 2.0f;
        return IsGround(box) && std::abs(left - beamEnd) < kBeamEndReach && top > beamBottom - 10 &&
               top < beamBottom + kBeamClimbDepth;
    });
}

bool TCoursePilot::MustJump(const TLevelFile& level, float x, float feet, bool riding) const
{
    const TLevelBox* under = nullptr;
    for (const TLevelBox& box : level.Boxes) {
        const float top = box.StaticY - box.BodyHeight / 2.0f;
        if (IsGround(box) && std::abs(top - feet) < 25 && box.StaticX - box.BodyWidth / 2.0f <= x &&
            x <= box.StaticX + box.BodyWidth / 2.0f) {
            under = &box;
        }
    }
    if (under == nullptr) {
        return false;
    }
    const float right = under->StaticX + under->BodyWidth / 2.0f;
    const bool joined = std::any_of(level.Boxes.begin(), level.Boxes.end(), [&](const TLevelBox& box) {
        const float left = box.StaticX - box.BodyWidth / 2.0f;
        return IsGround(box) && box.BodyHeight >= 100 && std::abs(left - right) < 1;
    });
    const bool bridged = std::any_of(level.Boxes.begin(), level.Boxes.end(), [&](const TLevelBox& box) {
        const float left = box.StaticX - box.BodyWidth / 2.0f;
        return box.CollideType == kCollideDrawbridge && std::abs(left - right) < 2;
    });
    if (!joined && !bridged && x > right - kJumpBeforeEdge) {
        return true;
    }
    return std::any_of(level.Boxes.begin(), level.Boxes.end(), [&](const TLevelBox& box) {
        const float ahead = box.StaticX - box.BodyWidth / 2.0f - x;
        const float top = box.StaticY - box.BodyHeight / 2.0f;
        const bool obstacle = IsObstacle(box, riding) && std::abs(box.StaticY - feet) < 80;
        // A face of earth he stands against: jumping, he climbs it.
        const bool face = IsFace(box) && top < feet && top > feet - kHighestClimb;
        return (obstacle && ahead > 0 &&
                ahead < (riding ? kJumpBeforeObstacleRiding : kJumpBeforeObstacleOnFoot)) ||
               (face && ahead > -1 && ahead < (riding ? kJumpBeforeFaceRiding : kJumpBeforeFaceOnFoot));
    });
}

const TVNLevelBox* TCoursePilot::LowSpikesAhead(TStageRun& run, float reach)
{
    const TVNMyPlayer& hero = *run.Hero();
    const float feet = hero.LevelY + kFeetBelowCentre;
    for (const TVNLevelBox* box : LiveBoxes(run)) {
        const float left = box->StaticX - box->BodyWidth / 2.0f;
        const float right = box->StaticX + box->BodyWidth / 2.0f;
        // Standing, his shape reaches from 5 to 35 px ahead of his centre: he stands up once
        // its back has passed their right end.
        if (IsLowSpikes(*box, feet) && left - hero.LevelX < reach && right > hero.LevelX + 2) {
            return box;
        }
    }
    return nullptr;
}

bool TCoursePilot::BeamAhead(TStageRun& run, float reach)
{
    const TVNMyPlayer& hero = *run.Hero();
    const float feet = hero.LevelY + kFeetBelowCentre;
    return std::any_of(run.Level().Boxes.begin(), run.Level().Boxes.end(), [&](const TLevelBox& box) {
        const float left = box.StaticX - box.BodyWidth / 2.0f;
        const float bottom = box.StaticY + box.BodyHeight / 2.0f;
        return box.CollideType == kCollideHangLedge && left > hero.LevelX - 20 && left - hero.LevelX < reach &&
               feet - bottom > kBeamLowest && feet - bottom < kBeamHighest;
    });
}

bool TCoursePilot::Remount(TStageRun& run, TSolutionScript& script)
{
    const TVNMyPlayer& hero = *run.Hero();
    const TVNCameraSprite* horse = hero.Horse();
    if (!hero.OnFoot() || horse == nullptr || !horse->Visible ||
        std::abs(horse->LevelX - hero.LevelX) > kHorseNear || std::abs(horse->LevelY - hero.LevelY) > 40 ||
        horse->LevelX < static_cast<float>(hero.Ground.Left) || horse->LevelX > static_cast<float>(hero.Ground.Right) ||
        LowSpikesAhead(run, kOnFootAhead) != nullptr || BeamAhead(run, kOnFootAhead) ||
        LanceTargetAhead(run, kDismountRange) != nullptr) {
        return false;
    }
    // Never back under spikes he crouched past.
    const float feet = hero.LevelY + kFeetBelowCentre;
    for (const TVNLevelBox* box : LiveBoxes(run)) {
        if (IsLowSpikes(*box, feet) && (box->StaticX - horse->LevelX) * (box->StaticX - hero.LevelX) < 0) {
            return false;
        }
    }
    HoldRight(script, false);
    const float reach = horse->PatternWidth() / 2.0f - 10;
    if (std::abs(horse->LevelX - hero.LevelX) < reach) {
        script.Tap(1, "Return");
        BusyUntil = run.Now() + kMountTicks;
    } else {
        script.Tap(1, horse->LevelX < hero.LevelX ? "Left" : "Right");
        BusyUntil = run.Now() + 2;
    }
    return true;
}
