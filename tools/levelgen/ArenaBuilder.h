#pragma once

#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/StageTables.h"

#include <string>

// Lays out a falling-items stage: a one-screen arena with ground across its whole width, walls
// that keep the knight on the screen, the row's raised ground and floating platforms, and the
// row's rain (how often an item starts, how many are rocks). Items rain down near both sides;
// with a floor, the missed ones stay there.
class TArenaBuilder final
{
public:
    static constexpr int kGroundTop = 500;

    TArenaBuilder(const TStageTables& tables, const TFallingRow& row);
    TLevelFile Build();

private:
    // A stretch of ground [left, right) with its top; its floor for items when the row has one.
    void AddGround(int left, int right, int top);
    // A platform over [left, right) with its top, jumped onto from below.
    void AddSlab(int left, int right, int top);
    // The top of the ground (rises included) at x.
    int GroundTop(int x) const;
    void AddFloor(int left, int right, int top);
    void AddScenery(const std::string& kind, int x, int top, int z);

    const TStageTables& Tables;
    const TFallingRow& Row;
    const std::string Theme;
    TLevelRandom Random;
    TLevelDraft Draft;
};
