#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/CatapultFlight.h"

class TStageRun;
class TSolutionScript;

// Clears a catapult field with the keys: before each throw it works out, from the field's plan,
// the aim (where the catapult stands and the power) that takes the most items and creatures
// still there and lands in a winning pocket, rolls the catapult and sets the power there, throws
// and waits for the shot to end. The stage ends, won, when every target is taken or the stones
// are used up.
class TCatapultPilot final
{
public:
    // True when the stage was won within `limit` ticks.
    bool Play(TStageRun& run, TSolutionScript& script, int limit);

    // The aims thrown, in order.
    const std::vector<TCatapultAim>& Throws() const { return Thrown; }
    // Every item and creature of the field was taken.
    bool FieldCleared() const { return Cleared; }

    // The note beside a throw in the solution (CatapultFlight::kThrowNote).
    static std::string ThrowNote(const TCatapultAim& aim);

private:
    void SteerTo(TStageRun& run, TSolutionScript& script, const TCatapultAim& aim, int limit);

    std::vector<TCatapultAim> Thrown;
    bool Cleared = false;
};
