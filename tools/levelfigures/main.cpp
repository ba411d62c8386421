// levelfigures: the ordinary stages in figures, one row a stage, as a Markdown table.
//
//     levelfigures --maps <folder of level1-<stage>.ini> --solutions <folder> --out <figures.md>

#include "engine/VNLevelTables.h"
#include "game/VNLevelFile.h"
#include "tools/levelfigures/StageFigures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Joined(const std::set<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text.empty() ? "–" : text;
}

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

int Median(std::vector<int> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Table(const std::vector<TStageFigures>& stages)
{
    std::ostringstream out;
    out << "# The ordinary stages in figures\n\n"
           "Written by `ninja stage_figures` (tools/levelfigures) from the built stages and the stored\n"
           "solutions. *Span*: the height between the highest and the lowest walkable top (ground,\n"
           "platforms, bridges) between the start and the exit. *Length*: the solution from the ready\n"
           "window to the win, as levelsolve stores it (\"–\" for a solution written before it did:\n"
           "make it again to measure it).\n"
           "*Actions*: presses of jump, strike, down (crouch or letting go), up and the horse key;\n"
           "*gap*: seconds between actions on average. *Keys*: the moves the solution presses; *pieces*:\n"
           "the set pieces on the course that ask for a move of their own.\n\n"
           "| Stage | Span (px) | Length (s) | Actions | Per minute | Gap (s) | Keys | Pieces |\n"
           "|---:|---:|---:|---:|---:|---:|---|---|\n";
    std::vector<int> spansFrom15;
    for (const TStageFigures& stage : stages) {
        const bool timed = stage.TicksExact;
        const std::string gap = timed && stage.Actions > 0 ? Fixed(stage.Seconds() / stage.Actions) : "–";
        out << "| " << stage.Stage << " | " << stage.VerticalSpan << " | "
            << (timed ? Fixed(stage.Seconds()) : "–") << " | " << stage.Actions << " | "
            << (timed ? Fixed(stage.ActionsPerMinute()) : "–") << " | " << gap << " | " << Joined(stage.Keys)
            << " | " << Joined(stage.Pieces) << " |\n";
        if (stage.Stage >= 15) {
            spansFrom15.push_back(stage.VerticalSpan);
        }
    }
    out << "\nMedian span from stage 15 on: " << Median(spansFrom15) << " px.\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path maps;
    std::filesystem::path solutions;
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--maps") {
            maps = argv[i + 1];
        } else if (option == "--solutions") {
            solutions = argv[i + 1];
        } else if (option == "--out") {
            out = argv[i + 1];
        }
    }
    if (maps.empty() || solutions.empty() || out.empty()) {
        std::cerr << "usage: levelfigures --maps <folder> --solutions <folder> --out <figures.md>\n";
        return 2;
    }
    std::vector<TStageFigures> stages;
    for (int stage = 1; stage <= LastLevel; ++stage) {
        if (LevelKind(stage) != kLevelOrdinary) {
            continue;
        }
        const auto map = maps / ("level1-" + std::to_string(stage) + ".ini");
        const auto solution = solutions / ("stage-" + std::to_string(stage) + ".txt");
        if (!std::filesystem::exists(map) || !std::filesystem::exists(solution)) {
            std::cerr << "levelfigures: stage " << stage << " has no built map or no stored solution\n";
            return 1;
        }
        stages.push_back(TStageFigures::Measure(stage, ReadLevelText(ReadText(map)), ReadText(solution)));
    }
    std::ofstream file(out, std::ios::binary);
    file << Table(stages);
    if (!file) {
        std::cerr << "levelfigures: " << out.string() << " cannot be written\n";
        return 1;
    }
    return 0;
}
