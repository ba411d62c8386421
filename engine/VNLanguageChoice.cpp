/*
 * Lists the languages the game ships, finds which of them have a catalogue on disk, and picks one
 * from the player's saved choice, the desktop's environment and the configuration.
 * DesktopLanguages reads the environment through a callable, so a made-up environment can be
 * passed in place of the process's own. ChooseLanguage passes each candidate through Match, which
 * tries the installed codes first by language and country, then by language alone. NextLanguage
 * steps through the installed codes for the options screen.
 */
#include "engine/VNLanguageChoice.h"

#include "engine/VNLanguage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

namespace
{

constexpr std::array<TGameLanguage, 7> kGameLanguages = {{
    {"en", "English"},
    {"pl", "Polski"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
}};

// "fr_CA.UTF-8@euro" names "fr_CA": the codeset and the modifier say nothing of the language.
std::string_view LanguageAndCountry(std::string_view locale)
{
    // When neither '.' nor '@' appears, find_first_of gives npos and substr keeps the whole name:
    // "de_DE@euro" gives "de_DE", "pl" stays "pl".
    return locale.substr(0, locale.find_first_of(".@"));
}

std::string_view LanguageOnly(std::string_view code)
{
    // "pt_BR" gives "pt"; a code without '_' is kept whole.
    return code.substr(0, code.find('_'));
}

// Returns the installed entry rather than `wanted`, so "fr_CA.UTF-8" can come back as "fr".
std::optional<std::string> Match(std::string_view wanted, const std::vector<std::string>& installed)
{
    const std::string_view code = LanguageAndCountry(wanted);
    // Skips an empty candidate, such as a Saved that names nothing. It also skips a name such as
    // "en-US", which is not a plain code.
    if (code.empty() || !IsLanguageCode(code)) {
        return std::nullopt;
    }
    for (const auto& language : installed) {
        if (language == code) {
            return language;
        }
    }
    // Second pass, by base language. The first installed code in table order wins, so "pt_PT"
    // matches "pt_BR".
    for (const auto& language : installed) {
        if (LanguageOnly(language) == LanguageOnly(code)) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const TGameLanguage> GameLanguages()
{
    return kGameLanguages;
}

std::vector<std::string> InstalledLanguages(const std::filesystem::path& gameFolder)
{
    std::vector<std::string> installed;
    for (const TGameLanguage& language : kGameLanguages) {
        std::error_code error;
        const auto catalogue =
            gameFolder / "locale" / std::string(language.Code) / "LC_MESSAGES" / "default.mo";
        if (std::filesystem::is_regular_file(catalogue, error)) {
            installed.emplace_back(language.Code);
        }
    }
    return installed;
}

std::string_view OwnLanguageName(std::string_view code)
{
    const auto found = std::find_if(kGameLanguages.begin(), kGameLanguages.end(),
                                    [code](const TGameLanguage& language) { return language.Code == code; });
    // For an unknown code the result views the caller's string, so it lives only as long as that
    // string does.
    return found == kGameLanguages.end() ? code : found->OwnName;
}

std::string NextLanguage(std::string_view current, const std::vector<std::string>& installed)
{
    if (installed.empty()) {
        // With nothing installed the answer is English, even though no catalogue for it was found.
        return std::string(kFallbackLanguage);
    }
    const auto found = std::find(installed.begin(), installed.end(), current);
    // A `current` that is not installed restarts the cycle at the first code.
    if (found == installed.end() || std::next(found) == installed.end()) {
        return installed.front();
    }
    return *std::next(found);
}

std::vector<std::string> DesktopLanguages(const TEnvironment& environment)
{
    auto value = [&environment](const char* name) {
        const char* text = environment(name);
        return std::string_view(text != nullptr ? text : "");
    };
    std::vector<std::string> languages;
    // Splits at colons and drops empty entries. For "de::en": "de" is kept, then ":en" has its
    // colon at 0 and is skipped, then "en" is kept and the list ends.
    for (std::string_view list = value("LANGUAGE"); !list.empty();) {
        const size_t colon = list.find(':');
        if (colon != 0) {
            languages.emplace_back(list.substr(0, colon));
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The messages locale, by the C library's order of precedence.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Only the first non-empty variable counts, so a set LC_ALL hides LC_MESSAGES and LANG.
        if (!value(name).empty()) {
            languages.emplace_back(value(name));
            break;
        }
    }
    return languages;
}

std::vector<std::string> DesktopLanguages()
{
    return DesktopLanguages([](const char* name) -> const char* { return std::getenv(name); });
}

std::string ChooseLanguage(const TLanguageSources& sources, const std::vector<std::string>& installed)
{
    // The order of the candidates is their precedence: saved, then desktop, then configured. The
    // views point into `sources`, which outlives the loop.
    std::vector<std::string_view> candidates = {sources.Saved};
    candidates.insert(candidates.end(), sources.Desktop.begin(), sources.Desktop.end());
    candidates.push_back(sources.Configured);
    for (const std::string_view candidate : candidates) {
        if (auto language = Match(candidate, installed)) {
            return *language;
        }
    }
    // Reached when no candidate matches, even if English itself is not installed.
    return std::string(kFallbackLanguage);
}
