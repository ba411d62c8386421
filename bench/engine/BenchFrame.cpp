// Frames of the whole engine, headless, with the game's own data. Sprites/engine and
// Sprites/canvas draw the same pictures at the same places, through the scene graph and
// straight on the canvas, so the scene graph's own cost reads as their difference.
#include "engine/VNEngine.h"
#include "flow/VNGameFlow.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "platform/SpriteEx.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace
{

// Found by name both by the engine sprites and by the straight canvas drawing, so both draw the
// same picture.
constexpr const char* kPicture = "GUI_checkboxtrue.engine";

// The engine over the dummy drivers, started on the built data with a scratch game folder.
class TBenchGame
{
public:
    // On a failed start-up the message goes to Failure and Engine is reset; each benchmark checks
    // Error() before touching Engine, which is shared, so only one TBenchGame may live at a time.
    TBenchGame()
    {
        Home = std::filesystem::temp_directory_path() / "lanceheart-bench-home";
        TEngineOptions options;
        options.Headless = true;
        options.Seed = 1;
        options.DataDir = LH_BUILD_DIR;
        options.HomeDir = Home.string();
        try {
            Engine = CreateGameEngine(options);
            Engine->StartUp();
            Engine->SceneChanging = false;
            Engine->GmUser = true;
        } catch (const std::exception& error) {
            Failure = error.what();
            Engine.reset();
        }
    }
    // Shuts down only an engine that started; the scratch folder is removed either way.
    ~TBenchGame()
    {
        if (Engine) {
            Engine->ShutDown();
            Engine.reset();
        }
        std::filesystem::remove_all(Home);
    }

    const std::string& Error() const { return Failure; }

    // A frame is BeginTick then OnTimer, in that order.
    void Frame()
    {
        Engine->BeginTick();
        Engine->OnTimer();
    }

private:
    std::filesystem::path Home;
    std::string Failure;
};

// Scatters i over 0 to range - 1 by a multiple's remainder: Spread(3, 780) is 23757 % 780 = 357.
float Spread(int i, int range)
{
    return static_cast<float>((i * 7919) % range);
}

void BareFrame(benchmark::State& state)
{
    TBenchGame game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    for (auto _ : state) {
        game.Frame();
    }
}

void SpritesThroughTheEngine(benchmark::State& state)
{
    TBenchGame game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // The sprites are built on the engine's sprite engine and are not deleted here; they stay
        // through the timed loop.
        auto* sprite = new TSpriteEx(Engine->SpriteEngine.get());
        sprite->SetImageName(kPicture);
        sprite->X = Spread(i, 780);
        sprite->Y = Spread(i * 31, 580);
        // 200 is the 0xC8 alpha byte the canvas benchmark draws with.
        sprite->Alpha = 200;
    }
    for (auto _ : state) {
        game.Frame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void SpritesStraightOnTheCanvas(benchmark::State& state)
{
    TBenchGame game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    const int count = static_cast<int>(state.range(0));
    // Null when the data build lacks the picture, and the run is skipped.
    const TImage* image = Engine->Images->Find(kPicture);
    if (image == nullptr) {
        state.SkipWithError("the data build has not made the picture");
        return;
    }
    const float width = static_cast<float>(image->PatternWidth());
    const float height = static_cast<float>(image->PatternHeight());
    for (auto _ : state) {
        // Only drawing is timed here: no BeginTick, OnTimer or sprite moves.
        Engine->Device->Render(0xFF000000, [&] {
            for (int i = 0; i < count; ++i) {
                const float x = Spread(i, 780);
                const float y = Spread(i * 31, 580);
                // Pattern 0 on a quad of the picture's size, corners from top-left going
                // clockwise.
                Engine->Canvas->DrawPattern(*image, 0,
                                            {TPoint2{x, y}, TPoint2{x + width, y},
                                             TPoint2{x + width, y + height}, TPoint2{x, y + height}},
                                            UniformColors(0xC8FFFFFF), kDrawAlphaBlend);
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void DeveloperOverlay(benchmark::State& state)
{
    TBenchGame game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    // Turns off GmUser and OnlyFPS, set after start-up, so the frame runs the overlay's path.
    Engine->GmUser = false;
    Engine->OnlyFPS = false;
    for (auto _ : state) {
        game.Frame();
    }
}

} // namespace

BENCHMARK(BareFrame)->Name("Frame/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesThroughTheEngine)
    ->Name("Sprites/engine")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesStraightOnTheCanvas)
    ->Name("Sprites/canvas")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DeveloperOverlay)->Name("Frame/overlay")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
