/*
 * Builds a catapult stage and checks it can be cleared. Build tries up to 60 seeded layouts, and
 * each try resets the random stream, the draft and the shared Arcs, Taken and Pockets. A try
 * stands only when TryLayout places every required piece and Verified replays the field through
 * TCatapultPlanner. TryLayout's order matters: the frame, then one arc per aim with its own
 * landing pocket, then items strewn along each arc, then the row's optional obstacles, and finally
 * floor pockets in whatever space is left. Each piece takes an area in Taken that later pieces
 * must avoid through IsFree. Obstacles must also keep a margin from every planned flight in Arcs
 * through LeavesArcsFree.
 */
#include "tools/levelgen/CatapultFieldBuilder.h"

#include "tools/levelgen/CatapultPlanner.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kZBehind = 2;
constexpr int kZBase = 3;
constexpr int kZGround = 4;
constexpr int kZField = 5;
constexpr int kZItem = 6;
constexpr int kBaseAboveGround = 75; // the knight beside the catapult has his feet there
constexpr int kLayouts = 60;         // draws tried before a row is given up
constexpr int kTries = 300;          // places tried for one piece

constexpr int kPocketWidth = 100;
constexpr int kPocketHeight = 60;
constexpr int kFloorPocketTop = TCatapultFieldBuilder::kGroundTop - kPocketHeight;
constexpr int kCell = 50; // crates and wall blocks
// Pockets and items keep clear of the catapult, the knight and his horse, and items of the
// score along the top.
constexpr float kFieldLeft = 340;
constexpr float kItemsTop = 120;
constexpr float kItemsLeft = 320;

} // namespace

// The comparisons are strict, so areas only count as overlapping when the gap between them is less
// than margin. With margin 10, a box starting at x 110 does not overlap one ending at x 100, but
// one starting at 109 does.
bool TCatapultFieldBuilder::TArea::Overlaps(const TArea& other, float margin) const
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
    for (int layout = 0; layout < kLayouts; ++layout) {
        // Layout n is seeded with Seed + 7919·n, so every attempt is reproducible. Clearing the
        // draft and the shared lists keeps a failed attempt's pieces and reservations out of the
        // next one.
        Random = TLevelRandom(static_cast<uint32_t>(Row.Seed + layout * 7919));
        Draft = TLevelDraft();
        Arcs.clear();
        Taken.clear();
        Pockets.clear();
        if (TryLayout() && Verified()) {
            return Draft.Level;
        }
    }
    // Reached only after all 60 layouts have failed either placement or the replay.
    throw std::runtime_error("catapult stage " + std::to_string(Row.Stage) +
                             ": no layout of its row can be cleared as planned; change its pieces or seed");
}

bool TCatapultFieldBuilder::TryLayout()
{
    Draft.Level.SkyImage = Theme + ".sky";
    Draft.Level.BackgroundImage = Theme + "_back.image";
    AddFrame();
    // A single aim that cannot get an arc and pocket abandons the whole layout.
    for (int i = 0; i < Row.Aims; ++i) {
        if (!AddArc(i)) {
            return false;
        }
    }
    for (size_t i = 0; i < Arcs.size(); ++i) {
        // Every arc except the last gets one extra item, which is a stone, so the stone spent on
        // that throw comes back for the next one. The row's own stones are added to the first arc.
        // Example with 3 arcs, Items 2 and Stones 1: the arcs get 3 items with 2 stones, 3 with 1,
        // and 2 with 0.
        const int paysForNext = i + 1 < Arcs.size() ? 1 : 0;
        AddItems(Arcs[i], Row.Items + paysForNext, paysForNext + (i == 0 ? Row.Stones : 0));
    }
    // Any required obstacle that finds no place fails the layout. AddCreature returns true when
    // the theme has no creatures, so that case does not fail.
    if ((Row.Has("creature") && !AddCreature()) || (Row.Has("gap") && !AddWallWithGap()) ||
        (Row.Has("lob") && !AddLobWall())) {
        return false;
    }
    if (Row.Has("pendulum") && !AddPendulum()) {
        return false;
    }
    // Slopes and floor pockets never fail a layout. AddSlopes may place fewer than the row asks
    // for.
    AddSlopes();
    FillFloor();
    return true;
}

