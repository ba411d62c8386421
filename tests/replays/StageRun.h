#pragma once

#include "game/VNLevelFile.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>

class TVNMyPlayer;

// One campaign stage played by the whole headless game from the level file the build made, as
// a player reaches it: a profile standing on the stage (keyboard steering, three stones), the
// loading screen's pictures, the stage opened as the world map opens it, and its ready window
// answered with a click on Go.
//
// From then on input comes as lines of the --input format whose ticks count from the tick the
// ready window was answered (the tick command 47 was issued in): a line at tick N is applied
// before the N-th tick after it. Stage solutions are stored that way, so the same lines replay
// the same run whatever it took to reach the window.
//
//     TStageRun run(12, "/path/to/build");
//     if (run.Open()) { run.Feed("1 keydown Right"); run.RunUntilEnd(6000); }
class TStageRun final
{
public:
    // The profile every stage starts from.
    static constexpr int kProfileStones = 3;
    static constexpr uint32_t kSeed = 1;

    // `buildDir` holds the built data/ folder. Runs that only look at the game's state draw
    // nothing; `pixels` draws every frame, for the HUD's counting and for screenshots.
    TStageRun(int stage, const std::string& buildDir, bool pixels = false);
    ~TStageRun();
    TStageRun(const TStageRun&) = delete;
    TStageRun& operator=(const TStageRun&) = delete;

    // Plays up to the ready window and answers it. False, with Failure() saying why, when the
    // stage does not get that far.
    bool Open();
    const std::string& Failure() const { return Problem; }

    int Stage() const { return StageNumber; }
    int Kind() const;
    const TLevelFile& Level() const { return LevelData; }
    THeadlessGame& Game() const { return *Headless; }
    // Ticks since the ready window was answered.
    int Now() const;

    // Input lines with ticks counted from the answer; false, with `error`, at a line that is not
    // an event or names a tick already played.
    bool Feed(const std::string& lines, std::string& error);
    void Run(int ticks);
    // Runs until the stage is won or lost, at most `limit` ticks; true when it ended.
    bool RunUntilEnd(int limit);

    // Command 83 (stage won) or 81 (life lost) was issued.
    bool Won() const;
    bool Lost() const;
    // The knight of an ordinary or falling-items stage, or none.
    TVNMyPlayer* Hero() const;

private:
    bool Issued(int command) const;

    int StageNumber;
    std::string BuildDir;
    bool Pixels;
    TLevelFile LevelData;
    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Headless;
    int AnsweredAt = -1;
    std::string Problem;
};

// Waits until the stage scene of a stage of `kind` is shown, clicks Go of its ready window once
// the window has popped in, and returns the tick command 47 was issued in; -1 when the stage
// never showed or its window did not take the click.
int AnswerReadyWindow(THeadlessGame& game, int kind);

// How many times `command` has been issued so far.
int TimesIssued(const THeadlessGame& game, int command);

// The stored solution of `stage` (assets/levels/solutions/stage-<stage>.txt in the source tree);
// empty when there is none.
std::string StoredSolution(int stage);

// `lines` with every event's tick moved by `offset`; comments and blank lines dropped. False,
// with `error`, at a line that does not start with a tick.
bool ShiftInputTicks(const std::string& lines, int offset, std::string& shifted, std::string& error);
