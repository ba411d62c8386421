#pragma once

#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"

#include <filesystem>
#include <memory>

// The profile store as the game opens it: the shared container enciphered with the
// installation's key of the build's data folder, not compressed.
class TGameProfiles final
{
public:
    explicit TGameProfiles(const std::filesystem::path& file);

    TVNProfiles& Store() { return *Profiles; }
    TVNProfiles* operator->() { return Profiles.get(); }

private:
    THKStreams Streams;
    std::unique_ptr<TVNProfiles> Profiles;
};
