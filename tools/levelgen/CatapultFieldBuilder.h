#pragma once

#include "tools/levelgen/CatapultFlight.h"
#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/StageTables.h"

#include <string>
#include <vector>

// Lays out a catapult stage on the one screen around the throws it is meant to be played with.
// It picks the row's number of aims (the first of an early field is the plain throw: the
// catapult where it stands at the power it starts with), hangs the row's items on each aim's
// arc and puts a winning pocket where the arc comes down: on the floor, on a ledge, on a tower
// of crates or behind a wall with a gap. The pieces the row names (walls to lob over, slopes,
// barrels guarding the best pocket, a creature on a platform, a swinging weight) go where they
// leave those arcs free, and the floor is filled with pockets.
//
// Every arc but the last carries a stone that pays for the next throw, and the first arc the
// row's spare stones. A layout is kept only when the throws it foresees clear the field with
// the free stone alone, and, for a field of several aims, when no single throw clears it;
// otherwise it is laid out again from the next draw. A row no draw satisfies throws
// std::runtime_error.
class TCatapultFieldBuilder final
{
public:
    static constexpr int kGroundTop = 520;
    static constexpr int kFieldRight = 740; // the right wall's inner face
    // A player may come with nothing but the free stone: the stones the field gives back must
    // pay for the other throws.
    static constexpr int kStonesBrought = 1;

    TCatapultFieldBuilder(const TStageTables& tables, const TCatapultRow& row);
    TLevelFile Build();

private:
    struct TArea {
        float Left, Top, Right, Bottom;
        bool Overlaps(const TArea& other, float margin) const;
    };
    struct TArc {
        TCatapultAim Aim;
        std::vector<TFlightPoint> Path; // up to where it ends in its pocket
        std::string Pocket;
    };

    bool TryLayout();
    void AddFrame();
    bool AddArc(int index);
    // The arc's path cut where it reaches the top of a pocket at `top`, coming down; empty when
    // it never does inside the field.
    static std::vector<TFlightPoint> PathDownTo(const TCatapultAim& aim, float top);
    // Adds the pocket and what it stands on; returns the pocket's name.
    std::string AddLandingPocket(float centreX, float top, const std::string& support);
    void AddItems(const TArc& arc, int count, int stones);
    bool AddCreature();
    bool AddWallWithGap();
    bool AddLobWall();
    void AddSlopes();
    bool AddPendulum();
    void FillFloor();
    bool Verified() const;

    // Whether a body standing in `area` (turned by `angle`) leaves every arc free by `margin`.
    bool LeavesArcsFree(float x, float y, float width, float height, float angle, float margin) const;
    bool IsFree(const TArea& area, float margin) const;
    void Take(const TArea& area) { Taken.push_back(area); }

    const TStageTables& Tables;
    const TCatapultRow& Row;
    const std::string Theme;
    TLevelRandom Random;
    TLevelDraft Draft;
    std::vector<TArc> Arcs;
    std::vector<TArea> Taken;
    std::vector<TArea> Pockets;
};
