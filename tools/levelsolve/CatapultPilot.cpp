/*
 * Plays a catapult stage one throw at a time. For each throw it waits for the ball, pauses, and
 * asks the planner for the best aim given the targets already gone. It steers there with held keys
 * recorded in the script, notes the aim, taps Space and waits for the shot to end. Afterwards the
 * targets the planner foresaw are compared with those that vanished, and any mismatch goes to
 * stderr.
 */
#include "tools/levelsolve/CatapultPilot.h"

#include "bonus/VNBall.h"
#include "bonus/VNBonusBox.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "tests/replays/StageRun.h"
#include "tools/levelgen/CatapultPlanner.h"
#include "tools/levelsolve/SolutionScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <set>
#include <string>

namespace
{

// A breath between shots, as a player takes to look at the field.
constexpr int kPause = 40;

// A box counts as gone when the bonus scene is absent, or has no box of that name, or has it
// inactive; with no scene, every box is gone.
std::set<std::string> GoneFromField(const TStageRun& run)
{
    std::set<std::string> gone;
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    for (const TLevelBox& box : run.Level().Boxes) {
        const VNGameBonus::TBox* live = scene != nullptr ? scene->Box(box.Name) : nullptr;
        if (live == nullptr || live->Active == 0)
            gone.insert(box.Name);
    }
    return gone;
}

// Catapult X is rounded to the nearest whole number; if either sprite is missing, a default aim
// comes back.
TCatapultAim CurrentAim()
{
    const auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName);
    const auto* hud = FindBonusSprite<VNGameBonus::THud>(TVNGameBonus::kHudName);
    if (catapult == nullptr || hud == nullptr)
        return {};
    return {static_cast<int>(std::lround(catapult->X)), hud->Power};
}

} // namespace

// Example: aim x 312, power 3.5 gives the note prefix followed by "312, power 3.5"; snprintf cuts
// anything past 63 characters.
std::string TCatapultPilot::ThrowNote(const TCatapultAim& aim)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s%d, power %.1f", CatapultFlight::kThrowNote, aim.CatapultX,
                  static_cast<double>(aim.Power));
    return text;
}

void TCatapultPilot::SteerTo(TStageRun& run, TSolutionScript& script, const TCatapultAim& aim, int limit)
{
    // One key at a time, let go a step early: the catapult takes one more step after the key
    // is let go. What is still off is set right with single steps.
    const auto hold = [&](const std::string& key, auto stepsLeft) {
        script.At(1, "keydown " + key);
        run.Run(1);
        while (stepsLeft() > 1 && run.Now() < limit) {
            run.Run(1);
        }
        script.At(1, "keyup " + key);
        run.Run(3);
    };
    // At most four rounds of x then power. The loop ends early on an exact match, at limit, or,
    // below, once power is within 0.05 and x matches.
    for (int attempt = 0; attempt < 4 && !(CurrentAim() == aim) && run.Now() < limit; ++attempt) {
        const int x = CurrentAim().CatapultX;
        if (x != aim.CatapultX) {
            const int direction = x < aim.CatapultX ? 1 : -1;
            hold(direction > 0 ? "Right" : "Left",
                 [&] { return (aim.CatapultX - CurrentAim().CatapultX) * direction / 2; });
        }
        const float power = CurrentAim().Power;
        if (std::abs(power - aim.Power) > 0.05f) {
            const float direction = power < aim.Power ? 1.0f : -1.0f;
            hold(direction > 0 ? "Up" : "Down", [&] {
                return static_cast<int>(std::lround((aim.Power - CurrentAim().Power) * direction * 10));
            });
        }
        if (std::abs(CurrentAim().Power - aim.Power) < 0.05f && CurrentAim().CatapultX == aim.CatapultX) {
            break;
        }
    }
}

bool TCatapultPilot::Play(TStageRun& run, TSolutionScript& script, int limit)
{
    const TCatapultPlanner planner(run.Level());
    while (!run.Won() && run.Now() < limit) {
        const auto* ball = FindBonusSprite<TVNBall>(TVNCatapult::kBallName);
        if (ball == nullptr)
            return false;
        if (ball->Ready == 0 || ball->Finished != 0) {
            run.Run(1);
            continue;
        }
        run.Run(kPause);
        const TCatapultAim from = CurrentAim();
        // With nothing left to take on the way, a plain throw where it stands.
        const std::set<std::string> before = GoneFromField(run);
        const TCatapultAim aim = planner.BestThrow(before, from).value_or(from);
        SteerTo(run, script, aim, limit);
        const TCatapultAim thrown = CurrentAim();
        // The aim actually reached is recorded and noted, not the planned one, since steering can
        // stop short.
        Thrown.push_back(thrown);
        script.Note(ThrowNote(thrown));
        script.Tap(1, "Space");
        // A few ticks run first, so the wait below starts after the tap has acted on the ball
        // instead of ending at once on its Ready flag.
        run.Run(3);
        while (ball->Ready == 0 && ball->Finished == 0 && run.Now() < limit) {
            run.Run(1);
        }
        // The sums and the game should agree; say so when they do not, the field needs a look.
        std::vector<std::string> foreseen = planner.Foresee(thrown, before).Targets;
        std::sort(foreseen.begin(), foreseen.end());
        const std::set<std::string> after = GoneFromField(run);
        std::vector<std::string> taken;
        for (const std::string& target : planner.TargetNames()) {
            // Only planner targets that are gone now but were present before this throw count as
            // taken by it.
            if (after.count(target) != 0 && before.count(target) == 0)
                taken.push_back(target);
        }
        std::sort(taken.begin(), taken.end());
        if (foreseen != taken) {
            std::cerr << "stage " << run.Stage() << ": the throw at x " << thrown.CatapultX << ", power "
                      << thrown.Power << " was to take " << foreseen.size() << " targets and took "
                      << taken.size() << "\n";
        }
    }
    run.RunUntilEnd(limit - run.Now());
    const std::set<std::string> gone = GoneFromField(run);
    // True when every planner target is gone; a field with no targets counts as cleared.
    Cleared = std::all_of(planner.TargetNames().begin(), planner.TargetNames().end(),
                          [&](const std::string& name) { return gone.count(name) != 0; });
    return run.Won();
}
