// levelsolve: plays campaign stages headless with a pilot of each stage kind and writes the
// input that won each one as the stage's solution, "stage-<P>.txt", for the replay tests.
//
//     levelsolve --build <build folder> --out <assets/levels/solutions> [--shots <folder>] [stage ...]
//
// Without stage numbers it plays all 98. A stage its pilot cannot win keeps its old file and is
// named on stderr; the exit code is then 1. With --shots, each won stage is replayed once more,
// drawn, and a picture as it opens and of every tenth second after is written as
// <folder>/stage-<P>-<tick>.png, to look at the stage as the player sees it.
#include "engine/VNEngine.h"
#include "engine/VNLevelTables.h"
#include "game/VNMyPlayer.h"
#include "platform/Screenshot.h"
#include "tests/replays/StageRun.h"
#include "tools/levelsolve/ArenaPilot.h"
#include "tools/levelsolve/CatapultPilot.h"
#include "tools/levelsolve/CoursePilot.h"
#include "tools/levelsolve/SolutionScript.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{

// A course takes a competent player one to three minutes; the pilot gets more.
constexpr int kCourseLimit = 9000;
// A falling-items stage lasts 2000 ticks.
constexpr int kArenaLimit = 2600;
constexpr int kCatapultLimit = 3000;
// OK of a hint window, and how long the window takes to pop in.
constexpr int kHintOkX = 400;
constexpr int kHintOkY = 400;
constexpr int kWindowShown = 30;

// Some stages open a hint window after the ready window; play goes on once it is answered.
void AnswerHint(TStageRun& run, TSolutionScript& script)
{
    run.Run(kWindowShown);
    TVNEngine& engine = run.Game().Game();
    if (!engine.Paused) {
        return;
    }
    script.Click(1, kHintOkX, kHintOkY);
    for (int tick = 0; tick < kWindowShown && engine.Paused; ++tick) {
        run.Run(1);
    }
}

const char* KindName(int kind)
{
    switch (kind) {
    case kLevelCatapult:
        return "catapult stage, each throw aimed at what is left in the field";
    case kLevelFallingItems:
        return "falling-items stage, the time waited out in the middle of the arena";
    default:
        return "ordinary stage, played to the exit with the keyboard";
    }
}

constexpr int kShotEvery = 300;
constexpr int kFirstShot = 30;

// Replays the stage's solution with drawing on and saves pictures of it until
// the end. One game runs at a time: call it once the solving run is gone.
void SaveShots(int stage, const std::string& buildDir, const std::filesystem::path& solutions,
               const std::filesystem::path& folder)
{
    std::ifstream file(solutions / ("stage-" + std::to_string(stage) + ".txt"), std::ios::binary);
    const std::string solution{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    TStageRun run(stage, buildDir, true);
    std::string error;
    if (!run.Open() || !run.Feed(solution, error)) {
        std::cerr << "stage " << stage << ": no pictures, " << run.Failure() << error << "\n";
        return;
    }
    std::filesystem::create_directories(folder);
    // The first picture shows the stage as the player first sees it, then every kShotEvery ticks.
    for (int step = kFirstShot; !run.Won() && !run.Lost() && run.Now() < kCourseLimit; step = kShotEvery) {
        run.Run(step);
        const auto file =
            folder / ("stage-" + std::to_string(stage) + "-" + std::to_string(run.Now()) + ".png");
        std::string problem;
        if (!SavePng(run.Game().Screenshot(), file.string(), problem)) {
            std::cerr << "stage " << stage << ": " << problem << "\n";
            return;
        }
    }
}

bool Solve(int stage, const std::string& buildDir, const std::filesystem::path& outDir)
{
    TStageRun run(stage, buildDir);
    if (!run.Open()) {
        std::cerr << "stage " << stage << ": " << run.Failure() << "\n";
        return false;
    }
    TSolutionScript script(run);
    AnswerHint(run, script);
    bool won = false;
    std::string result;
    switch (run.Kind()) {
    case kLevelCatapult: {
        TCatapultPilot pilot;
        won = pilot.Play(run, script, kCatapultLimit);
        std::set<std::pair<int, int>> aims;
        for (const TCatapultAim& aim : pilot.Throws()) {
            aims.insert({aim.CatapultX, static_cast<int>(std::lround(aim.Power * 10))});
        }
        result = ", " + std::to_string(pilot.Throws().size()) + " throws at " + std::to_string(aims.size()) +
                 " aims" + (pilot.FieldCleared() ? ", the field cleared" : ", targets left");
        break;
    }
    case kLevelFallingItems:
        won = TArenaPilot().Play(run, script, kArenaLimit);
        break;
    default:
        won = TCoursePilot().Play(run, script, kCourseLimit);
        break;
    }
    if (!won) {
        std::cerr << "stage " << stage << ": not won";
        if (const TVNMyPlayer* hero = run.Hero(); hero != nullptr) {
            std::cerr << ", the knight stopped at (" << hero->LevelX << ", " << hero->LevelY << ") in state "
                      << hero->State;
        }
        std::cerr << "\n";
        return false;
    }
    const std::filesystem::path path = outDir / ("stage-" + std::to_string(stage) + ".txt");
    std::ofstream file(path, std::ios::binary);
    file << script.FileText(KindName(run.Kind()));
    if (!file) {
        std::cerr << path.string() << ": cannot be written\n";
        return false;
    }
    std::cout << "stage " << stage << ": won at tick " << run.Now() << result << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string buildDir;
    std::filesystem::path outDir;
    std::filesystem::path shotsDir;
    std::vector<int> stages;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--build" && i + 1 < argc) {
            buildDir = argv[++i];
        } else if (argument == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (argument == "--shots" && i + 1 < argc) {
            shotsDir = argv[++i];
        } else {
            const int stage = std::atoi(argument.c_str());
            if (stage < 1 || stage > LastLevel) {
                std::cerr << "not a stage of the campaign: " << argument << "\n";
                return 2;
            }
            stages.push_back(stage);
        }
    }
    if (buildDir.empty() || outDir.empty()) {
        std::cerr << "usage: levelsolve --build <build folder> --out <solutions folder> [--shots <folder>] "
                     "[stage ...]\n";
        return 2;
    }
    if (stages.empty()) {
        for (int stage = 1; stage <= LastLevel; ++stage) {
            stages.push_back(stage);
        }
    }
    std::filesystem::create_directories(outDir);
    bool all = true;
    for (int stage : stages) {
        const bool won = Solve(stage, buildDir, outDir);
        if (won && !shotsDir.empty()) {
            SaveShots(stage, buildDir, outDir, shotsDir);
        }
        all = won && all;
    }
    return all ? 0 : 1;
}
