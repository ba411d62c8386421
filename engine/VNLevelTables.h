#pragma once

#include "data/VNProfiles.h"

#include <cstdint>
#include <string_view>

// The number of the last stage of the campaign; a Progress above it means the game is won.
inline constexpr int LastLevel = 98;

// Stage kinds of the campaign.
enum TLevelKind : int {
    kLevelOrdinary = 0,     // the gameplay scene
    kLevelCatapult = 1,     // the catapult (bonus) scene
    kLevelFallingItems = 2, // the gameplay scene with items falling from the sky
};

// The kind of stage `level` is. Numbers outside the campaign are ordinary stages.
int LevelKind(int level);

// The levels from 1 to `progress` whose kind is ordinary or catapult: the level number shown to
// the player.
int CountPlayableLevels(int progress);

// The looping music of a stage: by kind, and for ordinary stages by the music table.
std::string_view LevelMusic(int level);

// Points a profile must exceed (strictly) for trophies 1 to 8.
inline constexpr int32_t TrophyThresholds[kTrophyCount] = {3000,  10000, 15000, 20000,
                                                           25000, 30000, 40000, 50000};

// The lowest trophy the profile has earned but not yet received (1 to 8), or 0 when none is due.
int DueTrophy(const TProfile& profile);
