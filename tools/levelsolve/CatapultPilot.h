#pragma once

class TStageRun;
class TSolutionScript;

// Throws stones from where the catapult stands, at the power it starts with: one click on the
// catapult every few seconds, far apart enough that each stone has come to rest in a pocket
// before the next, and enough clicks for more stones than a player carries this early. The
// stage ends, won, when the stones are used up; the clicks left over are never reached.
class TCatapultPilot final
{
public:
    // True when the stage was won within `limit` ticks.
    bool Play(TStageRun& run, TSolutionScript& script, int limit) const;
};
