#include "tools/levelfigures/StageFigures.h"

#include <algorithm>
#include <array>
#include <climits>
#include <sstream>

namespace
{

constexpr double kTicksPerSecond = 30; // the configuration's frame cap

// The keys of the solutions' input lines and the move each stands for.
struct TKeyMove {
    const char* Key;
    const char* Move;
};
constexpr std::array kKeyMoves = {
    TKeyMove{"Space", "jump"}, TKeyMove{"Ctrl", "strike"},  TKeyMove{"Down", "down"},
    TKeyMove{"Up", "up"},      TKeyMove{"Return", "horse"}, TKeyMove{"Left", "back"},
};

// The set pieces that need a move of their own, by their collision code.
struct TPieceMove {
    int Collide;
    const char* Piece;
};
constexpr std::array kPieceMoves = {
    TPieceMove{kCollideHangLedge, "beam"},      TPieceMove{kCollideTrampoline, "trampoline"},
    TPieceMove{kCollideButton, "drawbridge"},   TPieceMove{kCollideBlocker, "palisade"},
    TPieceMove{kCollideBreakable, "breakable"}, TPieceMove{kCollideHorseshoe, "horseshoe"},
};

bool IsWalkableTop(const TLevelBox& box)
{
    return (box.SpriteType == kSpriteSolid || box.SpriteType == kSpriteAnimatedSolid) &&
           (box.CollideType == kCollideGround || box.CollideType == kCollideDrawbridge);
}

} // namespace

double TStageFigures::Seconds() const
{
    return Ticks / kTicksPerSecond;
}

double TStageFigures::ActionsPerMinute() const
{
    return Ticks > 0 ? Actions * 60.0 / Seconds() : 0;
}

TStageFigures TStageFigures::Measure(int stage, const TLevelFile& level, const std::string& solution)
{
    TStageFigures figures;
    figures.Stage = stage;
    // Only the course between the start and the exit counts, not the earth that closes the
    // world beyond them.
    float startX = 0;
    float exitX = 0;
    for (const TLevelBox& box : level.Boxes) {
        if (box.SpriteType == kSpritePlayerStart) {
            startX = box.StaticX;
        } else if (box.SpriteType == kSpriteMarker && box.CollideType == kCollideExit) {
            exitX = box.StaticX;
        }
    }
    int highest = INT_MAX;
    int lowest = INT_MIN;
    for (const TLevelBox& box : level.Boxes) {
        const bool onCourse = box.StaticX + box.BodyWidth / 2.0f > std::min(startX, exitX) &&
                              box.StaticX - box.BodyWidth / 2.0f < std::max(startX, exitX);
        if (IsWalkableTop(box) && onCourse) {
            const int top = static_cast<int>(box.StaticY) - box.BodyHeight / 2;
            highest = std::min(highest, top);
            lowest = std::max(lowest, top);
        }
        for (const TPieceMove& piece : kPieceMoves) {
            if (box.CollideType == piece.Collide) {
                figures.Pieces.insert(piece.Piece);
            }
        }
    }
    if (!level.Joints.empty()) {
        figures.Pieces.insert("pendulum"); // the only joined boxes of an ordinary stage
    }
    figures.VerticalSpan = highest <= lowest ? lowest - highest : 0;

    std::istringstream lines(solution);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("# Won at tick ", 0) == 0) {
            figures.Ticks = std::stoi(line.substr(14));
            figures.TicksExact = true;
            continue;
        }
        std::istringstream words(line);
        int tick = 0;
        std::string verb;
        if (line.empty() || line[0] == '#' || !(words >> tick >> verb)) {
            continue;
        }
        std::string key;
        std::getline(words, key);
        const bool press = verb == "key" || verb == "keydown";
        for (const TKeyMove& move : kKeyMoves) {
            if (press && key.find(move.Key) != std::string::npos) {
                figures.Keys.insert(move.Move);
                // Walking back is steering, not an action; the rest are.
                figures.Actions += std::string(move.Move) != "back" ? 1 : 0;
            }
        }
    }
    return figures;
}
