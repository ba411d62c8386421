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
