// Drawn courses: the text map reader and the stage levelgen lays out from a map.
#include "tools/levelgen/CourseMap.h"
#include "tools/levelgen/MapCourseBuilder.h"
#include "tools/levelgen/StageTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace
{

// ---- Reading --------------------------------------------------------------------------------

struct TBadMap {
    // The case's name; Message follows the file name "stage-10.txt", so it starts with ':' and,
    // for row errors, the line number.
    const char* Name;
    const char* Text;
    const char* Message; // what the error says, after the file name
};

class BadCourseMapTest : public testing::TestWithParam<TBadMap>
{
};

TEST_P(BadCourseMapTest, NamesTheFileAndLine)
{
    try {
        // Parse must throw TCourseMapError; reaching FAIL means the text was accepted.
        TCourseMap::Parse(GetParam().Text, "stage-10.txt");
        FAIL() << "the map was read";
    } catch (const TCourseMapError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("stage-10.txt") + GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadCourseMapTest,
    testing::Values(TBadMap{"Empty", "; only a note\n\n", ": the map has no rows"},
                    TBadMap{"UnknownCell", "; a note\nS..E\n##x#\n",
                            ":3: column 3: 'x' is not in the legend"},
                    TBadMap{"NoStart", "...E\n####\n",
                            ":2: a map needs one start 'S' and one exit 'E', this one has 0 and 1"},
                    TBadMap{"TwoExits", "SE.E\n####\n",
                            ":2: a map needs one start 'S' and one exit 'E', this one has 1 and 2"},
                    TBadMap{"StartInTheAir", "S..E\n...#\n", ":1: the start at column 1 stands on nothing"},
                    TBadMap{"ExitOverAPit", "S..E\n##.^\n", ":1: the exit at column 4 stands on nothing"},
                    TBadMap{"ShortBridge", "Sb.....E\n##DDDD##\n",
                            ":2: the drawbridge at column 3 is 4 cells long, not 5"},
                    TBadMap{"BridgeWithoutButton", "S......E\n#DDDDD##\n",
                            ":2: every drawbridge needs one button 'b': 1 drawbridges and 0 buttons"}),
    [](const testing::TestParamInfo<TBadMap>& info) { return std::string(info.param.Name); });

TEST(CourseMapTest, TakesRowsAsWideAsTheWorldAndNoWider)
{
    // 'S', 158 cells of air and 'E': 160 cells, the widest row allowed.
    const std::string top = "S" + std::string(158, '.') + "E\n";
    EXPECT_EQ(TCourseMap::Parse(top + std::string(160, '#') + "\n", "wide.txt").Columns(), 160);
    try {
        TCourseMap::Parse(top + std::string(161, '#') + "\n", "wide.txt");
        FAIL() << "the map was read";
    } catch (const TCourseMapError& error) {
        EXPECT_STREQ(error.what(), "wide.txt:2: the row is wider than 160 cells");
    }
}

TEST(CourseMapTest, SkipsNotesKeepsBlankRowsAndReadsSpacesAsAir)
{
    const TCourseMap map = TCourseMap::Parse("; stage 9\n  $\n\nS  E\n####\n\n\n", "m.txt");
    ASSERT_EQ(map.Rows(), 4) << "blank rows at the bottom are dropped, those inside kept";
    EXPECT_EQ(map.Columns(), 4);
    EXPECT_EQ(map.At(0, 2), '$');
    EXPECT_EQ(map.At(0, 3), '.') << "short rows are padded with air";
    EXPECT_EQ(map.At(1, 0), '.');
    EXPECT_EQ(map.At(2, 1), '.');
    EXPECT_EQ(map.At(3, 0), '#');
    EXPECT_EQ(map.At(-1, 0), '.');
    EXPECT_EQ(map.At(3, 40), '.');
    EXPECT_EQ(map.LineOf(2), 4);
}

TEST(CourseMapTest, AcceptsWindowsLineEnds)
{
    // The '\r' is dropped; kept, it would make the rows four cells wide.
    EXPECT_EQ(TCourseMap::Parse("S.E\r\n###\r\n", "m.txt").Columns(), 3);
}

TEST(CourseMapTest, ALoadedFileThatIsMissingIsAnError)
{
    EXPECT_THROW(TCourseMap::Load("/nonexistent/stage-1.txt"), TCourseMapError);
}

// ---- Laying out -----------------------------------------------------------------------------

const TStageTables& Tables()
{
    // Loaded once from the source tree's level assets and shared by every test in this file.
    static const TStageTables tables = TStageTables::Load(std::string(LH_SOURCE_DIR) + "/assets/levels");
    return tables;
}

// Builds the map with the Ordinary table row of the given stage; that stage must be in the table,
// as the found row is used unchecked.
TLevelFile Lay(const std::string& text, int stage = 10)
{
    const TCourseMap map = TCourseMap::Parse(text, "test.txt");
    const auto row = std::find_if(Tables().Ordinary.begin(), Tables().Ordinary.end(),
                                  [&](const TOrdinaryRow& r) { return r.Stage == stage; });
    return TMapCourseBuilder(Tables(), *row, map).Build();
}

// Boxes named stem plus a digit: "spikes" finds "spikes1" but not "lowspikes1", and a name equal
// to the stem fails the digit check on its terminating null.
std::vector<TLevelBox> Named(const TLevelFile& level, const std::string& stem)
{
    std::vector<TLevelBox> found;
    for (const TLevelBox& box : level.Boxes) {
        if (box.Name.rfind(stem, 0) == 0 && std::isdigit(static_cast<unsigned char>(box.Name[stem.size()]))) {
            found.push_back(box);
        }
    }
    return found;
}

struct TBody {
    float Left, Top, Right, Bottom;
};

// StaticX and StaticY are the box's centre, so each edge is half the size away.
TBody BodyOf(const TLevelBox& box)
{
    return {box.StaticX - box.BodyWidth / 2.0f, box.StaticY - box.BodyHeight / 2.0f,
            box.StaticX + box.BodyWidth / 2.0f, box.StaticY + box.BodyHeight / 2.0f};
}

// The map's last row ends at the bottom of the world, 4800 px.
constexpr float kBottom = 4800;

TEST(MapCourseBuilderTest, AFlatCourseIsOneStretchOfGroundWithTheStartAndExitOnIt)
{
    // Cells are 40 px and the last row ends at 4800: six columns span 0 to 240, and the top earth
    // row starts at 4800 - 2 × 40. The start is in column 0, centred at x 20, the exit in column 5
    // at x 220.
    const TLevelFile level = Lay("S....E\n######\n######\n");
    const auto ground = Named(level, "ground");
    ASSERT_EQ(ground.size(), 1u) << "only the top of the earth is ground";
    const TBody body = BodyOf(ground[0]);
    EXPECT_EQ(body.Left, 0);
    EXPECT_EQ(body.Right, 240);
    EXPECT_EQ(body.Top, kBottom - 80);
    EXPECT_EQ(ground[0].CollideType, kCollideGround);
    const auto start = Named(level, "start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].SpriteType, kSpritePlayerStart);
    EXPECT_EQ(start[0].StaticX, 20);
    EXPECT_EQ(start[0].StaticY, kBottom - 80 - 80 - 15) << "his feet just above the ground";
    const auto exit = Named(level, "exit");
    ASSERT_EQ(exit.size(), 1u);
    EXPECT_EQ(exit[0].StaticX, 220);
    EXPECT_EQ(BodyOf(exit[0]).Bottom, kBottom - 80);
    EXPECT_EQ(level.SkyImage, "forest.sky") << "stage 10 lies in the forest";
    EXPECT_TRUE(Named(level, "face").empty()) << "a map's edge a cell high is walked off, not a wall";
}

// A face of earth higher than the two cells the knight walks up is a wall below its top cell.
struct TFaceCase {
    const char* Name;
    const char* Map;
    int Walls;
    float Top;    // of the first wall
    float Bottom; // of the first wall
};

class FaceWallTest : public testing::TestWithParam<TFaceCase>
{
};

TEST_P(FaceWallTest, StandsWhereTheKnightWouldWalkIntoTheEarth)
{
    const TLevelFile level = Lay(GetParam().Map);
    // The map's own edges are walls too; these cases are about the faces inside it.
    const float width = TCourseMap::Parse(GetParam().Map, "test.txt").Columns() * 40.0f;
    std::vector<TLevelBox> faces;
    for (const TLevelBox& face : Named(level, "face")) {
        if (face.StaticX > 20 && face.StaticX < width - 20) {
            faces.push_back(face);
        }
    }
    ASSERT_EQ(static_cast<int>(faces.size()), GetParam().Walls);
    if (!faces.empty()) {
        EXPECT_EQ(faces[0].CollideType, kCollideWall);
        EXPECT_EQ(BodyOf(faces[0]).Top, GetParam().Top);
        EXPECT_EQ(BodyOf(faces[0]).Bottom, GetParam().Bottom);
    }
}

// StepOfTwoCells: column 3 rises two cells, rows 1 and 2, over the earth of row 3, so it is
// walked. CliffOfFourCells: the cliff's top cell is row 1, whose top is 4800 - 5 × 40; the wall
// starts 40 lower and ends at the ground's top, 4760. Overhang: row 1 is earth across, so the face
// of rows 2 and 3 is a wall from row 2's top, 4800 - 3 × 40.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceWallTest,
    testing::Values(TFaceCase{"StepOfTwoCellsIsWalked", "...E\n...#\nS..#\n####\n", 0, 0, 0},
                    // The cliff is rows 1 to 4; its left face is a wall below the top cell.
                    TFaceCase{"CliffOfFourCells", "...E\n...#\n...#\n...#\nS..#\n####\n", 1,
                              kBottom - 5 * 40 + 40, kBottom - 40},
                    TFaceCase{"CliffOfThreeCells", "...E\n...#\n...#\nS..#\n####\n", 1, kBottom - 4 * 40 + 40,
                              kBottom - 40},
                    // Under an overhang the whole face is a wall.
                    TFaceCase{"Overhang", "E...\n####\n...#\nS..#\n####\n", 1, kBottom - 3 * 40,
                              kBottom - 40}),
    [](const testing::TestParamInfo<TFaceCase>& info) { return std::string(info.param.Name); });

TEST(MapCourseBuilderTest, BeamsPlatformsAndSpikesBecomeTheirColliders)
{
    // Five rows, so row 0's top is 4800 - 5 × 40. The beam covers columns 2 to 4 (80 to 200), the
    // platform starts at column 5 (200) and the spikes cover columns 3 and 4 (120 to 200),
    // splitting the ground in two.
    const TLevelFile level = Lay("..===...\n........\n.....---\nS......E\n###^^###\n");
    const auto ledges = Named(level, "ledge");
    ASSERT_EQ(ledges.size(), 1u);
    EXPECT_EQ(ledges[0].CollideType, kCollideHangLedge);
    EXPECT_EQ(BodyOf(ledges[0]).Left, 80);
    EXPECT_EQ(BodyOf(ledges[0]).Right, 200);
    EXPECT_EQ(BodyOf(ledges[0]).Top, kBottom - 5 * 40);
    const auto slabs = Named(level, "slab");
    ASSERT_EQ(slabs.size(), 1u);
    EXPECT_EQ(slabs[0].CollideType, kCollideGround);
    EXPECT_EQ(BodyOf(slabs[0]).Left, 200);
    const auto pits = Named(level, "pit");
    ASSERT_EQ(pits.size(), 1u);
    EXPECT_EQ(pits[0].CollideType, kCollideDeadly);
    EXPECT_TRUE(pits[0].HasBody());
    EXPECT_EQ(pits[0].Mass, 0);
    EXPECT_EQ(BodyOf(pits[0]).Left, 120);
    EXPECT_EQ(BodyOf(pits[0]).Right, 200);
    EXPECT_EQ(Named(level, "ground").size(), 2u) << "the ground on either side of the pit";
}

TEST(MapCourseBuilderTest, EarthUnderSpikesIsNoGround)
{
    // The second earth row has no ground of its own, and none appears under the spikes either.
    const TLevelFile level = Lay("S......E\n###^^###\n########\n");
    EXPECT_EQ(Named(level, "ground").size(), 2u) << "only the ground on either side of the pit";
    EXPECT_EQ(Named(level, "pit").size(), 1u);
}

// Spikes hanging two cells over the ground let a crouching knight (80 px tall) pass under their
// tips and catch a standing one (100 px) or a crouching rider (90 px).
TEST(MapCourseBuilderTest, LowSpikesHangWithTheirTipsBetweenACrouchingAndAStandingKnight)
{
    // The spikes are row 1, columns 2 and 3 (80 to 160), under the earth of row 0; the ground is
    // row 4's top, 4760. Their bottom must lie between 80 and 90 px above it, i.e. between 4670
    // and 4680.
    const TLevelFile level = Lay("..##....\n..vv....\n........\nS......E\n########\n");
    const auto spikes = Named(level, "lowspikes");
    ASSERT_EQ(spikes.size(), 1u) << "one body along the run";
    EXPECT_EQ(spikes[0].CollideType, kCollideDeadly);
    EXPECT_TRUE(spikes[0].HasBody());
    EXPECT_EQ(spikes[0].Mass, 0);
    const TBody body = BodyOf(spikes[0]);
    EXPECT_EQ(body.Left, 80);
    EXPECT_EQ(body.Right, 160);
    EXPECT_EQ(body.Top, kBottom - 4 * 40) << "from the top of their cell";
    const float ground = kBottom - 40;
    EXPECT_LT(body.Bottom, ground - 80);
    EXPECT_GT(body.Bottom, ground - 90);
    const auto pictures = Named(level, "spikes");
    ASSERT_FALSE(pictures.empty());
    EXPECT_NEAR(pictures[0].Angle, 3.14159f, 1e-4f) << "they point down";
}

TEST(MapCourseBuilderTest, ButtonsLowerTheDrawbridgesInOrderFromTheLeft)
{
    // Buttons are in columns 1 and 9, bridges cover columns 1 to 5 and 9 to 13: the first starts
    // at 40 and is five cells, 200 px, wide. Each link runs from a button (Box1Name) to a bridge
    // (Box2Name), and a distance under 200 pairs each button with its own bridge.
    const TLevelFile level =
        Lay(".b.......b.......\nS................E\n#DDDDD###DDDDD####\n#^^^^^###^^^^^####\n");
    const auto bridges = Named(level, "bridge");
    ASSERT_EQ(bridges.size(), 2u);
    EXPECT_FLOAT_EQ(bridges[0].Angle, kDrawbridgeRaisedAngle);
    EXPECT_EQ(BodyOf(bridges[0]).Left, 40);
    EXPECT_EQ(bridges[0].BodyWidth, 200);
    ASSERT_EQ(level.Links.size(), 2u);
    const auto buttons = Named(level, "button");
    ASSERT_EQ(buttons.size(), 2u);
    for (const TLevelLink& link : level.Links) {
        const auto button = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const TLevelBox& b) { return b.Name == link.Box1Name; });
        const auto bridge = std::find_if(bridges.begin(), bridges.end(),
                                         [&](const TLevelBox& b) { return b.Name == link.Box2Name; });
        ASSERT_NE(button, buttons.end());
        ASSERT_NE(bridge, bridges.end());
        EXPECT_LT(bridge->StaticX - button->StaticX, 200) << "each button lowers the bridge beside it";
    }
}

