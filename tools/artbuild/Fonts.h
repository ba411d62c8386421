#pragma once

#include "tools/artbuild/PictureRenderer.h"

#include <string>
#include <vector>

// A GUI font ready for the archive: its glyph sheet (an image record, ".font") and its
// description (an other record, ".xml").
struct TBuiltFont {
    std::string SheetName;
    std::string DescriptionName;
    TRenderedPicture Sheet;
    std::string Description;
};

// The big (DejaVu Sans Bold) and the small (DejaVu Sans) GUI font of one charset, big first.
std::vector<TBuiltFont> BuildFonts(const std::string& charset);
