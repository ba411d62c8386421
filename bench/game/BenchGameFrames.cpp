// The game's own frames: a frame is one tick's move and draw, to be set against the 33.3 ms a
// tick has at 30 frames a second. The launch figure times the start-up and the loading screen's
// ticks, which do the work of reaching the menu, and leaves out the splash, logo and menu fades,
// whose length is fixed in ticks whatever the machine.
//
// Headless with the software renderer by default; `--renderer NAME` (opengl, opengles2, ...)
// opens a real window on the display SDL finds (a virtual X server will do) and draws through
// that renderer, as a player's desktop does. Each frame figure also counts the drawing calls the
// canvas makes to the renderer.
#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNLevelTables.h"
#include "flow/VNGameFlow.h"
#include "game/VNGameplay.h"
#include "game/VNLevelFile.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/InputScript.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"
#include "platform/VideoSystem.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace
{

constexpr int kStages = 98;
constexpr std::string_view kSoftware = "software";

// The renderer asked for on the command line.
std::string RendererWanted{kSoftware};

std::filesystem::path BenchHome()
{
    return std::filesystem::temp_directory_path() / "lanceheart-bench-game";
}

// The ordinary stage with the most boxes: the heaviest frame the campaign asks for.
int BusiestStage()
{
    THKStreams streams;
    streams.Key = ResolveContainerKey(std::filesystem::path(LH_BUILD_DIR) / "data");
    int busiest = 1;
    size_t most = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
        if (LevelKind(stage) != kLevelOrdinary) {
            continue;
        }
        const auto path = LevelPath(LH_BUILD_DIR, 1, stage);
        const size_t boxes = LoadLevelFile(streams, *path).Boxes.size();
        if (boxes > most) {
            most = boxes;
            busiest = stage;
        }
    }
    return busiest;
}

// The engine over the dummy drivers on the built data, with one profile in its game folder.
class TBenchGame
{
public:
    TBenchGame()
    {
        TEngineOptions options;
        // Any other renderer needs a real window; audio stays silent either way.
        options.Headless = RendererWanted == kSoftware;
        options.Seed = 1;
        options.DataDir = LH_BUILD_DIR;
        options.HomeDir = BenchHome().string();
        Engine = CreateGameEngine(options);
        Engine->StartUp();
    }
    ~TBenchGame()
    {
        Engine->ShutDown();
        Engine.reset();
    }

    void Frame()
    {
        Engine->BeginTick();
        Engine->OnTimer();
    }

    // Runs frames until `done`; false when it has not happened within `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit)
    {
        for (int i = 0; i < limit && !done(); ++i) {
            Frame();
        }
        return done();
    }

    bool Shown(const char* spriteName) const
    {
        const auto* sprite = dynamic_cast<const TSpriteEx*>(Engine->SpriteEngine->FindSprite(spriteName));
        return sprite != nullptr && sprite->Alpha == 255;
    }

    // The profile stands on `stage` with the campaign's pictures loaded.
    bool LoadCampaign(int stage)
    {
        if (Engine->Profiles->Current() == nullptr && !Engine->Profiles->CreateProfile("Bench")) {
            return false;
        }
        Engine->Profiles->GameType = 1;
        Engine->Profiles->Current()->Progress = stage;
        Engine->Profiles->Current()->UnKey = true;
        Engine->IssueCommand(cmdLoading);
        return RunUntil([&] { return Engine->Command == cmdAfterLoading; }, 2000);
    }

    // Issues `command` and runs until it has finished its steps and the scene has settled.
    bool EnterScene(uint8_t command)
    {
        constexpr int kSettleTicks = 200;
        Engine->IssueCommand(command);
        if (!RunUntil([] { return Engine->CommandDone; }, 600)) {
            return false;
        }
        for (int i = 0; i < kSettleTicks; ++i) {
            Frame();
        }
        return true;
    }
};

