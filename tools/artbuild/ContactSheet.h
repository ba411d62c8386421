#pragma once

#include "tools/artbuild/PictureRenderer.h"

#include <string>
#include <vector>

// One labelled entry of the review sheet.
struct TSheetEntry {
    std::string Label;
    const TRenderedPicture* Picture = nullptr;
};

// Every picture at its real size on a checkerboard (so transparency shows), each with its
// name, pattern size and count above it; animations are laid out as strips of their frames,
// wrapped to the sheet width.
TSurfacePtr MakeContactSheet(const std::vector<TSheetEntry>& entries, int sheetWidth);
