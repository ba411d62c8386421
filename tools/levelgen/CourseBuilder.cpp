/*
 * Lays out an ordinary course for one stage row, from left to right: a start run with a wall, a
 * shuffled list of content pieces each preceded by a join (flat, step, pit, or the row's platforms
 * and drawbridge), then an exit run and a closing wall. A cursor X and the current ground height
 * Top move along as pieces are placed. CloseColumn records each stretch of level ground as a
 * column whenever the height changes or a chasm begins. Ground bodies, turf and scenery are added
 * only after Finish, once every column and every Busy span is known. Every random choice comes
 * from one generator seeded by the row, so the order of draws decides the course.
 */
#include "tools/levelgen/CourseBuilder.h"

#include "tools/levelgen/CourseLayers.h"

#include <algorithm>
#include <numeric>

namespace
{

constexpr int kStartX = 150;
constexpr int kStartRun = 600; // the first stretch, room for the horse beside the start
constexpr int kExitRun = 600;
constexpr int kWorldBottom = 4800;
// Screen y grows downwards throughout: a smaller Top is higher ground, and items sit at Top minus
// their height.
constexpr int kDeadlyDepth = 160; // a pit's deadly bottom lies this far below its higher edge
// Tall enough that a knight still blinking from a hit is inside it when the blinking ends.
constexpr int kDeadlyHeight = 520;
constexpr int kHeroHalfHeight = 80; // his feet are 80 px below his centre
constexpr int kHeroDrop = 15;       // he starts just above the ground and lands at once

} // namespace

// Random is seeded from the row's seed, so building the same row repeats the same sequence of
// draws.
TCourseBuilder::TCourseBuilder(const TStageTables& tables, const TOrdinaryRow& row)
    : Tables(tables), Row(row), Theme(tables.ThemeOf(row.Stage)), Random(static_cast<uint32_t>(row.Seed))
{
}

TLevelFile TCourseBuilder::Build()
{
    Draft.Level.SkyImage = Theme + ".sky";
    Draft.Level.BackgroundImage = Theme + "_back.image";
    // Start must come first: it sets X, Top and ColumnLeft, which every later join and piece reads
    // and moves.
    Start();

    std::vector<TContent> contents = PlanContents();
    std::vector<TJoin> specialJoins;
    if (Row.Has("platforms")) {
        specialJoins.push_back(TJoin::Platforms);
    }
    if (Row.Has("drawbridge")) {
        specialJoins.push_back(TJoin::Drawbridge);
    }
    // The argument is the number of pieces still to place, counting this one: 5, 4, … 1. NextJoin
    // uses it to spread the special joins along the course.
    for (size_t i = 0; i < contents.size(); ++i) {
        ApplyJoin(NextJoin(specialJoins, static_cast<int>(contents.size() - i)));
        Place(contents[i]);
    }
    // Special joins that no draw placed are emitted here, each followed by a Plain piece so the
    // course lands on ground after the chasm.
    for (TJoin join : specialJoins) {
        ApplyJoin(join);
        Place(TContent::Plain);
    }
    Finish();
    // Ground and decoration wait until Finish has closed the last column; Decorate also needs
    // every Busy span, including the exit's.
    for (const TColumn& column : Columns) {
        AddGround(column);
        Decorate(column);
    }
    return Draft.Level;
}

