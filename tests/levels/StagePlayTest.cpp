// Stages played through the whole game from their built level files by a simple pilot that
// sees the level as the player does: it walks right, jumps at the edge of every gap and over
// what lies in the way, lets go of a beam it caught by chance, and must reach the exit gate,
// which wins the stage.
#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCommands.h"
#include "engine/VNEngine.h"
#include "game/VNGameplay.h"
#include "game/VNLevelFile.h"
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

// The pilot takes the feet to be this far below the knight's LevelY, which is why ground tops are
// compared with LevelY + 80.
constexpr float kFeetBelowCentre = 80;
// How many pixels short of a ground box's right edge the pilot jumps when no floor follows.
constexpr float kJumpBeforeEdge = 20;
// How many pixels ahead of the knight an obstacle's left edge may be for the pilot to jump.
constexpr float kJumpBeforeObstacle = 70;

// Only solid sprites that collide as ground count as floor for the pilot.
bool IsGround(const TLevelBox& box)
{
    return box.SpriteType == kSpriteSolid && box.CollideType == kCollideGround;
}

// Things to jump over: hazards, items that poison or dim, and palisades (climbed on the way).
bool IsObstacle(const TLevelBox& box)
{
    // The harm range relies on the collide types from kCollideHarm10 to kCollideDeadly lying in
    // order, and it counts only boxes with a body; poison, dimming and blocker boxes count with or
    // without one.
    return (box.HasBody() && box.CollideType >= kCollideHarm10 && box.CollideType <= kCollideDeadly) ||
           box.CollideType == kCollidePoison || box.CollideType == kCollideDimming ||
           box.CollideType == kCollideBlocker;
}

