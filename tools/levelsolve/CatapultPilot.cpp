#include "tools/levelsolve/CatapultPilot.h"

#include "bonus/VNCatapult.h"
#include "engine/VNEngine.h"
#include "platform/SpriteEngine.h"
#include "tests/replays/StageRun.h"
#include "tools/levelsolve/SolutionScript.h"

namespace
{

// A stone's flight and its rest in a pocket take well under this.
constexpr int kThrowSpacing = 300;
constexpr int kThrows = 8;

} // namespace

bool TCatapultPilot::Play(TStageRun& run, TSolutionScript& script, int limit) const
{
    TVNEngine& engine = run.Game().Game();
    const auto* catapult = dynamic_cast<TVNCatapult*>(engine.SpriteEngine->FindSprite(TVNCatapult::kName));
    if (catapult == nullptr) {
        return false;
    }
    // The middle of the catapult is its fire zone.
    for (int i = 0; i < kThrows; ++i) {
        script.Click(1 + i * kThrowSpacing, static_cast<int>(catapult->X), static_cast<int>(catapult->Y));
    }
    run.RunUntilEnd(limit);
    return run.Won();
}