std::vector<TCourseBuilder::TContent> TCourseBuilder::PlanContents()
{
    std::vector<TContent> contents;
    auto add = [&](TContent content, int count) { contents.insert(contents.end(), count, content); };
    // The stage that first shows toadstools gives the player a few more to learn from.
    const bool introduces = Row.Stage == 10;
    add(TContent::Enemy, Row.Enemies);
    add(TContent::Hazard, Row.Hazards);
    add(TContent::Stone, Row.Has("stones") ? 4 : 1);
    add(TContent::Ledges, Row.Has("ledges") ? 1 : 0);
    add(TContent::Dummy, Row.Has("dummy") ? 1 : 0);
    add(TContent::Crates, Row.Has("crates") ? 1 : 0);
    add(TContent::Blocker, Row.Has("blocker") ? 1 : 0);
    add(TContent::Breakable, Row.Has("breakable") ? 1 : 0);
    add(TContent::Trampoline, Row.Has("trampoline") ? 1 : 0);
    add(TContent::Pendulum, Row.Has("pendulum") ? 1 : 0);
    add(TContent::Toadstool, Row.Has("toadstools") ? (introduces ? 3 : 2) : 0);
    add(TContent::Pitch, Row.Has("pitch") ? 2 : 0);
    add(TContent::Horseshoe, Row.Has("horseshoe") ? 1 : 0);

    // Room between the start and the exit runs, less what joins between pieces take.
    const int room = kWorldWidth - 100 - kStartRun - kExitRun - (Row.Has("platforms") ? 700 : 0) -
                     (Row.Has("drawbridge") ? 200 : 0);
    // Each piece costs its width plus the row's gap. For example, three Plain pieces with a gap of
    // 40 cost 3 × 340 = 1020.
    auto used = [&] {
        return std::accumulate(contents.begin(), contents.end(), 0,
                               [&](int sum, TContent c) { return sum + WidthOf(c) + Row.Gap; });
    };
    // Only Plain, Enemy and Hazard count as spare. Enemies were added first, so they are dropped
    // before hazards. When only essentials remain the loop stops, and the course may run past the
    // room.
    while (used() > room) {
        auto spare = std::find_if(contents.begin(), contents.end(), [](TContent c) { return !Essential(c); });
        if (spare == contents.end()) {
            break;
        }
        contents.erase(spare);
    }
    // The row's length is capped at the world width less 100, then both runs are taken off. For
    // example, a length of 4000 leaves 2800 for pieces.
    const int wanted = std::min(Row.Length, kWorldWidth - 100) - kStartRun - kExitRun;
    // Plain filler is added while one more still fits under both the wanted length and the room.
    while (used() + WidthOf(TContent::Plain) + Row.Gap <= std::min(wanted, room)) {
        contents.push_back(TContent::Plain);
    }
    // Shuffling comes last, so the trimming and the padding above do not depend on the order.
    Random.Shuffle(contents);
    return contents;
}

int TCourseBuilder::WidthOf(TContent content)
{
    switch (content) {
    case TContent::Plain:
        return 300;
    case TContent::Enemy:
        return 440;
    case TContent::Ledges:
        return 640;
    case TContent::Trampoline:
        return 500;
    case TContent::Pendulum:
        return 560;
    case TContent::Crates:
        return 320;
    case TContent::Hazard:
        return 320;
    case TContent::Dummy:
    case TContent::Blocker:
    case TContent::Breakable:
    case TContent::Pitch:
        return 260;
    case TContent::Toadstool:
    case TContent::Horseshoe:
    case TContent::Stone:
        return 220;
    }
    // Reached only by a value outside the listed cases.
    return 300;
}

bool TCourseBuilder::Essential(TContent content)
{
    // Spare pieces are the ones PlanContents may drop when space runs short; every other kind is
    // kept.
    return content != TContent::Plain && content != TContent::Enemy && content != TContent::Hazard;
}

TCourseBuilder::TJoin TCourseBuilder::NextJoin(std::vector<TJoin>& specialJoins, int remaining)
{
    // A special join is taken when the draw below `remaining` falls under the number still
    // waiting, so they are spread over the pieces rather than bunched at the start.
    if (!specialJoins.empty() && Random.Below(remaining) < static_cast<int>(specialJoins.size())) {
        const TJoin join = specialJoins.back();
        specialJoins.pop_back();
        return join;
    }
    // A pit needs a positive gap, because Pit draws its width between 40 and the gap. A step is
    // drawn only when the pit draw fails.
    if (Row.Has("pits") && Row.Gap > 0 && Random.Chance(30)) {
        return TJoin::Pit;
    }
    if (Row.Has("steps") && Random.Chance(35)) {
        return TJoin::Step;
    }
    return TJoin::Flat;
}

