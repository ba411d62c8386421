#pragma once

#include "platform/Screenshot.h"

#include <cstdint>
#include <functional>

// A rectangle of a picture: columns Left to Right and rows Top to Bottom, the far edges left out.
struct TPictureArea {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// How many pixels of `area` (clipped to the picture) `accept` takes.
int CountPixels(const TPixels& picture, TPictureArea area, const std::function<bool(uint32_t argb)>& accept);

// Text in the GUI's colours: light and a warm grey, from white down to the light grey-brown at
// the foot of a line. The GUI's wood, gold and parchment are far less blue than red, so on a
// window, a button or a sign these pixels are the text alone (on white clouds they are not).
bool IsGuiTextPixel(uint32_t argb);
int GuiTextPixels(const TPixels& picture, TPictureArea area);

// The contrast ratio (1 to 21, as the web's accessibility guidelines count it) between a text
// and what lies behind it, measured in the text's box on the screen: the strokes' cores (the
// brightest or the darkest fiftieth of the box's pixels, whichever stands farther out) against
// the median pixel (around and between the strokes). Readable text needs at least 4.5.
double TextContrast(const TPixels& picture, TPictureArea box);