void TCatapultFieldBuilder::AddFrame()
{
    // The catapult base carries the player-start sprite type, so the knight begins beside it.
    TLevelBox base = TLevelDraft::Picture(Pieces::kCatapultBase, CatapultFlight::kHomeX,
                                          kGroundTop - kBaseAboveGround, kZBase);
    base.SpriteType = kSpritePlayerStart;
    Draft.Add(base, "catapult");

    const TPiece turf = Pieces::Terrain(Theme, "ground");
    for (int x = 0; x < kScreenWidth; x += turf.Width) {
        Draft.Add(TLevelDraft::Picture(turf, x + turf.Width / 2, kGroundTop + turf.Height / 2, kZGround),
                  "turf");
    }
    // Under everything, ground that ends a shot without points.
    Draft.Add(TLevelDraft::CatapultBox(Pieces::kNil, kScreenWidth / 2, kGroundTop + 20, kScreenWidth + 200,
                                       40, CatapultFlight::kLosePocket, kZGround),
              "lose");
    // Walls and a ceiling just beyond the screen's top: the stone stays in the field.
    const TPiece wall = Pieces::Terrain(Theme, "wall_tall");
    // The wall's physics body is centred just right of kFieldRight and is 1200 tall about y 0. Its
    // pictures are stacked upward from the ground until a picture's bottom reaches 0.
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

    // This draw happens before any arc, so the number of tall pieces in a theme shifts every later
    // random draw in the layout.
    const std::vector<TScenery> tall = Tables.Scenery(Theme, "tall");
    if (!tall.empty()) {
        const TScenery tree = Random.Pick(tall);
        Draft.Add(TLevelDraft::Picture({tree.Picture, tree.Width, tree.Height, 1}, Random.Between(40, 90),
                                       kGroundTop - tree.Height / 2 + 6, kZBehind),
                  "scenery");
    }
}

// Cuts the flight at the first tick that is moving down the screen (Y growing) and at or below
// top, keeping that tick as the last point. Ticks that are still rising past top do not count. A
// flight that never comes down that far returns an empty path.
std::vector<TFlightPoint> TCatapultFieldBuilder::PathDownTo(const TCatapultAim& aim, float top)
{
    std::vector<TFlightPoint> path = CatapultFlight::Path(aim);
    for (size_t tick = 1; tick < path.size(); ++tick) {
        if (path[tick].Y > path[tick - 1].Y && path[tick].Y >= top) {
            path.resize(tick + 1);
            return path;
        }
    }
    return {};
}