// The first column runs from 0. X starts at the end of the start run, so the first join comes only
// after 600 px of ground.
void TCourseBuilder::Start()
{
    ColumnLeft = 0;
    X = kStartRun;
    Top = kStartTop;
    TLevelBox start =
        TLevelDraft::Picture(Pieces::kStart, kStartX, Top - kHeroHalfHeight - kHeroDrop, kZHero);
    start.SpriteType = kSpritePlayerStart;
    Draft.Add(start, "start");
    // The camera holds the knight at (400, 400) of the screen: start it there.
    Draft.Level.CameraX = std::max(0, kStartX - 400);
    Draft.Level.CameraY = std::clamp(static_cast<int>(start.StaticY) - 400, 0, 4200);
    const TPiece wall = Pieces::Terrain(Theme, "wall_tall");
    Draft.Add(TLevelDraft::Solid(wall, wall.Width / 2, Top - wall.Height / 2, wall.Width, wall.Height,
                                 kCollideWall, kZMechanism),
              "wall");
    // Low scenery stays off the start area up to 450 px.
    Busy.push_back({0, kStartX + 300});
}

void TCourseBuilder::ApplyJoin(TJoin join)
{
    switch (join) {
    case TJoin::Flat:
        break;
    case TJoin::Step:
        Step();
        break;
    case TJoin::Pit:
        Pit();
        break;
    case TJoin::Platforms:
        Platforms();
        break;
    case TJoin::Drawbridge:
        Drawbridge();
        break;
    }
}

void TCourseBuilder::Step()
{
    // Up when the ground is low, down when it is high, either way in between.
    const bool up = Top + kMaxDrop > kLowestTop || (Top - kMaxRise >= kHighestTop && Random.Chance(50));
    const int newTop =
        up ? Top - Random.Between(kMinRise + 10, kMaxRise - 10) : Top + Random.Between(60, kMaxDrop);
    // The column must be closed before Top changes, since CloseColumn stores the current Top as
    // the finished column's height.
    CloseColumn(X);
    Top = std::clamp(newTop, kHighestTop, kLowestTop);
}

void TCourseBuilder::Pit()
{
    // The width is rounded down to a multiple of 10: a draw of 57 gives 50.
    const int width = Random.Between(40, std::min(Row.Gap, kMaxPitWidth)) / 10 * 10;
    // Jumping up across a pit shortens the jump: wide pits keep level or drop.
    const int rise = width > 60 ? -Random.Between(0, 4) * 20 : Random.Between(-2, 4) * 20;
    const int newTop = std::clamp(Top + rise, kHighestTop, kLowestTop);
    // Closing the column and then moving ColumnLeft past the pit leaves the pit's span with no
    // ground body.
    CloseColumn(X);
    // The deadly bottom is measured from the lower of the two edges, the larger y.
    AddPitBottom(X, X + width, std::max(Top, newTop));
    // Left and right are equal, so one gold coin hangs over the pit's middle, 130 px above the
    // higher edge.
    AddCoins(X + width / 2, X + width / 2, std::min(Top, newTop) - 130, Pieces::kGoldCoin);
    X += width;
    ColumnLeft = X;
    Top = newTop;
}

void TCourseBuilder::Platforms()
{
    // Slabs across a chasm too wide to jump, each a short hop from the last.
    const int startTop = Top;
    const int left = X;
    CloseColumn(X);
    // The hop is the row's gap clamped to 60 … 80. Each space is drawn from 50 to the hop and
    // rounded down to 10.
    const int hop = std::min(std::max(Row.Gap, 60), 80);
    int x = X;
    int slabTop = Top;
    const int slabs = Random.Between(2, 3);
    for (int i = 0; i < slabs; ++i) {
        x += Random.Between(50, hop) / 10 * 10;
        const TPiece slab = Pieces::Terrain(Theme, Random.Chance(50) ? "platform" : "platform_small");
        // Slabs rise or fall up to 60 or 40 px from the last, and never lower than 40 px above
        // kLowestTop.
        slabTop = std::clamp(slabTop + Random.Between(-3, 2) * 20, kHighestTop, kLowestTop - 40);
        Draft.Add(TLevelDraft::Solid(slab, x + slab.Width / 2, slabTop + slab.Height / 2, slab.Width,
                                     slab.Height, kCollideGround, kZGround),
                  "slab");
        AddCoins(x + slab.Width / 2, x + slab.Width / 2, slabTop - 50, Pieces::kSilverCoin);
        x += slab.Width;
    }
    x += Random.Between(50, hop) / 10 * 10;
    const int newTop = std::clamp(slabTop + Random.Between(-2, 3) * 20, kHighestTop, kLowestTop);
    // The deadly top follows the lowest of the start edge, the far edge and 40 px below the last
    // slab, so it lies under all of them.
    AddPitBottom(left, x, std::max(std::max(startTop, newTop), slabTop + 40));
    X = x;
    ColumnLeft = X;
    Top = newTop;
}

