#pragma once

class TStageRun;
class TSolutionScript;

// Walks the knight to the middle of a falling-items arena, out of the two lanes the items fall
// in, and waits there for the stage's time to run out.
class TArenaPilot final
{
public:
    bool Play(TStageRun& run, TSolutionScript& script, int limit) const;
};