bool TCatapultFieldBuilder::AddArc(int index)
{
    // Where this throw comes down: the row's ledge and tower first, then the floor.
    std::vector<std::string> supports;
    // The supports are handed out in the fixed order ledge, tower, gap, and a gap's arc lands on
    // the floor. Example: a row with tower and gap and three aims gives tower, floor, floor.
    for (const char* piece : {"ledge", "tower", "gap"}) {
        if (Row.Has(piece)) {
            supports.push_back(piece == std::string("gap") ? "floor" : piece);
        }
    }
    const std::string support = index < static_cast<int>(supports.size()) ? supports[index] : "floor";
    // A plain first arc uses the fixed home aim on every attempt, so only a ledge's or tower's
    // random height changes between its retries.
    const bool plain = index == 0 && Row.Has("plain");
    for (int attempt = 0; attempt < kTries; ++attempt) {
        TCatapultAim aim{CatapultFlight::kHomeX, CatapultFlight::kPlainPower};
        if (!plain) {
            // The catapult x ranges over kHomeX ± kTravel in steps of 2, and the power ranges from
            // 3.4 to 7.2 in tenths.
            aim = {CatapultFlight::kHomeX - CatapultFlight::kTravel +
                       2 * Random.Between(0, CatapultFlight::kTravel),
                   static_cast<float>(Random.Between(34, 72)) / 10};
        }
        // A ledge pocket's top is drawn from 260 to 380 in steps of 10. A tower pocket sits one to
        // three crates above the floor pockets.
        float top = kFloorPocketTop;
        if (support == "ledge") {
            top = static_cast<float>(Random.Between(26, 38) * 10);
        } else if (support == "tower") {
            top = static_cast<float>(kFloorPocketTop - kCell * Random.Between(1, 3));
        }
        // The path is cut 15 px below the pocket's top, where the stone is already inside it.
        const std::vector<TFlightPoint> path = PathDownTo(aim, top + 15);
        // An aim is rejected when it comes too close to an existing one, measured as |Δx| +
        // 10·|Δpower| < 8. At the same x, powers 0.7 apart score 7 and are rejected, while 0.8
        // apart scores 8 and is kept.
        if (path.empty() || std::any_of(Arcs.begin(), Arcs.end(), [&](const TArc& arc) {
                return std::abs(arc.Aim.CatapultX - aim.CatapultX) +
                           10 * std::abs(arc.Aim.Power - aim.Power) <
                       8;
            })) {
            continue;
        }
        const float landing = path.back().X;
        // The pocket centre is clamped into the field. The landing may then lie at most half a
        // pocket minus half a stone from the centre, so the whole stone falls inside the pocket.
        const float centre = std::clamp(landing, kFieldLeft + kPocketWidth / 2.0f,
                                        static_cast<float>(kFieldRight - kPocketWidth / 2));
        if (std::abs(centre - landing) > kPocketWidth / 2.0f - CatapultFlight::kStoneSize / 2) {
            continue;
        }
        // The reserved area runs from the pocket's top down to the ground, so it also covers the
        // ledge or tower built under it.
        const TArea area{centre - kPocketWidth / 2.0f, top, centre + kPocketWidth / 2.0f,
                         static_cast<float>(kGroundTop)};
        if (!IsFree(area, 10)) {
            continue;
        }
        // The box count is recorded so the pocket and its support can be removed if the planner
        // check below fails.
        const size_t boxes = Draft.Level.Boxes.size();
        Arcs.push_back({aim, path, AddLandingPocket(centre, top, support)});
        // Every arc so far must still come down in its own pocket.
        const TCatapultPlanner planner(Draft.Level);
        const bool clear = std::all_of(Arcs.begin(), Arcs.end(), [&](const TArc& arc) {
            return planner.Foresee(arc.Aim, {}).EndName == arc.Pocket;
        });
        if (clear) {
            Take(area);
            Pockets.push_back(area);
            return true;
        }
        Arcs.pop_back();
        Draft.Level.Boxes.resize(boxes);
    }
    return false;
}

std::string TCatapultFieldBuilder::AddLandingPocket(float centreX, float top, const std::string& support)
{
    const std::vector<const TPiece*> winners = {&Pieces::kPocket10, &Pieces::kPocket20, &Pieces::kPocket50};
    // Floor pockets take a random index into the three winners, while raised pockets always use
    // the last one.
    const int value = support == "floor" ? Random.Between(0, 2) : 2;
    const int x = static_cast<int>(std::lround(centreX));
    const int y = static_cast<int>(top) + kPocketHeight / 2;
    const std::string pocket =
        Draft.Add(TLevelDraft::CatapultBox(*winners[value], x, y, kPocketWidth, kPocketHeight,
                                           CatapultFlight::kPocket10 + value, kZField),
                  "pocket");
    // The support starts directly under the pocket's bottom edge.
    const int below = static_cast<int>(top) + kPocketHeight;
    if (support == "ledge") {
        const TPiece slab = Pieces::Terrain(Theme, "platform_small");
        Draft.Add(TLevelDraft::Physics(slab, x, below + slab.Height / 2, slab.Width, slab.Height,
                                       kCollideNone, 0, kZField),
                  "ledge");
    } else if (support == "tower") {
        // Two columns of crates, pinned where they stand.
        for (int bottom = kGroundTop; bottom > below; bottom -= kCell) {
            for (int side : {-1, 1}) {
                Draft.Add(TLevelDraft::Physics(Pieces::kCrate, x + side * kCell / 2, bottom - kCell / 2,
                                               kCell, kCell, kCollideNone, 0, kZField),
                          "crate");
            }
        }
    }
    return pocket;
}

