#pragma once

#include <string>
#include <string_view>

// Stream names, INI sections and INI keys are compared without regard to ASCII letter case;
// other bytes compare as themselves.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string LowerAscii(std::string_view text);

struct TNoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

// Player names are UTF-8 and may use the letters of western and central European languages:
// this lower-cases ASCII, Latin-1 and Latin Extended-A letters so "Éva" and "éva" clash.
// Anything else, including malformed UTF-8, is kept byte for byte.
std::string FoldNameCase(std::string_view name);
