#include "tests/support/PictureChecks.h"

#include <algorithm>
#include <cmath>
#include <vector>

int CountPixels(const TPixels& picture, TPictureArea area, const std::function<bool(uint32_t argb)>& accept)
{
    int count = 0;
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, picture.Height); ++y) {
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, picture.Width); ++x) {
            count += accept(picture.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool IsGuiTextPixel(uint32_t argb)
{
    const int red = static_cast<int>((argb >> 16) & 0xFF);
    const int blue = static_cast<int>(argb & 0xFF);
    return red > 150 && blue <= red && 5 * blue > 4 * red;
}

int GuiTextPixels(const TPixels& picture, TPictureArea area)
{
    return CountPixels(picture, area, IsGuiTextPixel);
}

namespace
{

double Channel(uint32_t value)
{
    const double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(uint32_t argb)
{
    return 0.2126 * Channel(argb >> 16) + 0.7152 * Channel(argb >> 8) + 0.0722 * Channel(argb);
}

} // namespace

double TextContrast(const TPixels& picture, TPictureArea box)
{
    std::vector<double> luminances;
    for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, picture.Height); ++y) {
        for (int x = std::max(box.Left, 0); x < std::min(box.Right, picture.Width); ++x)
            luminances.push_back(RelativeLuminance(picture.At(x, y)));
    }
    if (luminances.size() < 10)
        return 1;
    std::sort(luminances.begin(), luminances.end());
    const size_t count = luminances.size();
    // Strokes cover less than half of a text's box: the median is what lies behind them, and the
    // strokes' cores are at the far end of the range, the bright end for light text on a dark
    // ground and the dark end for dark text on a light one.
    const double behind = luminances[count / 2];
    const double darkest = luminances[count / 50];
    const double brightest = luminances[count - 1 - count / 50];
    const double text = brightest - behind > behind - darkest ? brightest : darkest;
    return (std::max(text, behind) + 0.05) / (std::min(text, behind) + 0.05);
}
