/*
 * Parses arbitrary bytes as an input script and, when it parses, formats every event it schedules
 * for ticks 1 through 63.
 */
#include "platform/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TInputScript script;
    std::string error;
    if (script.Parse(std::string(reinterpret_cast<const char*>(data), size), error)) {
        for (int tick = 1; tick < 64; ++tick) {
            for (const TInputEvent& event : script.EventsAt(tick)) {
                FormatInputEvent(tick, event);
            }
        }
    }
    return 0;
}
