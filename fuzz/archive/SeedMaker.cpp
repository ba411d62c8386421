// Writes seed archives for the archive fuzz target into the folder given.
#include "platform/Archive.h"
#include "platform/Screenshot.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    // The only argument is the output folder; anything else prints the usage line and exits with
    // 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    // One colour over the whole picture except the pixel at (20, 4), so the encoded picture holds
    // more than a single pixel value.
    TPixels grid(32, 16, 0xFF3060C0);
    grid.At(20, 4) = 0x80FFFFFF;

    TArchiveWriter pictures;
    pictures.AddImage("grid.engine", EncodePng(grid), 16, 16);
    pictures.AddImage("GUI_Small_EastEurope.font", EncodePng(TPixels(8, 8, 0xFFFFFFFF)), 8, 8);
    pictures.AddRecord("GUI_Small_EastEurope.xml", {'<', 'f', 'o', 'n', 't', '/', '>'});
    // An archive with no records, for the zero-record case.
    TArchiveWriter empty;
    TArchiveWriter broken;
    // The data starts like a PNG signature but stops after seven bytes, so loading takes the
    // decoder's failure path.
    broken.AddImage("broken.engine", {0x89, 'P', 'N', 'G', 0, 1, 2}, 4, 4);

    std::string error;
    // The && chain stops at the first failed write, so error holds that archive's message alone.
    const bool ok = pictures.Write(folder + "/pictures.vndb", error) &&
                    empty.Write(folder + "/empty.vndb", error) &&
                    broken.Write(folder + "/broken.vndb", error);
    if (!ok) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
