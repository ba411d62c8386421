/*
 * Registers the hero and the horse, then the level art; the level themes are read once from
 * world/themes.txt under the registry's art folder and passed to each level step that takes them,
 * ending with the catapult.
 */
#include "tools/artbuild/HeroAnimations.h"
#include "tools/artbuild/HorseAnimations.h"
#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/PictureRegistry.h"

// The hero, the horse and the level art, in archive order.
void RegisterWorldPictures(TPictureRegistry& registry)
{
    RegisterHeroPictures(registry);
    RegisterHorsePictures(registry);
    std::vector<TLevelTheme> themes = LoadLevelThemes(registry.ArtFolder() + "/world/themes.txt");
    RegisterLevelTerrain(registry, themes);
    RegisterLevelMechanisms(registry, themes);
    RegisterLevelCreatures(registry, themes);
    RegisterLevelItems(registry);
    RegisterLevelScenery(registry, themes);
    RegisterCatapultPictures(registry);
}
