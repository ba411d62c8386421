#include "tools/artbuild/AppIcon.h"

#include "tools/artbuild/PictureRenderer.h"
#include "tools/artbuild/UiPictures.h"

#include <cairo.h>

#include <filesystem>
#include <stdexcept>

namespace
{

// The crest is drawn for a 256-pixel square and scaled to each size: the shield and wreath fill
// the square, and only the outer fringe of the crest's glow is cut off.
constexpr double kDesignSize = 256;
constexpr double kCrestScale = 0.9;

} // namespace

void WriteAppIcon(int size, const std::string& path)
{
    if (size <= 0) {
        throw std::runtime_error("an icon needs a size above 0, not " + std::to_string(size));
    }
    const TPictureJob job{"icon", size, size, 1, [size](cairo_t* cr, int) {
                              const double scale = size / kDesignSize;
                              cairo_scale(cr, scale, scale);
                              Crest(cr, kDesignSize / 2, kDesignSize / 2, kCrestScale);
                          }};
    const TRenderedPicture icon = RenderPicture(job);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
    }
    if (cairo_surface_write_to_png(icon.Surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write the icon " + path);
    }
}
