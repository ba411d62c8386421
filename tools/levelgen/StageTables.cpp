/*
 * Loads the generator's stage tables from five whitespace-separated text files in one folder:
 * lands, scenery, ordinary, falling and catapult. ReadTable turns a file into numbered rows and
 * skips blank lines and '#' lines. TRowReader checks each row's column count and parses its cells,
 * throwing a runtime_error that names the file and line for any bad cell. Load reads the files in
 * a fixed order and stops at the first error, and ThemeOf and Scenery then search the loaded rows
 * linearly.
 */
#include "tools/levelgen/StageTables.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{

struct TTableLine {
    // The line's number in the file, counted before skipping, so errors point at the real line.
    int Number = 0;
    std::vector<std::string> Cells;
};

// Whitespace-separated rows; blank lines and lines starting with '#' are skipped.
std::vector<TTableLine> ReadTable(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    std::vector<TTableLine> rows;
    std::string text;
    // Numbering starts at 1 and counts every line, including the skipped ones.
    for (int number = 1; std::getline(file, text); ++number) {
        std::istringstream words(text);
        TTableLine line{number, {}};
        for (std::string word; words >> word;) {
            line.Cells.push_back(word);
        }
        // A line is a comment only when its first word starts with '#'; a '#' later on the line is
        // kept as an ordinary cell.
        if (!line.Cells.empty() && line.Cells.front()[0] != '#') {
            rows.push_back(std::move(line));
        }
    }
    return rows;
}

class TRowReader final
{
public:
    // Extra columns are allowed, since lands and falling rows carry a variable tail. The reader
    // keeps references to the path and line, so it must not outlive either of them.
    TRowReader(const std::filesystem::path& path, const TTableLine& line, size_t minimum)
        : Path(path), Line(line)
    {
        if (line.Cells.size() < minimum) {
            Fail("expected " + std::to_string(minimum) + " columns");
        }
    }

    int Integer(size_t column) const
    {
        try {
            size_t used = 0;
            // stoi throws both when there are no digits and when the value is out of range; both
            // cases fall through to Fail.
            const int value = std::stoi(Line.Cells[column], &used);
            // Rejects trailing characters, so "12px" is an error rather than 12.
            if (used == Line.Cells[column].size()) {
                return value;
            }
        } catch (const std::exception&) {
        }
        Fail("column " + std::to_string(column + 1) + " is not a number");
    }

    // Neither accessor checks the column; callers ask only for columns below the minimum or below
    // Size().
    const std::string& Text(size_t column) const { return Line.Cells[column]; }
    size_t Size() const { return Line.Cells.size(); }

    [[noreturn]] void Fail(const std::string& why) const
    {
        throw std::runtime_error(Path.string() + ":" + std::to_string(Line.Number) + ": " + why);
    }

private:
    const std::filesystem::path& Path;
    const TTableLine& Line;
};

// "b,,a,b" gives {"a", "b"}: empty pieces are dropped, duplicates merge, and the set keeps the
// names sorted.
std::set<std::string> SplitList(const std::string& text)
{
    std::set<std::string> items;
    std::istringstream parts(text);
    for (std::string item; std::getline(parts, item, ',');) {
        if (!item.empty()) {
            items.insert(item);
        }
    }
    return items;
}

// "slab:300-500@3": a kind, a span of x and a height in cells.
TArenaPiece ParseArenaPiece(const TRowReader& row, const std::string& text)
{
    TArenaPiece piece;
    char kind[16] = {};
    char end = 0;
    // The trailing %c picks up any character after the height, making the count 5, so only text
    // consumed exactly yields 4. "slab:300-500@3" gives kind slab, Left 300, Right 500, Height 3,
    // while a zero or reversed span fails.
    if (std::sscanf(text.c_str(), "%15[a-z]:%d-%d@%d%c", kind, &piece.Left, &piece.Right, &piece.Height,
                    &end) != 4 ||
        piece.Left >= piece.Right) {
        row.Fail("'" + text + "' is not an arena piece (kind:left-right@height)");
    }
    piece.Kind = kind;
    if (piece.Kind != "rise" && piece.Kind != "slab") {
        row.Fail("'" + piece.Kind + "' is not an arena piece: rise or slab");
    }
    return piece;
}

