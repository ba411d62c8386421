// levelsheet: one picture with the plan of every stage of the campaign, for review.
//
//     levelsheet --maps <folder of level1-<stage>.ini> --out <sheet.png>

#include "data/IniText.h"
#include "engine/VNLevelTables.h"
#include "game/VNLevelFile.h"
#include "tools/levelsheet/StagePlan.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{

constexpr int kColumns = 2;
constexpr int kCellWidth = 700;
constexpr int kCellHeight = 190;
constexpr int kMargin = 8;
constexpr uint32_t kSpriteCatapultBox = 10;

// The gameplay reader skips the body keys of the catapult stages' own kind of box; read them
// the way the catapult scene does, so pockets and blockers show their real size.
TLevelFile ReadStage(const std::string& text)
{
    TLevelFile level = ReadLevelText(text);
    const TIniText ini(text);
    for (size_t i = 0; i < level.Boxes.size(); ++i) {
        TLevelBox& box = level.Boxes[i];
        if (box.SpriteType == kSpriteCatapultBox) {
            const std::string section = "Box" + std::to_string(i);
            box.BodyWidth = ini.ReadInteger(section, "BodyWidth", box.BodyWidth);
            box.BodyHeight = ini.ReadInteger(section, "BodyHeight", box.BodyHeight);
        }
    }
    return level;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path maps;
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        (option == "--maps" ? maps : option == "--out" ? out : maps) = argv[i + 1];
    }
    if (maps.empty() || out.empty()) {
        std::cerr << "usage: levelsheet --maps <folder> --out <sheet.png>\n";
        return 2;
    }
    const int rows = (LastLevel + kColumns - 1) / kColumns;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * (kCellWidth + kMargin) + kMargin,
                                   rows * (kCellHeight + kMargin) + kMargin);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.35);
    cairo_paint(cr);
    int status = 0;
    for (int stage = 1; stage <= LastLevel; ++stage) {
        const std::filesystem::path path = maps / ("level1-" + std::to_string(stage) + ".ini");
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << "levelsheet: " << path.string() << " cannot be read\n";
            status = 1;
            continue;
        }
        std::ostringstream text;
        text << file.rdbuf();
        const TLevelFile level = ReadStage(text.str());
        const int column = (stage - 1) % kColumns;
        const int row = (stage - 1) / kColumns;
        TStagePlan(level, stage, LevelKind(stage))
            .Draw(cr, kMargin + column * (kCellWidth + kMargin), kMargin + row * (kCellHeight + kMargin),
                  kCellWidth, kCellHeight);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet, out.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "levelsheet: " << out.string() << " cannot be written\n";
        status = 1;
    }
    cairo_surface_destroy(sheet);
    // The titles' font comes through fontconfig; let both libraries give back their caches.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
