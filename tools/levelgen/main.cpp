// levelgen: writes the campaign's stages as "map.ini" texts, one per stage, from the tables
// under assets/levels. An ordinary stage with a drawn map, courses/stage-<stage>.txt, is laid
// out from it; the others are generated from their row. The data build packs each into
// data/maps/level1-<stage>.vnc.
//
//     levelgen --tables <assets/levels> --out <folder>

#include "engine/VNLevelTables.h"
#include "tools/levelgen/ArenaBuilder.h"
#include "tools/levelgen/CatapultFieldBuilder.h"
#include "tools/levelgen/CourseBuilder.h"
#include "tools/levelgen/CourseMap.h"
#include "tools/levelgen/LevelDraft.h"
#include "tools/levelgen/MapCourseBuilder.h"
#include "tools/levelgen/StageTables.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace
{

// Wraps the level in a draft and writes the draft's text to level1-<stage>.ini in folder, in
// binary mode so no newline translation changes the bytes.
void WriteStage(const std::filesystem::path& folder, int stage, const TLevelFile& level)
{
    TLevelDraft draft;
    draft.Level = level;
    const std::filesystem::path path = folder / ("level1-" + std::to_string(stage) + ".ini");
    std::ofstream file(path, std::ios::binary);
    file << draft.ToText();
    // The stream is checked after writing, so a file that could not be opened and a write that
    // failed both throw with the path; main prints the message and exits with 1.
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

// Every stage of the campaign must have exactly one row, in the table of its kind.
void CheckCoverage(const TStageTables& tables)
{
    // Indexed by the stage number itself, so slot 0 stays unused and stage LastLevel still fits.
    std::array<int, LastLevel + 1> rows{};
    std::array<int, LastLevel + 1> kinds{};
    auto count = [&](int stage, int kind) {
        // Checked before indexing, so a stage outside 1..LastLevel throws instead of writing past
        // the arrays.
        if (stage < 1 || stage > LastLevel) {
            throw std::runtime_error("stage " + std::to_string(stage) + " is not in the campaign");
        }
        ++rows[stage];
        // kinds keeps the table that listed the stage last, so a stage listed twice is caught by
        // its count, not here.
        kinds[stage] = kind;
    };
    for (const TOrdinaryRow& row : tables.Ordinary) {
        count(row.Stage, kLevelOrdinary);
    }
    for (const TFallingRow& row : tables.Falling) {
        count(row.Stage, kLevelFallingItems);
    }
    for (const TCatapultRow& row : tables.Catapult) {
        count(row.Stage, kLevelCatapult);
    }
    // Each stage must be counted once, and by the table LevelKind gives it. A stage in both the
    // ordinary and falling tables counts 2 and throws. So does a stage in no table (0), or one row
    // in the wrong table.
    for (int stage = 1; stage <= LastLevel; ++stage) {
        if (rows[stage] != 1 || kinds[stage] != LevelKind(stage)) {
            throw std::runtime_error("stage " + std::to_string(stage) +
                                     " needs exactly one row, in the table of its kind");
        }
    }
}

// A drawn map under the tables folder, courses/stage-<stage>.txt, is used when it exists;
// otherwise the course is built from the row alone.
TLevelFile LayOrdinary(const TStageTables& tables, const TOrdinaryRow& row,
                       const std::filesystem::path& folder)
{
    const std::filesystem::path drawn = folder / "courses" / ("stage-" + std::to_string(row.Stage) + ".txt");
    if (std::filesystem::exists(drawn)) {
        return TMapCourseBuilder(tables, row, TCourseMap::Load(drawn)).Build();
    }
    return TCourseBuilder(tables, row).Build();
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path tablesFolder;
    std::filesystem::path outFolder;
    // Options are read in pairs, so argv[i + 1] always exists. An unknown option is skipped along
    // with its value, and a trailing lone argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tables") {
            tablesFolder = argv[i + 1];
        } else if (option == "--out") {
            outFolder = argv[i + 1];
        }
    }
    if (tablesFolder.empty() || outFolder.empty()) {
        std::cerr << "usage: levelgen --tables <folder> --out <folder>\n";
        return 2;
    }
    try {
        const TStageTables tables = TStageTables::Load(tablesFolder);
        // Coverage is checked before the output folder is made or any stage is written, so a bad
        // table leaves nothing behind. A builder that throws later leaves the stages already
        // written in place.
        CheckCoverage(tables);
        std::filesystem::create_directories(outFolder);
        for (const TOrdinaryRow& row : tables.Ordinary) {
            WriteStage(outFolder, row.Stage, LayOrdinary(tables, row, tablesFolder));
        }
        for (const TFallingRow& row : tables.Falling) {
            WriteStage(outFolder, row.Stage, TArenaBuilder(tables, row).Build());
        }
        for (const TCatapultRow& row : tables.Catapult) {
            WriteStage(outFolder, row.Stage, TCatapultFieldBuilder(tables, row).Build());
        }
    } catch (const std::exception& error) {
        std::cerr << "levelgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
