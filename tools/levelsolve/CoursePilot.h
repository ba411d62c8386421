#pragma once

#include <string>
#include <vector>

class TStageRun;
class TSolutionScript;
class TVNLevelBox;
class TVNMyPlayer;
struct TLevelFile;

// Rides (or walks) an ordinary stage from the start to the exit with the keyboard, looking at
// the level as the player sees it: it holds Right, jumps at the edge of every gap, over what
// lies in the way and at faces of earth he climbs, moves hand over hand along a beam to the cliff
// at its end and lets go of a beam caught by chance, strikes creatures ahead with the lance
// when on foot and jumps them when riding, and for what only the lance opens (a palisade, a
// breakable wall, the button of a drawbridge) gets off the horse, strikes it and mounts again,
// waiting at a chasm until its bridge is down, and going back for a button he jumped past. He
// gets off before a beam he must hang from and before spikes hanging too low for the horse,
// and crouch-walks under those.
class TCoursePilot final
{
public:
    bool Play(TStageRun& run, TSolutionScript& script, int limit);

private:
    // What the pilot does in one tick.
    void Steer(TStageRun& run, TSolutionScript& script);
    void HoldRight(TSolutionScript& script, bool hold);
    bool MustJump(const TLevelFile& level, float x, float feet, bool riding) const;
    // Moving along the beam he hangs from brings him to a cliff he climbs.
    static bool BeamLeadsOn(const TLevelFile& level, const TVNMyPlayer& hero);
    // The stage's level boxes still in play.
    static std::vector<TVNLevelBox*> LiveBoxes(TStageRun& run);
    // The nearest box ahead, within `reach` pixels of the knight's front, that `wanted` accepts.
    template <typename TWanted> TVNLevelBox* Ahead(TStageRun& run, float reach, TWanted wanted) const;
    // What only the lance opens within `reach` ahead: a palisade (on foot; a rider climbs it), a
    // breakable wall, the button of a raised drawbridge.
    TVNLevelBox* LanceTargetAhead(TStageRun& run, float reach) const;
    // The unpressed button, a little behind him, of a raised drawbridge ahead.
    const TVNLevelBox* ButtonLeftBehind(TStageRun& run) const;
    // Spikes hanging over the ground he walks, whose left end is less than `reach` ahead of him
    // and whose right end he has not yet passed.
    static const TVNLevelBox* LowSpikesAhead(TStageRun& run, float reach);
    // A beam to hang from whose start is less than `reach` ahead, at the height he catches it.
    static bool BeamAhead(TStageRun& run, float reach);
    // Back on the horse he left nearby, once nothing near ahead needs him on foot. True while
    // he goes to it.
    bool Remount(TStageRun& run, TSolutionScript& script);

    bool RightHeld = false;
    bool Crouching = false;
    bool Jumping = false;
    int JumpedAt = 0;
    int BusyUntil = 0;
};
