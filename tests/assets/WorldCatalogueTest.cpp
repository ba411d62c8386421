/*
 * Checks the world art catalogue, a Markdown table under the source tree, against the pictures in
 * the images archive. ReadCatalogue turns the table rows into name, pattern size and frame count,
 * expanding "<theme>" rows with the theme list it gathers first. SetUpTestSuite opens the archive
 * and fills the shared static Rows and Themes once, before any test runs. Whole decodes each
 * picture at most once into the Decoded cache, and Pattern cuts one grid cell out of it. The tests
 * use these to compare sizes and counts, probe the opacity of chosen pixels and check that
 * animations change.
 */
#include "platform/Archive.h"
#include "platform/Screenshot.h"
#include "tests/assets/BuiltPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The path rests on LH_SOURCE_DIR, a macro the build must define; if the file cannot be opened,
// ReadCatalogue gets no lines and the row-count assertion fails.
const std::string kCatalogue = std::string(LH_SOURCE_DIR) + "/assets/art/world/CATALOGUE.md";

// One catalogue row: the picture name, the size of one pattern and how many patterns the picture
// holds.
struct TCatalogued {
    std::string Name;
    int Width = 0;
    int Height = 0;
    int Frames = 0;
};

std::string Trim(const std::string& text)
{
    // Only spaces and tabs are stripped; an all-blank cell makes find_first_not_of return npos and
    // yields an empty string.
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::string Unquote(const std::string& cell)
{
    std::string text = Trim(cell);
    // Every backtick is removed, wherever it stands in the cell.
    text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
    return text;
}

std::vector<std::string> Backticked(const std::string& text)
{
    std::vector<std::string> words;
    // Takes backticks in pairs: "Themes: `meadow`, `forest`" yields meadow and forest. Each search
    // restarts just past a closing backtick, and a lone unmatched backtick ends the scan.
    for (size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
        size_t close = text.find('`', open + 1);
        if (close == std::string::npos) {
            break;
        }
        words.push_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return words;
}

// "200×100" (a multiplication sign) or "200x100".
bool ParseSize(const std::string& cell, int& width, int& height)
{
    std::string text = Trim(cell);
    // The multiplication sign is tried first, as its two UTF-8 bytes, so skip must step over both
    // bytes rather than one.
    const std::string times = "\xC3\x97";
    size_t at = text.find(times);
    size_t skip = times.size();
    if (at == std::string::npos) {
        // With the ASCII fallback, "200x100" gives at = 3, width stoi("200") = 200 and height
        // stoi("100") = 100.
        at = text.find('x');
        skip = 1;
    }
    if (at == std::string::npos) {
        return false;
    }
    try {
        // stoi skips leading blanks and stops at the first non-digit, so "200 × 100" also parses.
        // A side with no number throws, and the exception is turned into false.
        width = std::stoi(text.substr(0, at));
        height = std::stoi(text.substr(at + skip));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The catalogue's table rows, a "<theme>" row expanded once per theme of its "Themes:" line.
std::vector<TCatalogued> ReadCatalogue(std::vector<std::string>& themes)
{
    std::ifstream file(kCatalogue);
    std::vector<TCatalogued> rows;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line starting with "Themes:" opens a block that runs to the next blank line, so the
        // list may wrap onto following lines; every backticked word in that block becomes a theme.
        if (lines[i].rfind("Themes:", 0) == 0) {
            for (size_t k = i; k < lines.size() && !Trim(lines[k]).empty(); ++k) {
                for (const std::string& word : Backticked(lines[k])) {
                    themes.push_back(word);
                }
            }
        }
    }
    // The rows are read in a second pass so that a "<theme>" row expands with the full theme list
    // even when it stands above the Themes line.
    for (const std::string& line : lines) {
        // Only lines beginning exactly with "| `" count as data rows, which skips the table header
        // and the dashed separator.
        if (line.rfind("| `", 0) != 0) {
            continue;
        }
        std::vector<std::string> cells;
        // Dropping the leading pipe makes cells[0] the name, cells[1] the size and cells[2] the
        // frame count.
        std::stringstream stream(line.substr(1));
        for (std::string cell; std::getline(stream, cell, '|');) {
            cells.push_back(cell);
        }
        TCatalogued row;
        // A short or unreadable row is reported and skipped, so the rows after it are still read.
        EXPECT_GE(cells.size(), 3u) << line;
        if (cells.size() < 3 || !ParseSize(cells[1], row.Width, row.Height)) {
            ADD_FAILURE() << "unreadable catalogue row: " << line;
            continue;
        }
        row.Frames = std::stoi(Trim(cells[2]));
        const std::string name = Unquote(cells[0]);
        const std::string placeholder = "<theme>";
        // With seven themes, "`<theme>_ground.level`" becomes seven rows from meadow_ground.level
        // to outback_ground.level, all sharing one size and frame count. An empty theme list makes
        // such a row yield nothing.
        size_t at = name.find(placeholder);
        if (at == std::string::npos) {
            row.Name = name;
            rows.push_back(row);
            continue;
        }
        for (const std::string& theme : themes) {
            row.Name = name.substr(0, at) + theme + name.substr(at + placeholder.size());
            rows.push_back(row);
        }
    }
    return rows;
}


class WorldCatalogueTest : public ::testing::Test
{
protected:
    // A failed ASSERT here returns before the catalogue is read, which leaves Rows and Themes
    // empty.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(Archive.Open(kImagesArchive)) << Archive.LastError();
        Rows = ReadCatalogue(Themes);
    }
    static void TearDownTestSuite() { Archive.Close(); }

    // One pattern of a picture, cut out of its grid.
    static TPixels Pattern(const std::string& name, int index)
    {
        const TArchiveRecord* record = Archive.FindRecord(name);
        const TPixels& whole = Whole(name);
        // A missing record, or a picture that failed to decode (width 0 from Whole), gives an
        // empty TPixels.
        if (record == nullptr || whole.Width == 0) {
            ADD_FAILURE() << "cannot read " << name;
            return {};
        }
        // Patterns lie in the grid row by row: a 300 px wide picture of 100 px patterns has 3
        // columns, so index 4 starts at left 100, one pattern height down.
        int columns = whole.Width / record->PatternWidth;
        TPixels pattern(record->PatternWidth, record->PatternHeight);
        int left = (index % columns) * record->PatternWidth;
        int top = (index / columns) * record->PatternHeight;
        for (int y = 0; y < pattern.Height; ++y) {
            for (int x = 0; x < pattern.Width; ++x) {
                pattern.At(x, y) = whole.At(left + x, top + y);
            }
        }
        return pattern;
    }

    // Only whole cells count: a 250 px wide picture of 100 px patterns has 2 columns, and the
    // leftover 50 px strip is ignored.
    static int PatternCount(const TArchiveRecord& record, const std::string& name)
    {
        const TPixels& whole = Whole(name);
        return (whole.Width / record.PatternWidth) * (whole.Height / record.PatternHeight);
    }

    // A whole picture, decoded once for all the tests.
    static const TPixels& Whole(const std::string& name)
    {
        // try_emplace inserts an empty entry only on the first call for a name, so reading and
        // decoding never repeat, even after a failure. std::map keeps the returned reference valid
        // across later insertions.
        auto [entry, added] = Decoded.try_emplace(name);
        std::vector<uint8_t> png;
        if (added && (!Archive.ReadRecord(name, png) || !DecodePng(png, entry->second))) {
            // On any failure the cached entry is an empty picture of width 0, which Pattern
            // reports as unreadable.
            entry->second = TPixels();
        }
        return entry->second;
    }

    // Shared by every test in the suite and defined once below; the archive stays open until
    // TearDownTestSuite.
    static TArchive Archive;
    static std::map<std::string, TPixels> Decoded;
    static std::vector<TCatalogued> Rows;
    static std::vector<std::string> Themes;
};

TArchive WorldCatalogueTest::Archive;
std::map<std::string, TPixels> WorldCatalogueTest::Decoded;
std::vector<TCatalogued> WorldCatalogueTest::Rows;
std::vector<std::string> WorldCatalogueTest::Themes;


TEST_F(WorldCatalogueTest, NamesSevenThemes)
{
    // Themes keep the catalogue's order, so the comparison checks the order as well as the names.
    EXPECT_EQ(Themes,
              (std::vector<std::string>{"meadow", "forest", "jungle", "ice", "desert", "temple", "outback"}));
}

// The level designers build from the catalogue: what it promises must be in the archive.
TEST_F(WorldCatalogueTest, EveryCataloguedPictureExistsWithItsSizeAndPatterns)
{
    // Keeps a missing or mostly unreadable catalogue from passing the loop below with nothing
    // checked.
    ASSERT_GT(Rows.size(), 150u);
    for (const TCatalogued& row : Rows) {
        const TArchiveRecord* record = Archive.FindRecord(row.Name);
        // The test stops at the first missing picture, because the record is dereferenced just
        // below.
        ASSERT_NE(record, nullptr) << row.Name << " is catalogued but not drawn";
        EXPECT_EQ(record->Type, TRecordType::Image) << row.Name;
        EXPECT_EQ(record->PatternWidth, row.Width) << row.Name;
        EXPECT_EQ(record->PatternHeight, row.Height) << row.Name;
        EXPECT_EQ(PatternCount(*record, row.Name), row.Frames) << row.Name;
    }
}

TEST_F(WorldCatalogueTest, EveryLevelSkyAndBackgroundPictureIsCatalogued)
{
    std::set<std::string> catalogued;
    for (const TCatalogued& row : Rows) {
        catalogued.insert(row.Name);
    }
    int checked = 0;
    for (int i = 0; i < Archive.RecordCount(); ++i) {
        const std::string& name = Archive.Record(i).Name;
        // The full-screen sky of the panels and stories is not a level sky.
        const bool levelSky = name.ends_with(".sky") && name != "sky.sky";
        if (name.ends_with(".level") || levelSky || name.ends_with("_back.image")) {
            EXPECT_TRUE(catalogued.count(name)) << name << " is drawn but not in the catalogue";
            ++checked;
        }
    }
    // Equality means the catalogue holds exactly as many names as the archive has records of these
    // three kinds.
    EXPECT_EQ(checked, static_cast<int>(catalogued.size()));
}

// A level's sky is scaled 10.5 times from the screen centre; its background scrolls over
// the screen and must cover it.
TEST_F(WorldCatalogueTest, SkiesAndBackgroundsCoverTheScreen)
{
    for (const std::string& theme : Themes) {
        const TArchiveRecord* sky = Archive.FindRecord(theme + ".sky");
        const TArchiveRecord* back = Archive.FindRecord(theme + "_back.image");
        ASSERT_TRUE(sky && back) << theme;
        // The sky is drawn 10.5 times its size, so an 80×60 pattern gives 840×630 and covers the
        // 800×600 screen. The background is drawn unscaled, so it must be screen-sized itself.
        EXPECT_GE(sky->PatternWidth * 10.5, 800) << theme;
        EXPECT_GE(sky->PatternHeight * 10.5, 600) << theme;
        EXPECT_GE(back->PatternWidth, 800) << theme;
        EXPECT_GE(back->PatternHeight, 600) << theme;
        const TPixels skyPixels = Pattern(theme + ".sky", 0);
        EXPECT_TRUE(std::all_of(skyPixels.Argb.begin(), skyPixels.Argb.end(),
                                [](uint32_t p) { return Alpha(p) == 255; }))
            << theme << ".sky must be opaque: it is the back of the scene";
        const TPixels backPixels = Pattern(theme + "_back.image", 0);
        // The middle column is probed 2 px below the top, where it must be transparent, and 2 px
        // above the bottom, where it must be opaque.
        EXPECT_EQ(Alpha(backPixels.At(backPixels.Width / 2, 2)), 0u)
            << theme << ": the sky shows above the hills";
        EXPECT_EQ(Alpha(backPixels.At(backPixels.Width / 2, backPixels.Height - 2)), 255u) << theme;
    }
}

// Ground pieces are laid edge to edge and walked on along their top edge.
TEST_F(WorldCatalogueTest, GroundTilesMeetSeamlesslyAndAreWalkableAtTheTop)
{
    for (const std::string& theme : Themes) {
        for (const char* role : {"_ground.level", "_ground_wide.level", "_ground_deep.level"}) {
            const std::string name = theme + role;
            const TPixels tile = Pattern(name, 0);
            ASSERT_GT(tile.Width, 0) << name;
            int mismatched = 0;
            for (int y = 0; y < tile.Height; ++y) {
                // The alpha of the leftmost and rightmost columns is compared row by row; a row
                // counts as mismatched when they differ by more than 16, and one such row is
                // tolerated.
                int left = static_cast<int>(Alpha(tile.At(0, y)));
                int right = static_cast<int>(Alpha(tile.At(tile.Width - 1, y)));
                mismatched += std::abs(left - right) > 16 ? 1 : 0;
            }
            EXPECT_LE(mismatched, 1) << name << " shows a seam where two tiles meet";
            // Opaque 3 px below the top in the middle, so the walking surface starts at the top
            // edge; the bottom-left pixel must be opaque too.
            EXPECT_EQ(Alpha(tile.At(tile.Width / 2, 3)), 255u) << name;
            EXPECT_EQ(Alpha(tile.At(0, tile.Height - 1)), 255u) << name << " ends before its bottom";
        }
        for (const char* role : {"_platform.level", "_block.level", "_wall.level", "_ledge.level"}) {
            const std::string name = theme + role;
            const TPixels piece = Pattern(name, 0);
            EXPECT_EQ(Alpha(piece.At(piece.Width / 2, 4)), 255u) << name << " has no top to stand on";
        }
    }
}

// An animated box whose patterns are all alike would stand still in the game.
TEST_F(WorldCatalogueTest, AnimatedPicturesMoveFromPatternToPattern)
{
    for (const TCatalogued& row : Rows) {
        if (row.Frames < 2) {
            continue;
        }
        const TPixels first = Pattern(row.Name, 0);
        int changed = 0;
        for (int frame = 1; frame < row.Frames; ++frame) {
            // Counts the frames that differ from frame 0: with 6 frames, 5 are compared and at
            // least 3 must differ.
            changed += Pattern(row.Name, frame).Argb != first.Argb ? 1 : 0;
        }
        EXPECT_GE(changed, row.Frames / 2) << row.Name;
    }
}

// Struck obstacles and breakable walls play once and rest on their last pattern: the wall is
// whole at pattern 0 and a heap at the end; a knocked-out bonus blocker ends empty.
TEST_F(WorldCatalogueTest, OneShotAnimationsEndInTheirFinalState)
{
    // A row counts as opaque when any of its pixels has alpha above 128.
    auto opaqueRows = [](const TPixels& pixels) {
        int rows = 0;
        for (int y = 0; y < pixels.Height; ++y) {
            bool any = false;
            for (int x = 0; x < pixels.Width && !any; ++x) {
                any = Alpha(pixels.At(x, y)) > 128;
            }
            rows += any ? 1 : 0;
        }
        return rows;
    };
    for (const std::string& theme : Themes) {
        const std::string wall = theme + "_breakable.level";
        const TArchiveRecord* record = Archive.FindRecord(wall);
        ASSERT_NE(record, nullptr) << wall;
        const int last = PatternCount(*record, wall) - 1;
        // For a 64 px high wall, frame 0 needs more than 57 opaque rows (64 * 9 / 10 in integers)
        // and the last frame fewer than 32.
        EXPECT_GT(opaqueRows(Pattern(wall, 0)), record->PatternHeight * 9 / 10) << wall;
        EXPECT_LT(opaqueRows(Pattern(wall, last)), record->PatternHeight / 2) << wall << " still stands";
    }
    const TArchiveRecord* blocker = Archive.FindRecord("bonus_blocker.level");
    ASSERT_NE(blocker, nullptr);
    // The blocker's last pattern must be nearly invisible, with every pixel's alpha below 64.
    const TPixels gone = Pattern("bonus_blocker.level", PatternCount(*blocker, "bonus_blocker.level") - 1);
    EXPECT_TRUE(std::all_of(gone.Argb.begin(), gone.Argb.end(), [](uint32_t p) { return Alpha(p) < 64; }));
}

} // namespace
