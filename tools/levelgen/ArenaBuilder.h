#pragma once

#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/StageTables.h"

#include <string>

// Lays out a falling-items stage: a one-screen arena with ground across its whole width, walls
// that keep the knight on the screen, and the row's layout of raised ground at the sides or in
// the middle. Items rain down near both sides; with a floor, the missed ones stay there.
class TArenaBuilder final
{
public:
    static constexpr int kGroundTop = 500;

    TArenaBuilder(const TStageTables& tables, const TFallingRow& row);
    TLevelFile Build();

private:
    // A stretch of ground [left, right) with its top; its floor for items when the row has one.
    void AddGround(int left, int right, int top);
    void AddSlab(int left, int top);
    void AddFloor(int left, int right, int top);
    void AddScenery(const std::string& kind, int x, int top, int z);

    const TStageTables& Tables;
    const TFallingRow& Row;
    const std::string Theme;
    TLevelRandom Random;
    TLevelDraft Draft;
};
