/*
 * Parses a level's "map.ini" text into a TLevelFile and finds the container file for a game type
 * and stage. ReadLevelText reads the sky, background, camera and rain, then the numbered Box,
 * Joint and JointEx sections up to each Count. Each box reads only the keys its SpriteType uses,
 * with clamps that keep sizes and amounts in range. LoadLevelFile turns container errors into
 * ELevelError, and LevelPath builds a path only from two checked numbers.
 */
#include "game/VNLevelFile.h"

#include "data/HKStreamCol.h"
#include "data/IniText.h"
#include "engine/VNLevelTables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The highest game type LevelPath accepts.
constexpr int32_t kMaxGameType = 99;

bool IsAnyOf(uint32_t value, std::initializer_list<uint32_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// A count key: negative counts nothing, huge counts are cut to `limit`.
int32_t ReadCount(const TIniText& ini, std::string_view section, int32_t limit)
{
    return std::clamp(ini.ReadInteger(section, "Count", 0), 0, limit);
}

// A box keeps the name "addbox<i>" even when its section is missing, so unnamed boxes still get
// distinct names.
TLevelBox ReadBox(const TIniText& ini, int index)
{
    const std::string section = "Box" + std::to_string(index);
    TLevelBox box;
    box.Name = "addbox" + std::to_string(index);
    // A count larger than the boxes written leaves the rest at their defaults (as it does joints):
    // no need to look each of their keys up in turn.
    if (!ini.HasSection(section)) {
        return box;
    }
    box.ImageName = ini.ReadString(section, "ImageName", box.ImageName);
    // A negative number wraps to a large unsigned kind that matches no kind, so such a box reads
    // none of the kind-dependent keys.
    box.SpriteType = static_cast<uint32_t>(ini.ReadInteger(section, "SpriteType", 0));
    // Joints, links and the scene find boxes by name; an empty one would match any unnamed sprite.
    if (std::string name = ini.ReadString(section, "Name", ""); !name.empty()) {
        box.Name = std::move(name);
    }
    box.StaticX = static_cast<float>(ini.ReadInteger(section, "StaticX", 0));
    box.StaticY = static_cast<float>(ini.ReadInteger(section, "StaticY", 0));
    box.Z = ini.ReadInteger(section, "Z", box.Z);
    box.Angle = static_cast<float>(ini.ReadFloat(section, "Angle", box.Angle));
    box.MirrorX = ini.ReadBool(section, "MirrorX", box.MirrorX);
    box.CollideType = ini.ReadInteger(section, "CollideType", box.CollideType);
    if (box.Animated()) {
        // At least one frame, so 0 or a negative count gives 1.
        box.Frames = std::max(1, ini.ReadInteger(section, "Frames", box.Frames));
        box.Speed = ini.ReadInteger(section, "Speed", box.Speed);
    }
    if (box.HasCollisionSize()) {
        // A body size of 0 or less becomes 1.
        box.BodyWidth = std::max(1, ini.ReadInteger(section, "BodyWidth", box.BodyWidth));
        box.BodyHeight = std::max(1, ini.ReadInteger(section, "BodyHeight", box.BodyHeight));
    }
    if (box.SpriteType == kSpriteEnemy) {
        box.MoveLength = ini.ReadInteger(section, "MoveLength", box.MoveLength);
        box.MoveSpeed = ini.ReadInteger(section, "MoveSpeed", box.MoveSpeed);
    }
    if (box.HasBody()) {
        box.PhysicsType = ini.ReadInteger(section, "PhysicsType", box.PhysicsType);
        // Mass and friction below 0 become 0; torque is read as it stands.
        box.Mass = std::max(0, ini.ReadInteger(section, "Mass", box.Mass));
        box.Friction = std::max(0, ini.ReadInteger(section, "Friction", box.Friction));
        box.Torque = ini.ReadInteger(section, "Torque", box.Torque);
    }
    // A drawbridge always loads raised, whatever its Angle key says.
    if (box.CollideType == kCollideDrawbridge)
        box.Angle = kDrawbridgeRaisedAngle;
    return box;
}

TLevelJoint ReadJoint(const TIniText& ini, int index)
{
    const std::string section = "Joint" + std::to_string(index);
    TLevelJoint joint;
    if (!ini.HasSection(section)) {
        // A missing joint section keeps empty box names and the default bias and softness.
        return joint;
    }
    joint.Box1Name = ini.ReadString(section, "Box1Name", "");
    joint.Box2Name = ini.ReadString(section, "Box2Name", "");
    joint.BiasFactory = ini.ReadInteger(section, "BiasFactory", joint.BiasFactory);
    joint.Softness = ini.ReadInteger(section, "Softness", joint.Softness);
    return joint;
}

} // namespace

