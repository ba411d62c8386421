// The campaign's level tables: stage kinds, stage music, the playable-level count and the
// trophies a score earns.
#include "data/VNProfiles.h"
#include "engine/VNLevelTables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace
{

// The stage kind of levels 1 to 98, one digit a level: 0 ordinary, 1 catapult, 2 falling items.
// Written out by runs of seven so it can be read against the design: the run 43..49 ends with
// the falling-items stage one early, and level 98 is ordinary.
constexpr std::string_view kKinds = "0101012"  // 1..7
                                    "0101012"  // 8..14
                                    "0101012"  // 15..21
                                    "0101012"  // 22..28
                                    "0101012"  // 29..35
                                    "0101012"  // 36..42
                                    "0101021"  // 43..49
                                    "0101012"  // 50..56
                                    "0101012"  // 57..63
                                    "0101012"  // 64..70
                                    "0101012"  // 71..77
                                    "0101012"  // 78..84
                                    "0101012"  // 85..91
                                    "0101010"; // 92..98

TEST(LevelTablesTest, EveryLevelOfTheCampaignHasItsKind)
{
    ASSERT_EQ(kKinds.size(), static_cast<size_t>(LastLevel));
    for (int level = 1; level <= LastLevel; ++level) {
        EXPECT_EQ(LevelKind(level), kKinds[level - 1] - '0') << "level " << level;
    }
}

TEST(LevelTablesTest, TheRunThatBreaksThePatternAndTheLastLevel)
{
    EXPECT_EQ(LevelKind(48), kLevelFallingItems);
    EXPECT_EQ(LevelKind(49), kLevelCatapult);
    EXPECT_EQ(LevelKind(98), kLevelOrdinary);
    EXPECT_EQ(LevelMusic(98), "GamePlay1.ogg");
}

TEST(LevelTablesTest, NumbersOutsideTheCampaignAreOrdinary)
{
    for (int level : {-5, 0, 99, 1000}) {
        EXPECT_EQ(LevelKind(level), kLevelOrdinary) << level;
        EXPECT_FALSE(LevelMusic(level).empty()) << level;
    }
}

// Ordinary stages cycle through four tunes: the first of each run of seven plays the first
// tune, the third the second; the fifth alternates between the third and the fourth every
// other run. The last level closes the campaign with the first tune.
std::string ExpectedOrdinaryMusic(int level)
{
    if (level == LastLevel) {
        return "GamePlay1.ogg";
    }
    const int place = (level - 1) % 7;
    if (place == 0) {
        return "GamePlay1.ogg";
    }
    if (place == 2) {
        return "GamePlay2.ogg";
    }
    return ((level - 1) / 7) % 2 == 0 ? "GamePlay3.ogg" : "GamePlay4.ogg";
}

TEST(LevelTablesTest, EveryOrdinaryLevelPlaysItsTune)
{
    int ordinary = 0;
    for (int level = 1; level <= LastLevel; ++level) {
        if (LevelKind(level) != kLevelOrdinary) {
            continue;
        }
        ++ordinary;
        EXPECT_EQ(LevelMusic(level), ExpectedOrdinaryMusic(level)) << "level " << level;
    }
    EXPECT_EQ(ordinary, 43);
}

TEST(LevelTablesTest, OtherStagesPlayTheMusicOfTheirKind)
{
    for (int level = 1; level <= LastLevel; ++level) {
        if (LevelKind(level) == kLevelCatapult) {
            EXPECT_EQ(LevelMusic(level), "CatapultStage.ogg") << level;
        } else if (LevelKind(level) == kLevelFallingItems) {
            EXPECT_EQ(LevelMusic(level), "Bonus.ogg") << level;
        }
    }
}

struct TPlayableCase {
    int Progress;
    int Expected;
};

class CountPlayableLevelsTest : public testing::TestWithParam<TPlayableCase>
{
};

TEST_P(CountPlayableLevelsTest, CountsOrdinaryAndCatapultStagesUpToProgress)
{
    EXPECT_EQ(CountPlayableLevels(GetParam().Progress), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Campaign, CountPlayableLevelsTest,
                         testing::Values(TPlayableCase{0, 0}, TPlayableCase{1, 1}, TPlayableCase{6, 6},
                                         TPlayableCase{7, 6}, TPlayableCase{8, 7}, TPlayableCase{47, 41},
                                         TPlayableCase{48, 41}, TPlayableCase{49, 42}, TPlayableCase{98, 85},
                                         // A finished game counts one past the last level.
                                         TPlayableCase{99, 86}),
                         [](const testing::TestParamInfo<TPlayableCase>& info) {
                             return "Progress" + std::to_string(info.param.Progress);
                         });

TProfile WithPoints(int32_t points)
{
    TProfile profile;
    profile.Points = points;
    return profile;
}

struct TTrophyCase {
    int32_t Points;
    std::vector<int> Received;
    int Due;
};

class DueTrophyTest : public testing::TestWithParam<TTrophyCase>
{
};

TEST_P(DueTrophyTest, TheLowestEarnedTrophyNotYetReceived)
{
    TProfile profile = WithPoints(GetParam().Points);
    for (int trophy : GetParam().Received) {
        profile.Trophy[trophy] = true;
    }
    EXPECT_EQ(DueTrophy(profile), GetParam().Due);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, DueTrophyTest,
    testing::Values(TTrophyCase{0, {}, 0}, TTrophyCase{3000, {}, 0}, TTrophyCase{3001, {}, 1},
                    // 10 000 earns the first trophy only: the second needs more than 10 000.
                    TTrophyCase{10000, {}, 1}, TTrophyCase{10000, {1}, 0}, TTrophyCase{10001, {1}, 2},
                    TTrophyCase{60000, {1, 2, 3}, 4}, TTrophyCase{60000, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
                    // A trophy skipped earlier is still due before the later ones.
                    TTrophyCase{60000, {2, 3, 4, 5, 6, 7, 8}, 1}),
    [](const testing::TestParamInfo<TTrophyCase>& info) {
        std::string name = "Points" + std::to_string(info.param.Points) + "_Received";
        for (int trophy : info.param.Received) {
            name += std::to_string(trophy);
        }
        return info.param.Received.empty() ? name + "None" : name;
    });

} // namespace
