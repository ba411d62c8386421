#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiPictures.h"

void RegisterEnginePictures(TPictureRegistry& registry)
{
    // The invisible placeholder every scene, window frame and label starts with.
    registry.Add("nil.engine", 8, 8, [](cairo_t*) {});
}
