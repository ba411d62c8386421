#pragma once

#include "tools/artbuild/PictureRegistry.h"

// The knight on horseback: every animation of assets/art/world/riding.poses becomes one
// ".player" picture of the file's frame size. "horse.player", the horse waiting without its
// rider, is the one picture drawn without the knight.
void RegisterHorsePictures(TPictureRegistry& registry);
