#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which language the game speaks: the languages it ships, and the rules that pick one of them
// from the player's choice, the desktop's locale and the configuration.

struct TGameLanguage {
    std::string_view Code;
    // The language's name in itself, as the options show it to someone who reads only it.
    std::string_view OwnName;
};

// Every language the game ships, in the order the options offer them; English first.
std::span<const TGameLanguage> GameLanguages();

// The codes of GameLanguages that have a catalogue under `gameFolder`/locale, in table order.
std::vector<std::string> InstalledLanguages(const std::filesystem::path& gameFolder);

// The language's own name; the code itself for a language the game does not know.
std::string_view OwnLanguageName(std::string_view code);

// The language after `current` among `installed`, wrapping round to the first.
std::string NextLanguage(std::string_view current, const std::vector<std::string>& installed);

// The desktop's languages, most wanted first: the entries of LANGUAGE, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set, as locale names ("de:en", "fr_CA.UTF-8").
using TEnvironment = std::function<const char*(const char* name)>;
std::vector<std::string> DesktopLanguages(const TEnvironment& environment);
// ... of this process's environment.
std::vector<std::string> DesktopLanguages();

struct TLanguageSources {
    // The player's choice kept with the profiles; empty when the file names none.
    std::string Saved{};
    // The desktop's languages; asked only on the first start (no profiles file yet).
    std::vector<std::string> Desktop{};
    // The configuration's "Language", the default of the installation.
    std::string Configured{};
};

// The first of the saved choice, the desktop's languages and the configured one that the game
// has, else English. A locale name matches by its language and country ("pt_BR.UTF-8" is
// "pt_BR"), then by its language alone ("de_AT" is "de", "pt" or "pt_PT" is "pt_BR").
std::string ChooseLanguage(const TLanguageSources& sources, const std::vector<std::string>& installed);
