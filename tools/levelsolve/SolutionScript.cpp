/*
 * Builds a stage's solution while a pilot plays it. Each event is stamped with an absolute tick
 * and handed at once to the running stage. It is kept only if the stage takes it, so the saved
 * text holds exactly the input that was played. FileText then puts a replay header in front of
 * those lines, with the winning tick once Won has been called.
 */
#include "tools/levelsolve/SolutionScript.h"

#include "tests/replays/StageRun.h"

#include <stdexcept>

void TSolutionScript::At(int ticksAhead, const std::string& event)
{
    // Relative ticks become absolute: At(1, "down") with Now() at 120 writes "121 down".
    const std::string line = std::to_string(Run.Now() + ticksAhead) + " " + event + "\n";
    std::string error;
    // A line the stage rejects is never added to Lines, so the file cannot hold input that was not
    // played.
    if (!Run.Feed(line, error)) {
        throw std::logic_error("the pilot wrote a line the game cannot take: " + error);
    }
    Lines += line;
}

void TSolutionScript::Click(int ticksAhead, int x, int y)
{
    At(ticksAhead, "move " + std::to_string(x) + " " + std::to_string(y));
    At(ticksAhead, "down");
    At(ticksAhead + 1, "up");
}

void TSolutionScript::Note(const std::string& text)
{
    Lines += "# " + text + "\n";
}

void TSolutionScript::Won()
{
    WonAt = Run.Now();
}

void TSolutionScript::Tap(int ticksAhead, const std::string& key)
{
    At(ticksAhead, "key " + key);
}

std::string TSolutionScript::FileText(const std::string& summary) const
{
    return "# Stage " + std::to_string(Run.Stage()) + ": " + summary +
           "\n"
           "# Written by levelsolve. Tick 0 is the tick the stage's ready window is answered (Go,\n"
           "# command 47); a line at tick N is applied before the N-th tick after it. Replayed on a\n"
           "# profile standing on the stage with keyboard steering and " +
           std::to_string(TStageRun::kProfileStones) + " stones, seed " + std::to_string(TStageRun::kSeed) +
           ".\n" + (WonAt > 0 ? "# Won at tick " + std::to_string(WonAt) + ".\n" : "") + Lines;
}
