#pragma once

#include "engine/VNTextBacking.h"
#include "platform/FontStore.h"

#include <string_view>

// The warm white gradient every scene writes its titles and captions in.
inline constexpr TColorPair kSceneTextColors{0xFFFFF5E6, 0xFFB9AFA0};

// Where a scene's text stands relative to the point it is given.
enum class TTextAnchor {
    Centre,     // centred on the point
    TopCentre,  // centred across, its top at the point
    RightAlign, // against the screen's right edge with a 25-pixel margin, centred on the point's y
};

// Where `text` stands on the screen when drawn as below; empty without fonts.
TTextBox SceneTextBox(int font, std::string_view text, TTextAnchor anchor, float x, float y);

// Draws `text` at scale 1 in the scene colours, faded with the scene's `alpha`, on a shaded band
// when it is `backed` (a text over the scene's art). Nothing without fonts (a test game may have
// none).
void DrawSceneText(int font, std::string_view text, TTextAnchor anchor, float x, float y, int alpha,
                   bool backed = false);