// Runs the measured frames and reports the renderer and its calls per frame beside the time;
// `beforeFrame`, given the frame's number, feeds the frame its input.
void MeasureFrames(benchmark::State& state, TBenchGame& game, const std::function<void(int)>& beforeFrame = {})
{
    const uint64_t callsBefore = Engine->Canvas->RenderCalls();
    int frame = 0;
    for (auto _ : state) {
        if (beforeFrame) {
            beforeFrame(frame++);
        }
        game.Frame();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["render_calls"] =
        static_cast<double>(Engine->Canvas->RenderCalls() - callsBefore) / frames;
    state.SetLabel(Engine->Device->RendererName());
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A game folder that already holds a profile, so the start-up ends in the main menu.
void PrepareHome()
{
    std::filesystem::remove_all(BenchHome());
    TBenchGame game;
    Engine->Profiles->CreateProfile("Bench");
}

void LaunchToMenu(benchmark::State& state)
{
    PrepareHome();
    int ticks = 0;
    for (auto _ : state) {
        // The clock runs through the start-up and the loading screen's ticks only.
        auto game = std::make_unique<TBenchGame>();
        bool timing = true;
        auto time = [&](bool on) {
            if (on != timing) {
                on ? state.ResumeTiming() : state.PauseTiming();
                timing = on;
            }
        };
        ticks = 0;
        const bool reached = game->RunUntil(
            [&] {
                ++ticks;
                const bool shown = game->Shown("GuiMenu_MenuPlay");
                time(!shown && Engine->Command == cmdLoading);
                return shown;
            },
            2000);
        time(false);
        game.reset();
        time(true);
        if (!reached) {
            state.SkipWithError("the main menu never took clicks");
            return;
        }
    }
    state.counters["ticks"] = ticks - 1;
    ReportPeakMemory(state);
}

// The stage's stored solution (ticks counted from the answer to its ready window).
bool LoadSolution(int stage, TInputScript& script, std::string& error)
{
    const std::string path =
        std::string(LH_SOURCE_DIR) + "/assets/levels/solutions/stage-" + std::to_string(stage) + ".txt";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return file && script.Parse(text.str(), error);
}

// The busiest stage as it is played: its stored solution steers the hero from the ready window
// on, so the frames measured scroll, run, jump and fight as a player's do. Every run measures
// the same stretch of play.
void BusiestStageFrame(benchmark::State& state)
{
    constexpr int kStonesOfTheSolutions = 3;
    PrepareHome();
    const int stage = BusiestStage();
    TInputScript solution;
    std::string error;
    if (!LoadSolution(stage, solution, error)) {
        state.SkipWithError(("no stored solution to play: " + error).c_str());
        return;
    }
    TBenchGame game;
    if (!game.LoadCampaign(stage)) {
        state.SkipWithError("the stage did not open");
        return;
    }
    Engine->Profiles->Current()->BonusAddons = kStonesOfTheSolutions;
    if (!game.EnterScene(cmdLevel) || Engine->SpriteEngine->FindSprite(TVNGameplay::kName) == nullptr) {
        state.SkipWithError("the stage did not open");
        return;
    }
    Engine->IssueCommand(cmdGameplayReady);
    game.RunUntil([&] { return Engine->CommandDone; }, 100);
    Engine->SetPaused(false);
    MeasureFrames(state, game, [&](int tick) {
        for (const TInputEvent& event : solution.EventsAt(tick)) {
            Engine->HandleInput(event);
        }
    });
    state.counters["stage"] = stage;
    ReportPeakMemory(state);
}

void WorldMapFrame(benchmark::State& state)
{
    PrepareHome();
    TBenchGame game;
    if (!game.LoadCampaign(kStages) || !game.EnterScene(cmdProgressMap)) {
        state.SkipWithError("the world map did not open");
        return;
    }
    MeasureFrames(state, game);
    ReportPeakMemory(state);
}

void MainMenuFrame(benchmark::State& state)
{
    PrepareHome();
    TBenchGame game;
    if (!game.RunUntil([&] { return game.Shown("GuiMenu_MenuPlay"); }, 2000)) {
        state.SkipWithError("the main menu never took clicks");
        return;
    }
    MeasureFrames(state, game);
    ReportPeakMemory(state);
}

// Takes `--renderer NAME` out of the arguments before the benchmark library reads them.
bool ReadRendererArgument(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--renderer") {
            if (i + 1 == argc) {
                std::fprintf(stderr, "--renderer needs a renderer's name (software, opengl, ...)\n");
                return false;
            }
            RendererWanted = argv[++i];
        } else if (argument.starts_with("--renderer=")) {
            RendererWanted = argument.substr(std::string_view("--renderer=").size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    if (RendererWanted != kSoftware) {
        // SDL reads its hints from the environment; no waiting for the display's refresh.
        setenv("SDL_RENDER_DRIVER", RendererWanted.c_str(), 1);
        setenv("SDL_RENDER_VSYNC", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    return true;
}

} // namespace

BENCHMARK(LaunchToMenu)->Name("Launch/to_menu")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// The first 30 seconds of the stage's play.
BENCHMARK(BusiestStageFrame)->Name("Frame/busiest_stage")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(900);
BENCHMARK(WorldMapFrame)->Name("Frame/world_map")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MainMenuFrame)->Name("Frame/main_menu")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (!ReadRendererArgument(argc, argv)) {
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Every benchmark starts and stops a game; a real display's video system does not always
    // start again at once after it stopped, so the run holds it up from start to end.
    std::optional<TVideoSystem> video;
    if (RendererWanted != kSoftware) {
        video.emplace(false);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
