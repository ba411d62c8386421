#pragma once

#include "game/VNLevelFile.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

class THKStreams;

// Pockets and blockers of the catapult stages: an animated physics box that stays drawn where
// it was placed whatever its body does.
inline constexpr uint32_t kSpriteBonusPocket = 10;

// Contact codes that only the catapult stages give their boxes.
enum TBonusCollideType : int32_t {
    kCollideLosePocket = 27,
    kCollidePocket10 = 28,
    kCollidePocket20 = 29,
    kCollidePocket50 = 30,
    kCollidePocket100 = 31,
    kCollideBonusBlocker = 32,
};

// A catapult stage's "map.ini": the ordinary level vocabulary, with pockets and blockers read
// like animated physics boxes (frames, speed, body and its physics keys).
TLevelFile ReadBonusLevelText(std::string_view text);

// Loads a catapult stage's container at `path` through `streams`. Throws ELevelError when the
// file is missing or damaged; the streams are cleared either way.
TLevelFile LoadBonusLevelFile(THKStreams& streams, const std::filesystem::path& path);
