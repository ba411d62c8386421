#include "tests/support/PictureChecks.h"

#include <algorithm>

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
