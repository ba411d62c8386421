/*
 * Builds the profile store as the game opens it: enciphered with the build data folder's container
 * key and not compressed.
 */
#include "tests/robustness/ProfileFile.h"

#include "data/ContainerKey.h"

#include <string>

TGameProfiles::TGameProfiles(const std::filesystem::path& file)
{
    Streams.Key = ResolveContainerKey(std::string(LH_BUILD_DIR) + "/data");
    Streams.Encrypted = true;
    Streams.Compressed = false;
    Profiles = std::make_unique<TVNProfiles>(Streams, file, TProfileDefaults{});
}
