// What the whole-stage runs share: a stage of the campaign replaced by a small level of the
// test's own, a profile standing on it, the real game binary run headless over an input script,
// and its trace and profile file read back.
#pragma once

#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNGameCommands.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace stage_run
{

namespace fs = std::filesystem;

inline const fs::path kBuild = LH_BUILD_DIR;

// An ordinary stage walked on foot, with no hint window before it. The menu's Play chooses game
// type 1, so the game reads it from "level1-3.vnc".
constexpr int kStage = 3;

// The profile as it stands on the stage before the run.
constexpr int32_t kPoints = 1200;
constexpr int32_t kLives = 3;
constexpr int32_t kStones = 2;
constexpr int32_t kLevel = 2;

inline const std::string kMeadow = "[Sky]\nImageName=meadow.sky\n[Background]\nImageName=meadow_back.image\n"
                                   // Where the camera comes to rest over the knight standing at the start.
                                   "[Camera]\nX=0\nY=20\n";

// The meadow's grass is at y 500, the knight stands with his centre at y 420 and the camera
// rests 20 pixels down: on the screen he stands at y 400, and until he walks past x 400 the
// screen shows the level from its left edge.
//
// To the exit: a silver coin (10 points) and a stone before a gap of 70 pixels; beyond it a gold
// coin (20 points), a thorn bush (20 energy), a heart (a life) and the exit.
inline const std::string kExitLevel =
    kMeadow + "[Box]\nCount=10\n"
              "[Box0]\nName=start\nImageName=nil.level\nSpriteType=4\nStaticX=150\nStaticY=420\n"
              "[Box1]\nName=near\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=200\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box2]\nName=far\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=670\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box3]\nName=farther\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=1070\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box4]\nName=silver\nImageName=moneta2.level\nSpriteType=8\nStaticX=260\nStaticY=440\n"
              "CollideType=11\nBodyWidth=28\nBodyHeight=28\nZ=6\n"
              "[Box5]\nName=stone\nImageName=kamien.level\nSpriteType=8\nStaticX=320\nStaticY=450\n"
              "CollideType=26\nBodyWidth=30\nBodyHeight=26\nZ=6\n"
              "[Box6]\nName=gold\nImageName=moneta.level\nSpriteType=8\nStaticX=540\nStaticY=440\n"
              "CollideType=12\nBodyWidth=32\nBodyHeight=32\nZ=6\n"
              "[Box7]\nName=thorns\nImageName=meadow_hazard.level\nSpriteType=6\nStaticX=600\nStaticY=470\n"
              "CollideType=5\nBodyWidth=60\nBodyHeight=60\nMass=0\nZ=5\n"
              "[Box8]\nName=heart\nImageName=heart.level\nSpriteType=8\nStaticX=660\nStaticY=440\n"
              "CollideType=19\nBodyWidth=40\nBodyHeight=36\nZ=6\n"
              "[Box9]\nName=exit\nImageName=exit.level\nSpriteType=8\nStaticX=780\nStaticY=420\n"
              "CollideType=20\nBodyWidth=120\nBodyHeight=160\nFrames=8\nSpeed=2\nZ=5\n";

// What the run to the exit collects.
constexpr int32_t kRunScore = 10 + 20;
constexpr int32_t kRunEnergy = 100 - 20;
constexpr int32_t kRunLives = 1;
constexpr int32_t kRunStones = 1;

// A pit 300 pixels wide after the start, its deadly bottom 160 pixels below the grass.
inline const std::string kPitLevel =
    kMeadow + "[Box]\nCount=8\n"
              "[Box0]\nName=start\nImageName=nil.level\nSpriteType=4\nStaticX=150\nStaticY=420\n"
              "[Box1]\nName=near\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=200\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box2]\nName=far\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=900\n"
              "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\nZ=4\n"
              "[Box3]\nName=pit\nImageName=nil.level\nSpriteType=6\nStaticX=550\nStaticY=920\n"
              "CollideType=8\nBodyWidth=320\nBodyHeight=520\nMass=0\nZ=2\n"
              "[Box4]\nName=spikes1\nImageName=spikes.level\nStaticX=450\nStaticY=660\nZ=2\n"
              "[Box5]\nName=spikes2\nImageName=spikes.level\nStaticX=550\nStaticY=660\nZ=2\n"
              "[Box6]\nName=spikes3\nImageName=spikes.level\nStaticX=650\nStaticY=660\nZ=2\n"
              "[Box7]\nName=exit\nImageName=exit.level\nSpriteType=8\nStaticX=3000\nStaticY=420\n"
              "CollideType=20\nBodyWidth=120\nBodyHeight=160\nFrames=8\nSpeed=2\n";

struct TIssued {
    int Tick;
    int Command;
};

// The profile file, read and written with the game's own store and key.
class TProfileFile final
{
public:
    TProfileFile(const fs::path& dataFolder, const fs::path& file) : Store(Streams, file, TProfileDefaults{})
    {
        Streams.Key = ResolveContainerKey(dataFolder);
        Streams.Encrypted = true;
        Streams.Compressed = false;
    }

    TVNProfiles& Profiles() { return Store; }

private:
    THKStreams Streams;
    TVNProfiles Store;
};

class StageRunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        LinkBuiltGameData(Folder.Path());
        fs::create_directories(Home());
    }

    std::string Home() const { return Folder.File("home"); }
    std::string TraceFile() const { return Folder.File("trace.jsonl"); }

    void WriteLevel(const std::string& mapIni) const
    {
        THKStreams level;
        level.AddText("map.ini", mapIni);
        level.SaveToFile(Folder.File("data/maps/level1-" + std::to_string(kStage) + ".vnc"));
    }

    // A player who has played up to the stage, with the mouse as his only steering.
    void WriteProfile() const
    {
        TProfileFile file(Folder.File("data"), Home() + "/profiles.sav");
        TVNProfiles& profiles = file.Profiles();
        profiles.Load();
        ASSERT_TRUE(profiles.CreateProfile("Rider"));
        TProfile& profile = *profiles.Current();
        profile.Progress = kStage;
        profile.Level = kLevel;
        profile.Continue = true;
        profile.Tutorial = false;
        profile.TutorialBonus = false;
        profile.Points = kPoints;
        profile.Lifes = kLives;
        profile.BonusAddons = kStones;
        profiles.Fullscreen = false;
        ASSERT_TRUE(profiles.Save(TProfileSaveInputs{}));
    }

    TProfile ReadProfile() const
    {
        TProfileFile file(Folder.File("data"), Home() + "/profiles.sav");
        TVNProfiles& profiles = file.Profiles();
        EXPECT_TRUE(profiles.Load());
        EXPECT_EQ(profiles.ProfilesCount(), 1);
        const TProfile* current = profiles.Current();
        return current != nullptr ? *current : TProfile{};
    }

    // Runs `lanceheart` headless for `ticks` ticks with `script` as its input; the exit code.
    int RunGame(const std::string& script, int ticks, const std::vector<std::string>& screenshots = {}) const
    {
        const std::string input = Folder.File("input.txt");
        std::ofstream(input) << script;
        std::string command = "\"" + (kBuild / "lanceheart").string() + "\" --headless --seed 5 --ticks " +
                              std::to_string(ticks) + " --data \"" + Folder.Path() + "\" --home \"" + Home() +
                              "\" --input \"" + input + "\" --trace \"" + TraceFile() + "\"";
        for (const std::string& shot : screenshots)
            command += " --screenshot \"" + shot + "\"";
        return std::system(command.c_str());
    }

    // Every trace line of `event`, in order.
    std::vector<std::string> TraceOf(const std::string& event) const
    {
        const std::string marker = "\"event\":\"" + event + "\"";
        std::vector<std::string> lines;
        std::ifstream trace(TraceFile());
        for (std::string line; std::getline(trace, line);)
            if (line.find(marker) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    static int Field(const std::string& line, const std::string& key)
    {
        const std::string quoted = "\"" + key + "\":";
        const size_t at = line.find(quoted);
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + quoted.size());
    }

    std::vector<TIssued> Issued() const
    {
        std::vector<TIssued> issued;
        for (const std::string& line : TraceOf("command"))
            issued.push_back({Field(line, "tick"), Field(line, "command")});
        return issued;
    }

    // The tick command `command` was first issued on, or -1.
    int TickOf(int command) const
    {
        for (const TIssued& issued : Issued())
            if (issued.Command == command)
                return issued.Tick;
        return -1;
    }

    // The commands of the run, for a failure's message.
    std::string Flow() const
    {
        std::string flow;
        for (const TIssued& issued : Issued())
            flow += std::to_string(issued.Tick) + ":" + std::to_string(issued.Command) + " ";
        return flow;
    }

    // The exit level crossed with a jump at `jumpTick`: won before the end panel's count is
    // skipped at `skipTick`, never lost, and the reward taken; the profile as it was saved.
    TProfile ExpectExitReached(int jumpTick, int skipTick) const
    {
        const int won = TickOf(cmdWin);
        EXPECT_GT(won, jumpTick) << "commands: " << Flow();
        EXPECT_LT(won, skipTick) << "commands: " << Flow();
        EXPECT_EQ(TickOf(cmdLose), -1);
        EXPECT_GT(TickOf(cmdWinContinue), won) << "commands: " << Flow();
        return ReadProfile();
    }

    static std::string ScreenshotPath(const std::string& name)
    {
        const fs::path folder = kBuild / "test-screenshots";
        fs::create_directories(folder);
        return (folder / name).string();
    }

    TTempDir Folder;
};

