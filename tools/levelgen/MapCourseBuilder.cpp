#include "tools/levelgen/MapCourseBuilder.h"

#include "tools/levelgen/CourseLayers.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr int kCell = TCourseMap::kCell;
constexpr int kWorldBottom = 4800;
constexpr int kHeroHalfHeight = 80; // his feet are 80 px below his centre
constexpr int kHeroDrop = 15;       // he starts just above the ground and lands at once
constexpr int kFaceWallWidth = 20;
// Tall enough that a knight still blinking from a hit is inside it when the blinking ends.
constexpr int kDeadlyHeight = 520;
constexpr int kSpikesSunk = 24; // the spikes' middle (and the deadly top) below the cell's top
// Spikes hanging in a cell end this far above its bottom: over the ground two cells lower, a
// standing knight (100 px tall) and a crouching rider (90 px) reach into them, a crouching
// knight (80 px) passes under.
constexpr int kHangingSpikesClearance = 6;
constexpr float kUpsideDown = 3.14159265f;
constexpr int kPendulumArm = 5 * kCell;
constexpr int kCreatureStretchCells = 5; // how far a creature patrols each way at most

struct TItem {
    char Symbol;
    const TPiece* Piece;
    int Collide;
};

const std::vector<TItem>& Items()
{
    static const std::vector<TItem> items = {
        {'o', &Pieces::kSilverCoin, kCollidePoints10}, {'$', &Pieces::kGoldCoin, kCollidePoints20},
        {'*', &Pieces::kGem, kCollidePoints50},        {'C', &Pieces::kCrown, kCollidePoints100},
        {'+', &Pieces::kHeart, kCollideExtraLife},     {'r', &Pieces::kCarrot, kCollideEnergy20},
        {'a', &Pieces::kApple, kCollideEnergy40},      {'s', &Pieces::kStone, kCollideStone},
        {'u', &Pieces::kHorseshoe, kCollideHorseshoe},
    };
    return items;
}

} // namespace

int TMapCourseBuilder::TRun::Left() const
{
    return First * kCell;
}

int TMapCourseBuilder::TRun::Right() const
{
    return (Last + 1) * kCell;
}

TMapCourseBuilder::TMapCourseBuilder(const TStageTables& tables, const TOrdinaryRow& row,
                                     const TCourseMap& map)
    : Tables(tables), Row(row), Map(map), Theme(tables.ThemeOf(row.Stage)),
      OffsetY(kWorldBottom - map.Rows() * kCell), Random(static_cast<uint32_t>(row.Seed))
{
}

TLevelFile TMapCourseBuilder::Build()
{
    Draft.Level.SkyImage = Theme + ".sky";
    Draft.Level.BackgroundImage = Theme + "_back.image";
    AddPieces();
    AddEarth();
    AddFaces();
    AddEarthPictures();
    for (const TRun& run : Runs('-')) {
        AddTiles(run, "platform", "platform_small", kCollideGround);
    }
    for (const TRun& run : Runs('=')) {
        AddTiles(run, "ledge", "ledge_short", kCollideHangLedge);
    }
    AddSpikes();
    AddHangingSpikes();
    AddCrates();
    AddDrawbridges();
    Decorate();
    return Draft.Level;
}

int TMapCourseBuilder::Top(int row) const
{
    return OffsetY + row * kCell;
}

std::vector<TMapCourseBuilder::TRun> TMapCourseBuilder::Runs(char cell, bool exposed) const
{
    std::vector<TRun> runs;
    for (int row = 0; row < Map.Rows(); ++row) {
        for (int column = 0; column < Map.Columns(); ++column) {
            auto wanted = [&](int c) {
                return Map.At(row, c) == cell && !(exposed && Map.At(row - 1, c) == cell);
            };
            if (!wanted(column)) {
                continue;
            }
            TRun run{row, column, column};
            while (wanted(run.Last + 1)) {
                ++run.Last;
            }
            runs.push_back(run);
            column = run.Last;
        }
    }
    return runs;
}

