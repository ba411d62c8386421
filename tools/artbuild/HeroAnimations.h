#pragma once

#include "tools/artbuild/PictureRegistry.h"

// The knight on foot: every animation of assets/art/world/hero.poses becomes one ".player"
// picture, all of the file's frame size.
void RegisterHeroPictures(TPictureRegistry& registry);
