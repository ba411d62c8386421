#include "tools/levelgen/CatapultFieldBuilder.h"

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kZBehind = 2;
constexpr int kZBase = 3;
constexpr int kZGround = 4;
constexpr int kZField = 5;
constexpr int kZItem = 6;
constexpr int kBaseAboveGround = 75; // the knight beside the catapult has his feet there

// The open field where blockers, items and slabs may hang: clear of the catapult's arc start,
// the walls, the ceiling and the pockets' mouths.
constexpr int kFieldLeft = 380;
constexpr int kFieldTop = 110;
constexpr int kFieldBottom = 400;

} // namespace

bool TCatapultFieldBuilder::TArea::Overlaps(const TArea& other, int margin) const
{
    return Left - margin < other.Right && other.Left - margin < Right && Top - margin < other.Bottom &&
           other.Top - margin < Bottom;
}

TCatapultFieldBuilder::TCatapultFieldBuilder(const TStageTables& tables, const TCatapultRow& row)
    : Tables(tables), Row(row), Theme(tables.ThemeOf(row.Stage)), Random(static_cast<uint32_t>(row.Seed))
{
}

TLevelFile TCatapultFieldBuilder::Build()
{
    Draft.Level.SkyImage = Theme + ".sky";
    Draft.Level.BackgroundImage = Theme + "_back.image";
    Draft.Level.CameraX = 0;
    Draft.Level.CameraY = 0;
    AddFrame();
    AddPockets();
    AddBlockers();
    AddDeflectors();
    AddItems();
    AddEnemies();
    return Draft.Level;
}

void TCatapultFieldBuilder::AddFrame()
{
    TLevelBox base =
        TLevelDraft::Picture(Pieces::kCatapultBase, kCatapultX, kGroundTop - kBaseAboveGround, kZBase);
    base.SpriteType = kSpritePlayerStart;
    Draft.Add(base, "catapult");

    const TPiece turf = Pieces::Terrain(Theme, "ground");
    for (int x = 0; x < kScreenWidth; x += turf.Width) {
        Draft.Add(TLevelDraft::Picture(turf, x + turf.Width / 2, kGroundTop + turf.Height / 2, kZGround),
                  "turf");
    }
    // Under everything, ground that ends a shot without points: a stone that misses every
    // pocket lands here.
    TLevelBox lose = TLevelDraft::CatapultBox(Pieces::kNil, kScreenWidth / 2, kGroundTop + 20,
                                              kScreenWidth + 200, 40, kCollideNone, kZGround);
    lose.CollideType = 27;
    Draft.Add(lose, "lose");

    // Walls and a ceiling just beyond the screen's top: the stone bounces back into the field.
    const TPiece wall = Pieces::Terrain(Theme, "wall_tall");
    const int wallX = kFieldRight + wall.Width / 2;
    Draft.Add(TLevelDraft::Physics(Pieces::kNil, wallX, 0, wall.Width, 1200, kCollideNone, 0, kZField),
              "rightwall");
    for (int bottom = kGroundTop; bottom > 0; bottom -= wall.Height) {
        Draft.Add(TLevelDraft::Picture(wall, wallX, bottom - wall.Height / 2, kZField), "wallpicture");
    }
    Draft.Add(TLevelDraft::Physics(Pieces::kNil, -20, 0, 40, 1200, kCollideNone, 0, kZField), "leftwall");
    Draft.Add(TLevelDraft::Physics(Pieces::kNil, kScreenWidth / 2, -60, kScreenWidth + 200, 40, kCollideNone,
                                   0, kZField),
              "ceiling");

    const std::vector<TScenery> tall = Tables.Scenery(Theme, "tall");
    if (!tall.empty()) {
        const TScenery tree = Random.Pick(tall);
        Draft.Add(TLevelDraft::Picture({tree.Picture, tree.Width, tree.Height, 1}, Random.Between(40, 90),
                                       kGroundTop - tree.Height / 2 + 6, kZBehind),
                  "scenery");
    }
    Taken.push_back({kFieldRight - 10, 0, kScreenWidth, kGroundTop}); // the wall
}

void TCatapultFieldBuilder::AddPockets()
{
    // The further out, the harder to reach and the more it pays; losing pockets take the
    // places the row leaves over.
    const std::vector<TPiece> winners = {Pieces::kPocket10, Pieces::kPocket20, Pieces::kPocket50,
                                         Pieces::kPocket100};
    std::vector<int> wins(kPocketSlots, 0);
    for (int i = 0; i < Row.Pockets && i < kPocketSlots; ++i) {
        wins[i] = 1;
    }
    Random.Shuffle(wins);
    const TPiece& lose = Pieces::kLosePocket;
    for (int slot = 0; slot < kPocketSlots; ++slot) {
        const int x = kFirstPocketLeft + slot * lose.Width + lose.Width / 2;
        const int y = kGroundTop - lose.Height / 2;
        const TPiece& piece = wins[slot] ? winners[slot] : lose;
        const int collide = wins[slot] ? 28 + slot : 27;
        Draft.Add(TLevelDraft::CatapultBox(piece, x, y, lose.Width, lose.Height, collide, kZField), "pocket");
        PocketXs.push_back(x);
        Taken.push_back({x - lose.Width / 2, y - lose.Height / 2, x + lose.Width / 2, kGroundTop});
    }
}