// "1-7" or "43".
std::pair<int, int> ParseRange(const TRowReader& row, const std::string& text)
{
    // "1-7" gives (1, 7) and "43" gives (43, 43). A leading minus is taken as the dash, so "-3"
    // fails on the empty first number. The order of the two ends is not checked.
    try {
        const size_t dash = text.find('-');
        if (dash == std::string::npos) {
            const int stage = std::stoi(text);
            return {stage, stage};
        }
        return {std::stoi(text.substr(0, dash)), std::stoi(text.substr(dash + 1))};
    } catch (const std::exception&) {
        // Fail never returns, so no value follows the catch.
        row.Fail("'" + text + "' is not a stage range");
    }
}

} // namespace

TStageTables TStageTables::Load(const std::filesystem::path& folder)
{
    TStageTables tables;
    const auto lands = folder / "lands.txt";
    for (const TTableLine& line : ReadTable(lands)) {
        // Two text columns, then one or more stage ranges.
        TRowReader row(lands, line, 3);
        TLand land{row.Text(0), row.Text(1), {}};
        for (size_t i = 2; i < row.Size(); ++i) {
            land.Stages.push_back(ParseRange(row, row.Text(i)));
        }
        tables.Lands.push_back(std::move(land));
    }
    const auto scenery = folder / "scenery.txt";
    for (const TTableLine& line : ReadTable(scenery)) {
        TRowReader row(scenery, line, 5);
        // Three text columns, then two integers.
        tables.SceneryRows.push_back({row.Text(0), row.Text(1), row.Text(2), row.Integer(3), row.Integer(4)});
    }
    const auto ordinary = folder / "ordinary.txt";
    for (const TTableLine& line : ReadTable(ordinary)) {
        TRowReader row(ordinary, line, 7);
        // Six integers, then a comma-separated list in the seventh column.
        tables.Ordinary.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Integer(3),
                                   row.Integer(4), row.Integer(5), SplitList(row.Text(6))});
    }
    const auto falling = folder / "falling.txt";
    for (const TTableLine& line : ReadTable(falling)) {
        TRowReader row(falling, line, 6);
        // Any nonzero third column is read as true; arena pieces follow from the sixth column on
        // and may be absent.
        TFallingRow arena{row.Integer(0), row.Integer(1), row.Integer(2) != 0,
                          row.Integer(3), row.Integer(4), {}};
        for (size_t column = 5; column < row.Size(); ++column) {
            arena.Pieces.push_back(ParseArenaPiece(row, row.Text(column)));
        }
        tables.Falling.push_back(arena);
    }
    const auto catapult = folder / "catapult.txt";
    for (const TTableLine& line : ReadTable(catapult)) {
        TRowReader row(catapult, line, 7);
        // Same shape as an ordinary row.
        tables.Catapult.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Integer(3),
                                   row.Integer(4), row.Integer(5), SplitList(row.Text(6))});
    }
    return tables;
}

// The first land in file order whose range holds the stage wins, so an overlap goes to the earlier
// land. A reversed range holds no stage. The returned reference lives as long as the tables.
const std::string& TStageTables::ThemeOf(int stage) const
{
    for (const TLand& land : Lands) {
        for (const auto& [first, last] : land.Stages) {
            if (stage >= first && stage <= last) {
                return land.Theme;
            }
        }
    }
    throw std::runtime_error("no land holds stage " + std::to_string(stage));
}

// Returns copies in file order, and an empty vector when nothing matches, which a caller must
// check before picking from it.
std::vector<TScenery> TStageTables::Scenery(const std::string& theme, const std::string& kind) const
{
    std::vector<TScenery> rows;
    for (const TScenery& row : SceneryRows) {
        if (row.Theme == theme && row.Kind == kind) {
            rows.push_back(row);
        }
    }
    return rows;
}
