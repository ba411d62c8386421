// A catapult stage played with the mouse alone, as a player would: lower the power under the
// catapult, throw the only stone into a pocket and watch the stage's panel count the result.
#include "bonus/VNBall.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCommands.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

const fs::path kBuild = LH_BUILD_DIR;
constexpr int kStage = 4;

// A ground, the catapult's base, a pocket where a slow throw lands, a barrel blocker and a coin.
const char* const kField =
    "[Box]\nCount=5\n"
    "[Box0]\nName=base\nImageName=catapult_base.level\nSpriteType=4\nStaticX=200\n"
    "StaticY=450\n"
    "[Box1]\nName=ground\nImageName=pocket_lose.level\nSpriteType=10\nCollideType=27\n"
    "StaticX=650\nStaticY=560\nBodyWidth=100\nBodyHeight=60\nMass=0\nFrames=4\nSpeed=2\n"
    "[Box2]\nName=pocket\nImageName=pocket50.level\nSpriteType=10\nCollideType=30\n"
    "StaticX=370\nStaticY=495\nBodyWidth=100\nBodyHeight=60\nMass=0\nFrames=4\nSpeed=2\n"
    "[Box3]\nName=barrels\nImageName=bonus_blocker.level\nSpriteType=10\nCollideType=32\n"
    "StaticX=560\nStaticY=300\nBodyWidth=60\nBodyHeight=60\nMass=0\nFrames=7\nSpeed=3\n"
    "[Box4]\nName=coin\nImageName=pocket10.level\nSpriteType=8\nCollideType=11\n"
    "StaticX=700\nStaticY=200\nBodyWidth=40\nBodyHeight=40\n";

// The pictures the loading screen puts into the store before any stage; this run goes straight
// to the stage.
void LoadStagePictures(TVNEngine& engine)
{
    TArchive& archive = *engine.ImagesArchive;
    for (int i = 0; i < archive.RecordCount(); ++i) {
        const std::string& name = archive.Record(i).Name;
        const bool stagePicture =
            name.find(".level") != std::string::npos || name.find(".sky") != std::string::npos ||
            name.find(".player") != std::string::npos || name.find(".hud") != std::string::npos;
        if (stagePicture && engine.Images->Find(name) == nullptr)
            engine.Images->LoadFromArchive(archive, name);
    }
}

class CatapultStageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(Folder.File("data/maps"));
        for (const char* file :
             {"images.vndb", "fx.vndb", "music.vndb", "config.dat", "player.plm", "player2.plm"})
            fs::create_symlink(kBuild / "data" / file, Folder.File(std::string("data/") + file));
        fs::create_directory_symlink(kBuild / "locale", Folder.File("locale"));
        THKStreams level;
        level.AddText("map.ini", kField);
        level.SaveToFile(Folder.File("data/maps/level0-" + std::to_string(kStage) + ".vnc"));
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home"), 3});
        ASSERT_TRUE(Game->Started());
        ASSERT_TRUE(Game->Game().Profiles->CreateProfile("Player"));
        TProfile& profile = *Game->Game().Profiles->Current();
        profile.Progress = kStage;
        profile.BonusAddons = 1;
        profile.Points = 500;
        LoadStagePictures(Game->Game());
    }

    template <typename TSpriteClass> TSpriteClass* Find(const char* name) const
    {
        return dynamic_cast<TSpriteClass*>(Game->Game().SpriteEngine->FindSprite(name));
    }

    // Runs tick by tick until `done` holds; false after `limit` ticks.
    template <typename TCondition> bool RunUntil(TCondition done, int limit)
    {
        for (int tick = 0; tick < limit; ++tick) {
            if (done())
                return true;
            Game->Run(1);
        }
        return done();
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(CatapultStageTest, OneStoneIntoAPocketFromTheReadyWindowToTheCountedPanel)
{
    TVNEngine& engine = Game->Game();
    engine.IssueCommand(cmdBonusLevel);
    ASSERT_TRUE(RunUntil(
        [&] { return Find<TVNGameBonus>(TVNGameBonus::kName) != nullptr && !engine.SceneChanging; }, 400));
    // The ready window's button.
    engine.IssueCommand(cmdGameplayReady);
    Game->Run(3);
    ASSERT_FALSE(engine.Paused);
    TVNCatapult& catapult = *Find<TVNCatapult>(TVNCatapult::kName);
    const int below = static_cast<int>(catapult.Y) + catapult.PatternHeight() / 3 + 10;

    // Hold the button below the catapult until the power is at its lowest, then throw.
    const int start = Game->Tick() + 1;
    Game->Script(std::to_string(start) + " move 200 " + std::to_string(below) + "\n" + std::to_string(start) +
                 " down\n" + std::to_string(start + 60) + " up\n");
    Game->Run(65);
    EXPECT_FLOAT_EQ(Find<VNGameBonus::THud>(TVNGameBonus::kHudName)->Power, 3);
    Game->Click(Game->Tick() + 1, 200, 450);
    Game->Run(30);
    const TVNBall& ball = *Find<TVNBall>(TVNCatapult::kBallName);
    ASSERT_EQ(ball.Ready, 0);
    EXPECT_GT(ball.Count(), 20) << "the fiery trail";
    Game->SaveScreenshot("catapult-stage-flight.png");

    ASSERT_TRUE(RunUntil([&] { return ball.Finished != 0; }, 200));
    EXPECT_EQ(Find<TVNGameBonus>(TVNGameBonus::kName)->Score, 50);
    Game->Run(80);
    const TBonusStatistics* panel = Find<TBonusStatistics>(TVNGameBonus::kStatisticsName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->CountingFinished());
    Game->SaveScreenshot("catapult-stage-statistics.png");

    const std::vector<int> commands = Game->Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), int{cmdWin}), commands.end());
    bool traced = false;
    for (const std::string& line : Game->TraceOf("command"))
        traced = traced || line.find("\"command\":83") != std::string::npos;
    EXPECT_TRUE(traced);

    // The win window's button hands out the reward: 50 points, no stones left over.
    engine.IssueCommand(cmdWinContinue);
    Game->Run(5);
    EXPECT_EQ(engine.Profiles->Current()->Points, 550);
    EXPECT_EQ(engine.Profiles->Current()->Progress, kStage + 1);
}

} // namespace
