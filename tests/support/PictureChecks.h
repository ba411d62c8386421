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
