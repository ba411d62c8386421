#pragma once

#include "game/VNLevelFile.h"

#include <string>

struct _cairo;

// Draws one stage's plan into a cell of the sheet: solid ground, ledges and walls, pits' deadly
// bottoms, creatures, hazards, items, mechanisms, the start and the exit, each in its own
// colour, scaled to fit the part of the level that holds them.
class TStagePlan final
{
public:
    TStagePlan(const TLevelFile& level, int stage, int kind);

    // Draws into the rectangle (x, y, width, height) of the sheet.
    void Draw(_cairo* cr, double x, double y, double width, double height) const;

private:
    void DrawBox(_cairo* cr, const TLevelBox& box) const;

    const TLevelFile& Level;
    int Stage;
    int Kind;
};
