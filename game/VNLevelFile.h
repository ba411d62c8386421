#pragma once

#include "data/DataErrors.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class THKStreams;

// Kinds of level box ("SpriteType"): what a box becomes and which keys it reads.
enum TSpriteType : uint32_t {
    kSpritePicture = 0,
    kSpriteAnimatedPicture = 1,
    kSpriteSolid = 2,
    kSpriteAnimatedSolid = 3,
    kSpritePlayerStart = 4,
    kSpriteEnemy = 5,
    kSpritePhysics = 6,
    kSpriteAnimatedPhysics = 7,
    kSpriteMarker = 8,
    kSpriteObstacle = 9,
};

// Contact codes of level boxes ("CollideType"). Codes missing here have no behaviour.
enum TCollideType : int32_t {
    kCollideGround = 0,
    kCollideHangLedge = 1,
    kCollideWall = 2,
    kCollideNone = 3,
    kCollideHarm10 = 4,
    kCollideHarm20 = 5,
    kCollideHarm30 = 6,
    kCollideHarm40 = 7,
    kCollideDeadly = 8,
    kCollideLooseBox = 9,
    kCollideTrampoline = 10,
    kCollidePoints10 = 11,
    kCollidePoints20 = 12,
    kCollidePoints50 = 13,
    kCollidePoints100 = 14,
    kCollideEnergy20 = 15,
    kCollideEnergy40 = 16,
    kCollideEnergy60 = 17,
    kCollideEnergy80 = 18,
    kCollideExtraLife = 19,
    kCollideExit = 20,
    kCollideSpikes = 21,
    kCollideBlocker = 22,
    kCollideLanceAnimated = 23,
    kCollideButton = 24,
    kCollideDrawbridge = 25,
    kCollideStone = 26,
    kCollideSpecial1 = 33,
    kCollideSpecial2 = 34,
    kCollideSpecial3 = 35,
    kCollideBreakable = 36,
    kCollidePoison = 37,
    kCollideFallingStone = 38,
    kCollideDimming = 39,
    kCollideHorseshoe = 40,
};

// A drawbridge is loaded raised at this angle and lowered to 0.
inline constexpr float kDrawbridgeRaisedAngle = 1.57f;

// Numbered sections beyond these are not read: a damaged count cannot make the loader build
// millions of sprites.
inline constexpr int32_t kMaxLevelBoxes = 10000;
inline constexpr int32_t kMaxLevelJoints = 10000;

// One "Box<i>" section with its defaults. Keys a kind does not read keep their defaults.
struct TLevelBox {
    std::string ImageName = "nil.level";
    uint32_t SpriteType = kSpritePicture;
    std::string Name;
    float StaticX = 0;
    float StaticY = 0;
    int32_t Z = 1;
    float Angle = 0;
    bool MirrorX = false;
    int32_t CollideType = kCollideNone;
    int32_t Frames = 1;
    int32_t Speed = 1; // tenths of a frame per tick
    int32_t BodyWidth = 100;
    int32_t BodyHeight = 20;
    int32_t MoveLength = 100;
    int32_t MoveSpeed = 0; // tenths of a pixel per tick
    int32_t PhysicsType = 0;
    int32_t Mass = 0;
    int32_t Friction = 0; // tenths
    int32_t Torque = 0;   // tenths

    bool Animated() const;
    // Triggered animations (trampoline, lance-animated obstacle, breakable) wait to be played.
    bool AnimatesFromStart() const;
    bool HasCollisionSize() const;
    bool HasBody() const;
    // Enemies, physics boxes and solid blocks show their outline when developer aids are on.
    bool ShowsOutline() const;
    uint32_t OutlineColor() const;
    float AnimSpeed() const { return Speed / 10.0f; }
};

// "Joint<i>": the two named boxes' bodies pinned at the first box's centre.
struct TLevelJoint {
    std::string Box1Name;
    std::string Box2Name;
    int32_t BiasFactory = 10; // tenths
    int32_t Softness = 1;     // tenths
};

// "JointEx<i>" of type 0: the box named Box1Name (a button) lowers the box named Box2Name.
struct TLevelLink {
    std::string Box1Name;
    std::string Box2Name;
};

// "[Rain]": how a falling-items stage rains. Each tick one item starts falling with a chance of
// one in Chance; of every 40 draws, Rocks ask for a rock (the rest for coins, carrots and
// stones), and the 41 items waiting above the arena are made in the same shares.
struct TLevelRain {
    static constexpr int32_t kDefaultChance = 50;
    static constexpr int32_t kDefaultRocks = 15;
    static constexpr int32_t kMostRocks = 25; // a silver coin or more is always left among the items

    int32_t Chance = kDefaultChance;
    int32_t Rocks = kDefaultRocks;

    bool operator==(const TLevelRain&) const = default;
};

// The contents of a level's "map.ini".
struct TLevelFile {
    std::string SkyImage = "nil.level";
    std::string BackgroundImage = "nil.level";
    int32_t CameraX = 0;
    int32_t CameraY = 0;
    std::vector<TLevelBox> Boxes;
    std::vector<TLevelJoint> Joints;
    std::vector<TLevelLink> Links;
    TLevelRain Rain;
};

// A level that cannot be read. The message names the file and says what went wrong.
class ELevelError final : public EDataError
{
public:
    using EDataError::EDataError;
};

// Reads "map.ini" text; never fails (missing or malformed keys take their defaults).
TLevelFile ReadLevelText(std::string_view text);

// Loads the level container at `path` through `streams` and reads its "map.ini" (a container
// without one is an empty level). Throws ELevelError when the file is missing or damaged; the
// streams are cleared either way.
TLevelFile LoadLevelFile(THKStreams& streams, const std::filesystem::path& path);

// "<dataDir>/data/maps/level<G>-<P>.vnc" for game type G and stage P, or nothing when either
// is out of range, so that only those two numbers ever reach the path.
std::optional<std::filesystem::path> LevelPath(const std::filesystem::path& dataDir, int32_t gameType,
                                               int32_t progress);
