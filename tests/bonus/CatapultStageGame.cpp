/*
 * Runs a headless game on one catapult stage for the tests. The constructor links the built game
 * data into a scratch folder, writes the given level text under the map name for the setup's
 * progress, starts the headless game with the setup's seed and creates a profile holding the
 * setup's points, lives, progress and stones. Enter asks for the bonus level and ticks until the
 * scene stands; Start then sends the ready command, so a test builds, calls Start and only then
 * fires or runs. Mouse and key helpers queue scripted events on later ticks. Every lookup searches
 * the sprites by name on each call, so it returns null once that sprite is gone.
 */
#include "tests/bonus/CatapultStageGame.h"

#include "bonus/VNBall.h"
#include "bonus/VNBonusBox.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "flow/VNCommands.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

// The number of ticks allowed for the stage to appear before Enter fails.
constexpr int kLongestEntrance = 400;

// Returns null both when no sprite has that name and when it is of another class.
template <typename TSpriteClass> TSpriteClass* Find(TVNEngine& engine, const std::string& name)
{
    return dynamic_cast<TSpriteClass*>(engine.SpriteEngine->FindSprite(name));
}

} // namespace

TCatapultStageGame::TCatapultStageGame(const TSetup& setup) : Setup(setup)
{
    LinkGameData();
    WriteLevel(setup.MapIni);
    Headless = std::make_unique<THeadlessGame>(
        THeadlessGame::TSetup{Folder.Path(), Folder.File("home"), setup.Seed});
    // If the headless game fails to start, no profile is created and no pictures are loaded.
    if (!Headless->Started())
        return;
    TVNProfiles& profiles = *Engine().Profiles;
    EXPECT_TRUE(profiles.CreateProfile("Tester"));
    TProfile& profile = Profile();
    profile.Progress = setup.Progress;
    profile.BonusAddons = setup.BonusAddons;
    profile.Points = setup.Points;
    profile.Lifes = setup.Lifes;
    if (setup.StagePictures)
        LoadStagePictures();
}

TCatapultStageGame::~TCatapultStageGame() = default;

void TCatapultStageGame::LinkGameData() const
{
    LinkBuiltGameData(Folder.Path());
}

void TCatapultStageGame::WriteLevel(const std::string& mapIni) const
{
    // The map file is named after the setup's progress; for example, progress 4 gives
    // data/maps/level0-4.vnc.
    const std::string path = Folder.File("data/maps/level0-" + std::to_string(Setup.Progress) + ".vnc");
    switch (Setup.LevelFile) {
    // Container wraps the text as map.ini in a stream collection, Missing writes no file at all,
    // and Raw writes the text unchanged.
    case TLevelOnDisk::Container: {
        THKStreams level;
        level.AddText("map.ini", mapIni);
        level.SaveToFile(path);
        break;
    }
    case TLevelOnDisk::Missing:
        break;
    case TLevelOnDisk::Raw:
        std::ofstream(path, std::ios::binary) << mapIni;
        break;
    }
}

TProfile& TCatapultStageGame::Profile()
{
    return *Engine().Profiles->Current();
}

void TCatapultStageGame::LoadStagePictures()
{
    TVNEngine& engine = Engine();
    TArchive& archive = *engine.ImagesArchive;
    for (int i = 0; i < archive.RecordCount(); ++i) {
        const std::string& name = archive.Record(i).Name;
        const bool stagePicture =
            name.find(".level") != std::string::npos || name.find(".sky") != std::string::npos ||
            name.find(".player") != std::string::npos || name.find(".hud") != std::string::npos;
        // Only level, sky, player and HUD pictures are loaded, and only those not already in the
        // store; each failure is reported with its name.
        if (stagePicture && engine.Images->Find(name) == nullptr) {
            EXPECT_TRUE(engine.Images->LoadFromArchive(archive, name)) << name;
        }
    }
}

bool TCatapultStageGame::Enter()
{
    // Before the first tick: the stage replaces the splash the start-up asked for.
    Engine().IssueCommand(cmdBonusLevel);
    for (int tick = 0; tick < kLongestEntrance; ++tick) {
        Run(1);
        // The stage counts as shown once the scene exists, no scene change is under way and the
        // command has been carried out.
        if (Scene() != nullptr && !Engine().SceneChanging && Engine().CommandDone)
            return true;
    }
    ADD_FAILURE() << "the catapult stage never showed";
    return false;
}

bool TCatapultStageGame::Start()
{
    if (!Enter())
        return false;
    // Start fails if the game is still paused three ticks after the ready command.
    Engine().IssueCommand(cmdGameplayReady);
    Run(3);
    EXPECT_FALSE(Engine().Paused);
    return !Engine().Paused;
}

void TCatapultStageGame::Hold(int x, int y, int ticks)
{
    // Events start on the next tick. Called at tick 10 with ticks 2, the move and the press fall
    // on tick 11 and the release on tick 13.
    const int down = Tick() + 1;
    Headless->Script(std::to_string(down) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
                     std::to_string(down) + " down\n" + std::to_string(down + ticks) + " up\n");
}

void TCatapultStageGame::HoldKey(const std::string& key, int ticks)
{
    const int down = Tick() + 1;
    Headless->Script(std::to_string(down) + " keydown " + key + "\n" + std::to_string(down + ticks) +
                     " keyup " + key + "\n");
}

void TCatapultStageGame::Fire()
{
    const TVNCatapult* catapult = Catapult();
    ASSERT_NE(catapult, nullptr);
    // Clicks at the catapult sprite's position, then runs three ticks so the throw can begin.
    Click(static_cast<int>(catapult->X), static_cast<int>(catapult->Y));
    Run(3);
}

bool TCatapultStageGame::RunUntilShotEnds(int limit)
{
    for (int tick = 0; tick < limit; ++tick) {
        const TVNBall* ball = Ball();
        // Also true when the ball is gone or the stage has finished; false only if the limit runs
        // out while the ball is still in flight.
        if (ball == nullptr || ball->Ready != 0 || ball->Finished != 0)
            return true;
        Run(1);
    }
    return false;
}

TVNGameBonus* TCatapultStageGame::Scene() const
{
    return Find<TVNGameBonus>(Headless->Game(), TVNGameBonus::kName);
}

TVNCatapult* TCatapultStageGame::Catapult() const
{
    return Find<TVNCatapult>(Headless->Game(), TVNCatapult::kName);
}

TVNBall* TCatapultStageGame::Ball() const
{
    // The ball is found under the name the catapult gives it.
    return Find<TVNBall>(Headless->Game(), TVNCatapult::kBallName);
}

VNGameBonus::THud* TCatapultStageGame::Hud() const
{
    return Find<VNGameBonus::THud>(Headless->Game(), TVNGameBonus::kHudName);
}

TBonusStatistics* TCatapultStageGame::Statistics() const
{
    return Find<TBonusStatistics>(Headless->Game(), TVNGameBonus::kStatisticsName);
}

VNGameBonus::TBox* TCatapultStageGame::Box(const std::string& name) const
{
    return Find<VNGameBonus::TBox>(Headless->Game(), name);
}