void TMapCourseBuilder::AddEarth()
{
    // One body along each stretch of ground, so that walking along it never stumbles at a seam.
    // Earth under spikes is no ground: the spikes end whatever falls there.
    for (const TRun& run : Runs('#', true)) {
        bool underSpikes = true;
        for (int column = run.First; column <= run.Last; ++column) {
            underSpikes = underSpikes && Map.At(run.Row - 1, column) == '^';
        }
        if (underSpikes) {
            continue;
        }
        Draft.Add(TLevelDraft::Solid(Pieces::kNil, run.Centre(), Top(run.Row) + kCell / 2, run.Width(), kCell,
                                     kCollideGround, kZGround),
                  "ground");
    }
}

void TMapCourseBuilder::AddFaces()
{
    // A face of earth higher than he walks up is a wall below its top cell: he meets it instead
    // of walking into the earth, and jumping at it he stays beside it until he climbs the top.
    // The top cell stays open for a knight who comes hand over hand along a beam three cells
    // above it: he drops off the beam's end and climbs.
    for (int side : {-1, 1}) {
        for (int column = 0; column < Map.Columns(); ++column) {
            auto isFace = [&](int row) {
                return Map.At(row, column) == '#' && Map.At(row, column + side) != '#';
            };
            for (int row = 0; row < Map.Rows(); ++row) {
                if (!isFace(row)) {
                    continue;
                }
                int last = row;
                while (isFace(last + 1)) {
                    ++last;
                }
                const bool topped = Map.At(row - 1, column) != '#';
                if (!topped || last - row >= kWalkedFaceCells) {
                    const int x = side < 0 ? column * kCell + kFaceWallWidth / 2
                                           : (column + 1) * kCell - kFaceWallWidth / 2;
                    const int top = Top(topped ? row + 1 : row);
                    const int bottom = Top(last + 1);
                    Draft.Add(TLevelDraft::Solid(Pieces::kNil, x, (top + bottom) / 2, kFaceWallWidth,
                                                 bottom - top, kCollideWall, kZGround),
                              "face");
                }
                row = last;
            }
        }
    }
}

void TMapCourseBuilder::AddEarthPictures()
{
    // The earth split into rectangles of equal rows, each covered with the land's pieces:
    // turf along a top that shows, deep earth below, blocks where the earth is a pillar.
    // Runs split where the top starts or stops showing, so that turf lies along all of it.
    std::vector<TRun> runs;
    for (const TRun& run : Runs('#')) {
        auto shows = [&](int column) { return Map.At(run.Row - 1, column) != '#'; };
        int first = run.First;
        for (int column = run.First + 1; column <= run.Last + 1; ++column) {
            if (column > run.Last || shows(column) != shows(first)) {
                runs.push_back({run.Row, first, column - 1});
                first = column;
            }
        }
    }
    std::vector<bool> used(runs.size(), false);
    for (size_t i = 0; i < runs.size(); ++i) {
        if (used[i]) {
            continue;
        }
        const TRun& first = runs[i];
        int lastRow = first.Row;
        for (size_t j = i + 1; j < runs.size(); ++j) {
            if (!used[j] && runs[j].Row == lastRow + 1 && runs[j].First == first.First &&
                runs[j].Last == first.Last) {
                used[j] = true;
                lastRow = runs[j].Row;
            }
        }
        const int left = first.Left();
        const int right = first.Right();
        const int top = Top(first.Row);
        const int bottom = Top(lastRow + 1);
        const bool showsTop = Map.At(first.Row - 1, first.First) != '#';
        // Turf a little wider than a narrow top still reads as ground; blocks only where the
        // earth is a pillar.
        const bool wide = right - left >= 3 * kCell;
        const bool floating = bottom - top <= kCell && Map.At(lastRow + 1, first.First) != '#';
        if (floating) {
            AddTiles(first, "platform", "platform_small", kCollideNone);
            continue;
        }
        const TPiece turf = Pieces::Terrain(Theme, wide ? (showsTop ? "ground" : "ground_deep") : "block");
        const TPiece deep = Pieces::Terrain(Theme, wide ? "ground_deep" : "block");
        for (int x = left; x < right; x += turf.Width) {
            const int pieceLeft = std::max(left, std::min(x, right - turf.Width));
            const int width = std::min(turf.Width, right - left);
            const int centreX = pieceLeft + width / 2;
            Draft.Add(
                TLevelDraft::Picture(turf, centreX, top + turf.Height / 2, showsTop ? kZGround : kZDeep),
                "turf");
            for (int y = top + turf.Height; y < bottom; y += deep.Height) {
                // Never above the rectangle, where the sky may show; below it lies more earth.
                const int pieceTop = std::max(top + turf.Height / 2, std::min(y, bottom - deep.Height));
                Draft.Add(TLevelDraft::Picture(deep, centreX, pieceTop + deep.Height / 2, kZDeep), "earth");
            }
        }
    }
}

