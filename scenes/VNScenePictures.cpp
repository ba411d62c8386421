/*
 * Loads and drops scene pictures by name in the engine's image store. Loading does nothing more
 * when the store already holds the name, and both functions return at once without an image store.
 */
#include "scenes/VNScenePictures.h"

#include "engine/VNEngine.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"

bool LoadScenePicture(const std::string& name)
{
    TImageStore* images = ::Engine->Images.get();
    if (images == nullptr) {
        return false;
    }
    // A picture already in the store is kept as it is and counts as loaded.
    if (images->Find(name) != nullptr) {
        return true;
    }
    TArchive* archive = ::Engine->ImagesArchive.get();
    // A missing archive and a failed load are reported the same way.
    if (archive == nullptr || !images->LoadFromArchive(*archive, name)) {
        ::Engine->ReportError(name + ": the scene's picture is not in the images archive");
        return false;
    }
    return true;
}

void ReleaseScenePicture(const std::string& name)
{
    if (TImageStore* images = ::Engine->Images.get()) {
        // Without an image store there is nothing to drop.
        images->Remove(name);
    }
}
