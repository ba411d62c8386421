// artbuild: draws every picture and both GUI fonts of the game and packs them into the images
// archive, plus a contact sheet to review them.
//
//   artbuild <out-dir> [--art <assets/art>] [--fonts <DejaVu folder>] [--sheet <png>]
//            [--only <name part>] [--threads <n>] [--icon <size>:<png>]...
//
// Writes <out-dir>/images.vndb and the contact sheet (default <out-dir>/contact-sheet.png),
// and the desktop icon at each size asked for with --icon.
// With --only, just the matching pictures are drawn onto the sheet and no archive is written:
// the quick loop for working on a few pictures.

#include "platform/Archive.h"
#include "tools/artbuild/AppIcon.h"
#include "tools/artbuild/ContactSheet.h"
#include "tools/artbuild/Fonts.h"
#include "tools/artbuild/Paint.h"
#include "tools/artbuild/PictureRegistry.h"
#include "tools/artbuild/PictureRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

// "EastEurope" is the configured charset: its fonts are the ones the game asks for.
constexpr const char* kCharset = "EastEurope";
// Width handed to MakeContactSheet for the review sheet.
constexpr int kSheetWidth = 2400;

// One --icon option; ParseIconRequest only builds it with a positive Size and a non-empty Path.
struct TIconRequest {
    int Size = 0;
    std::string Path;
};

// Command-line settings. ParseOptions fills an empty SheetPath and a Threads of zero or less with
// defaults, so Run never sees them unset.
struct TOptions {
    std::string OutDir;
    std::string ArtFolder = "assets/art";
    std::string FontFolder = "/usr/share/fonts/truetype/dejavu";
    std::string SheetPath;
    std::string Only;
    int Threads = 0;
    std::vector<TIconRequest> Icons;
};

// "<size>:<png>", as in "256:icons/lanceheart.png".
TIconRequest ParseIconRequest(const std::string& text)
{
    // The number must fill everything before the colon. For "256:icons/a.png", stoi reads 3 digits
    // and the colon is at 3, so it passes. "25x:a.png" reads 2 digits and fails. A stoi throw sets
    // digits to 0, which only matches a colon at 0, and then size ≤ 0 rejects it.
    const size_t colon = text.find(':');
    size_t digits = 0;
    int size = 0;
    try {
        size = std::stoi(text.substr(0, colon), &digits);
    } catch (const std::exception&) {
        digits = 0;
    }
    if (colon == std::string::npos || digits != colon || size <= 0 || colon + 1 == text.size()) {
        throw std::runtime_error("--icon wants <size>:<png>, not " + text);
    }
    return {size, text.substr(colon + 1)};
}

TOptions ParseOptions(int argc, char** argv)
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Steps i past the value it returns, so the value is not read again as the next argument.
        // An option in last place with nothing after it throws.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error("missing value after " + arg);
            }
            return argv[++i];
        };
        if (arg == "--art") {
            options.ArtFolder = value();
        } else if (arg == "--fonts") {
            options.FontFolder = value();
        } else if (arg == "--sheet") {
            options.SheetPath = value();
        } else if (arg == "--only") {
            options.Only = value();
        } else if (arg == "--threads") {
            // A non-number makes std::stoi throw, and main reports that like any other error.
            options.Threads = std::stoi(value());
        } else if (arg == "--icon") {
            options.Icons.push_back(ParseIconRequest(value()));
        } else if (!arg.empty() && arg[0] != '-' && options.OutDir.empty()) {
            options.OutDir = arg;
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    if (options.OutDir.empty()) {
        throw std::runtime_error(
            "usage: artbuild <out-dir> [--art dir] [--fonts dir] [--sheet png] [--only text]");
    }
    if (options.SheetPath.empty()) {
        options.SheetPath = options.OutDir + "/contact-sheet.png";
    }
    if (options.Threads <= 0) {
        // hardware_concurrency may report 0; the clamp keeps the default between 1 and 4 threads.
        options.Threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    }
    return options;
}