void TMapCourseBuilder::AddTiles(const TRun& run, const std::string& wide, const std::string& narrow,
                                 int collide)
{
    const TPiece widePiece = Pieces::Terrain(Theme, wide);
    const TPiece piece = run.Width() >= widePiece.Width ? widePiece : Pieces::Terrain(Theme, narrow);
    const int top = Top(run.Row);
    for (int x = run.Left(); x < run.Right(); x += piece.Width) {
        const int pieceLeft = run.Width() >= piece.Width ? std::min(x, run.Right() - piece.Width)
                                                         : run.Centre() - piece.Width / 2;
        Draft.Add(TLevelDraft::Picture(piece, pieceLeft + piece.Width / 2, top + piece.Height / 2, kZGround),
                  "tile");
    }
    if (collide != kCollideNone) {
        Draft.Add(TLevelDraft::Solid(Pieces::kNil, run.Centre(), top + piece.Height / 2, run.Width(),
                                     piece.Height, collide, kZGround),
                  collide == kCollideHangLedge ? "ledge" : "slab");
    }
}

void TMapCourseBuilder::AddSpikes()
{
    for (const TRun& run : Runs('^')) {
        const int deadlyTop = Top(run.Row) + kSpikesSunk;
        Draft.Add(TLevelDraft::Physics(Pieces::kNil, run.Centre(), deadlyTop + kDeadlyHeight / 2, run.Width(),
                                       kDeadlyHeight, kCollideDeadly, 0, kZBehind),
                  "pit");
        const TPiece& spikes = Pieces::kSpikes;
        for (int x = run.Left(); x < run.Right(); x += spikes.Width) {
            const int pieceLeft = std::max(run.Left(), std::min(x, run.Right() - spikes.Width));
            Draft.Add(TLevelDraft::Picture(spikes, pieceLeft + spikes.Width / 2, deadlyTop, kZBehind),
                      "spikes");
        }
    }
}

void TMapCourseBuilder::AddHangingSpikes()
{
    for (const TRun& run : Runs('v')) {
        const int tips = Top(run.Row + 1) - kHangingSpikesClearance;
        Draft.Add(TLevelDraft::Physics(Pieces::kNil, run.Centre(), (Top(run.Row) + tips) / 2, run.Width(),
                                       tips - Top(run.Row), kCollideDeadly, 0, kZMechanism),
                  "lowspikes");
        const TPiece& spikes = Pieces::kSpikes;
        for (int x = run.Left(); x < run.Right(); x += spikes.Width) {
            const int pieceLeft = run.Width() >= spikes.Width ? std::min(x, run.Right() - spikes.Width)
                                                              : run.Centre() - spikes.Width / 2;
            TLevelBox picture =
                TLevelDraft::Picture(spikes, pieceLeft + spikes.Width / 2, tips - spikes.Height / 2, kZMechanism);
            picture.Angle = kUpsideDown;
            Draft.Add(picture, "spikes");
        }
    }
}

void TMapCourseBuilder::AddCrates()
{
    // A crate is a body and needs a body to rest on: an invisible floor under each row of the
    // lowest crates.
    for (const TRun& run : Runs('c')) {
        for (int column = run.First; column <= run.Last; ++column) {
            Draft.Add(TLevelDraft::Physics(Pieces::kCrate, CentreX(column), CentreY(run.Row), kCell, kCell,
                                           kCollideLooseBox, 2, kZMechanism),
                      "crate");
        }
        if (Map.At(run.Row + 1, run.First) != 'c') {
            Draft.Add(TLevelDraft::Physics(Pieces::kNil, run.Centre(), Top(run.Row + 1) + 10,
                                           run.Width() + kCell, 20, kCollideNone, 0, kZGround),
                      "floor");
        }
    }
}

