#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class THKStreams;

// The hero's animations, in the order of the sections of "player.ini".
enum TPlayerAnimationId : uint8_t {
    kAnimStand,
    kAnimCrouch,
    kAnimJump,
    kAnimWalk,
    kAnimDie,
    kAnimWin,
    kAnimFall,
    kAnimLookUp,
    kAnimLongStand,
    kAnimWalkToStand,
    kAnimCrouchwalk,
    kAnimClimb,
    kAnimJumpToHang,
    kAnimHang,
    kAnimHangwalk,
    kAnimAttack1,
    kAnimAttack2,
    kAnimAttackHang,
    kAnimAttackCrouch,
    kAnimAttackJump,
    kPlayerAnimationCount,
};

struct TPlayerAnimation {
    std::string ImageName = "nil.level";
    int32_t Frames = 1;
    float Speed = 0.1f; // frames per tick
};

// One animation set: on foot ("player2.plm") or riding ("player.plm"), with the movement
// speeds that go with it.
struct TPlayerAnimations {
    std::array<TPlayerAnimation, kPlayerAnimationCount> Sets;
    float WalkSpeed = 0;
    float CrouchSpeed = 0;
    float HangSpeed = 0;
};

// Reads "player.ini" text; never fails (missing or malformed keys take their defaults).
TPlayerAnimations ReadPlayerAnimationsText(std::string_view text, bool onFoot);

// "<dataDir>/data/player2.plm" on foot, "<dataDir>/data/player.plm" riding.
std::filesystem::path PlayerAnimationsPath(const std::filesystem::path& dataDir, bool onFoot);

// Loads the set's container through `streams` and reads it. Throws EDataError when the file is
// missing or damaged (the caller keeps the set it has); the streams are cleared either way.
TPlayerAnimations LoadPlayerAnimationsFile(THKStreams& streams, const std::filesystem::path& dataDir,
                                           bool onFoot);
