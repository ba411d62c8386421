/*
 * Registers the interface picture families into one registry in a fixed order, engine pictures
 * first and HUD pictures last.
 */
#include "tools/artbuild/UiPictures.h"

void RegisterUiPictures(TPictureRegistry& registry)
{
    RegisterEnginePictures(registry);
    RegisterParticlePictures(registry);
    RegisterScreenPictures(registry);
    RegisterTutorialPictures(registry);
    RegisterMapPictures(registry);
    RegisterTrophyPictures(registry);
    RegisterHudPictures(registry);
}