void TCatapultFieldBuilder::AddItems(const TArc& arc, int count, int stones)
{
    struct TItem {
        const TPiece* Piece;
        int Collide;
    };
    const std::vector<TItem> kinds = {{&Pieces::kSilverCoin, kCollidePoints10},
                                      {&Pieces::kGoldCoin, kCollidePoints20},
                                      {&Pieces::kGem, kCollidePoints50},
                                      {&Pieces::kGoldCoin, kCollidePoints20},
                                      {&Pieces::kCrown, kCollidePoints100}};
    std::vector<size_t> ticks;
    // The 12 ticks at each end are skipped, which keeps items away from the catapult and from the
    // pocket's mouth.
    for (size_t tick = 12; tick + 12 < arc.Path.size(); ++tick) {
        ticks.push_back(tick);
    }
    // Trying the ticks in random order spreads the items along the arc rather than bunching them
    // at its start.
    Random.Shuffle(ticks);
    std::vector<TFlightPoint> placed;
    for (size_t tick : ticks) {
        if (static_cast<int>(placed.size()) >= count) {
            break;
        }
        const TFlightPoint at = arc.Path[tick];
        // Items on the same arc stay more than 70 px apart.
        const bool spaced = std::all_of(placed.begin(), placed.end(), [&](const TFlightPoint& other) {
            return std::hypot(other.X - at.X, other.Y - at.Y) > 70;
        });
        // Each arc's items are its own: no other throw planned here passes near them.
        const bool own = std::all_of(Arcs.begin(), Arcs.end(), [&](const TArc& other) {
            // The arc being filled is skipped by address, so arc must refer to an element of Arcs
            // and not to a copy.
            return &other == &arc ||
                   std::all_of(other.Path.begin(), other.Path.end(), [&](const TFlightPoint& p) {
                       return std::hypot(p.X - at.X, p.Y - at.Y) > 45;
                   });
        });
        // A 44 × 44 box around the item is reserved so later pieces keep off it.
        const TArea area{at.X - 22, at.Y - 22, at.X + 22, at.Y + 22};
        // Not on the stretch where the stone slides down the right wall: how it meets the wall is
        // the one part of its flight the sums only come near.
        if (!spaced || !own || at.Y < kItemsTop || at.X < kItemsLeft || at.X > kFieldRight - 40 ||
            !IsFree(area, 4)) {
            continue;
        }
        // Stones are placed first, so when an arc has room for fewer items than asked, the stones
        // are what it keeps.
        const bool stone = static_cast<int>(placed.size()) < stones;
        // The gold coin appears twice in kinds, so Pick meets it twice as often as any other
        // single entry.
        const TItem item = stone ? TItem{&Pieces::kStone, kCollideStone} : Random.Pick(kinds);
        Draft.Add(TLevelDraft::Marker(*item.Piece, static_cast<int>(std::lround(at.X)),
                                      static_cast<int>(std::lround(at.Y)), item.Collide, kZItem),
                  stone ? "stone" : "item");
        placed.push_back(at);
        Take(area);
    }
}

