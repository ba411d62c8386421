#include "data/TextCase.h"

#include <algorithm>

namespace
{

char LowerAsciiChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lower case of a code point in U+00C0..U+017F; others map to themselves.
char32_t LowerLatin(char32_t c)
{
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if (c == 0x130) {
        return U'i';
    }
    if (c == 0x178) {
        return 0xFF;
    }
    // Latin Extended-A pairs upper and lower case: even/odd, except in the two runs
    // U+0139..U+0148 and U+0179..U+017E, which are odd/even; U+0138, U+0149 and U+017F have
    // no upper case.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool isUpper = oddUpper ? (c % 2 == 1) : (c % 2 == 0);
        return isUpper ? c + 1 : c;
    }
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

int CompareNoCase(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(LowerAsciiChar(a[i]));
        const auto y = static_cast<unsigned char>(LowerAsciiChar(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAsciiChar);
    return lower;
}

std::string FoldNameCase(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // Every letter folded here is one or two UTF-8 bytes (U+0000..U+017F).
        if (lead >= 0xC3 && lead <= 0xC5 && i + 1 < name.size()) {
            const auto trail = static_cast<unsigned char>(name[i + 1]);
            if ((trail & 0xC0) == 0x80) {
                AppendUtf8(folded, LowerLatin(static_cast<char32_t>((lead & 0x1F) << 6 | (trail & 0x3F))));
                i += 2;
                continue;
            }
        }
        folded += LowerAsciiChar(name[i]);
        ++i;
    }
    return folded;
}
