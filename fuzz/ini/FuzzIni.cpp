// Parses arbitrary bytes as INI text and reads every setting in every way. Writing what was
// read and reading it back must give the same text.
#include "data/IniText.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TIniText ini(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& section : ini.SectionNames()) {
        for (const char* key : {"Count", "ImageName", "SpriteType", "Angle", "Name", "Progress"}) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
            ini.ReadFloat(section, key, 0.0);
        }
    }
    const std::string text = ini.ToText();
    if (TIniText(text).ToText() != text) {
        std::abort();
    }
    return 0;
}