bool TCatapultFieldBuilder::AddCreature()
{
    const std::vector<TScenery> creatures = Tables.Scenery(Theme, "creature");
    if (creatures.empty()) {
        return true;
    }
    const TScenery creature = Random.Pick(creatures);
    // The creature is built as a piece from the scenery's picture and size.
    const TPiece piece{creature.Picture, creature.Width, creature.Height, 8};
    const TPiece slab = Pieces::Terrain(Theme, "platform_small");
    for (const TArc& arc : Arcs) {
        // Near the top of the arc the stone flies level enough to pass over the platform.
        const auto apex =
            std::min_element(arc.Path.begin(), arc.Path.end(),
                             [](const TFlightPoint& a, const TFlightPoint& b) { return a.Y < b.Y; });
        const size_t middle = static_cast<size_t>(apex - arc.Path.begin());
        for (int offset : {0, 4, -4, 8, -8, 12, -12}) {
            // Candidate ticks are tried at the apex and then 4, 8 and 12 ticks to either side,
            // each kept at least 10 ticks from either end of the path.
            const auto tick = static_cast<size_t>(std::clamp<int>(static_cast<int>(middle) + offset, 10,
                                                                  static_cast<int>(arc.Path.size()) - 10));
            const TFlightPoint at = arc.Path[tick];
            const int x = static_cast<int>(std::lround(at.X));
            // The creature's feet are 28 px below the path point, and the platform hangs under
            // them. The reserved area spans 100 px across, from 30 px above the point to the
            // platform's bottom.
            const int feet = static_cast<int>(std::lround(at.Y)) + 28;
            const TArea area{at.X - 50, at.Y - 30, at.X + 50, static_cast<float>(feet + slab.Height)};
            if (at.X < kItemsLeft || at.Y < kItemsTop || !IsFree(area, 6)) {
                continue;
            }
            const size_t boxes = Draft.Level.Boxes.size();
            Draft.Add(TLevelDraft::Physics(slab, x, feet + slab.Height / 2, slab.Width, slab.Height,
                                           kCollideNone, 0, kZField),
                      "platform");
            // Only the platform is checked against the arcs, with a 4 px margin. If the check
            // fails, the platform is removed and the next offset or arc is tried.
            if (LeavesArcsFree(static_cast<float>(x), static_cast<float>(feet + slab.Height / 2),
                               static_cast<float>(slab.Width), static_cast<float>(slab.Height), 0, 4)) {
                // A short beat: the creature stays where the stone passes.
                Draft.Add(
                    TLevelDraft::Enemy(piece, x, feet, kCollideHarm10, 16, 2, Random.Chance(50), kZItem),
                    "enemy");
                Take(area);
                return true;
            }
            Draft.Level.Boxes.resize(boxes);
        }
    }
    return false;
}

