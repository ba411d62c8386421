// A level played through the whole game: the loading screen puts the level art into the image
// store, the level command builds the stage, and the knight rides, jumps a gap and lands on the
// far side under scripted keys, the hills of the background sliding behind him.
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCommands.h"
#include "engine/VNEngine.h"
#include "game/VNCamera.h"
#include "game/VNGameplay.h"
#include "game/VNMyPlayer.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

// Two stretches of meadow with a gap of 120 pixels between them.
const std::string kLevel =
    "[Sky]\nImageName=meadow.sky\n[Background]\nImageName=meadow_back.image\n"
    "[Box]\nCount=5\n"
    "[Box0]\nName=start\nImageName=nil.level\nSpriteType=4\nStaticX=150\nStaticY=380\n"
    "[Box1]\nName=near\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=200\n"
    "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\n"
    "[Box2]\nName=far\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=720\n"
    "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\n"
    "[Box3]\nName=farther\nImageName=meadow_ground_wide.level\nSpriteType=2\nStaticX=1120\n"
    "StaticY=550\nCollideType=0\nBodyWidth=400\nBodyHeight=100\n"
    "[Box4]\nName=exit\nImageName=nil.level\nSpriteType=8\nStaticX=3000\nStaticY=400\n"
    "CollideType=20\n";

// An ordinary stage the knight rides on, without a hint window before it.
constexpr int kStage = 8;
constexpr float kGapLeft = 400;
constexpr float kGapRight = 520;

class GameplayLevelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path built = std::string(LH_BUILD_DIR) + "/data";
        std::filesystem::create_directories(Folder.File("data/maps"));
        for (const char* file :
             {"images.vndb", "fx.vndb", "music.vndb", "config.dat", "player.plm", "player2.plm"})
            std::filesystem::copy_file(built / file, Folder.File(std::string("data/") + file));
        // The catalogues, so the screenshots read as the player sees them.
        std::filesystem::copy(std::string(LH_BUILD_DIR) + "/locale", Folder.File("locale"),
                              std::filesystem::copy_options::recursive);
        THKStreams level;
        level.AddText("map.ini", kLevel);
        level.SaveToFile(Folder.File("data/maps/level0-" + std::to_string(kStage) + ".vnc"));
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
    }

    // Runs until `done` or `limit` ticks have passed.
    template <typename TDone> bool RunUntil(TDone done, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Game->Run(1);
        }
        return done();
    }

    TVNMyPlayer* Hero() const
    {
        return dynamic_cast<TVNMyPlayer*>(Game->Game().SpriteEngine->FindSprite("GameplayPlayer"));
    }

    // The level art is loaded, a profile stands on the stage, and the level has faded in with
    // the ready window answered.
    void EnterLevel()
    {
        TVNEngine& engine = Game->Game();
        ASSERT_TRUE(engine.Profiles->CreateProfile("Tester"));
        engine.Profiles->Current()->Progress = kStage;
        // The keyboard steers only where the profile allows it.
        engine.Profiles->Current()->UnKey = true;
        engine.IssueCommand(cmdLoading);
        ASSERT_TRUE(RunUntil([&] { return engine.Command == cmdAfterLoading; }, 400));
        engine.IssueCommand(cmdLevel);
        ASSERT_TRUE(RunUntil(
            [&] {
                auto* scene = dynamic_cast<TVNGameplay*>(engine.SpriteEngine->FindSprite("GamePlay"));
                return scene != nullptr && scene->TransitionDone && engine.CommandDone;
            },
            200));
        engine.IssueCommand(cmdGameplayReady);
        Game->Run(3);
        engine.SetPaused(false);
        ASSERT_NE(Hero(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Hero()->Grounded(); }, 200));
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(GameplayLevelTest, TheKnightRidesJumpsTheGapAndLandsOnTheFarSide)
{
    EnterLevel();
    TVNMyPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->OnFoot());
    const float startX = hero->LevelX;
    const float groundY = hero->LevelY;
    const int now = Game->Tick();
    // Ride right and jump just before the edge.
    const int ticksToEdge = static_cast<int>((kGapLeft - 40 - startX) / std::max(hero->WalkSpeed, 0.1f));
    Game->Script(std::to_string(now + 1) + " keydown Right\n" + std::to_string(now + 1 + ticksToEdge) +
                 " keydown Space\n" + std::to_string(now + 40 + ticksToEdge) + " keyup Space\n" +
                 std::to_string(now + 140 + ticksToEdge) + " keyup Right");
    ASSERT_TRUE(RunUntil([&] { return hero->LevelX > startX + 20; }, 200)) << "he does not ride";
    ASSERT_TRUE(RunUntil([&] { return hero->LevelY < groundY - 40; }, ticksToEdge + 80))
        << "he does not jump";
    Game->SaveScreenshot("gameplay_mid_jump.png");
    const auto* background = Game->Game().SpriteEngine->FindSprite("GameplayBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ImageName(), "meadow_back.image");

    Game->Run(160 + ticksToEdge - (Game->Tick() - now));
    EXPECT_GT(hero->LevelX, kGapRight + 20) << "he did not cross the gap";
    EXPECT_TRUE(hero->Grounded());
    EXPECT_NEAR(hero->LevelY, groundY, 2) << "he did not land on the far side";
    EXPECT_FALSE(IsFinalState(hero->State));
    Game->SaveScreenshot("gameplay_far_side.png");
}

} // namespace