void TCatapultFieldBuilder::AddBlockers()
{
    const TPiece& barrel = Pieces::kBonusBlocker;
    for (int i = 0; i < Row.Blockers; ++i) {
        int x = 0;
        int y = 0;
        // The first ones guard pockets from above; the rest hang in the field.
        if (i < 2 && i < static_cast<int>(PocketXs.size())) {
            x = PocketXs[PocketXs.size() - 1 - i * 2];
            y = kGroundTop - Pieces::kLosePocket.Height - barrel.Height / 2;
        } else if (!FindSpot(barrel.Width, barrel.Height, x, y)) {
            continue;
        }
        Draft.Add(TLevelDraft::CatapultBox(barrel, x, y, barrel.Width, barrel.Height, 32, kZField), "barrel");
        Taken.push_back(
            {x - barrel.Width / 2, y - barrel.Height / 2, x + barrel.Width / 2, y + barrel.Height / 2});
    }
}

void TCatapultFieldBuilder::AddDeflectors()
{
    // Frictionless slopes steep enough that the stone always slides off them.
    const TPiece slab = Pieces::Terrain(Theme, "platform");
    for (int i = 0; i < Row.Deflectors; ++i) {
        int x = 0;
        int y = 0;
        if (!FindSpot(slab.Width + 40, slab.Width / 2 + 40, x, y)) {
            continue;
        }
        TLevelBox box = TLevelDraft::Physics(slab, x, y, slab.Width, slab.Height, kCollideNone, 0, kZField);
        box.Angle = (i % 2 == 0 ? 0.5f : -0.5f);
        Draft.Add(box, "slope");
        Taken.push_back({x - slab.Width / 2 - 20, y - slab.Width / 4 - 20, x + slab.Width / 2 + 20,
                         y + slab.Width / 4 + 20});
    }
}

void TCatapultFieldBuilder::AddItems()
{
    struct TItem {
        const TPiece* Piece;
        int Collide;
    };
    const std::vector<TItem> kinds = {
        {&Pieces::kSilverCoin, kCollidePoints10}, {&Pieces::kGoldCoin, kCollidePoints20},
        {&Pieces::kGem, kCollidePoints50},        {&Pieces::kStone, kCollideStone},
        {&Pieces::kGoldCoin, kCollidePoints20},   {&Pieces::kCrown, kCollidePoints100}};
    for (int i = 0; i < Row.Items; ++i) {
        const TItem& item = i == 0 ? kinds[3] : Random.Pick(kinds); // always a stone to win back
        int x = 0;
        int y = 0;
        if (!FindSpot(item.Piece->Width, item.Piece->Height, x, y)) {
            continue;
        }
        Draft.Add(TLevelDraft::Marker(*item.Piece, x, y, item.Collide, kZItem), "item");
        Taken.push_back({x - item.Piece->Width / 2, y - item.Piece->Height / 2, x + item.Piece->Width / 2,
                         y + item.Piece->Height / 2});
    }
    if (Row.Stage % 10 == 0 || Row.Items >= 6) {
        int x = 0;
        int y = 0;
        if (FindSpot(Pieces::kHeart.Width, Pieces::kHeart.Height, x, y)) {
            Draft.Add(TLevelDraft::Marker(Pieces::kHeart, x, y, kCollideExtraLife, kZItem), "item");
        }
    }
}

void TCatapultFieldBuilder::AddEnemies()
{
    // Creatures walk along the pockets' rims.
    const std::vector<TScenery> creatures = Tables.Scenery(Theme, "creature");
    for (int i = 0; i < Row.Enemies && !creatures.empty(); ++i) {
        const TScenery creature = Random.Pick(creatures);
        const TPiece piece{creature.Picture, creature.Width, creature.Height, 8};
        const int centre = kFirstPocketLeft + 80 + Random.Below(kPocketSlots * 100 - 160);
        Draft.Add(TLevelDraft::Enemy(piece, centre, kGroundTop - Pieces::kLosePocket.Height, kCollideHarm10,
                                     120, Random.Between(4, 8), Random.Chance(50), kZItem),
                  "enemy");
    }
}

bool TCatapultFieldBuilder::FindSpot(int width, int height, int& x, int& y)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        x = Random.Between(kFieldLeft + width / 2, kFieldRight - 70 - width / 2);
        y = Random.Between(kFieldTop + height / 2, kFieldBottom - height / 2);
        const TArea area{x - width / 2, y - height / 2, x + width / 2, y + height / 2};
        bool free = true;
        for (const TArea& taken : Taken) {
            free = free && !area.Overlaps(taken, 30);
        }
        if (free) {
            return true;
        }
    }
    return false;
}
