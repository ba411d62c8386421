#pragma once

#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/StageTables.h"

#include <string>
#include <vector>

// Lays out a catapult stage on the one screen: the catapult's base at the left, a row of
// pockets along the floor at the right, blockers, items, creatures and sloping slabs in
// between, all inside walls and a ceiling. The floor is pockets edge to edge over a ground
// that loses the shot, and nothing inside offers the stone a level surface that does not end
// the shot, so every throw ends.
class TCatapultFieldBuilder final
{
public:
    static constexpr int kGroundTop = 520;
    static constexpr int kCatapultX = 200;
    static constexpr int kPocketSlots = 4;
    static constexpr int kFirstPocketLeft = 340;
    static constexpr int kFieldRight = 740; // the right wall's inner face

    TCatapultFieldBuilder(const TStageTables& tables, const TCatapultRow& row);
    TLevelFile Build();

private:
    struct TArea {
        int Left, Top, Right, Bottom;
        bool Overlaps(const TArea& other, int margin) const;
    };

    void AddFrame();
    void AddPockets();
    void AddBlockers();
    void AddDeflectors();
    void AddItems();
    void AddEnemies();
    // A free spot for something of this size in the open field, or false when none was found.
    bool FindSpot(int width, int height, int& x, int& y);

    const TStageTables& Tables;
    const TCatapultRow& Row;
    const std::string Theme;
    TLevelRandom Random;
    TLevelDraft Draft;
    std::vector<int> PocketXs;
    std::vector<TArea> Taken;
};
