/*
 * Reads a catapult stage's level text with the ordinary level reader. It then reads the text a
 * second time as an ini file, so that each pocket box gets frames, speed, body size and physics
 * keys. Loading from a container runs the container's "map.ini" through the same path.
 */
#include "bonus/VNBonusLevelFile.h"

#include "data/HKStreamCol.h"
#include "data/IniText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The keys an animated physics box reads, kept as sane as the ordinary reader keeps them.
void ReadPocketKeys(const TIniText& ini, size_t index, TLevelBox& box)
{
    // The section is chosen by `index`, so the caller passes the box's position in level.Boxes;
    // for example, index 3 reads section "Box3".
    const std::string section = "Box" + std::to_string(index);
    // Each key defaults to the value the ordinary reader already set. Frames and body sizes are
    // floored at 1 and mass and friction at 0, so a missing or negative value cannot give zero
    // frames or an empty body.
    box.Frames = std::max(1, ini.ReadInteger(section, "Frames", box.Frames));
    box.Speed = ini.ReadInteger(section, "Speed", box.Speed);
    box.BodyWidth = std::max(1, ini.ReadInteger(section, "BodyWidth", box.BodyWidth));
    box.BodyHeight = std::max(1, ini.ReadInteger(section, "BodyHeight", box.BodyHeight));
    box.PhysicsType = ini.ReadInteger(section, "PhysicsType", box.PhysicsType);
    box.Mass = std::max(0, ini.ReadInteger(section, "Mass", box.Mass));
    box.Friction = std::max(0, ini.ReadInteger(section, "Friction", box.Friction));
    box.Torque = ini.ReadInteger(section, "Torque", box.Torque);
}

} // namespace

TLevelFile ReadBonusLevelText(std::string_view text)
{
    TLevelFile level = ReadLevelText(text);
    const TIniText ini(text);
    for (size_t i = 0; i < level.Boxes.size(); ++i) {
        if (level.Boxes[i].SpriteType == kSpriteBonusPocket)
            ReadPocketKeys(ini, i, level.Boxes[i]);
    }
    return level;
}

TLevelFile LoadBonusLevelFile(THKStreams& streams, const std::filesystem::path& path)
{
    // It is declared before the load, so the streams are cleared on return and also when loading
    // or parsing throws.
    TScopedStreams scoped(streams);
    try {
        streams.LoadFromFile(path);
    } catch (const EDataError& error) {
        // Only data errors from reading the container are rewrapped with the file's name. Errors
        // thrown while parsing below pass through unchanged.
        throw ELevelError("Level " + path.filename().string() + " cannot be read: " + error.what());
    }
    std::string text;
    streams.GetText("map.ini", text);
    return ReadBonusLevelText(text);
}
