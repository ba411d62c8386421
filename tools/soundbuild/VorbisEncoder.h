#pragma once

#include "tools/soundbuild/Signal.h"

#include <cstdint>
#include <string_view>
#include <vector>

// An Ogg Vorbis file image of the signal at the given quality (-0.1 .. 1.0). The stream's
// serial number comes from `name`, so the same input always gives the same bytes.
std::vector<uint8_t> EncodeVorbis(const TSignal& signal, float quality, std::string_view name);
