#include "tools/artbuild/HeroAnimations.h"
#include "tools/artbuild/HorseAnimations.h"
#include "tools/artbuild/PictureRegistry.h"

// The hero, the horse and the level art, in archive order.
void RegisterWorldPictures(TPictureRegistry& registry)
{
    RegisterHeroPictures(registry);
    RegisterHorsePictures(registry);
}
