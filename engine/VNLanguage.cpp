#include "engine/VNLanguage.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <system_error>

namespace
{

constexpr const char* kTextDomain = "default";

bool HasCatalogue(const std::filesystem::path& localeFolder, const std::string& language)
{
    std::error_code error;
    const auto file = localeFolder / language / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo");
    return std::filesystem::is_regular_file(file, error);
}

std::string UsableLanguage(std::string_view configured, const std::filesystem::path& localeFolder)
{
    if (IsLanguageCode(configured)) {
        const std::string code(configured);
        if (HasCatalogue(localeFolder, code))
            return code;
        // A regional code ("pt_BR") reads its base language's catalogue ("pt").
        const size_t region = code.find('_');
        if (region != std::string::npos && region > 0 && HasCatalogue(localeFolder, code.substr(0, region)))
            return code.substr(0, region);
    }
    return std::string(kFallbackLanguage);
}

// gettext ignores LANGUAGE while the messages locale is plain "C", so messages get a UTF-8
// locale that glibc always has. Only LC_MESSAGES changes: numbers in the game's data files
// keep being read in the "C" locale.
void UseMessagesLocale()
{
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (std::setlocale(LC_MESSAGES, name) != nullptr)
            return;
    }
}

} // namespace

bool IsLanguageCode(std::string_view code)
{
    if (code.empty())
        return false;
    for (const char c : code) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

std::string SelectLanguage(std::string_view configured, const std::filesystem::path& gameFolder)
{
    const auto localeFolder = gameFolder / "locale";
    const std::string language = UsableLanguage(configured, localeFolder);

    // English stays behind every other language, so an entry a translation lacks still reads
    // as words rather than as its id.
    std::string search = language;
    if (language != kFallbackLanguage)
        search += ":" + std::string(kFallbackLanguage);

    UseMessagesLocale();
    setenv("LANGUAGE", search.c_str(), 1);
    bindtextdomain(kTextDomain, localeFolder.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    // Also tells gettext to forget translations looked up under the previous language.
    textdomain(kTextDomain);
    return language;
}

std::string Translate(std::string_view messageId)
{
    // An empty id would return the catalogue's header entry.
    if (messageId.empty())
        return {};
    const std::string id(messageId);
    return dgettext(kTextDomain, id.c_str());
}
