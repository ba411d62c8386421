// Reads arbitrary bytes as a level's "map.ini" and as a "player.ini", then checks that every
// count, size and weight the builders will use stayed within the range they rely on.
#include "game/VNLevelFile.h"
#include "game/VNPlayerAnimations.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace
{

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckLevel(const TLevelFile& level)
{
    Require(level.Boxes.size() <= static_cast<size_t>(kMaxLevelBoxes));
    Require(level.Joints.size() <= static_cast<size_t>(kMaxLevelJoints));
    for (const TLevelBox& box : level.Boxes) {
        Require(!box.Name.empty());
        Require(box.Frames >= 1 && box.BodyWidth >= 1 && box.BodyHeight >= 1);
        Require(box.Friction >= 0 && box.Mass >= 0);
        Require(std::isfinite(box.StaticX) && std::isfinite(box.StaticY) && std::isfinite(box.Angle));
    }
}

void CheckAnimations(const TPlayerAnimations& animations)
{
    for (const TPlayerAnimation& animation : animations.Sets) {
        Require(animation.Frames >= 1 && std::isfinite(animation.Speed));
    }
    Require(std::isfinite(animations.WalkSpeed) && std::isfinite(animations.CrouchSpeed) &&
            std::isfinite(animations.HangSpeed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckLevel(ReadLevelText(text));
    CheckAnimations(ReadPlayerAnimationsText(text, false));
    CheckAnimations(ReadPlayerAnimationsText(text, true));
    return 0;
}