void TCourseBuilder::Drawbridge()
{
    // A chasm as wide as the bridge; the bullseye on the near side lowers it.
    constexpr int kHeroReachHeight = 80;
    // The button sits on the near side 60 px before the chasm and 80 px above the ground, within
    // the knight's reach.
    const std::string button =
        Draft.Add(TLevelDraft::Obstacle(Pieces::kButton, X - 60, Top - kHeroReachHeight, kCollideButton,
                                        kZMechanism, 3),
                  "button");
    Draft.Add(
        TLevelDraft::AnimatedPicture(Pieces::kTorch, X - 120, Top - Pieces::kTorch.Height / 2, kZBehind, 3),
        "torch");
    // The button and torch area is marked busy so low scenery does not cover them.
    Busy.push_back({X - 160, X});
    CloseColumn(X);
    const int width = Pieces::kDrawbridge.Width;
    TLevelBox bridge =
        TLevelDraft::Solid(Pieces::kDrawbridge, X + width / 2, Top + Pieces::kDrawbridge.Height / 2, width,
                           Pieces::kDrawbridge.Height, kCollideDrawbridge, kZMechanism);
    bridge.Angle = kDrawbridgeRaisedAngle; // loaded raised whatever the file says; written as it will be
    // Linking the button to the bridge's name is what lets hitting it lower the bridge.
    Draft.Link(button, Draft.Add(bridge, "bridge"));
    // Top does not change, so both sides of the bridge are at the same height and the pit bottom
    // follows that one edge.
    AddPitBottom(X, X + width, Top);
    X += width;
    ColumnLeft = X;
}