bool TCatapultFieldBuilder::AddWallWithGap()
{
    // A wall from the floor with a gap two blocks high that one arc threads, under a lintel of
    // up to three blocks the other arcs may pass over.
    const TPiece block = Pieces::Terrain(Theme, "block_small");
    constexpr int kHighestLintel = 40;
    for (const TArc& arc : Arcs) {
        // Every third tick is tried, at least 10 ticks from either end, and only where the flight
        // is between x 380 and 80 px short of the right wall.
        for (size_t tick = 10; tick + 10 < arc.Path.size(); tick += 3) {
            const TFlightPoint at = arc.Path[tick];
            if (at.X < 380 || at.X > kFieldRight - 80) {
                continue;
            }
            const int x = static_cast<int>(std::lround(at.X));
            // The gap's bottom snaps to the 50 px grid. Example: a point 170 px above the ground
            // gives (170 - 50) / 50 = 2.4, which rounds to 2, so the gap runs from 100 to 200 px
            // above the ground with the point inside it.
            const int gapBottom =
                kGroundTop - kCell * static_cast<int>(std::lround((kGroundTop - at.Y - kCell) / kCell));
            const int gapTop = gapBottom - 2 * kCell;
            // The lintel has at most three blocks, and fewer if needed to keep its top at or below
            // y 40. With gapTop 120, that gives (120 - 40) / 50 = 1 block. Both the lintel and the
            // lower wall need at least one block.
            const int lintel = kCell * std::min(3, (gapTop - kHighestLintel) / kCell);
            if (lintel < kCell || gapBottom > kGroundTop - kCell) {
                continue;
            }
            const TArea lower{x - kCell / 2.0f, static_cast<float>(gapBottom), x + kCell / 2.0f,
                              static_cast<float>(kGroundTop)};
            const TArea upper{x - kCell / 2.0f, static_cast<float>(gapTop - lintel), x + kCell / 2.0f,
                              static_cast<float>(gapTop)};
            // Each part must keep clear of taken areas and of every arc by 4 px, and that includes
            // the arc threading the gap.
            const auto free = [&](const TArea& part) {
                return IsFree(part, 8) && LeavesArcsFree(static_cast<float>(x), (part.Top + part.Bottom) / 2,
                                                         kCell, part.Bottom - part.Top, 0, 4);
            };
            if (!free(lower) || !free(upper)) {
                continue;
            }
            for (const TArea& part : {lower, upper}) {
                Draft.Add(TLevelDraft::Physics(Pieces::kNil, x, static_cast<int>(part.Top + part.Bottom) / 2,
                                               kCell, static_cast<int>(part.Bottom - part.Top), kCollideNone,
                                               0, kZField),
                          "wall");
                // The block pictures are stacked upward from each part's bottom.
                for (int bottom = static_cast<int>(part.Bottom); bottom > part.Top; bottom -= kCell) {
                    Draft.Add(TLevelDraft::Picture(block, x, bottom - kCell / 2, kZField), "wallblock");
                }
                Take(part);
            }
            return true;
        }
    }
    return false;
}

bool TCatapultFieldBuilder::AddLobWall()
{
    // A wall standing on the floor that the arcs pass over.
    const TPiece block = Pieces::Terrain(Theme, "block_small");
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // x is drawn from 340 to 660 in steps of 10, and the height is two to five blocks. The
        // arcs must pass at least 10 px clear of the wall itself.
        const int x = Random.Between(34, 66) * 10;
        const int height = kCell * Random.Between(2, 5);
        const TArea area{x - kCell / 2.0f, static_cast<float>(kGroundTop - height), x + kCell / 2.0f,
                         static_cast<float>(kGroundTop)};
        if (!IsFree(area, 8) || !LeavesArcsFree(static_cast<float>(x), kGroundTop - height / 2.0f, kCell,
                                                static_cast<float>(height), 0, 10)) {
            continue;
        }
        Draft.Add(TLevelDraft::Physics(Pieces::kNil, x, kGroundTop - height / 2, kCell, height, kCollideNone,
                                       0, kZField),
                  "wall");
        for (int bottom = kGroundTop; bottom > kGroundTop - height; bottom -= kCell) {
            Draft.Add(TLevelDraft::Picture(block, x, bottom - kCell / 2, kZField), "wallblock");
        }
        // A barrel on top: knocked off by a throw that falls short.
        Draft.Add(TLevelDraft::CatapultBox(Pieces::kBonusBlocker, x, kGroundTop - height - 30, 60, 60,
                                           CatapultFlight::kBarrel, kZField),
                  "barrel");
        // Only the wall's area is reserved; the barrel above it is not part of it.
        Take(area);
        return true;
    }
    return false;
}

void TCatapultFieldBuilder::AddSlopes()
{
    // Frictionless slopes steep enough that the stone always slides off them.
    const TPiece slab = Pieces::Terrain(Theme, "platform");
    int added = 0;
    // Attempts stop once Row.Slopes slopes are placed or after 300 tries, whichever comes first.
    for (int attempt = 0; attempt < kTries && added < Row.Slopes; ++attempt) {
        const int x = Random.Between(30, 66) * 10;
        const int y = Random.Between(14, 40) * 10;
        const float angle = Random.Chance(50) ? 0.5f : -0.5f;
        const TArea area{x - 100.0f, y - 55.0f, x + 100.0f, y + 55.0f};
        // Clearance is measured against the slab turned to its angle. The reserved 200 × 110 area
        // is not rotated.
        if (!IsFree(area, 20) || !LeavesArcsFree(static_cast<float>(x), static_cast<float>(y), slab.Width,
                                                 slab.Height, angle, 12)) {
            continue;
        }
        TLevelBox box = TLevelDraft::Physics(slab, x, y, slab.Width, slab.Height, kCollideNone, 0, kZField);
        box.Angle = angle;
        Draft.Add(box, "slope");
        Take(area);
        ++added;
    }
}

