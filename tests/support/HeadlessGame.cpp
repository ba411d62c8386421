/*
 * Runs the whole engine without a window for tests. The constructor clears the locale variables,
 * builds the global engine from the setup's seed and folders, starts it up and wraps its device
 * and timer in an application loop. Input piles up in one input script that every run hands to
 * that loop, and Run splits its ticks so only the chosen ones are rasterised. Screenshots capture
 * the device's current frame, and the trace helpers filter the engine's run trace by plain
 * substring search.
 */
#include "tests/support/HeadlessGame.h"

#include "engine/VNGameFrame.h"
#include "flow/VNGameFlow.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/FrameTimer.h"
#include "platform/ImageStore.h"
#include "platform/Paths.h"
#include "platform/SpriteEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

THeadlessGame::THeadlessGame(const TSetup& setup)
{
    // Leaves this object's App null, so Started() is false.
    if (Engine != nullptr) {
        Failure = "another game is still running";
        ADD_FAILURE() << Failure;
        return;
    }
    // A first start speaks the desktop's language. The harness's desktop has none, whatever
    // the shell says or an earlier game of this test process left in LANGUAGE.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        unsetenv(variable);
    }
    TEngineOptions options;
    options.Headless = true;
    options.Seed = setup.Seed;
    options.DataDir = setup.DataDir;
    options.HomeDir = setup.HomeDir;
    try {
        // If any of these steps throws, the engine is dropped again and App stays null, so
        // Started() is false and the destructor does nothing.
        Engine = CreateGameEngine(options);
        Engine->StartUp();
        SetDrawing(setup.Drawing);
        App = std::make_unique<TApplication>(*Engine->Device, *Engine->Timer);
    } catch (const std::exception& error) {
        Failure = error.what();
        ADD_FAILURE() << "start-up failed: " << Failure;
        Engine.reset();
    }
}

THeadlessGame::~THeadlessGame()
{
    // A failed start-up has no engine to shut down.
    if (Engine == nullptr) {
        return;
    }
    // App exists only when start-up finished, so the normal shut-down runs only then; App goes
    // before Engine because it holds references to the engine's device and timer.
    if (App != nullptr) {
        Engine->ShutDown();
    }
    App.reset();
    Engine.reset();
}

void THeadlessGame::Script(const std::string& lines)
{
    std::string error;
    // Lines add to the same script the next runs replay, so scripts for later ticks can be added
    // before or between runs.
    EXPECT_TRUE(Input.Parse(lines, error)) << error;
}

void THeadlessGame::Click(int tick, int x, int y)
{
    // For example tick 4 at (100, 120) gives "4 move 100 120\n4 down\n5 up\n".
    Script(std::to_string(tick) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(tick) + " down\n" + std::to_string(tick + 1) + " up\n");
}

void THeadlessGame::SetDrawing(TDrawing drawing)
{
    Drawing = drawing;
    // Drawing nothing lets the image store read picture sizes alone.
    Engine->Images->SetSizesOnly(drawing == TDrawing::Nothing);
}

void THeadlessGame::Run(int ticks)
{
    ASSERT_TRUE(Started()) << StartUpError();
    // RunUntil takes an absolute tick. For example at tick 5 with ticks = 3, ticks up to 7 run
    // under the EveryTick choice and tick 8 is drawn unless drawing is Nothing; with ticks = 1
    // only the second call runs.
    const int lastTick = Engine->Tick() + ticks;
    if (ticks > 1) {
        RunUntil(lastTick - 1, Drawing == TDrawing::EveryTick);
    }
    RunUntil(lastTick, Drawing != TDrawing::Nothing);
}

void THeadlessGame::RunUntil(int lastTick, bool rasterize)
{
    // Applies to every tick of this call.
    Engine->Canvas->SetRasterize(rasterize);
    TRunOptions run;
    run.MaxTicks = lastTick;
    run.Script = &Input;
    std::string error;
    // The loop stops at MaxTicks or earlier when the game closes its window, and reads its input
    // from the shared script.
    EXPECT_TRUE(App->Run(*Engine, run, error)) << error;
}

TPixels THeadlessGame::Screenshot() const
{
    TPixels frame;
    // Fails the test when the game never started, without touching the engine.
    EXPECT_TRUE(Started() && Engine->Device->CaptureFrame(frame));
    return frame;
}

TPixels THeadlessGame::SaveScreenshot(const std::string& fileName) const
{
    const TPixels frame = Screenshot();
    // The folder is created on each call; an existing one is fine as long as CreateFolders
    // succeeds.
    const std::string folder = std::string(LH_BUILD_DIR) + "/test-screenshots";
    std::string error;
    EXPECT_TRUE(CreateFolders(folder, error)) << error;
    EXPECT_TRUE(SavePng(frame, folder + "/" + fileName, error)) << error;
    return frame;
}

const std::vector<std::string>& THeadlessGame::Trace() const
{
    return Engine->RunTrace().Lines();
}

std::vector<std::string> THeadlessGame::TraceOf(std::string_view event) const
{
    // Matches the exact text "event":"NAME", so a line written with spaces around the colon would
    // not match.
    const std::string marker = "\"event\":\"" + std::string(event) + "\"";
    std::vector<std::string> lines;
    for (const std::string& line : Trace()) {
        if (line.find(marker) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<int> THeadlessGame::Commands() const
{
    const std::string key = "\"command\":";
    std::vector<int> commands;
    for (const std::string& line : TraceOf("command")) {
        const size_t at = line.find(key);
        if (at != std::string::npos) {
            // Reads the number right after "command":, so a line holding "command":12 gives 12;
            // atoi gives 0 when no digits follow.
            commands.push_back(std::atoi(line.c_str() + at + key.size()));
        }
    }
    return commands;
}

bool RunUntilShown(THeadlessGame& game, const char* scene, int limit)
{
    TVNEngine& engine = game.Game();
    auto shown = [&] {
        auto* frame = dynamic_cast<TVNGameFrame*>(engine.SpriteEngine->FindSprite(scene));
        return frame != nullptr && frame->TransitionDone && engine.CommandDone && !engine.SceneChanging;
    };
    // Checks before each tick and once more at the end, so a scene already shown costs no tick and
    // a limit of 0 only checks.
    for (int tick = 0; tick < limit && !shown(); ++tick) {
        game.Run(1);
    }
    return shown();
}
