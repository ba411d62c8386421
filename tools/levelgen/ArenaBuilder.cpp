#include "tools/levelgen/ArenaBuilder.h"

#include <stdexcept>

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kScreenBottom = 600;
constexpr int kZBehind = 2;
constexpr int kZGround = 4;
constexpr int kZFront = 5;
constexpr int kZHero = 9;
constexpr int kRaise = 60; // raised ground the knight walks up without jumping

} // namespace

TArenaBuilder::TArenaBuilder(const TStageTables& tables, const TFallingRow& row)
    : Tables(tables), Row(row), Theme(tables.ThemeOf(row.Stage)), Random(static_cast<uint32_t>(row.Seed))
{
}

TLevelFile TArenaBuilder::Build()
{
    Draft.Level.SkyImage = Theme + ".sky";
    Draft.Level.BackgroundImage = Theme + "_back.image";
    Draft.Level.CameraX = 0;
    Draft.Level.CameraY = 0;

    AddScenery("tall", Random.Between(250, 330), kGroundTop, kZBehind);
    AddScenery("tall", Random.Between(470, 550), kGroundTop, kZBehind);

    int startTop = kGroundTop;
    if (Row.Layout == "flat" || Row.Layout == "ledges") {
        AddGround(0, kScreenWidth, kGroundTop);
        if (Row.Layout == "ledges") {
            AddSlab(0, kGroundTop - 100);
            AddSlab(kScreenWidth - 200, kGroundTop - 100);
        }
    } else if (Row.Layout == "mound") {
        AddGround(0, 300, kGroundTop);
        AddGround(300, 500, kGroundTop - kRaise);
        AddGround(500, kScreenWidth, kGroundTop);
        startTop = kGroundTop - kRaise;
    } else if (Row.Layout == "steps") {
        AddGround(0, 160, kGroundTop - kRaise);
        AddGround(160, 640, kGroundTop);
        AddGround(640, kScreenWidth, kGroundTop - kRaise);
    } else {
        throw std::runtime_error("stage " + std::to_string(Row.Stage) + ": unknown arena layout '" +
                                 Row.Layout + "'");
    }

    // Invisible walls just off the screen keep the knight inside the arena.
    for (int x : {-20, kScreenWidth + 20}) {
        Draft.Add(TLevelDraft::Solid(Pieces::kNil, x, kScreenBottom / 2, 40, 2 * kScreenBottom, kCollideWall,
                                     kZFront),
                  "wall");
    }
    TLevelBox start = TLevelDraft::Picture(Pieces::kStart, kScreenWidth / 2, startTop - 95, kZHero);
    start.SpriteType = kSpritePlayerStart;
    Draft.Add(start, "start");
    return Draft.Level;
}

void TArenaBuilder::AddGround(int left, int right, int top)
{
    const int width = right - left;
    Draft.Add(
        TLevelDraft::Solid(Pieces::kNil, left + width / 2, top + 50, width, 100, kCollideGround, kZGround),
        "ground");
    const TPiece turf = Pieces::Terrain(Theme, "ground");
    const TPiece deep = Pieces::Terrain(Theme, "ground_deep");
    for (int x = left; x < right; x += turf.Width) {
        const int pieceLeft = std::min(x, right - turf.Width);
        Draft.Add(TLevelDraft::Picture(turf, pieceLeft + turf.Width / 2, top + turf.Height / 2, kZGround),
                  "turf");
        if (top + turf.Height < kScreenBottom) {
            Draft.Add(TLevelDraft::Picture(deep, pieceLeft + deep.Width / 2,
                                           top + turf.Height + deep.Height / 2, kZGround - 1),
                      "earth");
        }
    }
    if (width >= 200 && Random.Chance(60)) {
        AddScenery("low", left + width / 2 + Random.Between(-60, 60), top, kZFront);
    }
    AddFloor(left, right, top);
}

void TArenaBuilder::AddSlab(int left, int top)
{
    const TPiece slab = Pieces::Terrain(Theme, "platform");
    Draft.Add(TLevelDraft::Solid(slab, left + slab.Width / 2, top + slab.Height / 2, slab.Width, slab.Height,
                                 kCollideGround, kZGround),
              "slab");
    AddFloor(left, left + slab.Width, top);
}

void TArenaBuilder::AddFloor(int left, int right, int top)
{
    if (Row.Floor) {
        Draft.Add(TLevelDraft::Physics(Pieces::kNil, (left + right) / 2, top + 10, right - left, 20,
                                       kCollideNone, 0, kZGround),
                  "floor");
    }
}

void TArenaBuilder::AddScenery(const std::string& kind, int x, int top, int z)
{
    const std::vector<TScenery> choices = Tables.Scenery(Theme, kind);
    if (choices.empty()) {
        return;
    }
    const TScenery scenery = Random.Pick(choices);
    Draft.Add(TLevelDraft::Picture({scenery.Picture, scenery.Width, scenery.Height, 1}, x,
                                   top - scenery.Height / 2 + 6, z),
              "scenery");
}
