// fieldfigures: the catapult fields and the falling-items arenas in figures, one row a stage,
// as Markdown tables: for a field, the aims its stored solution throws at and the stones a
// player brings to it; for an arena, its platforms and its rain.
//
//     fieldfigures --tables <assets/levels> --maps <folder of level1-<stage>.ini>
//                  --solutions <folder> --out <figures.md>

#include "engine/VNLevelTables.h"
#include "game/VNLevelFile.h"
#include "tools/levelgen/CatapultFlight.h"
#include "tools/levelgen/StageTables.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace
{

// Reads the whole file unchanged, in binary mode; a file that cannot be opened throws with its
// path.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Returns the first land with an inclusive stage range holding the stage, and throws when none
// does.
const std::string& LandOf(const TStageTables& tables, int stage)
{
    for (const TLand& land : tables.Lands) {
        for (const auto& [first, last] : land.Stages) {
            if (first <= stage && stage <= last) {
                return land.Name;
            }
        }
    }
    throw std::runtime_error("no land holds stage " + std::to_string(stage));
}

// The aims a solution throws at, from the notes the stage solver writes beside each throw.
std::vector<std::pair<int, int>> ThrownAims(const std::string& solution)
{
    std::vector<std::pair<int, int>> aims;
    // A throw line starts with "# " and the note text, then "X, power P". Power is kept in tenths,
    // rounded: 1.25 becomes 13. Lines that do not match are skipped.
    const std::string note = std::string("# ") + CatapultFlight::kThrowNote;
    std::istringstream lines(solution);
    for (std::string line; std::getline(lines, line);) {
        int x = 0;
        float power = 0;
        if (line.rfind(note, 0) == 0 &&
            std::sscanf(line.c_str() + note.size(), "%d, power %f", &x, &power) == 2) {
            aims.emplace_back(x, static_cast<int>(power * 10 + 0.5f));
        }
    }
    return aims;
}

// Counts only marker boxes with the given collision code.
int CountBoxes(const TLevelFile& level, int32_t collide)
{
    return static_cast<int>(std::count_if(level.Boxes.begin(), level.Boxes.end(), [&](const TLevelBox& box) {
        return box.SpriteType == kSpriteMarker && box.CollideType == collide;
    }));
}

// Every marker, whatever its collision code, plus every enemy.
int CountTargets(const TLevelFile& level)
{
    return static_cast<int>(std::count_if(level.Boxes.begin(), level.Boxes.end(), [](const TLevelBox& box) {
        return box.SpriteType == kSpriteMarker || box.SpriteType == kSpriteEnemy;
    }));
}

// Comma-joined in the set's sorted order, or an en dash when empty.
std::string Joined(const std::set<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text.empty() ? "–" : text;
}

std::string FieldsTable(const TStageTables& tables, const std::filesystem::path& maps,
                        const std::filesystem::path& solutions)
{
    std::ostringstream out;
    out << "## Catapult fields\n\n"
           "*Aims*: the distinct aims (where the catapult stands, the power) the stored solution throws\n"
           "at; *throws*: how many stones it throws. Every solution takes every item and creature of\n"
           "its field (the replay test checks it), and every field is laid out to be cleared so with\n"
           "the free stone alone and the stones it gives back. *Brought*: the stones a player can\n"
           "bring from the courses since the last field (one, the free stone, when there are none);\n"
           "*in the field*: the stones to win back on the way. *Targets*: items and creatures.\n\n"
           "| Stage | Land | Aims | Throws | Brought | In the field | Targets | Pieces |\n"
           "|---:|---|---:|---:|---:|---:|---:|---|\n";
    // Stone markers gathered from ordinary stages since the last catapult field; each catapult row
    // shows the sum and then clears it.
    int stonesOnTheWay = 0;
    bool twoAimsFromLand3 = true;
    for (int stage = 1; stage <= LastLevel; ++stage) {
        // The map of every stage is read, including kinds the table skips, so a missing file for
        // any stage stops the run.
        const TLevelFile level = ReadLevelText(ReadText(maps / ("level1-" + std::to_string(stage) + ".ini")));
        if (LevelKind(stage) == kLevelOrdinary) {
            stonesOnTheWay += CountBoxes(level, kCollideStone);
            continue;
        }
        if (LevelKind(stage) != kLevelCatapult) {
            continue;
        }
        const auto row = std::find_if(tables.Catapult.begin(), tables.Catapult.end(),
                                      [&](const TCatapultRow& r) { return r.Stage == stage; });
        // Distinct (x, power) pairs give the Aims column, and the raw list length gives Throws.
        const auto thrown = ThrownAims(ReadText(solutions / ("stage-" + std::to_string(stage) + ".txt")));
        const std::set<std::pair<int, int>> aims(thrown.begin(), thrown.end());
        // Any field from stage 15 on with fewer than two distinct aims turns the closing answer
        // into "no".
        if (stage >= 15 && aims.size() < 2) {
            twoAimsFromLand3 = false;
        }
        out << "| " << stage << " | " << LandOf(tables, stage) << " | " << aims.size() << " | "
            << thrown.size() << " | " << std::max(stonesOnTheWay, 1) << " | "
            << CountBoxes(level, kCollideStone) << " | " << CountTargets(level) << " | "
            << (row != tables.Catapult.end() ? Joined(row->Pieces) : "–") << " |\n";
        stonesOnTheWay = 0;
    }
    out << "\nFrom the third land on (stage 15 and later) every solution throws at two aims or more: "
        << (twoAimsFromLand3 ? "yes" : "**no**") << ".\n\n";
    return out.str();
}

std::string ArenasTable(const TStageTables& tables)
{
    std::ostringstream out;
    out << "## Falling-items arenas\n\n"
           "*Platforms*: the raised ground (rise) and floating platforms (slab) with the height of each\n"
           "top above the ground in cells of 40 px. *Rain*: one item starts in so many ticks on\n"
           "average, and how many of every 40 items are rocks. *Floor*: missed items stay on it.\n\n"
           "| Stage | Land | Platforms | Heights | One item in (ticks) | Items per 1000 ticks | Rocks of 40 "
           "| Floor |\n"
           "|---:|---|---|---|---:|---:|---:|---|\n";
    for (const TFallingRow& row : tables.Falling) {
        std::string pieces;
        // Seeded with 0, so the ground level is always listed among the heights.
        std::set<int> heights{0};
        for (const TArenaPiece& piece : row.Pieces) {
            pieces += (pieces.empty() ? "" : ", ") + piece.Kind + " " + std::to_string(piece.Left) + "–" +
                      std::to_string(piece.Right);
            heights.insert(piece.Height);
        }
        std::string levels;
        for (int height : heights) {
            levels += (levels.empty() ? "" : ", ") + std::to_string(height);
        }
        out << "| " << row.Stage << " | " << LandOf(tables, row.Stage) << " | " << pieces << " | " << levels
            << " | " << row.Chance << " | " << 1000 / row.Chance << " | " << row.Rocks << " | "
            << (row.Floor ? "yes" : "no") << " |\n";
    }
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path tablesFolder;
    std::filesystem::path maps;
    std::filesystem::path solutions;
    std::filesystem::path out;
    // Options are read in pairs, so an unknown option skips its value too, and a lone last
    // argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tables") {
            tablesFolder = argv[i + 1];
        } else if (option == "--maps") {
            maps = argv[i + 1];
        } else if (option == "--solutions") {
            solutions = argv[i + 1];
        } else if (option == "--out") {
            out = argv[i + 1];
        }
    }
    if (tablesFolder.empty() || maps.empty() || solutions.empty() || out.empty()) {
        std::cerr << "usage: fieldfigures --tables <folder> --maps <folder> --solutions <folder> --out "
                     "<figures.md>\n";
        // Exit code 2 for bad usage, 1 below for a failed run.
        return 2;
    }
    try {
        const TStageTables tables = TStageTables::Load(tablesFolder);
        // The file is opened, and so emptied, before the tables are built. A throw while building
        // them leaves only what was written before it.
        std::ofstream file(out, std::ios::binary);
        file << "# The catapult fields and the falling-items arenas in figures\n\n"
                "Written by `ninja field_figures` (tools/fieldfigures) from the stage tables, the built "
                "stages\n"
                "and the stored solutions.\n\n"
             << FieldsTable(tables, maps, solutions) << ArenasTable(tables);
        // A single stream check after all writing catches a failure to open as well as to write.
        if (!file) {
            throw std::runtime_error(out.string() + ": cannot be written");
        }
    } catch (const std::exception& error) {
        std::cerr << "fieldfigures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