void TMapCourseBuilder::AddDrawbridges()
{
    // The buttons and the bridges paired in order from the left.
    std::vector<std::pair<int, std::string>> buttons;
    for (const TLevelBox& box : Draft.Level.Boxes) {
        if (box.CollideType == kCollideButton) {
            buttons.emplace_back(static_cast<int>(box.StaticX), box.Name);
        }
    }
    std::sort(buttons.begin(), buttons.end());
    std::vector<TRun> bridges = Runs('D');
    std::sort(bridges.begin(), bridges.end(), [](const TRun& a, const TRun& b) { return a.First < b.First; });
    for (size_t i = 0; i < bridges.size() && i < buttons.size(); ++i) {
        const TPiece& piece = Pieces::kDrawbridge;
        TLevelBox bridge =
            TLevelDraft::Solid(piece, bridges[i].Centre(), Top(bridges[i].Row) + piece.Height / 2,
                               piece.Width, piece.Height, kCollideDrawbridge, kZMechanism);
        bridge.Angle = kDrawbridgeRaisedAngle; // loaded raised whatever the file says; written as it will be
        Draft.Link(buttons[i].second, Draft.Add(bridge, "bridge"));
    }
}

void TMapCourseBuilder::AddPieces()
{
    for (int row = 0; row < Map.Rows(); ++row) {
        for (int column = 0; column < Map.Columns(); ++column) {
            AddPiece(Map.At(row, column), row, column);
        }
    }
}

void TMapCourseBuilder::AddPiece(char cell, int row, int column)
{
    const int x = CentreX(column);
    const int y = CentreY(row);
    const int feet = Top(row + 1); // what stands in a cell stands on the cell below
    const int difficulty = Row.Stage * 10 / 98;
    const auto item =
        std::find_if(Items().begin(), Items().end(), [&](const TItem& i) { return i.Symbol == cell; });
    if (item != Items().end()) {
        Draft.Add(TLevelDraft::Marker(*item->Piece, x, y, item->Collide, kZItem), "item");
        return;
    }
    switch (cell) {
    case 'S': {
        TLevelBox start = TLevelDraft::Picture(Pieces::kStart, x, feet - kHeroHalfHeight - kHeroDrop, kZHero);
        start.SpriteType = kSpritePlayerStart;
        Draft.Add(start, "start");
        // The camera holds the knight at (400, 400) of the screen: start it there.
        Draft.Level.CameraX = std::max(0, x - 400);
        Draft.Level.CameraY = std::clamp(static_cast<int>(start.StaticY) - 400, 0, 4200);
        break;
    }
    case 'E':
        Draft.AddCourseExit(x, feet);
        break;
    case 'e':
        AddCreature(row, column);
        break;
    case 'h': {
        const TPiece hazard = Pieces::Terrain(Theme, "hazard");
        const int harm = difficulty < 3 ? kCollideHarm10 : difficulty < 7 ? kCollideHarm20 : kCollideHarm30;
        Draft.Add(TLevelDraft::Physics(hazard, x, feet - 20, 50, 40, harm, 0, kZMechanism), "hazard");
        break;
    }
    case 'B':
        Draft.Add(TLevelDraft::Obstacle(Pieces::kBlocker, x, feet - Pieces::kBlocker.Height / 2,
                                        kCollideBlocker, kZMechanism, 2),
                  "blocker");
        break;
    case 'W': {
        const TPiece wall = Pieces::Terrain(Theme, "breakable");
        Draft.Add(TLevelDraft::Obstacle(wall, x, feet - wall.Height / 2, kCollideBreakable, kZMechanism, 5),
                  "breakable");
        break;
    }
    case 'd':
        Draft.Add(TLevelDraft::Obstacle(Pieces::kDummy, x, feet - Pieces::kDummy.Height / 2,
                                        kCollideLanceAnimated, kZMechanism, 5),
                  "dummy");
        break;
    case 'T': {
        const bool mushroom = Theme == "forest" || Theme == "jungle";
        const TPiece& spring = mushroom ? Pieces::kMushroomTrampoline : Pieces::kTrampoline;
        Draft.Add(
            TLevelDraft::Obstacle(spring, x, feet - spring.Height / 2, kCollideTrampoline, kZMechanism, 5),
            "trampoline");
        break;
    }
    case 'b':
        Draft.Add(TLevelDraft::Obstacle(Pieces::kButton, x, y, kCollideButton, kZMechanism, 3), "button");
        break;
    case 'P': {
        // A weight swinging from a pin: pass beneath it while it is away.
        const TPiece hinge = Pieces::Terrain(Theme, "block_small");
        const TPiece weight = Pieces::Terrain(Theme, "boulder");
        const std::string pin = Draft.Add(
            TLevelDraft::Physics(hinge, x, y, hinge.Width, hinge.Height, kCollideNone, 0, kZMechanism),
            "pin");
        const std::string bob = Draft.Add(TLevelDraft::Physics(weight, x + kPendulumArm, y, weight.Width,
                                                               weight.Height, kCollideHarm20, 3, kZMechanism),
                                          "weight");
        Draft.Join(pin, bob);
        break;
    }
    case 't':
        Draft.Add(TLevelDraft::Marker(Pieces::kToadstool, x, feet - Pieces::kToadstool.Height / 2,
                                      kCollidePoison, kZItem),
                  "toadstool");
        break;
    case 'p':
        Draft.Add(TLevelDraft::Marker(Pieces::kPitch, x, feet - Pieces::kPitch.Height / 2 + 4,
                                      kCollideDimming, kZItem, 2),
                  "pitch");
        break;
    case '1': {
        const int special = kCollideSpecial1 + Row.Stage % 3;
        const TPiece& piece = special == kCollideSpecial1   ? Pieces::kSpecial1
                              : special == kCollideSpecial2 ? Pieces::kSpecial2
                                                            : Pieces::kSpecial3;
        Draft.Add(TLevelDraft::Marker(piece, x, y, special, kZItem), "special");
        break;
    }
    default:
        break;
    }
}

