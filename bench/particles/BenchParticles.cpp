// A tick of a screen full of particles: 2 000 live simple particles, spinning and drifting
// over the whole screen, moved and drawn with the software renderer, as the frame does it.
// Reported per particle, and the move pass on its own beside it.
#include "particles/VNParticleSystem.h"
#include "platform/Archive.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "platform/VideoSystem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace
{

constexpr int kLiveParticles = 2000;
constexpr const char* kPicture = "dust.particle";

// The headless device with the game's dust picture and a scene graph over them.
class TParticleScene
{
public:
    TParticleScene()
    {
        if (!Device.Initialize()) {
            Failure = Device.LastError();
            return;
        }
        Canvas.SetRenderer(Device.RendererHandle());
        Images.SetRenderer(Device.RendererHandle());
        Device.SetCanvas(&Canvas);
        Images.SetCanvas(&Canvas);
        TArchive archive;
        if (!archive.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb") ||
            !Images.LoadFromArchive(archive, kPicture)) {
            Failure = "the data build has not made " + std::string(kPicture);
            return;
        }
        FillCosTable();
        Sprites = std::make_unique<TSpriteEngine>(&Canvas, &Images);
    }

    const std::string& Error() const { return Failure; }

    // Tops the scene up to kLiveParticles; each is opaque from its 51st tick and lives about 300.
    void Populate()
    {
        while (Sprites->Count() < kLiveParticles) {
            auto* particle = new TVNParticleSimple(Sprites.get());
            particle->SetPicture(kPicture);
            particle->HoldTicks = 255;
            particle->FadeStep = 5;
            particle->Speed = Uniform(0.2f, 1.5f);
            particle->Direction = static_cast<int>(Uniform(0, 256));
            particle->Spin = Uniform(-0.1f, 0.1f);
            particle->Gravity = 0.001f;
            particle->X = Uniform(0, 800);
            particle->Y = Uniform(0, 600);
        }
    }

    void Tick(bool draw)
    {
        if (draw) {
            Device.Render(0xFF000000, [this] {
                Sprites->Draw();
                Sprites->Move(1);
                Sprites->Dead();
            });
        } else {
            Sprites->Move(1);
            Sprites->Dead();
        }
    }

    bool NeedsTopUp() const { return Sprites->Count() < kLiveParticles; }

private:
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(Random); }

    TVideoSystem Video{true};
    TDevice Device{true};
    TCanvas Canvas{nullptr};
    TImageStore Images{nullptr};
    std::unique_ptr<TSpriteEngine> Sprites;
    std::mt19937 Random{2024};
    std::string Failure;
};

void Run(benchmark::State& state, bool draw)
{
    TParticleScene scene;
    if (!scene.Error().empty()) {
        state.SkipWithError(scene.Error().c_str());
        return;
    }
    scene.Populate();
    // A while first, so that the particles are opaque and at full size.
    for (int i = 0; i < 60; ++i) {
        scene.Tick(false);
    }
    scene.Populate();
    for (auto _ : state) {
        scene.Tick(draw);
        if (scene.NeedsTopUp()) {
            state.PauseTiming();
            scene.Populate();
            state.ResumeTiming();
        }
    }
    state.counters["per_particle"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kLiveParticles,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MoveAndDraw(benchmark::State& state)
{
    Run(state, true);
}

void MoveOnly(benchmark::State& state)
{
    Run(state, false);
}

BENCHMARK(MoveAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
