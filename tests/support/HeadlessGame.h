#pragma once

#include "engine/VNEngine.h"
#include "platform/InputScript.h"
#include "platform/Screenshot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TApplication;

// The whole game over the dummy drivers, as `lanceheart --headless` runs it, driven tick by
// tick from a test:
//
//     TTempDir folder;
//     TTestData data(folder.Path());
//     data.AddSolidPicture("box.engine", 32, 32, 0xFFFF0000);
//     data.Write();
//     THeadlessGame game({folder.Path(), folder.File("home")});
//     game.Script("3 move 100 120\n4 down\n5 up");
//     game.Run(10);
//     TPixels frame = game.Screenshot();
//
// It owns the global `Engine` while it lives (one game at a time) and runs the normal
// shut-down at its end.
class THeadlessGame final
{
public:
    // Which ticks are rasterised after start-up. Rasterising is most of a tick's cost, and
    // every frame is drawn whole on a cleared screen, so by default only the last tick of each
    // Run(), the frame Screenshot() reads, is drawn. Runs that only check the game's state draw
    // nothing (screenshots are then blank); a test that reads the screen in the middle of a run
    // draws every tick.
    enum class TDrawing : uint8_t { Nothing, LastTickOfEachRun, EveryTick };

    struct TSetup {
        std::string DataDir;
        std::string HomeDir;
        uint32_t Seed = 1;
        TDrawing Drawing = TDrawing::LastTickOfEachRun;
    };

    // Creates the engine and runs its start-up. A start-up failure fails the test; Started()
    // then is false and StartUpError() says why.
    explicit THeadlessGame(const TSetup& setup);
    ~THeadlessGame();
    THeadlessGame(const THeadlessGame&) = delete;
    THeadlessGame& operator=(const THeadlessGame&) = delete;

    bool Started() const { return Engine != nullptr && App != nullptr; }
    const std::string& StartUpError() const { return Failure; }
    TVNEngine& Game() const { return *Engine; }

    // Adds input in the --input format ("TICK move X Y", "TICK down", "TICK key Left", ...);
    // a line it cannot read fails the test.
    void Script(const std::string& lines);
    // A left click at logical (x, y): the pointer moves and the button goes down at `tick`,
    // and comes up at the next tick.
    void Click(int tick, int x, int y);
    // Runs `ticks` more ticks (fewer when the game closes its window).
    void Run(int ticks);
    // Which ticks the following runs rasterise. A game that draws nothing reads only the sizes
    // of the pictures it loads, and decodes them when it starts drawing.
    void SetDrawing(TDrawing drawing);
    int Tick() const { return Engine->Tick(); }

    // The logical screen as drawn by the last tick.
    TPixels Screenshot() const;
    // Writes that screenshot as <build folder>/test-screenshots/`fileName` for people to look
    // at, and returns it.
    TPixels SaveScreenshot(const std::string& fileName) const;
    // Every trace line so far, and those of one event ("command", "error", ...).
    const std::vector<std::string>& Trace() const;
    std::vector<std::string> TraceOf(std::string_view event) const;
    // The commands issued so far, in order.
    std::vector<int> Commands() const;

private:
    void RunUntil(int lastTick, bool rasterize);

    TInputScript Input;
    TDrawing Drawing = TDrawing::LastTickOfEachRun;
    std::unique_ptr<TApplication> App;
    std::string Failure;
};

// Runs until the scene named `scene` is fully shown and no command is running, at most `limit`
// ticks; false when it never is.
bool RunUntilShown(THeadlessGame& game, const char* scene, int limit);