void TCourseBuilder::Place(TContent content)
{
    const int width = WidthOf(content);
    const int left = X;
    const int mid = left + width / 2;
    // Stage 10 gives 1, stage 49 gives 5 and stage 98 gives 10.
    const int difficulty = Row.Stage * 10 / 98; // 0 .. 10 along the campaign
    ++Placed;
    if (content != TContent::Plain) {
        Busy.push_back({left, left + width});
    }
    switch (content) {
    case TContent::Plain:
        // Placed counts every piece, not just Plain ones, so food falls on Plain pieces that
        // happen to be third, sixth and so on.
        if (Placed % 3 == 0) {
            const TPiece food =
                Random.Pick(std::vector<TPiece>{Pieces::kCarrot, Pieces::kApple, Pieces::kCarrots});
            // The collide code follows the chosen picture: carrot 20, apple 40, otherwise 60
            // energy.
            const int collide = food.Picture == Pieces::kCarrot.Picture  ? kCollideEnergy20
                                : food.Picture == Pieces::kApple.Picture ? kCollideEnergy40
                                                                         : kCollideEnergy60;
            Draft.Add(TLevelDraft::Marker(food, mid, Top - 40, collide, kZItem), "food");
        } else {
            AddCoins(left + 60, left + width - 60, Top - 40, Pieces::kSilverCoin);
        }
        break;
    case TContent::Enemy: {
        const TScenery creature = Random.Pick(Tables.Scenery(Theme, "creature"));
        const TPiece piece{creature.Picture, creature.Width, creature.Height, 8};
        // The enemy's beat is the piece width less 160, which is 280 px for the 440-wide piece.
        // Its speed draw widens with difficulty.
        const int harm = difficulty < 3 ? kCollideHarm10 : kCollideHarm20;
        Draft.Add(TLevelDraft::Enemy(piece, mid, Top, harm, width - 160, Random.Between(4, 6 + difficulty),
                                     Random.Chance(50), kZCreature),
                  "enemy");
        break;
    }
    case TContent::Hazard: {
        // Sunk into the ground, so that a full jump clears it on foot.
        const TPiece hazard = Pieces::Terrain(Theme, "hazard");
        // Harm steps up with difficulty: 0–2 gives 10, 3–6 gives 20, 7 and above gives 30.
        const int harm = difficulty < 3 ? kCollideHarm10 : difficulty < 7 ? kCollideHarm20 : kCollideHarm30;
        Draft.Add(TLevelDraft::Physics(hazard, mid, Top - 20, 50, 40, harm, 0, kZMechanism), "hazard");
        break;
    }
    case TContent::Ledges: {
        // Two beams end to end to hang from and move along hand over hand, coins beneath them
        // that only a hanging knight (or a good jump) reaches.
        const TPiece ledge = Pieces::Terrain(Theme, "ledge");
        // The beams' bottom edge is 190 px above the ground. The second beam is offset by one beam
        // width, so the two meet end to end.
        const int beamY = Top - 190 - ledge.Height / 2;
        for (int i = 0; i < 2; ++i) {
            Draft.Add(TLevelDraft::Solid(ledge, left + 200 + i * ledge.Width, beamY, ledge.Width,
                                         ledge.Height, kCollideHangLedge, kZMechanism),
                      "ledge");
        }
        // This spans 300 px, so AddCoins lays 6 gold coins 60 px apart.
        AddCoins(left + 170, left + 470, Top - 150, Pieces::kGoldCoin);
        break;
    }
    case TContent::Dummy:
        Draft.Add(TLevelDraft::Obstacle(Pieces::kDummy, mid, Top - Pieces::kDummy.Height / 2,
                                        kCollideLanceAnimated, kZMechanism, 5),
                  "dummy");
        break;
    case TContent::Crates: {
        // Crates need a body to rest on: an invisible floor along the ground's top.
        Draft.Add(TLevelDraft::Physics(Pieces::kNil, mid, Top + 10, 240, 20, kCollideNone, 0, kZGround),
                  "floor");
        // The two low pieces sit 56 px apart, either side of the centre, with a crate resting
        // across them and a gem 40 px above that crate.
        const TPiece& low = Random.Chance(50) ? Pieces::kCrate : Pieces::kBarrel;
        for (int i = 0; i < 2; ++i) {
            Draft.Add(TLevelDraft::Physics(low, mid - 28 + i * 56, Top - low.Height / 2, low.Width,
                                           low.Height, kCollideLooseBox, 2, kZMechanism),
                      "crate");
        }
        Draft.Add(TLevelDraft::Physics(Pieces::kCrate, mid, Top - low.Height - Pieces::kCrate.Height / 2,
                                       Pieces::kCrate.Width, Pieces::kCrate.Height, kCollideLooseBox, 2,
                                       kZMechanism),
                  "crate");
        Draft.Add(TLevelDraft::Marker(Pieces::kGem, mid, Top - low.Height - Pieces::kCrate.Height - 40,
                                      kCollidePoints50, kZItem),
                  "gem");
        break;
    }
    case TContent::Blocker:
        Draft.Add(TLevelDraft::Obstacle(Pieces::kBlocker, mid, Top - Pieces::kBlocker.Height / 2,
                                        kCollideBlocker, kZMechanism, 2),
                  "blocker");
        break;
    case TContent::Breakable: {
        const TPiece wall = Pieces::Terrain(Theme, "breakable");
        Draft.Add(TLevelDraft::Obstacle(wall, mid, Top - wall.Height / 2, kCollideBreakable, kZMechanism, 5),
                  "breakable");
        break;
    }
    case TContent::Trampoline: {
        // A springboard under a high slab of treasure; the way on stays on the ground.
        const bool mushroom = Theme == "forest" || Theme == "jungle";
        const TPiece& spring = mushroom ? Pieces::kMushroomTrampoline : Pieces::kTrampoline;
        Draft.Add(TLevelDraft::Obstacle(spring, left + 150, Top - spring.Height / 2, kCollideTrampoline,
                                        kZMechanism, 5),
                  "trampoline");
        const TPiece slab = Pieces::Terrain(Theme, "platform_long");
        const int slabTop = Top - 320;
        Draft.Add(TLevelDraft::Solid(slab, left + 250, slabTop + slab.Height / 2, slab.Width, slab.Height,
                                     kCollideGround, kZGround),
                  "slab");
        Draft.Add(TLevelDraft::Marker(Pieces::kCrown, left + 190, slabTop - 40, kCollidePoints100, kZItem),
                  "crown");
        // The special item cycles with the stage. Stage 10 gives kCollideSpecial1 + 1, and the
        // picture is matched to whichever code results.
        const int special = kCollideSpecial1 + Row.Stage % 3;
        const TPiece& piece = special == kCollideSpecial1   ? Pieces::kSpecial1
                              : special == kCollideSpecial2 ? Pieces::kSpecial2
                                                            : Pieces::kSpecial3;
        Draft.Add(TLevelDraft::Marker(piece, left + 260, slabTop - 40, special, kZItem), "special");
        Draft.Add(TLevelDraft::Marker(Pieces::kHeart, left + 330, slabTop - 40, kCollideExtraLife, kZItem),
                  "heart");
        break;
    }
    case TContent::Pendulum: {
        // A weight swinging from a pin over the path: pass beneath it while it is away.
        const TPiece hinge = Pieces::Terrain(Theme, "block_small");
        const TPiece weight = Pieces::Terrain(Theme, "boulder");
        const std::string pin = Draft.Add(TLevelDraft::Physics(hinge, mid, Top - 300, hinge.Width,
                                                               hinge.Height, kCollideNone, 0, kZMechanism),
                                          "pin");
        // The weight starts 200 px to the side of its pin and level with it, so it is held out and
        // swings once play begins.
        const std::string bob = Draft.Add(TLevelDraft::Physics(weight, mid + 200, Top - 300, weight.Width,
                                                               weight.Height, kCollideHarm20, 3, kZMechanism),
                                          "weight");
        Draft.Join(pin, bob);
        break;
    }
    case TContent::Toadstool:
        Draft.Add(TLevelDraft::Marker(Pieces::kToadstool, mid, Top - Pieces::kToadstool.Height / 2,
                                      kCollidePoison, kZItem),
                  "toadstool");
        break;
    case TContent::Pitch:
        // Shifted 4 px down so the item sits into the ground line.
        Draft.Add(TLevelDraft::Marker(Pieces::kPitch, mid, Top - Pieces::kPitch.Height / 2 + 4,
                                      kCollideDimming, kZItem, 2),
                  "pitch");
        break;
    case TContent::Horseshoe:
        Draft.Add(TLevelDraft::Marker(Pieces::kHorseshoe, mid, Top - 70, kCollideHorseshoe, kZItem),
                  "horseshoe");
        break;
    case TContent::Stone:
        Draft.Add(TLevelDraft::Marker(Pieces::kStone, mid, Top - 40, kCollideStone, kZItem), "stone");
        break;
    }
    X += width;
}

