#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The generator's inputs under assets/levels: which land each stage lies in, the scenery of
// each theme and one row per stage of each kind. A table that cannot be read throws
// std::runtime_error naming the file and line.

struct TLand {
    std::string Name;
    std::string Theme;
    std::vector<std::pair<int, int>> Stages; // inclusive ranges
};

struct TScenery {
    std::string Theme;
    std::string Kind; // "tall", "low" or "creature"
    std::string Picture;
    int Width = 0;
    int Height = 0;
};

struct TOrdinaryRow {
    int Stage = 0;
    int Seed = 0;
    int Length = 0;
    int Gap = 0;
    int Enemies = 0;
    int Hazards = 0;
    std::set<std::string> Features;

    bool Has(const std::string& feature) const { return Features.count(feature) != 0; }
};

// One piece of a falling-items arena: raised ground ("rise", solid down to the bottom) or a
// floating platform ("slab") over [Left, Right), its top Height cells of 40 px above the ground.
struct TArenaPiece {
    std::string Kind;
    int Left = 0;
    int Right = 0;
    int Height = 0;
};

struct TFallingRow {
    int Stage = 0;
    int Seed = 0;
    bool Floor = false;
    int Chance = 50; // one item starts in so many ticks, on average
    int Rocks = 15;  // of every 40 items
    std::vector<TArenaPiece> Pieces;
};

struct TCatapultRow {
    int Stage = 0;
    int Seed = 0;
    int Aims = 1;   // throws the field is laid out for, each at an aim of its own
    int Items = 1;  // items hung on each of those throws' arcs
    int Stones = 0; // stones among them, to win a throw back
    int Slopes = 0;
    std::set<std::string> Pieces;

    bool Has(const std::string& piece) const { return Pieces.count(piece) != 0; }
};

class TStageTables final
{
public:
    static TStageTables Load(const std::filesystem::path& folder);

    // The theme of the land that holds `stage`; throws when no land lists it.
    const std::string& ThemeOf(int stage) const;
    std::vector<TScenery> Scenery(const std::string& theme, const std::string& kind) const;

    std::vector<TLand> Lands;
    std::vector<TScenery> SceneryRows;
    std::vector<TOrdinaryRow> Ordinary;
    std::vector<TFallingRow> Falling;
    std::vector<TCatapultRow> Catapult;
};
