#pragma once

#include <cstdint>
#include <string>

// Where the data build leaves the pictures archive and the preview sheets the picture tests write.
inline const std::string kImagesArchive = std::string(LH_BUILD_DIR) + "/data/images.vndb";
inline const std::string kPreviewFolder = std::string(LH_BUILD_DIR) + "/previews";

inline uint32_t Alpha(uint32_t argb)
{
    return argb >> 24;
}
