// Parses arbitrary bytes as INI text and reads every setting in every way. Writing what was
// read and reading it back must give the same text. Each section is also read as the profile
// file's block of keys: a block that is taken gives every action a key and no key two actions.
#include "data/IniText.h"
#include "data/VNKeyBindings.h"

#include <array>
#include <cstdlib>
#include <string>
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
        std::array<std::string, kKeyActionCount> texts;
        for (TKeyAction action : kKeyActions) {
            texts[static_cast<size_t>(action)] = ini.ReadString(section, TKeyBindings::Name(action), "");
        }
        TKeyBindings keys;
        if (keys.SetFromTexts(texts)) {
            for (TKeyAction action : kKeyActions) {
                const int first = keys.Keys(action)[0];
                if (first == 0 || keys.OtherOwner(action, first) || TKeyBindings::Reserved(action, first)) {
                    std::abort();
                }
            }
        }
    }
    const std::string text = ini.ToText();
    if (TIniText(text).ToText() != text) {
        std::abort();
    }
    return 0;
}