bool TLevelBox::Animated() const
{
    return IsAnyOf(SpriteType, {kSpriteAnimatedPicture, kSpriteAnimatedSolid, kSpriteEnemy,
                                kSpriteAnimatedPhysics, kSpriteMarker, kSpriteObstacle});
}

bool TLevelBox::AnimatesFromStart() const
{
    // Trampolines, lance-animated obstacles and breakables wait to be triggered; every other
    // contact code plays at once.
    return CollideType != kCollideTrampoline && CollideType != kCollideLanceAnimated &&
           CollideType != kCollideBreakable;
}

bool TLevelBox::HasCollisionSize() const
{
    return IsAnyOf(SpriteType, {kSpriteSolid, kSpriteAnimatedSolid, kSpriteEnemy, kSpritePhysics,
                                kSpriteAnimatedPhysics, kSpriteMarker, kSpriteObstacle});
}

bool TLevelBox::HasBody() const
{
    return SpriteType == kSpritePhysics || SpriteType == kSpriteAnimatedPhysics;
}

bool TLevelBox::ShowsOutline() const
{
    return HasCollisionSize();
}

uint32_t TLevelBox::OutlineColor() const
{
    // Enemies, physics boxes and obstacles each have their own colour, and every other kind with a
    // collision size shares the default.
    switch (SpriteType) {
    case kSpriteEnemy:
        return 0xFFFFFF00;
    case kSpritePhysics:
    case kSpriteAnimatedPhysics:
        return 0xFF00FFFF;
    case kSpriteObstacle:
        return 0xFFFF0000;
    default:
        return 0xFF00FF00;
    }
}

TLevelFile ReadLevelText(std::string_view text)
{
    const TIniText ini(text);
    TLevelFile level;
    level.SkyImage = ini.ReadString("Sky", "ImageName", level.SkyImage);
    level.BackgroundImage = ini.ReadString("Background", "ImageName", level.BackgroundImage);
    level.CameraX = ini.ReadInteger("Camera", "X", 0);
    level.CameraY = ini.ReadInteger("Camera", "Y", 0);
    // Out of range, the rain keeps to what the game can do: no chance below one in one.
    level.Rain.Chance = std::clamp(ini.ReadInteger("Rain", "Chance", TLevelRain::kDefaultChance), 1, 10000);
    // Between 0 and kMostRocks rocks out of every 40 draws.
    level.Rain.Rocks =
        std::clamp(ini.ReadInteger("Rain", "Rocks", TLevelRain::kDefaultRocks), 0, TLevelRain::kMostRocks);

    const int32_t boxCount = ReadCount(ini, "Box", kMaxLevelBoxes);
    // Reserves only the clamped count, so a damaged Count cannot make the reserve large.
    level.Boxes.reserve(static_cast<size_t>(boxCount));
    for (int32_t i = 0; i < boxCount; ++i)
        level.Boxes.push_back(ReadBox(ini, i));

    const int32_t jointCount = ReadCount(ini, "Joints", kMaxLevelJoints);
    level.Joints.reserve(static_cast<size_t>(jointCount));
    for (int32_t i = 0; i < jointCount; ++i)
        level.Joints.push_back(ReadJoint(ini, i));

    // Counted under "JointsEx" and capped like joints. Skipped types leave no entry, so Links can
    // hold fewer than the count.
    const int32_t linkCount = ReadCount(ini, "JointsEx", kMaxLevelJoints);
    for (int32_t i = 0; i < linkCount; ++i) {
        const std::string section = "JointEx" + std::to_string(i);
        // Only links (type 0) exist; anything else is some later kind this game does not know.
        if (ini.ReadInteger(section, "JointType", 0) != 0)
            continue;
        level.Links.push_back(
            {ini.ReadString(section, "Box1Name", ""), ini.ReadString(section, "Box2Name", "")});
    }
    return level;
}

TLevelFile LoadLevelFile(THKStreams& streams, const std::filesystem::path& path)
{
    TScopedStreams scoped(streams);
    try {
        streams.LoadFromFile(path);
    } catch (const EDataError& error) {
        // Only data errors are turned into a level error, and the message gives the file name
        // without its folders.
        throw ELevelError("Level " + path.filename().string() + " cannot be read: " + error.what());
    }
    std::vector<uint8_t> text;
    streams.GetStream("map.ini", text);
    // The container's bytes are read as text in place, without copying them into a string.
    return ReadLevelText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::optional<std::filesystem::path> LevelPath(const std::filesystem::path& dataDir, int32_t gameType,
                                               int32_t progress)
{
    // Game types from 0 to 99 and stages from 1 to LastLevel; for example, type 2, stage 3 gives
    // "level2-3.vnc" under "data/maps".
    if (gameType < 0 || gameType > kMaxGameType || progress < 1 || progress > LastLevel)
        return std::nullopt;
    return dataDir / "data" / "maps" /
           ("level" + std::to_string(gameType) + "-" + std::to_string(progress) + ".vnc");
}
