#pragma once

#include "tools/levelgen/CourseMap.h"
#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/StageTables.h"

#include <string>

// Lays out an ordinary stage from its drawn map: colliders where the knight meets the map
// (the top of earth, the faces too high to walk up, platforms, beams, spikes), the land's
// pictures over them, and the pieces the legend names, joined and linked as the generated
// courses are. The map's last row lies at the bottom of the camera's world.
class TMapCourseBuilder final
{
public:
    TMapCourseBuilder(const TStageTables& tables, const TOrdinaryRow& row, const TCourseMap& map);
    TLevelFile Build();

    // How high a face of earth the knight still walks up: two cells. Higher ones are walls he
    // climbs by jumping at them; so is every face under an overhang.
    static constexpr int kWalkedFaceCells = 2;

private:
    struct TRun {
        int Row = 0;
        int First = 0; // first and last column, both included
        int Last = 0;
        int Left() const;
        int Right() const;
        int Width() const { return Right() - Left(); }
        int Centre() const { return (Left() + Right()) / 2; }
    };

    int Top(int row) const;
    int CentreX(int column) const { return column * TCourseMap::kCell + TCourseMap::kCell / 2; }
    int CentreY(int row) const { return Top(row) + TCourseMap::kCell / 2; }
    // Runs of `cell` along each row, left to right; with `exposed`, only cells with no `cell`
    // above them.
    std::vector<TRun> Runs(char cell, bool exposed = false) const;

    void AddEarth();
    void AddFaces();
    void AddEarthPictures();
    void AddTiles(const TRun& run, const std::string& wide, const std::string& narrow, int collide);
    void AddSpikes();
    void AddHangingSpikes();
    void AddCrates();
    void AddDrawbridges();
    void AddPieces();
    void AddPiece(char cell, int row, int column);
    void AddCreature(int row, int column);
    void Decorate();

    const TStageTables& Tables;
    const TOrdinaryRow& Row;
    const TCourseMap& Map;
    const std::string Theme;
    const int OffsetY;
    TLevelRandom Random;
    TLevelDraft Draft;
};
