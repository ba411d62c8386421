// Loads arbitrary bytes as a container file with the game's default key. Whatever loads must
// save and load again to the same streams.
#include "data/DataErrors.h"
#include "data/HKStreamCol.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    THKStreams streams;
    streams.Key = "quillmarsh";
    try {
        streams.LoadFromStream(std::span(data, size));
    } catch (const ECorruptFile&) {
        return 0;
    }
    THKStreams again;
    again.Key = streams.Key;
    again.LoadFromStream(streams.SaveToStream());
    if (again.StreamNames() != streams.StreamNames()) {
        std::abort();
    }
    for (const std::string& name : streams.StreamNames()) {
        std::vector<uint8_t> before;
        std::vector<uint8_t> after;
        streams.GetStream(name, before);
        again.GetStream(name, after);
        if (before != after) {
            std::abort();
        }
    }
    return 0;
}
