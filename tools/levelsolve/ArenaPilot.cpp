/*
 * Play ticks the run until the hero lands. If he then stands more than 12 px from x 400, it holds
 * the key toward that point and records keydown and keyup in the script, until he is within 12 px
 * or the stage is won. It then runs on until won or limit.
 */
#include "tools/levelsolve/ArenaPilot.h"

#include "game/VNMyPlayer.h"
#include "tests/replays/StageRun.h"
#include "tools/levelsolve/SolutionScript.h"

#include <cmath>

namespace
{

constexpr float kArenaMiddle = 400;
constexpr float kCloseEnough = 12;

} // namespace

bool TArenaPilot::Play(TStageRun& run, TSolutionScript& script, int limit) const
{
    int tick = 0;
    for (; tick < limit && run.Hero() != nullptr && !run.Hero()->Grounded(); ++tick) {
        run.Run(1);
    }
    if (run.Hero() == nullptr) {
        return false;
    }
    const float offset = run.Hero()->LevelX - kArenaMiddle;
    if (std::abs(offset) > kCloseEnough) {
        const std::string key = offset < 0 ? "Right" : "Left";
        script.At(1, "keydown " + key);
        for (; tick < limit && run.Hero() != nullptr &&
               std::abs(run.Hero()->LevelX - kArenaMiddle) > kCloseEnough && !run.Won();
             ++tick) {
            run.Run(1);
        }
        script.At(1, "keyup " + key);
    }
    // tick carries across all three loops, so limit bounds the whole play, not each phase.
    for (; tick < limit && !run.Won(); ++tick) {
        run.Run(1);
    }
    return run.Won();
}
