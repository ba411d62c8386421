#pragma once

#include "game/VNLevelFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TBox;
class TSpriteEngine;
class TVNCamera;
struct THoverBox;

// The names of every box a level made, in file order. The list grows in whole blocks of 512
// entries, so its length is the capacity and Count the names in use.
class TBoxNameList final
{
public:
    static constexpr size_t kBlock = 512;

    void AddBoxName(const std::string& name);
    void Clear();
    int32_t Count() const { return BoxCount; }
    size_t Length() const { return Names.size(); }
    const std::string& operator[](size_t index) const { return Names[index]; }

private:
    std::vector<std::string> Names;
    int32_t BoxCount = 0;
};

// What the level scene hands the loader: where boxes go and what they follow, and the
// profile's side of the hero's start.
struct TLevelScene {
    TSpriteEngine* Sprites = nullptr;
    TVNCamera* Camera = nullptr;
    THoverBox* Hover = nullptr;
    TBoxNameList* BoxNames = nullptr;
    // Developer aids: body outlines of solid boxes.
    bool ShowOutlines = false;
    int FadeSpeed = 2;
    // The current profile's stage, and its flag for a hero without his horse.
    int32_t Progress = 1;
    bool* OnFoot = nullptr;
    // Loads the animation set that OnFoot now asks for (kept as it is when that fails).
    std::function<void()> ReloadPlayerAnimations;
};

// Where the level starts and ends, in whole level pixels.
struct TLevelPoints {
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t ExitX = 0;
    int32_t ExitY = 0;
    // Distance from start to exit, rounded: the HUD's progress gauge measures against it.
    int32_t Length = 0;
};

// Builds the level's boxes, bodies, joints and links into the scene, places the camera, the
// hero and his horse. Joints naming a missing box or a box without a body are skipped.
TLevelPoints BuildLevel(const TLevelFile& level, TLevelScene& scene);

// Index in the top-level sprite list of the last sprite named exactly `name`, or -1.
int FindBoxIndex(const TSpriteEngine& sprites, const std::string& name);