std::vector<TPictureJob> CollectJobs(const TOptions& options)
{
    TPictureRegistry registry(options.ArtFolder);
    RegisterUiPictures(registry);
    RegisterWorldPictures(registry);
    std::set<std::string> names;
    std::vector<TPictureJob> jobs;
    for (const TPictureJob& job : registry.Jobs()) {
        // Duplicates are checked across every registered job before --only filters them, so a name
        // registered twice fails even in the quick loop.
        if (!names.insert(job.Name).second) {
            throw std::runtime_error("picture \"" + job.Name + "\" is registered twice");
        }
        if (options.Only.empty() || job.Name.find(options.Only) != std::string::npos) {
            jobs.push_back(job);
        }
    }
    return jobs;
}

std::string SheetLabel(const TRenderedPicture& picture)
{
    // Reads as, for example, "hero  64x96 ×8"; a single pattern leaves off the count.
    std::string label = picture.Name + "  " + std::to_string(picture.PatternWidth) + "x" +
                        std::to_string(picture.PatternHeight);
    if (picture.Patterns > 1) {
        label += " ×" + std::to_string(picture.Patterns);
    }
    return label;
}

void WriteArchive(const std::string& path, const std::vector<TBuiltFont>& fonts,
                  const std::vector<TRenderedPicture>& pictures)
{
    TArchiveWriter writer;
    // Each font adds its sheet image and a separate record holding its description bytes.
    for (const TBuiltFont& font : fonts) {
        writer.AddImage(font.SheetName, EncodePng(font.Sheet.Surface.get()), font.Sheet.PatternWidth,
                        font.Sheet.PatternHeight);
        writer.AddRecord(font.DescriptionName, {font.Description.begin(), font.Description.end()});
    }
    for (const TRenderedPicture& picture : pictures) {
        writer.AddImage(picture.Name, EncodePng(picture.Surface.get()), picture.PatternWidth,
                        picture.PatternHeight);
    }
    std::string error;
    if (!writer.Write(path, error)) {
        throw std::runtime_error("cannot write " + path + ": " + error);
    }
}

void WriteSheet(const std::string& path, const std::vector<TBuiltFont>& fonts,
                const std::vector<TRenderedPicture>& pictures)
{
    std::vector<TSheetEntry> entries;
    for (const TBuiltFont& font : fonts) {
        // Entries point into fonts and pictures, which outlive the MakeContactSheet call below.
        entries.push_back({SheetLabel(font.Sheet), &font.Sheet});
    }
    for (const TRenderedPicture& picture : pictures) {
        entries.push_back({SheetLabel(picture), &picture});
    }
    TSurfacePtr sheet = MakeContactSheet(entries, kSheetWidth);
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

void Run(const TOptions& options)
{
    SetFontFolder(options.FontFolder);
    // Creates the output folder before anything is written; a failure throws and main reports it.
    std::filesystem::create_directories(options.OutDir);
    std::vector<TPictureJob> jobs = CollectJobs(options);
    std::vector<TBuiltFont> fonts = BuildFonts(kCharset);
    // Fonts are filtered by the same name part as pictures. find("") returns 0, so with no --only
    // every font stays.
    std::erase_if(fonts, [&](const TBuiltFont& font) {
        return font.SheetName.find(options.Only) == std::string::npos;
    });
    std::vector<TRenderedPicture> pictures = RenderAll(jobs, options.Threads);
    // A filtered run writes only the sheet, so the archive is never left with part of its
    // pictures.
    if (options.Only.empty()) {
        WriteArchive(options.OutDir + "/images.vndb", fonts, pictures);
    }
    WriteSheet(options.SheetPath, fonts, pictures);
    for (const TIconRequest& icon : options.Icons) {
        WriteAppIcon(icon.Size, icon.Path);
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Run(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artbuild: %s\n", error.what());
        return 1;
    }
    // Reached only after a successful run; on an error main returns 1 before it.
    cairo_debug_reset_static_data();
    return 0;
}