TEST(MapCourseBuilderTest, PendulumsCratesAndCreaturesAreMadeReadyToMove)
{
    // The pendulum 'P' is at row 0, column 0; its weight hangs five cells, 200 px, to the right.
    // The crates are at (2, 0), (3, 0) and (3, 1), the lowest row 3, so their floor's top is row
    // 4's top, 4760. The creature's move may reach at most 11 cells, 440 px.
    const TLevelFile level = Lay("P.........\n..........\nc.........\ncc..e...SE\n##########\n");
    ASSERT_EQ(level.Joints.size(), 1u);
    const auto pins = Named(level, "pin");
    const auto weights = Named(level, "weight");
    ASSERT_EQ(pins.size(), 1u);
    ASSERT_EQ(weights.size(), 1u);
    EXPECT_EQ(level.Joints[0].Box1Name, pins[0].Name);
    EXPECT_EQ(level.Joints[0].Box2Name, weights[0].Name);
    EXPECT_EQ(weights[0].StaticX - pins[0].StaticX, 200);
    EXPECT_GT(weights[0].Mass, 0);

    const auto crates = Named(level, "crate");
    EXPECT_EQ(crates.size(), 3u);
    const auto floors = Named(level, "floor");
    ASSERT_EQ(floors.size(), 1u) << "one floor under the lowest row of crates";
    EXPECT_EQ(BodyOf(floors[0]).Top, kBottom - 40);

    const auto creatures = Named(level, "enemy");
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0].SpriteType, kSpriteEnemy);
    EXPECT_GT(creatures[0].MoveLength, 0);
    EXPECT_LE(creatures[0].MoveLength, 11 * 40);
}

TEST(MapCourseBuilderTest, EveryLegendPieceIsBuiltWithUniqueNames)
{
    // Every legend piece in one map: after sorting, adjacent_find finds no two equal names, and
    // each listed stem has at least one box. Nine cells of the top row become items.
    const TLevelFile level =
        Lay("o$*C+rasu1.......\n.................\nS.e.h.B.W.d.T.tpE\n#################\n");
    std::vector<std::string> names;
    for (const TLevelBox& box : level.Boxes) {
        names.push_back(box.Name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* stem : {"item", "enemy", "hazard", "blocker", "breakable", "dummy", "trampoline",
                             "toadstool", "pitch", "special"}) {
        EXPECT_FALSE(Named(level, stem).empty()) << stem;
    }
    EXPECT_EQ(Named(level, "item").size(), 9u);
}

} // namespace