// Fixture parameterised by stage number; it copies that stage's level file for the game and also
// loads the file itself, so the pilot can read its boxes.
class StagePlayTest : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        const std::filesystem::path built = std::string(LH_BUILD_DIR) + "/data";
        // Stage 5, for example, gives maps/level1-5.vnc.
        const std::string level = "maps/level1-" + std::to_string(GetParam()) + ".vnc";
        std::filesystem::create_directories(Folder.File("data/maps"));
        // Each name, the level's c_str included, is copied into a std::string so it can be joined
        // to "data/".
        for (const std::string file : {"images.vndb", "fx.vndb", "music.vndb", "config.dat", "player.plm",
                                       "player2.plm", level.c_str()}) {
            std::filesystem::copy_file(built / file, Folder.File("data/" + file));
        }
        THKStreams streams;
        // The level is read from the build folder, using the container key found there, which is
        // the same file the copy was taken from.
        streams.Key = ResolveContainerKey(built);
        Level = LoadLevelFile(streams, built / level);
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
    }

    template <typename TDone> bool RunUntil(TDone done, int limit)
    {
        for (int i = 0; i < limit && !done(); ++i) {
            Game->Run(1);
        }
        return done();
    }

    TVNMyPlayer* Hero() const
    {
        return dynamic_cast<TVNMyPlayer*>(Game->Game().SpriteEngine->FindSprite("GameplayPlayer"));
    }

    // Should the knight, standing at (x, feet), jump now?
    bool MustJump(float x, float feet) const
    {
        // Finds the ground box under the knight: its top within 25 px of the feet and its span
        // covering x; if several match, the last one wins.
        const TLevelBox* under = nullptr;
        for (const TLevelBox& box : Level.Boxes) {
            const float top = box.StaticY - box.BodyHeight / 2.0f;
            if (IsGround(box) && std::abs(top - feet) < 25 && box.StaticX - box.BodyWidth / 2.0f <= x &&
                x <= box.StaticX + box.BodyWidth / 2.0f) {
                under = &box;
            }
        }
        // With no box under the feet, for example while falling, the pilot does not jump.
        if (under == nullptr) {
            return false;
        }
        const float right = under->StaticX + under->BodyWidth / 2.0f;
        // The floor goes on if another ground box at least 100 px tall starts within 1 px of this
        // one's right edge. With the box under the knight spanning 800 to 1200 and no such
        // neighbour, a knight at x 1185 jumps, since 1185 > 1200 - 20.
        const bool joined = std::any_of(Level.Boxes.begin(), Level.Boxes.end(), [&](const TLevelBox& box) {
            const float left = box.StaticX - box.BodyWidth / 2.0f;
            return IsGround(box) && box.BodyHeight >= 100 && std::abs(left - right) < 1;
        });
        if (!joined && x > right - kJumpBeforeEdge) {
            return true;
        }
        // Otherwise it jumps when an obstacle centred within 80 px of the feet height begins
        // between 0 and 70 px ahead.
        return std::any_of(Level.Boxes.begin(), Level.Boxes.end(), [&](const TLevelBox& box) {
            const float ahead = box.StaticX - box.BodyWidth / 2.0f - x;
            return IsObstacle(box) && std::abs(box.StaticY - feet) < 80 && ahead > 0 &&
                   ahead < kJumpBeforeObstacle;
        });
    }

    TLevelFile Level;
    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_P(StagePlayTest, ThePilotReachesTheExitAndWins)
{
    TVNEngine& engine = Game->Game();
    ASSERT_TRUE(engine.Profiles->CreateProfile("Tester"));
    engine.Profiles->GameType = 1; // as the main menu's Play sets it
    engine.Profiles->Current()->Progress = GetParam();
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
    ASSERT_TRUE(RunUntil([&] { return Hero()->Grounded(); }, 200))
        << "the knight does not land on the ground";

    auto won = [&] {
        const std::vector<int> commands = Game->Commands();
        return std::find(commands.begin(), commands.end(), cmdWin) != commands.end();
    };
    Game->Script(std::to_string(Game->Tick() + 1) + " keydown Right");
    // True while the pilot is holding Space down.
    bool jumping = false;
    // Each pass reads the knight, queues keys for the next tick, then runs exactly that tick; the
    // walk is capped at 6000 ticks and stops on a win or a death.
    for (int tick = 0; tick < 6000 && !won() && Hero()->State != kPlayerDie; ++tick) {
        TVNMyPlayer& hero = *Hero();
        const int next = Game->Tick() + 1;
        // In any of these states the pilot taps Down, pressed on the next tick and released on the
        // one after, to let go of the beam.
        const bool hanging = hero.State == kPlayerHang || hero.State == kPlayerJumpToHang ||
                             hero.State == kPlayerGrab || hero.State == kPlayerHangWalkRight;
        if (hanging) {
            Game->Script(std::to_string(next) + " keydown Down\n" + std::to_string(next + 1) + " keyup Down");
        } else if (!jumping && hero.Grounded() && MustJump(hero.LevelX, hero.LevelY + kFeetBelowCentre)) {
            Game->Script(std::to_string(next) + " keydown Space");
            jumping = true;
        } else if (jumping && !hero.Grounded() && hero.VelocityY > 0) {
            Game->Script(std::to_string(next) + " keyup Space");
            jumping = false;
        }
        Game->Run(1);
    }
    // The message gives where the knight stopped, to locate the gap or obstacle the pilot failed
    // to clear.
    EXPECT_TRUE(won()) << "stopped at x " << Hero()->LevelX << ", y " << Hero()->LevelY;
    EXPECT_EQ(Hero()->State, kPlayerWin);
}

// The first stages, on foot: flat meadow, then steps, pits and beams, then the horse's stage;
// then riding: slabs over a chasm, toadstools, a palisade.
INSTANTIATE_TEST_SUITE_P(FirstStages, StagePlayTest, testing::Values(1, 3, 5, 8, 10, 12),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test names read Stage1, Stage3 and so on.
                             return "Stage" + std::to_string(info.param);
                         });

} // namespace