void TCourseBuilder::Finish()
{
    // A final step is drawn only for rows with steps, before the exit, so the exit run stays
    // level.
    if (Row.Has("steps") && Random.Chance(50)) {
        Step();
    }
    const int exitX = X + kExitRun / 2;
    // The exit sits in the middle of the exit run, and the whole run is marked busy.
    Draft.AddCourseExit(exitX, Top);
    Busy.push_back({X, X + kExitRun});
    X += kExitRun;
    const TPiece wall = Pieces::Terrain(Theme, "wall_tall");
    Draft.Add(TLevelDraft::Solid(wall, X - wall.Width / 2, Top - wall.Height / 2, wall.Width, wall.Height,
                                 kCollideWall, kZMechanism),
              "wall");
    // This closes the last column at the wall, with the final Top.
    CloseColumn(X);
}

void TCourseBuilder::CloseColumn(int right)
{
    // An empty span is skipped. For example, after a pit sets ColumnLeft to X, a Step at the same
    // X records nothing and only changes Top.
    if (right > ColumnLeft) {
        Columns.push_back({ColumnLeft, right, Top});
    }
    ColumnLeft = right;
}

void TCourseBuilder::AddGround(const TColumn& column)
{
    // One solid body for the whole stretch, so walking along it never stumbles at a seam; the
    // pictures only show it, deep pieces down to the bottom of the world.
    const int width = column.Right - column.Left;
    // The invisible body is 100 px deep, with its top at the column's Top.
    Draft.Add(TLevelDraft::Solid(Pieces::kNil, column.Left + width / 2, column.Top + 50, width, 100,
                                 kCollideGround, kZGround),
              "ground");
    const TPiece top = Pieces::Terrain(Theme, "ground");
    const TPiece deep = Pieces::Terrain(Theme, "ground_deep");
    for (int x = column.Left; x < column.Right; x += top.Width) {
        // The last turf piece is pulled back to end at the column's right edge, so it overlaps its
        // neighbour rather than overhanging. On a column from 0 to 650 with 200-wide turf, the
        // piece at 600 is drawn from 450.
        const int pieceLeft = std::min(x, column.Right - top.Width);
        Draft.Add(TLevelDraft::Picture(top, pieceLeft + top.Width / 2, column.Top + top.Height / 2, kZGround),
                  "turf");
        // Deep pieces are stacked beneath each turf piece down to the world bottom at 4800.
        for (int y = column.Top + top.Height; y < kWorldBottom; y += deep.Height) {
            Draft.Add(TLevelDraft::Picture(deep, pieceLeft + deep.Width / 2, y + deep.Height / 2, kZDeep),
                      "earth");
        }
    }
}

