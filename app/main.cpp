// Program entry: reads the developer options, creates the engine and runs the message loop.
#include "engine/VNEngine.h"
#include "engine/VNRestart.h"
#include "flow/VNGameFlow.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/CommandLine.h"
#include "platform/Device.h"
#include "platform/FrameTimer.h"
#include "platform/ImageStore.h"
#include "platform/InputRecorder.h"
#include "platform/InputScript.h"
#include "platform/Paths.h"
#include "platform/VideoSystem.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace
{

// The desktop pairs the window with its launcher entry and icon by the window's class, which
// is the launcher's id. A class the user set in the environment stays.
void NameTheWindowClass()
{
    setenv("SDL_VIDEO_X11_WMCLASS", LH_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", LH_APP_ID, 0);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "lanceheart: %s\n", message.c_str());
    return 1;
}

// Start-up failed: the message goes to stderr, the trace and a message box, and the game ends
// without its shut-down, so nothing half-built is saved over the player's profiles.
int StartUpFailed(const std::string& message, bool headless)
{
    if (Engine) {
        Engine->ReportError(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    if (!headless) {
        ShowErrorBox("Lanceheart", message);
    }
    Engine.reset();
    return 1;
}

int RunGame(TCommandLine commandLine, char** argv)
{
    TInputScript script;
    TInputRecorder recorder;
    TRunOptions run;
    std::string error;
    if (!commandLine.InputFile.empty()) {
        if (!script.Load(commandLine.InputFile, error)) {
            return Fail(error);
        }
        run.Script = &script;
    }
    if (!commandLine.RecordFile.empty()) {
        // A recorded run replays exactly only with the same random numbers: fix the seed now.
        if (!commandLine.Seed) {
            commandLine.Seed =
                static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
        }
        const std::string note = "Replay: lanceheart --input " + commandLine.RecordFile + " --seed " +
                                 std::to_string(*commandLine.Seed) + " (with the same profile file)";
        if (!recorder.Open(commandLine.RecordFile, note, error)) {
            return Fail(error);
        }
        run.Recorder = &recorder;
    }
    run.MaxTicks = commandLine.Ticks;
    for (const TCommandLine::TScreenshot& shot : commandLine.Screenshots) {
        run.Screenshots.push_back({shot.Tick, shot.Path});
    }

    TEngineOptions options;
    options.Headless = commandLine.Headless;
    options.Seed = commandLine.Seed;
    options.DataDir = commandLine.DataDir.empty() ? GameDataFolder(ExecutableFolder()) : commandLine.DataDir;
    options.HomeDir = commandLine.HomeDir;
    options.DrawNothing = commandLine.NoDraw;
    NameTheWindowClass();
    try {
        Engine = CreateGameEngine(options);
        if (!commandLine.TraceFile.empty() && !Engine->RunTrace().OpenFile(commandLine.TraceFile, error)) {
            Engine.reset();
            return Fail(error);
        }
        Engine->StartUp();
    } catch (const std::exception& failure) {
        return StartUpFailed(failure.what(), commandLine.Headless);
    }
    // Without its picture the window keeps the desktop's default icon; nothing else is amiss.
    Engine->Device->SetIcon(Engine->DataDir() + "/data/icon.png");

    TApplication application(*Engine->Device, *Engine->Timer);
    const bool ran = application.Run(*Engine, run, error);
    int exitCode = 0;
    try {
        Engine->ShutDown();
    } catch (const std::exception& failure) {
        Engine->ReportError(failure.what());
        exitCode = 1;
    }
    const bool restart = Engine->RestartAfterShutDown && exitCode == 0;
    Engine.reset();
    if (!ran) {
        return Fail(error);
    }
    // The restart command: this run has saved and shut down; the new one replaces it.
    if (restart && !RestartProgram(argv, error)) {
        return Fail(error);
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    TCommandLine commandLine;
    std::string error;
    if (!commandLine.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "lanceheart: %s\n%s", error.c_str(), CommandLineUsage());
        return 2;
    }
    if (commandLine.Help) {
        std::fputs(CommandLineUsage(), stdout);
        return 0;
    }
    return RunGame(commandLine, argv);
}
