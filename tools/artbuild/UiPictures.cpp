#include "tools/artbuild/UiPictures.h"

void RegisterUiPictures(TPictureRegistry& registry)
{
    RegisterEnginePictures(registry);
}
