/*
 * Reads a course drawn as text into a grid of character rows and rejects maps that break the
 * legend or the map rules. Parse strips carriage returns, skips ';' note lines, turns spaces into
 * air and checks every character against Legend(). For each kept row it records the file line it
 * came from and widens Width to the longest row. It then trims trailing air rows and hands the
 * result to Check. Load reads a whole file and passes it to Parse. At answers air for any cell
 * outside the grid, so neighbour lookups at the edges need no bounds tests.
 */
#include "tools/levelgen/CourseMap.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{

constexpr char kAir = '.';

} // namespace

// Built once, on the first call, and shared afterwards; Parse tests every cell of every row
// against this list.
const std::vector<TCourseMap::TLegendEntry>& TCourseMap::Legend()
{
    static const std::vector<TLegendEntry> legend = {
        {'.', "air (so is a space)"},
        {'#', "earth: its top is ground, its high faces are walls"},
        {'-', "platform: ground that can be jumped through from below"},
        {'=', "beam to hang from and move along hand over hand"},
        {'^', "deadly spikes: the bottom of every pit"},
        {'v', "deadly spikes hanging low: crouch under them (the horse cannot pass)"},
        {'S', "the start, standing on the cell below"},
        {'E', "the exit gate, standing on the cell below"},
        {'e', "a creature patrolling the ground it stands on"},
        {'h', "a thorn, icicle or cactus of the land"},
        {'c', "a crate (stacks when drawn on top of another)"},
        {'B', "a palisade the lance breaks, also climbed"},
        {'W', "a breakable wall, broken by the lance"},
        {'d', "a practice dummy"},
        {'D', "drawbridge, five cells in a row, raised until its button is struck"},
        {'b', "a button: lowers the nearest drawbridge"},
        {'T', "a trampoline"},
        {'P', "a pendulum: its pin, the weight hangs five cells to the right"},
        {'o', "a silver coin (10)"},
        {'$', "a gold coin (20)"},
        {'*', "a gem (50)"},
        {'C', "a crown (100)"},
        {'+', "a heart: an extra life"},
        {'r', "a carrot (energy 20)"},
        {'a', "an apple (energy 40)"},
        {'s', "a stone for the catapult"},
        {'t', "a poisonous toadstool"},
        {'p', "a pool of pitch that dims the light"},
        {'u', "a horseshoe"},
        {'1', "the land's special item"},
    };
    return legend;
}

TCourseMap TCourseMap::Parse(const std::string& text, const std::string& fileName)
{
    TCourseMap map;
    map.File = fileName;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The file is read in binary, so lines saved with CRLF endings still end in '\r' here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() == ';') {
            continue;
        }
        // A space is not in the legend, so without this swap any space would be rejected below.
        std::replace(line.begin(), line.end(), ' ', kAir);
        for (size_t column = 0; column < line.size(); ++column) {
            const bool known = std::any_of(Legend().begin(), Legend().end(), [&](const TLegendEntry& entry) {
                return entry.Symbol == line[column];
            });
            if (!known) {
                throw TCourseMapError(fileName + ":" + std::to_string(number) + ": column " +
                                      std::to_string(column + 1) + ": '" + std::string(1, line[column]) +
                                      "' is not in the legend");
            }
        }
        // Rows keep their own length; shorter rows are padded only by At returning air, never in
        // storage.
        map.Grid.push_back(line);
        map.Lines.push_back(number);
        map.Width = std::max(map.Width, static_cast<int>(line.size()));
    }
    // Trailing blank rows would only push the course up out of sight.
    while (!map.Grid.empty() && map.Grid.back().find_first_not_of(kAir) == std::string::npos) {
        map.Grid.pop_back();
        map.Lines.pop_back();
    }
    // Check runs after the trim, so Rows() and the size limit count only the kept rows.
    map.Check();
    return map;
}

TCourseMap TCourseMap::Load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw TCourseMapError(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

char TCourseMap::At(int row, int column) const
{
    // A cell below the last row is air, so a start or exit drawn on the bottom row fails the
    // footing test in Check.
    if (row < 0 || row >= Rows() || column < 0) {
        return kAir;
    }
    const std::string& cells = Grid[static_cast<size_t>(row)];
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : kAir;
}

bool TCourseMap::IsFooting(char cell)
{
    return cell == '#' || cell == '-' || cell == 'D' || cell == 'c';
}

void TCourseMap::Fail(int row, const std::string& message) const
{
    // Messages quote the file line through LineOf, not the row index.
    throw TCourseMapError(File + ":" + std::to_string(LineOf(row)) + ": " + message);
}

void TCourseMap::Check() const
{
    if (Grid.empty()) {
        throw TCourseMapError(File + ": the map has no rows");
    }
    // Errors about the whole map are reported at the last row's line.
    if (Rows() > kMaxRows) {
        Fail(Rows() - 1, "the map is taller than " + std::to_string(kMaxRows) + " rows");
    }
    int starts = 0;
    int exits = 0;
    int buttons = 0;
    int bridges = 0;
    for (int row = 0; row < Rows(); ++row) {
        if (static_cast<int>(Grid[static_cast<size_t>(row)].size()) > kMaxColumns) {
            Fail(row, "the row is wider than " + std::to_string(kMaxColumns) + " cells");
        }
        for (int column = 0; column < Columns(); ++column) {
            const char cell = At(row, column);
            // The cell directly below must be footing; e.g. an 'S' above '.' fails, while an 'S'
            // above 'c' passes.
            if (cell == 'S' || cell == 'E') {
                (cell == 'S' ? starts : exits) += 1;
                if (!IsFooting(At(row + 1, column))) {
                    Fail(row, std::string(cell == 'S' ? "the start" : "the exit") + " at column " +
                                  std::to_string(column + 1) + " stands on nothing");
                }
            }
            buttons += cell == 'b' ? 1 : 0;
            // Only the leftmost 'D' of a run starts a bridge, and the loop walks right to measure
            // it. 'DDDD' fails at 4 cells, and two bridges drawn touching become one 10-cell run
            // and fail too.
            if (cell == 'D' && At(row, column - 1) != 'D') {
                ++bridges;
                int length = 0;
                while (At(row, column + length) == 'D') {
                    ++length;
                }
                if (length != kDrawbridgeCells) {
                    Fail(row, "the drawbridge at column " + std::to_string(column + 1) + " is " +
                                  std::to_string(length) + " cells long, not " +
                                  std::to_string(kDrawbridgeCells));
                }
            }
        }
    }
    if (starts != 1 || exits != 1) {
        Fail(Rows() - 1, "a map needs one start 'S' and one exit 'E', this one has " +
                             std::to_string(starts) + " and " + std::to_string(exits));
    }
    // Only the totals are compared; a button is not tied here to any particular bridge.
    if (buttons != bridges) {
        Fail(Rows() - 1, "every drawbridge needs one button 'b': " + std::to_string(bridges) +
                             " drawbridges and " + std::to_string(buttons) + " buttons");
    }
}
