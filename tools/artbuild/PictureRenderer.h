#pragma once

#include "tools/artbuild/PictureRegistry.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

struct TSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using TSurfacePtr = std::unique_ptr<cairo_surface_t, TSurfaceDeleter>;

TSurfacePtr MakeSurface(int width, int height);

// A rendered picture: its patterns laid out left to right, top to bottom on a grid whose
// cells are all filled, so the game's pattern count (picture size / pattern size) is exact.
struct TRenderedPicture {
    std::string Name;
    int PatternWidth = 0;
    int PatternHeight = 0;
    int Patterns = 1;
    int Columns = 1;
    TSurfacePtr Surface;
};

// Widest pictures the tool makes; graphics cards of every age take textures this wide.
inline constexpr int kMaxPictureSide = 4096;

// Columns of the grid: the largest divisor of `patterns` that keeps a row within
// kMaxPictureSide (one column when even a single pattern is wider).
int GridColumns(int patterns, int patternWidth);

TRenderedPicture RenderPicture(const TPictureJob& job);
// Renders every job on up to `threads` worker threads; the result keeps the jobs' order.
// Throws std::runtime_error naming the first picture that failed.
std::vector<TRenderedPicture> RenderAll(const std::vector<TPictureJob>& jobs, int threads);
