#pragma once

#include <string>

class TStageRun;

// The input a pilot gives a stage, line by line in the --input format with ticks counted from
// the answer of the ready window: each line goes to the running stage at once and is kept for
// the stage's solution file.
class TSolutionScript final
{
public:
    explicit TSolutionScript(TStageRun& run) : Run(run) {}

    // An event `ticksAhead` ticks from now (1 = before the next tick): "keydown Right",
    // "move 200 450", ...
    void At(int ticksAhead, const std::string& event);
    // A left click at (x, y): pressed `ticksAhead` ticks from now, released a tick later.
    void Click(int ticksAhead, int x, int y);
    // A key tapped `ticksAhead` ticks from now.
    void Tap(int ticksAhead, const std::string& key);

    // A note for the reader of the solution, kept as a comment line at this point.
    void Note(const std::string& text);

    // The stage was won now; the header tells when, for the stage figures.
    void Won();

    // The solution file: a header saying how to replay it, then the lines.
    std::string FileText(const std::string& summary) const;

private:
    TStageRun& Run;
    std::string Lines;
    int WonAt = 0;
};
