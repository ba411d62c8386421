/*
 * Builds a falling-items arena as a TLevelFile. Build takes the sky, background and rain from the
 * row and places the scenery. It then lays the ground in runs of equal height, with the heights
 * coming from GroundTop, which reads the row's rises. Slabs go over that ground, followed by the
 * off-screen walls and the start marker. All randomness comes from one TLevelRandom seeded by the
 * row's seed, so a row rebuilds to the same level only while the calls run in the same order.
 * AddGround and AddSlab both end in AddFloor, which adds an item floor only when the row has one.
 */
#include "tools/levelgen/ArenaBuilder.h"

#include <algorithm>

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kScreenBottom = 600;
constexpr int kZBehind = 2;
constexpr int kZGround = 4;
constexpr int kZFront = 5;
constexpr int kZHero = 9;
constexpr int kCell = 40; // heights of rises and platforms are counted in cells
constexpr int kStep = 20; // rises start and end on this grid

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
    Draft.Level.Rain = {Row.Chance, Row.Rocks};

    // The two tall pieces get a random x, but they sit at the ground height of the fixed points
    // 290 and 510, so a rise edge between the two can leave one floating or buried.
    AddScenery("tall", Random.Between(250, 330), GroundTop(290), kZBehind);
    AddScenery("tall", Random.Between(470, 550), GroundTop(510), kZBehind);

    // The ground in runs of one height: the rises stand on it.
    for (int left = 0; left < kScreenWidth;) {
        int right = left;
        while (right < kScreenWidth && GroundTop(right) == GroundTop(left)) {
            right += kStep;
        }
        AddGround(left, right, GroundTop(left));
        left = right;
    }
    for (const TArenaPiece& piece : Row.Pieces) {
        if (piece.Kind == "slab") {
            // The slab's top is measured from the ground under its left end: height 3 over plain
            // ground gives 500 - 120 = 380.
            AddSlab(piece.Left, piece.Right, GroundTop(piece.Left) - piece.Height * kCell);
        }
    }

    // Invisible walls just off the screen keep the knight inside the arena.
    for (int x : {-20, kScreenWidth + 20}) {
        // Each wall is 40 wide and centred 20 px beyond an edge, so its inner face lies exactly on
        // x = 0 or x = 800. At 1200 tall and centred at y 300, it spans -300 to 900.
        Draft.Add(TLevelDraft::Solid(Pieces::kNil, x, kScreenBottom / 2, 40, 2 * kScreenBottom, kCollideWall,
                                     kZFront),
                  "wall");
    }
    // The start picture is centred 95 px above the ground at mid-screen, so it follows any rise
    // there.
    TLevelBox start =
        TLevelDraft::Picture(Pieces::kStart, kScreenWidth / 2, GroundTop(kScreenWidth / 2) - 95, kZHero);
    start.SpriteType = kSpritePlayerStart;
    Draft.Add(start, "start");
    return Draft.Level;
}

// Where rises overlap, the tallest one covering x wins; heights do not add. Right edges are
// exclusive, so x = Right already reads the next level.
int TArenaBuilder::GroundTop(int x) const
{
    int height = 0;
    for (const TArenaPiece& piece : Row.Pieces) {
        if (piece.Kind == "rise" && piece.Left <= x && x < piece.Right) {
            height = std::max(height, piece.Height);
        }
    }
    return kGroundTop - height * kCell;
}

void TArenaBuilder::AddGround(int left, int right, int top)
{
    // The solid body's centre is (top + 600) / 2 and its height is 600 - top, so it fills exactly
    // from the run's top to the screen bottom.
    const int width = right - left;
    // Solid down to the bottom of the screen, so raised ground has no underside to hang from.
    Draft.Add(TLevelDraft::Solid(Pieces::kNil, left + width / 2, (top + kScreenBottom) / 2, width,
                                 kScreenBottom - top, kCollideGround, kZGround),
              "ground");
    const TPiece turf = Pieces::Terrain(Theme, "ground");
    const TPiece deep = Pieces::Terrain(Theme, "ground_deep");
    // Turf tiles are laid left to right. The last one is pulled back to end at right and overlaps
    // its neighbour rather than overhanging. With width 140 and 64-wide turf, the lefts are 0, 64
    // and then min(128, 76) = 76.
    for (int x = left; x < right; x += turf.Width) {
        const int pieceLeft = std::min(x, right - turf.Width);
        Draft.Add(TLevelDraft::Picture(turf, pieceLeft + turf.Width / 2, top + turf.Height / 2, kZGround),
                  "turf");
        // Earth goes one z-layer behind the turf, and only when the turf does not already reach
        // the screen bottom.
        if (top + turf.Height < kScreenBottom) {
            Draft.Add(TLevelDraft::Picture(deep, pieceLeft + deep.Width / 2,
                                           top + turf.Height + deep.Height / 2, kZGround - 1),
                      "earth");
        }
    }
    // The width test comes first, so runs narrower than 200 consume no random draw. Every random
    // call later in Build therefore depends on the run layout.
    if (width >= 200 && Random.Chance(60)) {
        AddScenery("low", left + width / 2 + Random.Between(-60, 60), top, kZFront);
    }
    AddFloor(left, right, top);
}

void TArenaBuilder::AddSlab(int left, int right, int top)
{
    // The longest platform pictures that fit, left to right.
    int x = left;
    // Each piece is chosen by the room left, so the final piece can reach past right. AddFloor
    // gets x, the true end of the pictures, rather than right.
    while (x < right) {
        const int room = right - x;
        const TPiece slab = Pieces::Terrain(Theme, room >= 300   ? "platform_long"
                                                   : room >= 200 ? "platform"
                                                                 : "platform_small");
        Draft.Add(TLevelDraft::Solid(slab, x + slab.Width / 2, top + slab.Height / 2, slab.Width, slab.Height,
                                     kCollideGround, kZGround),
                  "slab");
        x += slab.Width;
    }
    AddFloor(left, x, top);
}

void TArenaBuilder::AddFloor(int left, int right, int top)
{
    if (Row.Floor) {
        // The item floor is 20 tall with its top at the surface's top, which puts its centre at
        // top + 10.
        Draft.Add(TLevelDraft::Physics(Pieces::kNil, (left + right) / 2, top + 10, right - left, 20,
                                       kCollideNone, 0, kZGround),
                  "floor");
    }
}

// When a theme has no scenery of this kind, nothing is placed and no random draw is used.
void TArenaBuilder::AddScenery(const std::string& kind, int x, int top, int z)
{
    const std::vector<TScenery> choices = Tables.Scenery(Theme, kind);
    if (choices.empty()) {
        return;
    }
    const TScenery scenery = Random.Pick(choices);
    // The picture's bottom is set 6 px below top, so it sinks slightly into the ground it stands
    // on.
    Draft.Add(TLevelDraft::Picture({scenery.Picture, scenery.Width, scenery.Height, 1}, x,
                                   top - scenery.Height / 2 + 6, z),
              "scenery");
}
