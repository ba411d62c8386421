#include "engine/VNLevelTables.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{

// In each run of seven levels the second, fourth and sixth are catapult stages and the seventh
// a falling-items stage; the run 43 to 49 and the final level break the pattern, so the lists
// are kept as they are rather than computed.
constexpr std::array kCatapultLevels = {2,  4,  6,  9,  11, 13, 16, 18, 20, 23, 25, 27, 30, 32,
                                        34, 37, 39, 41, 44, 46, 49, 51, 53, 55, 58, 60, 62, 65,
                                        67, 69, 72, 74, 76, 79, 81, 83, 86, 88, 90, 93, 95, 97};

constexpr std::array kFallingItemsLevels = {7, 14, 21, 28, 35, 42, 48, 56, 63, 70, 77, 84, 91};

struct TMusicRow {
    std::string_view Music;
    std::span<const int> Levels;
};

constexpr std::array kGamePlay1Levels = {1, 8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78, 85, 92, 98};
constexpr std::array kGamePlay2Levels = {3, 10, 17, 24, 31, 38, 45, 52, 59, 66, 73, 80, 87, 94};
constexpr std::array kGamePlay3Levels = {5, 19, 33, 47, 61, 75, 89};
constexpr std::array kGamePlay4Levels = {12, 26, 40, 54, 68, 82, 96};

constexpr std::array<TMusicRow, 4> kOrdinaryMusic = {{
    {"GamePlay1.ogg", kGamePlay1Levels},
    {"GamePlay2.ogg", kGamePlay2Levels},
    {"GamePlay3.ogg", kGamePlay3Levels},
    {"GamePlay4.ogg", kGamePlay4Levels},
}};

constexpr std::string_view kFallingItemsMusic = "Bonus.ogg";
constexpr std::string_view kCatapultMusic = "CatapultStage.ogg";

bool Lists(std::span<const int> levels, int level)
{
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace

int LevelKind(int level)
{
    if (Lists(kCatapultLevels, level)) {
        return kLevelCatapult;
    }
    if (Lists(kFallingItemsLevels, level)) {
        return kLevelFallingItems;
    }
    return kLevelOrdinary;
}

int CountPlayableLevels(int progress)
{
    int count = 0;
    for (int level = 1; level <= progress; ++level) {
        count += LevelKind(level) != kLevelFallingItems ? 1 : 0;
    }
    return count;
}

std::string_view LevelMusic(int level)
{
    switch (LevelKind(level)) {
    case kLevelFallingItems:
        return kFallingItemsMusic;
    case kLevelCatapult:
        return kCatapultMusic;
    default:
        break;
    }
    for (const TMusicRow& row : kOrdinaryMusic) {
        if (Lists(row.Levels, level)) {
            return row.Music;
        }
    }
    // An ordinary level the table does not list (only numbers outside the campaign): the first
    // stage's music rather than silence.
    return kOrdinaryMusic.front().Music;
}

int DueTrophy(const TProfile& profile)
{
    for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
        if (profile.Points > TrophyThresholds[trophy - 1] && !profile.Trophy[trophy]) {
            return trophy;
        }
    }
    return 0;
}
