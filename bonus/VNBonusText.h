#pragma once

#include <string_view>

// The catapult stage's texts: centred on `centreX` with their top at `top`, at scale 1.0, in the
// parchment gradient of the game's panels, with the opacity of the sprite that draws them.
void DrawBonusText(int font, std::string_view text, float centreX, float top, int alpha);
