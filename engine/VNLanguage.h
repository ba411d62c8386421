#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every text the player sees is a message id looked up in a GNU gettext catalogue of the text
// domain "default": <game folder>/locale/<language>/LC_MESSAGES/default.mo.

// The language of the game's own texts, spoken when no catalogue of another is found.
inline constexpr std::string_view kFallbackLanguage = "en";

// A plain language code: one or more ASCII letters, digits or '_' ("en", "pl", "pt_BR"). The
// code becomes part of file names and of the LANGUAGE variable, so nothing else is accepted.
bool IsLanguageCode(std::string_view code);

// Selects the catalogue of the configured language for every later Translate, whatever the
// user's own locale says. A code that is not plain, or has no catalogue under
// `gameFolder`/locale, falls back to its base language ("pt" for "pt_BR") and then to English.
// Returns the language in use; the main menu names its title picture after it.
std::string SelectLanguage(std::string_view configured, const std::filesystem::path& gameFolder);

// The text of `messageId` in the selected language; the id itself when no catalogue has it.
std::string Translate(std::string_view messageId);
