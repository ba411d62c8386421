/*
 * Maps a terrain part name to its picture for one theme, along with the picture's size and pattern
 * count, by searching a fixed table of the parts every land provides.
 */
#include "tools/levelgen/LevelPieces.h"

#include <array>
#include <stdexcept>

namespace
{

struct TTerrainSize {
    const char* Part;
    int Width;
    int Height;
    int Frames;
};

// Sizes are in pixels; the breakable wall is the only terrain part with more than one pattern.
constexpr std::array kTerrain = {
    TTerrainSize{"ground", 200, 100, 1},        TTerrainSize{"ground_wide", 400, 100, 1},
    TTerrainSize{"ground_deep", 200, 300, 1},   TTerrainSize{"platform", 200, 40, 1},
    TTerrainSize{"platform_small", 100, 40, 1}, TTerrainSize{"platform_long", 300, 40, 1},
    TTerrainSize{"wall", 60, 200, 1},           TTerrainSize{"wall_tall", 60, 400, 1},
    TTerrainSize{"block", 100, 100, 1},         TTerrainSize{"block_small", 50, 50, 1},
    TTerrainSize{"ledge", 120, 24, 1},          TTerrainSize{"ledge_short", 60, 24, 1},
    TTerrainSize{"breakable", 60, 160, 8},      TTerrainSize{"boulder", 60, 60, 1},
    TTerrainSize{"hazard", 60, 60, 1},
};

} // namespace

TPiece Pieces::Terrain(const std::string& theme, const std::string& part)
{
    for (const TTerrainSize& size : kTerrain) {
        if (part == size.Part) {
            // For example, theme "forest" and part "ground" give "forest_ground.level", 200 × 100,
            // 1 pattern.
            return {theme + "_" + part + ".level", size.Width, size.Height, size.Frames};
        }
    }
    // An unknown part is treated as a program error, unlike bad table data, which is a
    // runtime_error.
    throw std::logic_error("no terrain piece '" + part + "'");
}
