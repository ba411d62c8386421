#pragma once

#include "data/VNProfiles.h"
#include "platform/Screenshot.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// What a player does, written down tick by tick as the game's --input script: a cursor moves
// through the run's ticks, each action happens at the cursor and Wait moves it on.
//
//     TFlowScript script(600);
//     script.Click(400, 400).Wait(80).Type("Ann").Screenshot("menu");
class TFlowScript final
{
public:
    explicit TFlowScript(int firstTick) : Cursor(firstTick) {}

    int Now() const { return Cursor; }
    TFlowScript& Wait(int ticks);
    // A left click: the pointer moves and the button goes down now, and comes up a tick later;
    // the cursor ends on the tick after the release.
    TFlowScript& Click(int x, int y);
    // Presses at `from`, drags the pointer to `to` over a few ticks and lets go there.
    TFlowScript& Drag(std::pair<int, int> from, std::pair<int, int> to);
    // A key tapped now (down, and up a tick later; names as "Return", "Escape"); the cursor
    // ends on the tick after the release.
    TFlowScript& Key(const std::string& name);
    // A gamepad button tapped now (SDL's names: "a", "start", "dpright"), as Key.
    TFlowScript& Pad(const std::string& button);
    // A gamepad axis moved to `value` now ("leftx", −32768 to 32767); the cursor stays.
    TFlowScript& Stick(const std::string& axis, int value);
    // Text typed now, as the keyboard delivers it.
    TFlowScript& Type(const std::string& text);
    // A frame to keep, written as `name`.png at the cursor's tick.
    TFlowScript& Screenshot(const std::string& name);

    const std::string& Lines() const { return Script; }
    const std::vector<std::pair<int, std::string>>& Screenshots() const { return Shots; }

private:
    void Line(int tick, const std::string& event);

    int Cursor;
    std::string Script;
    std::vector<std::pair<int, std::string>> Shots;
};

// A game command seen in the trace and the tick it was issued at.
struct TIssuedCommand {
    int Tick;
    int Command;
};

// One run of the real `lanceheart` binary, headless, with its own home folder (and, when a test
// asks, its own copy of the game data), driven by a script and read back from its trace, its
// profile file and its screenshots.
class TFlowRun final
{
public:
    TFlowRun();

    const std::string& Home() const { return HomeDir; }
    // The folder handed to --data: the build's own unless UseOwnDataCopy made one.
    const std::string& DataDir() const { return DataRoot; }
    // Copies the game's data next to the run, so a test can replace single files (a stage).
    void UseOwnDataCopy();
    // Writes one campaign stage of the copied data: `ini` as the stage's "map.ini".
    void WriteStage(int stage, const std::string& ini) const;

    // The profile file as the game reads it from the home folder.
    std::unique_ptr<TVNProfiles> LoadProfiles() const;
    // Writes a profile file into the home folder before the run, as a player's earlier games
    // left it; `change` edits the store before it is saved.
    template <typename TChange> void WriteProfiles(TChange change) const
    {
        std::unique_ptr<TVNProfiles> profiles = LoadProfiles();
        change(*profiles);
        SaveProfiles(*profiles);
    }

    // Runs the game for `ticks` ticks with `seed` and the script; the exit code.
    int Run(const TFlowScript& script, int ticks, unsigned seed);
    const std::string& CommandLine() const { return LastCommand; }

    std::vector<TIssuedCommand> Commands() const;
    std::vector<int> CommandNumbers() const;
    // Trace lines of one event ("error", "profile saved", ...).
    std::vector<std::string> TraceOf(const std::string& event) const;
    // A screenshot the script asked for; fails the test when it was not written.
    TPixels Screenshot(const std::string& name) const;

private:
    void SaveProfiles(TVNProfiles& profiles) const;
    std::string ShotPath(const std::string& name) const;

    TTempDir Folder;
    std::string HomeDir;
    std::string DataRoot;
    std::string TraceFile;
    std::string LastCommand;
    // Keeps the streams the profile store reads through alive with it.
    std::shared_ptr<class THKStreams> Streams;
};

// True when `wanted` appears in `commands` in this order, other commands between them allowed.
bool InOrder(const std::vector<int>& commands, const std::vector<int>& wanted);
// The tick a command was first issued at, from `after` on; -1 when it never was.
int TickOf(const std::vector<TIssuedCommand>& commands, int command, int after = 0);
// The share of the picture's pixels in a rectangle that are not black, 0 to 1.
double LitShare(const TPixels& picture, int left, int top, int right, int bottom);