bool TCatapultFieldBuilder::AddPendulum()
{
    // A weight hanging from a pin, still until a stone knocks it swinging: the planned throws
    // pass clear of where it hangs.
    const TPiece hinge = Pieces::Terrain(Theme, "block_small");
    const TPiece weight = Pieces::Terrain(Theme, "boulder");
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // The pin's x ranges from 340 to 680 and its y from 70 to 260, with an arm of 50 to 120.
        // The arc check uses an 80-wide box from 40 above the pin to 40 below the weight.
        const int x = Random.Between(34, 68) * 10;
        const int y = Random.Between(7, 26) * 10;
        const int arm = Random.Between(5, 12) * 10;
        const TArea area{x - 40.0f, y - 30.0f, x + 40.0f, y + arm + 40.0f};
        if (!IsFree(area, 6) ||
            !LeavesArcsFree(static_cast<float>(x), y + arm / 2.0f, 80, static_cast<float>(arm + 80), 0, 6)) {
            continue;
        }
        const std::string pin = Draft.Add(
            TLevelDraft::Physics(hinge, x, y, hinge.Width, hinge.Height, kCollideNone, 0, kZField), "pin");
        const std::string bob = Draft.Add(
            TLevelDraft::Physics(weight, x, y + arm, weight.Width, weight.Height, kCollideNone, 3, kZField),
            "weight");
        // The weight is joined to the pin; the join's behaviour is defined by TLevelDraft.
        Draft.Join(pin, bob);
        Take(area);
        return true;
    }
    return false;
}

void TCatapultFieldBuilder::FillFloor()
{
    // Losing pockets wherever the floor is free, and the best pocket, guarded by barrels when
    // the row has them, in the first free place from the right.
    bool best = false;
    // The scan runs right to left in 10 px steps. Each placed pocket is reserved, so the positions
    // that overlap it fail IsFree and the pockets pack leftward without overlapping.
    for (int left = kFieldRight - kPocketWidth; left >= kFieldLeft - 20; left -= 10) {
        const TArea area{static_cast<float>(left), static_cast<float>(kFloorPocketTop),
                         static_cast<float>(left + kPocketWidth), static_cast<float>(kGroundTop)};
        const int x = left + kPocketWidth / 2;
        if (!IsFree(area, 2) || !LeavesArcsFree(static_cast<float>(x), kFloorPocketTop + kPocketHeight / 2.0f,
                                                kPocketWidth, kPocketHeight, 0, 4)) {
            continue;
        }
        int barrels = 0;
        // Barrels are tried only until the best pocket exists. If the two or three 60 px barrels
        // do not fit above a spot, that spot becomes a losing pocket and the next free spot tries
        // again. A row with barrels whose barrels never fit gets no 100 pocket.
        if (!best && Row.Has("barrels")) {
            barrels = Row.Has("tall") ? 3 : 2;
            const TArea guarded{area.Left, area.Top - 60.0f * barrels, area.Right, area.Bottom};
            if (!IsFree(guarded, 2) ||
                !LeavesArcsFree(static_cast<float>(x), guarded.Top / 2 + guarded.Bottom / 2, kPocketWidth,
                                guarded.Bottom - guarded.Top, 0, 4)) {
                barrels = 0;
            }
        }
        // In a row without barrels, the first free spot from the right is the winning one.
        const bool winning = !best && (barrels > 0 || !Row.Has("barrels"));
        const TPiece& piece = winning ? Pieces::kPocket100 : Pieces::kLosePocket;
        Draft.Add(TLevelDraft::CatapultBox(
                      piece, x, kFloorPocketTop + kPocketHeight / 2, kPocketWidth, kPocketHeight,
                      winning ? CatapultFlight::kPocket100 : CatapultFlight::kLosePocket, kZField),
                  "pocket");
        for (int i = 0; i < barrels; ++i) {
            Draft.Add(TLevelDraft::CatapultBox(Pieces::kBonusBlocker, x, kFloorPocketTop - 30 - 60 * i, 60,
                                               60, CatapultFlight::kBarrel, kZField),
                      "barrel");
        }
        best = best || winning;
        // The reservation includes the barrel column above the pocket.
        Take({area.Left, area.Top - 60.0f * barrels, area.Right, area.Bottom});
    }
}

