// Every stage's stored solution (assets/levels/solutions, written by tools/levelsolve) replayed
// by the whole headless game with a fixed seed: the stage must be won, command 83; on an
// ordinary stage the knight must stand in the exit, not lie dead, and a catapult field must be
// cleared of every item and creature.
//
// Every stage has one; a stage without it fails.
#include "bonus/VNBonusBox.h"
#include "bonus/VNGameBonus.h"
#include "engine/VNLevelTables.h"
#include "game/VNMyPlayer.h"
#include "game/VNPlayerStates.h"
#include "tests/replays/StageRun.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// How long a replay may run after the ready window, by kind: a course takes a competent player
// one to three minutes, a falling-items stage lasts 2000 ticks.
int ReplayLimit(int stage)
{
    switch (LevelKind(stage)) {
    case kLevelCatapult:
        return 3000;
    case kLevelFallingItems:
        return 2600;
    default:
        return 9000;
    }
}

class SolutionReplayTest : public testing::TestWithParam<int>
{
};

TEST_P(SolutionReplayTest, TheStoredSolutionWinsTheStage)
{
    const int stage = GetParam();
    const std::string solution = StoredSolution(stage);
    ASSERT_FALSE(solution.empty()) << "stage " << stage << " has no stored solution";

    TStageRun run(stage, LH_BUILD_DIR);
    ASSERT_TRUE(run.Open()) << run.Failure();
    std::string error;
    ASSERT_TRUE(run.Feed(solution, error)) << error;
    ASSERT_TRUE(run.RunUntilEnd(ReplayLimit(stage))) << "the stage did not end";

    EXPECT_TRUE(run.Won());
    EXPECT_FALSE(run.Lost());
    const std::vector<std::string> errors = run.Game().TraceOf("error");
    EXPECT_TRUE(errors.empty()) << errors.front();
    if (run.Kind() == kLevelCatapult) {
        // A field is won when its solution takes every item and creature in it.
        const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
        ASSERT_NE(scene, nullptr);
        for (const TLevelBox& box : run.Level().Boxes) {
            if (box.SpriteType == kSpriteEnemy || box.SpriteType == kSpriteMarker) {
                const VNGameBonus::TBox* live = scene->Box(box.Name);
                EXPECT_TRUE(live == nullptr || live->Active == 0) << box.Name << " was not taken";
            }
        }
    }
    if (run.Kind() == kLevelOrdinary) {
        // The win panel comes a moment after the exit; the knight stays in his state.
        run.Run(5);
        ASSERT_NE(run.Hero(), nullptr);
        EXPECT_EQ(run.Hero()->State, kPlayerWin);
    }
}

std::string StageName(const testing::TestParamInfo<int>& info)
{
    return "Stage" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Campaign, SolutionReplayTest, testing::Range(1, LastLevel + 1), StageName);

// Solutions are stored with their ticks counted from the ready window; the replay moves them to
// the game's own ticks and hands them to the input parser unchanged otherwise.
struct TShiftCase {
    const char* Lines;
    int Offset;
    const char* Shifted;
};

class ShiftInputTicksTest : public testing::TestWithParam<TShiftCase>
{
};

TEST_P(ShiftInputTicksTest, MovesEveryEventAndDropsTheRest)
{
    std::string shifted;
    std::string error;
    ASSERT_TRUE(ShiftInputTicks(GetParam().Lines, GetParam().Offset, shifted, error)) << error;
    EXPECT_EQ(shifted, GetParam().Shifted);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftInputTicksTest,
                         testing::Values(TShiftCase{"1 keydown Right\n40 keyup Right\n", 100,
                                                    "101 keydown Right\n140 keyup Right\n"},
                                         TShiftCase{"# stage 3\n\n  \n5 move 200 450\n", 7,
                                                    "12 move 200 450\n"},
                                         TShiftCase{"3 text Zażółć gęślą\r\n", 1, "4 text Zażółć gęślą\r\n"},
                                         TShiftCase{"", 50, ""}));

TEST(ShiftInputTicks, ALineWithoutATickIsNamed)
{
    std::string shifted;
    std::string error;
    EXPECT_FALSE(ShiftInputTicks("1 key Left\nkey Right\n", 10, shifted, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

} // namespace
