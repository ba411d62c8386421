#pragma once

#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/LevelRandom.h"
#include "tools/levelgen/StageTables.h"

#include <string>
#include <vector>

// Lays out an ordinary stage: a course from the start signpost to the exit gate across the
// land's ground, broken by steps and pits, with the row's set pieces, creatures and hazards
// along it. Every jump it asks for is within the knight's reach on foot (so nobody is stuck
// after leaving the horse), every pit ends in a deadly bottom, and the course stays inside
// the camera's world.
class TCourseBuilder final
{
public:
    // The knight's reach, from his jump (a held jump rises about 126 px over 36 ticks and falls
    // back in 38) and his walking speed on foot (1.6 px per tick).
    static constexpr int kMaxRise = 100; // highest step he climbs by walking into it
    static constexpr int kMinRise = 40;  // lower rises would swallow his feet
    static constexpr int kMaxDrop = 200;
    static constexpr int kMaxPitWidth = 100; // gap between edges he clears on foot
    static constexpr int kHighestTop = 3800;
    static constexpr int kLowestTop = 4400;
    static constexpr int kStartTop = 4300;
    static constexpr int kWorldWidth = TLevelDraft::kWorldWidth;

    TCourseBuilder(const TStageTables& tables, const TOrdinaryRow& row);
    TLevelFile Build();

private:
    enum class TContent {
        Plain,
        Enemy,
        Hazard,
        Ledges,
        Dummy,
        Crates,
        Blocker,
        Breakable,
        Trampoline,
        Pendulum,
        Toadstool,
        Pitch,
        Horseshoe,
        Stone
    };
    enum class TJoin { Flat, Step, Pit, Platforms, Drawbridge };

    struct TColumn {
        int Left = 0;
        int Right = 0;
        int Top = 0;
    };

    std::vector<TContent> PlanContents();
    static int WidthOf(TContent content);
    static bool Essential(TContent content);
    TJoin NextJoin(std::vector<TJoin>& specialJoins, int remaining);

    void Start();
    void ApplyJoin(TJoin join);
    void Step();
    void Pit();
    void Platforms();
    void Drawbridge();
    void Place(TContent content);
    void Finish();

    void CloseColumn(int right);
    void AddGround(const TColumn& column);
    void AddPitBottom(int left, int right, int top);
    void AddCoins(int left, int right, int y, const TPiece& coin);
    void Decorate(const TColumn& column);
    void AddScenery(const std::string& kind, int x, int top, int z);

    const TStageTables& Tables;
    const TOrdinaryRow& Row;
    const std::string Theme;
    TLevelRandom Random;
    TLevelDraft Draft;

    std::vector<TColumn> Columns;
    // Stretches of ground kept clear of scenery in front of the path (set pieces stand there).
    std::vector<std::pair<int, int>> Busy;
    int ColumnLeft = 0;
    int X = 0;
    int Top = kStartTop;
    int Placed = 0;
};
