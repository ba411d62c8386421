/*
 * Parses a line-based theme text into level palettes, where each "theme NAME" line opens a theme
 * and the "style" and colour-word lines after it fill that theme in. Colour words are looked up in
 * kColorWords, whose member pointers say which one or two TLevelTheme fields take the hex values.
 * A per-theme record of the words seen is checked at the end, so every theme must set every colour
 * word. Errors throw std::runtime_error prefixed with the source name and, while lines are being
 * read, the line number.
 */
#include "tools/artbuild/LevelTheme.h"

#include "tools/artbuild/WorldPoseFile.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace
{

// The colour words of a theme and where each of their (one or two) colours goes.
struct TColorWord {
    const char* Word;
    // Member pointers into TLevelTheme; a null Second marks a one-colour word, which also makes
    // its line expect one hex value instead of two.
    TColor TLevelTheme::*First;
    TColor TLevelTheme::*Second;
};

constexpr TColorWord kColorWords[] = {
    {"sky", &TLevelTheme::SkyTop, &TLevelTheme::SkyHorizon},
    {"surface", &TLevelTheme::Surface, &TLevelTheme::SurfaceLight},
    {"soil", &TLevelTheme::Soil, &TLevelTheme::SoilDark},
    {"stone", &TLevelTheme::Stone, &TLevelTheme::StoneDark},
    {"plank", &TLevelTheme::Plank, &TLevelTheme::PlankDark},
    {"foliage", &TLevelTheme::Foliage, &TLevelTheme::FoliageLight},
    {"accent", &TLevelTheme::Accent, nullptr},
    {"far", &TLevelTheme::Far, &TLevelTheme::FarLow},
    {"near", &TLevelTheme::Near, &TLevelTheme::NearDark},
};

constexpr std::pair<const char*, TSurfaceStyle> kStyles[] = {
    {"grass", TSurfaceStyle::Grass}, {"needles", TSurfaceStyle::Needles}, {"moss", TSurfaceStyle::Moss},
    {"snow", TSurfaceStyle::Snow},   {"sand", TSurfaceStyle::Sand},       {"dust", TSurfaceStyle::Dust},
};

bool ParseHex(const std::string& word, TColor& color)
{
    // Exactly six hex digits in either case; "3B241" or "0x3B2416" is refused, so stoul only ever
    // sees a complete unsigned value. "3B2416" gives Rgb(0x3B2416), whose red is 59/255.
    if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    color = Rgb(static_cast<uint32_t>(std::stoul(word, nullptr, 16)));
    return true;
}

} // namespace

std::vector<TLevelTheme> ParseLevelThemes(const std::string& text, const std::string& sourceName)
{
    std::vector<TLevelTheme> themes;
    // Kept parallel to themes: seen[i] records the colour words theme i has set. Style lines are
    // not recorded, so a theme without one keeps Grass.
    std::vector<std::map<std::string, bool>> seen;
    std::istringstream lines(text);
    int lineNumber = 0;
    auto fail = [&](const std::string& message) {
        throw std::runtime_error(sourceName + ":" + std::to_string(lineNumber) + ": " + message);
    };
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        std::istringstream wordStream(line.substr(0, line.find('#')));
        std::vector<std::string> words;
        for (std::string word; wordStream >> word;) {
            words.push_back(word);
        }
        if (words.empty()) {
            continue;
        }
        if (words[0] == "theme") {
            if (words.size() != 2) {
                fail("expected \"theme NAME\"");
            }
            themes.push_back({});
            themes.back().Name = words[1];
            seen.emplace_back();
            continue;
        }
        if (themes.empty()) {
            fail("colours before the first \"theme\"");
        }
        if (words[0] == "style") {
            bool known = false;
            // A match counts only with exactly two words, so "style grass extra" fails like an
            // unknown style.
            for (const auto& [word, style] : kStyles) {
                if (words.size() == 2 && words[1] == word) {
                    themes.back().Style = style;
                    known = true;
                }
            }
            if (!known) {
                fail("expected \"style grass|needles|moss|snow|sand|dust\"");
            }
            continue;
        }
        const TColorWord* colorWord = nullptr;
        for (const TColorWord& candidate : kColorWords) {
            if (words[0] == candidate.Word) {
                colorWord = &candidate;
            }
        }
        if (colorWord == nullptr) {
            fail("unknown colour word \"" + words[0] + "\"");
        }
        // "sky" needs three words in all and "accent" two. The count is tested first, so words[2]
        // is only read when it exists.
        size_t wanted = colorWord->Second != nullptr ? 3 : 2;
        TLevelTheme& theme = themes.back();
        if (words.size() != wanted || !ParseHex(words[1], theme.*(colorWord->First)) ||
            (colorWord->Second != nullptr && !ParseHex(words[2], theme.*(colorWord->Second)))) {
            fail("\"" + words[0] + "\" takes " + std::to_string(wanted - 1) + " RGB hex colour(s)");
        }
        // A word given twice just overwrites its colours; only its presence is tracked.
        seen.back()[words[0]] = true;
    }
    // Runs after the whole text is read, so a missing colour is reported by theme name, without a
    // line number.
    for (size_t i = 0; i < themes.size(); ++i) {
        for (const TColorWord& word : kColorWords) {
            if (!seen[i].count(word.Word)) {
                throw std::runtime_error(sourceName + ": theme \"" + themes[i].Name + "\" has no \"" +
                                         word.Word + "\"");
            }
        }
    }
    // An empty or comment-only text gets through the loop and is rejected here.
    if (themes.empty()) {
        throw std::runtime_error(sourceName + ": no themes");
    }
    return themes;
}

std::vector<TLevelTheme> LoadLevelThemes(const std::string& path)
{
    return ParseLevelThemes(ReadWorldTextFile(path), path);
}