void TMapCourseBuilder::AddCreature(int row, int column)
{
    // It patrols the open ground it stands on, a few cells each way at most.
    auto open = [&](int c) { return Map.At(row, c) != '#' && TCourseMap::IsFooting(Map.At(row + 1, c)); };
    int first = column;
    int last = column;
    while (column - first < kCreatureStretchCells && open(first - 1)) {
        --first;
    }
    while (last - column < kCreatureStretchCells && open(last + 1)) {
        ++last;
    }
    const TRun stretch{row, first, last};
    const TScenery creature = Random.Pick(Tables.Scenery(Theme, "creature"));
    const TPiece piece{creature.Picture, creature.Width, creature.Height, 8};
    const int difficulty = Row.Stage * 10 / 98;
    const int harm = difficulty < 3 ? kCollideHarm10 : kCollideHarm20;
    Draft.Add(TLevelDraft::Enemy(piece, stretch.Centre(), Top(row + 1), harm,
                                 std::max(0, stretch.Width() - 80), Random.Between(4, 6 + difficulty),
                                 Random.Chance(50), kZCreature),
              "enemy");
}

void TMapCourseBuilder::Decorate()
{
    // The land's tall scenery behind wide stretches of ground with open air above them.
    for (const TRun& run : Runs('#', true)) {
        for (int x = run.Left() + 80; x < run.Right() - 80; x += Random.Between(180, 320)) {
            const int column = x / kCell;
            const bool clear = Map.At(run.Row - 1, column) == '.' && Map.At(run.Row - 2, column) == '.' &&
                               Map.At(run.Row - 3, column) == '.';
            const std::vector<TScenery> choices = Tables.Scenery(Theme, "tall");
            if (!clear || choices.empty() || !Random.Chance(45)) {
                continue;
            }
            const TScenery& scenery = Random.Pick(choices);
            const TPiece piece{scenery.Picture, scenery.Width, scenery.Height, 1};
            // Sunk a little into the ground so nothing seems to float.
            Draft.Add(TLevelDraft::Picture(piece, x, Top(run.Row) - scenery.Height / 2 + 6, kZBehind),
                      "scenery");
        }
    }
}
