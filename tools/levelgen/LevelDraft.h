#pragma once

#include "game/VNLevelFile.h"
#include "tools/levelgen/LevelPieces.h"

#include <map>
#include <string>

// Catapult stages know one more kind of box: an animated physics box for pockets and
// blockers, drawn where it was placed whatever its body does.
inline constexpr uint32_t kSpriteCatapultBox = 10;

// A level being laid out: boxes with unique names, joints and links, written out as the
// "map.ini" text the game reads.
class TLevelDraft final
{
public:
    // The camera's world: nothing of a course stands past its right edge.
    static constexpr int kWorldWidth = 6400;

    TLevelFile Level;

    // Adds the box named `stem` + a running number and returns that name.
    std::string Add(TLevelBox box, const std::string& stem);
    void Join(const std::string& hinge, const std::string& swinging);
    void Link(const std::string& button, const std::string& bridge);
    // A course's exit: its sign standing on the ground (top `groundTop`) at x, a flag each side.
    void AddCourseExit(int x, int groundTop);

    std::string ToText() const;

    // Box makers, centred at (x, y). `z` is the drawing order.
    static TLevelBox Picture(const TPiece& piece, int x, int y, int z);
    static TLevelBox AnimatedPicture(const TPiece& piece, int x, int y, int z, int speed);
    // A solid block of the picture's size (or `width` × `height` for invisible colliders).
    static TLevelBox Solid(const TPiece& piece, int x, int y, int width, int height, int collide, int z);
    static TLevelBox Marker(const TPiece& piece, int x, int y, int collide, int z, int speed = 1);
    static TLevelBox Obstacle(const TPiece& piece, int x, int y, int collide, int z, int speed);
    // A physics box; mass 0 makes it immovable.
    static TLevelBox Physics(const TPiece& piece, int x, int y, int width, int height, int collide, int mass,
                             int z);
    static TLevelBox Enemy(const TPiece& piece, int x, int feetY, int collide, int span, int speed, bool left,
                           int z);
    static TLevelBox CatapultBox(const TPiece& piece, int x, int y, int width, int height, int collide,
                                 int z);

private:
    std::map<std::string, int> Counters;
};
