#pragma once

#include "tools/artbuild/PictureRegistry.h"

// The interface pictures by family; RegisterUiPictures calls them in archive order.
void RegisterEnginePictures(TPictureRegistry& registry);
void RegisterParticlePictures(TPictureRegistry& registry);
void RegisterScreenPictures(TPictureRegistry& registry);
void RegisterTutorialPictures(TPictureRegistry& registry);
void RegisterMapPictures(TPictureRegistry& registry);
void RegisterTrophyPictures(TPictureRegistry& registry);
void RegisterHudPictures(TPictureRegistry& registry);

// The game's crest, a shield with the golden heart and the lance in a wreath, centred on
// (cx, cy) and about 250 × 250 at scale 1: the start-up logo and the desktop icon.
void Crest(cairo_t* cr, double cx, double cy, double scale);
