#include "engine/VNUtils.h"

#include "engine/VNEngine.h"
#include "platform/Paths.h"

// The operating-system and graphics-library version queries of the original platform have no
// counterpart here: this platform has one renderer family and no version-dependent defaults.

std::string ExeDir()
{
    return ExecutableFolder();
}

std::string ExePath()
{
    return ExecutableFolder() + "/";
}

std::string SpecialFolder(TSpecialFolder folder, const std::string& fallback)
{
    switch (folder) {
    case TSpecialFolder::CommonDocuments: {
        std::string path = UserDataFolder();
        return path.empty() ? fallback : path;
    }
    }
    return fallback;
}

int Random(int n)
{
    return Engine != nullptr ? Engine->NextRandom(n) : 0;
}