bool TCatapultFieldBuilder::LeavesArcsFree(float x, float y, float width, float height, float angle,
                                           float margin) const
{
    // Clearance is sampled only at each tick's point, not along the line between ticks.
    for (const TArc& arc : Arcs) {
        for (const TFlightPoint& at : arc.Path) {
            if (CatapultFlight::Clearance(at, x, y, width, height, angle) < margin) {
                return false;
            }
        }
    }
    return true;
}

bool TCatapultFieldBuilder::IsFree(const TArea& area, float margin) const
{
    return std::none_of(Taken.begin(), Taken.end(),
                        [&](const TArea& taken) { return area.Overlaps(taken, margin); });
}

bool TCatapultFieldBuilder::Verified() const
{
    // Play the field as the solver will: the best throw each time, with the stones a player
    // brings and those the field gives back.
    const TCatapultPlanner planner(Draft.Level);
    // The replay starts with kStonesBrought stones. Each throw costs one, and each hit target
    // whose name begins with "stone" gives one back.
    std::set<std::string> gone;
    std::vector<TCatapultAim> thrown;
    TCatapultAim from{CatapultFlight::kHomeX, CatapultFlight::kPlainPower};
    int stones = kStonesBrought;
    const auto cleared = [&] {
        return std::all_of(planner.TargetNames().begin(), planner.TargetNames().end(),
                           [&](const std::string& name) { return gone.count(name) != 0; });
    };
    // The replay stops once every target is gone or the stones run out. A missing best throw fails
    // the check at once.
    while (!cleared() && stones > 0) {
        const std::optional<TCatapultAim> aim = planner.BestThrow(gone, from);
        if (!aim) {
            return false;
        }
        const TCatapultPlanner::TOutcome outcome = planner.Foresee(*aim, gone);
        for (const std::string& name : outcome.Targets) {
            gone.insert(name);
            stones += name.rfind("stone", 0) == 0 ? 1 : 0;
        }
        // A barrel that ends a shot is knocked away, so it is removed like a target.
        if (outcome.EndCollide == CatapultFlight::kBarrel) {
            gone.insert(outcome.EndName);
        }
        --stones;
        thrown.push_back(*aim);
        from = *aim;
    }
    if (!cleared()) {
        return false;
    }
    // An early field is won by the plain throw alone.
    if (Row.Has("plain") && Row.Aims == 1) {
        return thrown.size() == 1 &&
               thrown.front() == TCatapultAim{CatapultFlight::kHomeX, CatapultFlight::kPlainPower};
    }
    // Aims are compared by catapult x and by power rounded to tenths. A row with two or more aims
    // must need at least two distinct throws, so repeating one aim cannot clear it.
    const std::set<std::pair<int, int>> aims = [&] {
        std::set<std::pair<int, int>> distinct;
        for (const TCatapultAim& aim : thrown) {
            distinct.insert({aim.CatapultX, static_cast<int>(std::lround(aim.Power * 10))});
        }
        return distinct;
    }();
    return static_cast<int>(aims.size()) >= std::min(Row.Aims, 2);
}