void TCourseBuilder::AddPitBottom(int left, int right, int top)
{
    const int deadlyTop = top + kDeadlyDepth;
    // The deadly body is 20 px wider than the pit, 10 px on each side, and 520 px tall, so a
    // knight falling near either edge still meets it.
    Draft.Add(TLevelDraft::Physics(Pieces::kNil, (left + right) / 2, deadlyTop + kDeadlyHeight / 2,
                                   right - left + 20, kDeadlyHeight, kCollideDeadly, 0, kZBehind),
              "pit");
    for (int x = left; x < right; x += Pieces::kSpikes.Width) {
        // The spikes are centred on the deadly top, showing where the pit kills.
        Draft.Add(TLevelDraft::Picture(Pieces::kSpikes, x + Pieces::kSpikes.Width / 2, deadlyTop, kZBehind),
                  "spikes");
    }
}

void TCourseBuilder::AddCoins(int left, int right, int y, const TPiece& coin)
{
    const int collide = coin.Picture == Pieces::kGoldCoin.Picture ? kCollidePoints20 : kCollidePoints10;
    // One coin per 60 px plus one, spread evenly with both ends included. Equal left and right
    // give a single coin at left.
    const int count = std::max(1, (right - left) / 60 + 1);
    for (int i = 0; i < count; ++i) {
        const int x = count == 1 ? left : left + (right - left) * i / (count - 1);
        Draft.Add(TLevelDraft::Marker(coin, x, y, collide, kZItem), "coin");
    }
}

void TCourseBuilder::Decorate(const TColumn& column)
{
    // Scenery spots stop 80 px short of each end of the column, stepping forward by a random 180
    // to 320 px.
    for (int x = column.Left + 80; x < column.Right - 80; x += Random.Between(180, 320)) {
        if (Random.Chance(45)) {
            AddScenery("tall", x, column.Top, kZBehind);
        }
        // Low scenery needs 80 px of clearance from every busy span. Because of the short-circuit,
        // the Chance(55) draw happens only on clear spots, which shapes the rest of the seeded
        // sequence.
        const bool clear = std::none_of(Busy.begin(), Busy.end(), [&](const std::pair<int, int>& span) {
            return x > span.first - 80 && x < span.second + 80;
        });
        if (clear && Random.Chance(55)) {
            AddScenery("low", x + Random.Between(-40, 40), column.Top, kZMechanism);
        }
    }
}

void TCourseBuilder::AddScenery(const std::string& kind, int x, int top, int z)
{
    const std::vector<TScenery> choices = Tables.Scenery(Theme, kind);
    // A theme with no scenery of this kind adds nothing and uses no random draw.
    if (choices.empty()) {
        return;
    }
    const TScenery& scenery = Random.Pick(choices);
    const TPiece piece{scenery.Picture, scenery.Width, scenery.Height, 1};
    // Sunk a little into the ground so nothing seems to float.
    Draft.Add(TLevelDraft::Picture(piece, x, top - scenery.Height / 2 + 6, z), "scenery");
}
