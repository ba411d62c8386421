/*
 * Reads the hero's animation set from the "player.ini" text inside a container file. Each
 * animation id has one INI section, filled by position in the enum's order. The set is paired with
 * fixed movement speeds for the hero on foot or riding. LoadPlayerAnimationsFile picks the
 * container by mount, loads it through the streams and hands the text to ReadPlayerAnimationsText.
 */
#include "game/VNPlayerAnimations.h"

#include "data/HKStreamCol.h"
#include "data/IniText.h"

#include <algorithm>
#include <vector>

namespace
{

// The sections in file order. The first eight keep a fractional "Speed"; the rest read it as
// a whole number of tenths.
struct TAnimationSection {
    const char* Section;
    bool FractionalSpeed;
};

// Row i fills Sets[i], so the rows must keep the order of TPlayerAnimationId. The array size is
// kPlayerAnimationCount, so a wrong count fails to compile.
constexpr std::array<TAnimationSection, kPlayerAnimationCount> kAnimationSections = {{
    {"Player_Stand", true},         {"Player_Crouch", true},      {"Player_Jump", true},
    {"Player_Walk", true},          {"Player_Die", true},         {"Player_Win", true},
    {"Player_Fall", true},          {"Player_LookUp", true},      {"Player_LongStand", false},
    {"Player_WalkToStand", false},  {"Player_Crouchwalk", false}, {"Player_Climb", false},
    {"Player_JumpToHang", false},   {"Player_Hang", false},       {"Player_Hangwalk", false},
    {"Player_Attack1", false},      {"Player_Attack2", false},    {"Player_AttackHang", false},
    {"Player_AttackCrouch", false}, {"Player_AttackJump", false},
}};

struct TMovementSpeeds {
    float Walk;
    float Crouch;
    float Hang;
};

constexpr TMovementSpeeds kOnFootSpeeds{1.6f, 0.4f, 1.0f};
constexpr TMovementSpeeds kRidingSpeeds{2.6f, 0.5f, 1.5f};

} // namespace

TPlayerAnimations ReadPlayerAnimationsText(std::string_view text, bool onFoot)
{
    const TIniText ini(text);
    TPlayerAnimations animations;
    for (size_t i = 0; i < kAnimationSections.size(); ++i) {
        const TAnimationSection& section = kAnimationSections[i];
        TPlayerAnimation& animation = animations.Sets[i];
        animation.ImageName = ini.ReadString(section.Section, "ImageName", animation.ImageName);
        // A Frames value of 0 or less becomes 1, so every animation has at least one frame.
        animation.Frames = std::max(1, ini.ReadInteger(section.Section, "Frames", 1));
        const double tenths = section.FractionalSpeed ? ini.ReadFloat(section.Section, "Speed", 1.0)
                                                      : ini.ReadInteger(section.Section, "Speed", 1);
        // "Speed" is counted in tenths. "Speed=5" gives 0.5 frames per tick, a fractional
        // section's "2.5" gives 0.25, and a missing key gives 0.1, the struct's own default.
        animation.Speed = static_cast<float>(tenths / 10);
    }
    const TMovementSpeeds& speeds = onFoot ? kOnFootSpeeds : kRidingSpeeds;
    animations.WalkSpeed = speeds.Walk;
    animations.CrouchSpeed = speeds.Crouch;
    animations.HangSpeed = speeds.Hang;
    return animations;
}

std::filesystem::path PlayerAnimationsPath(const std::filesystem::path& dataDir, bool onFoot)
{
    return dataDir / "data" / (onFoot ? "player2.plm" : "player.plm");
}

TPlayerAnimations LoadPlayerAnimationsFile(THKStreams& streams, const std::filesystem::path& dataDir,
                                           bool onFoot)
{
    // The guard clears the streams when the function is left, including when LoadFromFile throws.
    TScopedStreams scoped(streams);
    streams.LoadFromFile(PlayerAnimationsPath(dataDir, onFoot));
    std::vector<uint8_t> text;
    streams.GetStream("player.ini", text);
    // The stream's bytes have no terminator, so the view takes its length from the vector's size.
    return ReadPlayerAnimationsText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                                    onFoot);
}
