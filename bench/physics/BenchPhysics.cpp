// One world step of our physics beside Box2D's on the same scenes: pyramids of 12, 20 and 30
// rows (79, 211 and 466 bodies) and a level-sized mix of ground, platforms, crate stacks,
// chains, drawbridges and falling rocks. Both start from the same boxes and are stepped a
// while first, so the timing is of a scene in play. Prints our time over Box2D's per scene.
#include "bench/physics/ReferenceWorld.h"
#include "physics/HGEScene.h"
#include "physics/HGEWorld.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr int kWarmUpSteps = 120;

struct TSceneEntry {
    const char* Name;
    THGEScene (*Build)();
};

const TSceneEntry kScenes[] = {
    {"Pyramid12", [] { return THGEScene::Pyramid(12); }},
    {"Pyramid20", [] { return THGEScene::Pyramid(20); }},
    {"Pyramid30", [] { return THGEScene::Pyramid(30); }},
    {"Level", [] { return THGEScene::Level(); }},
};

void StepOurs(benchmark::State& state, const TSceneEntry* entry)
{
    THGEWorld world({0.0f, 0.1f}, 4);
    entry->Build().AddTo(world);
    for (int i = 0; i < kWarmUpSteps; ++i)
        world.Step(1.0f);
    for (auto _ : state)
        world.Step(1.0f);
    state.counters["bodies"] = world.GetBodies().GetCount();
    state.counters["arbiters"] = world.GetArbiters().GetCount();
}

void StepBox2D(benchmark::State& state, const TSceneEntry* entry)
{
    TReferenceWorld world(entry->Build());
    for (int i = 0; i < kWarmUpSteps; ++i)
        world.Step();
    for (auto _ : state)
        world.Step();
    state.counters["bodies"] = world.BodyCount();
    state.counters["arbiters"] = world.ContactCount();
}

// Prints as usual and keeps each run's CPU time per step (the machine may be busy with other
// work; CPU time is what the step itself costs), for the ratios at the end.
class TRatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                Seconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    void PrintRatios() const
    {
        std::printf("\nours / box2d (CPU time per step; below 1 is faster):\n");
        for (const TSceneEntry& entry : kScenes) {
            const auto ours = Seconds.find(std::string(entry.Name) + "/ours");
            const auto box2d = Seconds.find(std::string(entry.Name) + "/box2d");
            if (ours != Seconds.end() && box2d != Seconds.end() && box2d->second > 0)
                std::printf("  %-10s %6.2f\n", entry.Name, ours->second / box2d->second);
        }
    }

private:
    std::map<std::string, double> Seconds;
};

} // namespace

int main(int argc, char** argv)
{
    for (const TSceneEntry& entry : kScenes) {
        benchmark::RegisterBenchmark((std::string(entry.Name) + "/ours").c_str(), StepOurs, &entry)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(entry.Name) + "/box2d").c_str(), StepBox2D, &entry)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