// A left click at (x, y) of the logical screen: the button goes down at `tick`, up at the next.
inline std::string Click(int tick, int x, int y)
{
    return std::to_string(tick) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(tick) + " down\n" + std::to_string(tick + 1) + " up\n";
}

// The way into the stage, each button clicked once its window has popped in. The run is the
// same every time (no frame cap headless, a fixed seed), so these are ticks of every run: the
// main menu is up after the splash, the logo and the loading screen; Play opens the play
// window; Continue goes to the world map; its Continue starts the stage behind the ready window.
constexpr int kMenuPlayTick = 600;
constexpr int kPlayContinueTick = 660;
constexpr int kMapContinueTick = 900;
// "Go" on the ready window: from the next tick the stage runs.
constexpr int kGoTick = 1100;

// A key held down from tick `down` and let go at tick `up` (names as the input script takes
// them: "Right", "Space").
inline std::string HoldKey(int down, int up, const std::string& name)
{
    return std::to_string(down) + " keydown " + name + "\n" + std::to_string(up) + " keyup " + name + "\n";
}

// Up to the stage's "Get ready!", which any key or pad button also takes as Go.
inline std::string IntoTheReadyWindow()
{
    return Click(kMenuPlayTick, 400, 540) + Click(kPlayContinueTick, 400, 330) +
           Click(kMapContinueTick, 400, 540);
}

inline std::string IntoTheStage()
{
    return IntoTheReadyWindow() + Click(kGoTick, 400, 400);
}

} // namespace stage_run
