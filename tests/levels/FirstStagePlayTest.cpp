// The first stage played through the whole game from its built level file: the knight walks
// right from the start signpost, over flat meadow past the practice dummy and under the beams,
// and reaches the gate, which wins the stage.
#include "data/VNProfiles.h"
#include "engine/VNCommands.h"
#include "engine/VNEngine.h"
#include "game/VNGameplay.h"
#include "game/VNMyPlayer.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{

// Fixture that gives each test its own copy of the built game data in a temporary folder and a
// headless game started on it.
class FirstStagePlayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // LH_BUILD_DIR is a macro supplied by the build; the copies made below land under the
        // fixture's folder, and that folder is what the game is given.
        const std::filesystem::path built = std::string(LH_BUILD_DIR) + "/data";
        std::filesystem::create_directories(Folder.File("data/maps"));
        for (const char* file : {"images.vndb", "fx.vndb", "music.vndb", "config.dat", "player.plm",
                                 "player2.plm", "maps/level1-1.vnc"}) {
            // copy_file with no options fails if the target already exists, so this relies on the
            // folder being fresh for each test.
            std::filesystem::copy_file(built / file, Folder.File(std::string("data/") + file));
        }
        // The game is made only after the copies are in place, with a separate home folder beside
        // the data.
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
    }

    template <typename TDone> bool RunUntil(TDone done, int limit)
    {
        // done is checked before every tick, so a condition already true costs no tick; the final
        // call makes the result true exactly when it held within limit ticks.
        for (int i = 0; i < limit && !done(); ++i) {
            Game->Run(1);
        }
        return done();
    }

    TVNMyPlayer* Hero() const
    {
        // Looked up by name on every call rather than kept; dynamic_cast gives null if the sprite
        // found is not a TVNMyPlayer.
        return dynamic_cast<TVNMyPlayer*>(Game->Game().SpriteEngine->FindSprite("GameplayPlayer"));
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(FirstStagePlayTest, WalkingRightFromTheStartReachesTheExitAndWins)
{
    TVNEngine& engine = Game->Game();
    ASSERT_TRUE(engine.Profiles->CreateProfile("Tester"));
    engine.Profiles->GameType = 1; // as the main menu's Play sets it
    engine.Profiles->Current()->Progress = 1;
    engine.Profiles->Current()->UnKey = true;
    engine.IssueCommand(cmdLoading);
    // The loading screen gets up to 400 ticks to reach cmdAfterLoading, and only then is cmdLevel
    // issued.
    ASSERT_TRUE(RunUntil([&] { return engine.Command == cmdAfterLoading; }, 400));
    engine.IssueCommand(cmdLevel);
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* scene = dynamic_cast<TVNGameplay*>(engine.SpriteEngine->FindSprite("GamePlay"));
            return scene != nullptr && scene->TransitionDone && engine.CommandDone;
        },
        200));
    // Once the scene has finished its transition, the stage is started, given three ticks and
    // unpaused, so the knight can drop onto the ground.
    engine.IssueCommand(cmdGameplayReady);
    Game->Run(3);
    engine.SetPaused(false);
    ASSERT_NE(Hero(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Hero()->Grounded(); }, 200))
        << "the knight does not land on the ground";
    EXPECT_TRUE(Hero()->OnFoot());

    // Right is pressed on the next tick and never released, so the knight walks for the rest of
    // the test.
    Game->Script(std::to_string(Game->Tick() + 1) + " keydown Right");
    auto won = [&] {
        // Collects the commands the game has issued so far and looks for cmdWin among them.
        const std::vector<int> commands = Game->Commands();
        return std::find(commands.begin(), commands.end(), cmdWin) != commands.end();
    };
    // About 3 000 px at 1.6 px per tick.
    ASSERT_TRUE(RunUntil([&] { return won() || Hero()->State == kPlayerDie; }, 2600));
    // The loop also stops on a death, so a fall fails quickly instead of running out the 2600
    // ticks; 3000 px at 1.6 px per tick is about 1875 ticks.
    EXPECT_TRUE(won());
    EXPECT_EQ(Hero()->State, kPlayerWin);
}

} // namespace
