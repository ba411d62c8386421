#pragma once

#include "tools/soundbuild/Signal.h"

#include <cstdint>
#include <vector>

// A 16-bit PCM WAV file image of the signal (clipped to -1..1).
std::vector<uint8_t> EncodeWav(const TSignal& signal);
