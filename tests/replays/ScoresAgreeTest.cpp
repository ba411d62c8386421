// A stage won by the whole game, drawn frame by frame, from its ready window to the world map:
// the score the HUD last shows while the stage fades out, the total its end panel ends on and
// the score the world map shows after the reward are one number, the profile's new points.
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLevelTables.h"
#include "flow/VNCommands.h"
#include "game/VNHud.h"
#include "game/VNStatistics.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNGameProgress.h"
#include "tests/flows/FlowScreens.h"
#include "tests/replays/StageRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

constexpr int kStageTickLimit = 9000;
constexpr int kPanelLimit = 3000;
constexpr int kMapLimit = 1200;

template <typename TWanted> TWanted* Find(const TStageRun& run, const char* name)
{
    return dynamic_cast<TWanted*>(run.Game().Game().SpriteEngine->FindSprite(name));
}

// The HUD's score while it can be seen, of either kind of stage.
std::optional<int32_t> VisibleHudScore(const TStageRun& run)
{
    if (const auto* hud = Find<THud>(run, THud::kName); hud != nullptr && hud->Alpha > 0)
        return hud->ShownScore;
    if (const auto* hud = Find<VNGameBonus::THud>(run, TVNGameBonus::kHudName);
        hud != nullptr && hud->Alpha > 0)
        return hud->ShownScore;
    return std::nullopt;
}

struct TPanelState {
    bool Finished = false;
    int32_t Total = 0;
};

std::optional<TPanelState> Panel(const TStageRun& run)
{
    if (const auto* panel = Find<TStatistics>(run, TStatistics::kName))
        return TPanelState{panel->CountingFinished(), panel->ShownTotal()};
    if (const auto* panel = Find<TBonusStatistics>(run, TVNGameBonus::kStatisticsName))
        return TPanelState{panel->CountingFinished(), panel->ShownTotal()};
    return std::nullopt;
}

// The number at the end of the world map's "SCORE: n".
int32_t MapScore(const TVNGameProgress& map)
{
    return std::stoi(map.ScoreText.substr(map.ScoreText.find_last_of(' ') + 1));
}

class ScoresAgreeTest : public testing::TestWithParam<int>
{
};

TEST_P(ScoresAgreeTest, TheHudThePanelAndTheWorldMapShowOneScore)
{
    TStageRun run(GetParam(), LH_BUILD_DIR, true);
    ASSERT_TRUE(run.Open()) << run.Failure();
    std::string error;
    ASSERT_TRUE(run.Feed(StoredSolution(GetParam()), error)) << error;

    std::optional<int32_t> lastHudScore;
    for (int tick = 0; tick < kStageTickLimit && !run.Won() && !run.Lost(); ++tick) {
        run.Run(1);
        if (std::optional<int32_t> shown = VisibleHudScore(run))
            lastHudScore = shown;
    }
    ASSERT_TRUE(run.Won());

    // The panel counts to its end by itself while the stage fades out behind it.
    std::optional<TPanelState> panel = Panel(run);
    for (int tick = 0; tick < kPanelLimit && (!panel || !panel->Finished); ++tick) {
        run.Run(1);
        if (std::optional<int32_t> shown = VisibleHudScore(run))
            lastHudScore = shown;
        panel = Panel(run);
    }
    ASSERT_TRUE(panel && panel->Finished) << "the end panel did not finish counting";

    TVNEngine& engine = run.Game().Game();
    const int stage = engine.Profiles->Current()->Progress;
    run.Game().Click(run.Game().Tick() + 1, FlowScreens::kEndPanelButton.X, FlowScreens::kEndPanelButton.Y);
    ASSERT_TRUE(RunUntilShown(run.Game(), "GameProgress", kMapLimit)) << "the world map did not follow";
    ASSERT_EQ(engine.Profiles->Current()->Progress, stage + 1) << "the reward was not taken";
    const auto* map = Find<TVNGameProgress>(run, "GameProgress");
    ASSERT_NE(map, nullptr);

    const int32_t points = engine.Profiles->Current()->Points;
    EXPECT_EQ(lastHudScore, points) << "the HUD's last score";
    EXPECT_EQ(panel->Total, points) << "the panel's total";
    EXPECT_EQ(MapScore(*map), points) << "the world map's score";
}

// A catapult stage (its stones turn into points) and an ordinary one (its energy and the ride
// give a bonus).
INSTANTIATE_TEST_SUITE_P(Stages, ScoresAgreeTest, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

} // namespace
