/*
 * Tests language selection and translation against the built catalogues, and on tiny catalogues
 * each test writes itself. The pure helpers get tables of cases: the code filter, the desktop's
 * language list, the choice among saved, desktop and configured languages, and cycling through the
 * installed ones. SelectLanguage tests change the process's current language and environment, so
 * each sets the language it needs first instead of relying on the order tests run in.
 */
#include "engine/VNLanguage.h"
#include "engine/VNLanguageChoice.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

const std::filesystem::path kLanguageGameFolder = LH_BUILD_DIR;

TEST(LanguageCode, AcceptsOnlyLettersDigitsAndUnderscore)
{
    const struct {
        const char* code;
        bool plain;
    } cases[] = {
        {"en", true},     {"pl", true},     {"pt_BR", true},      {"zh2", true},       {"", false},
        {"../pl", false}, {"pl/..", false}, {"pl:de", false},     {"pl.UTF-8", false}, {" pl", false},
        {"pl\n", false},  {"p-l", false},   {"\xC4\x99n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLanguageCode(c.code), c.plain) << '"' << c.code << '"';
}

struct ShownText {
    const char* id;
    const char* english;
    const char* polish;
};

// Texts from the menu, the options, the catapult hints and a trophy; the Polish ones carry
// diacritics the fonts must show.
const ShownText kShownTexts[] = {
    {"GUI_Menu Play", "Play", "Graj"},
    {"GUI_Options Sound:", "Sound:", "Dźwięk:"},
    {"MouseSteering POWER UP", "POWER UP", "WIĘCEJ SIŁY"},
    {"GUI_Trophy3 Text1 ", "The Rider's Coin is yours!", "Moneta Jeźdźca jest twoja!"},
};

TEST(SelectLanguage, PolishShowsPolishTexts)
{
    // SelectLanguage returns the code it settled on, which the other tests compare too.
    ASSERT_EQ(SelectLanguage("pl", kLanguageGameFolder), "pl");
    for (const auto& text : kShownTexts)
        EXPECT_EQ(Translate(text.id), text.polish) << text.id;
}

TEST(SelectLanguage, EnglishShowsEnglishTexts)
{
    ASSERT_EQ(SelectLanguage("en", kLanguageGameFolder), "en");
    for (const auto& text : kShownTexts)
        EXPECT_EQ(Translate(text.id), text.english) << text.id;
}

TEST(SelectLanguage, SwitchingLanguageTakesEffectAtOnce)
{
    SelectLanguage("pl", kLanguageGameFolder);
    EXPECT_EQ(Translate("GUI_Menu Options"), "Opcje");
    SelectLanguage("en", kLanguageGameFolder);
    EXPECT_EQ(Translate("GUI_Menu Options"), "Options");
    SelectLanguage("pl", kLanguageGameFolder);
    EXPECT_EQ(Translate("GUI_Menu Options"), "Opcje");
}

TEST(SelectLanguage, FollowsTheConfigurationNotTheUsersLocale)
{
    // Sets up a Polish desktop; only LC_ALL is cleared afterwards, and LANGUAGE stays set for
    // later tests.
    setenv("LANGUAGE", "pl", 1);
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    EXPECT_EQ(SelectLanguage("en", kLanguageGameFolder), "en");
    EXPECT_EQ(Translate("GUI_Menu Exit"), "Exit");
    unsetenv("LC_ALL");
}

TEST(SelectLanguage, LeavesNumbersInTheCLocale)
{
    SelectLanguage("pl", kLanguageGameFolder);
    // Only the message language changes, so decimal points stay '.' in strtod and printf.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_DOUBLE_EQ(std::strtod("2.5", nullptr), 2.5);
}

TEST(SelectLanguage, UnusableLanguageFallsBackToEnglish)
{
    const struct {
        const char* configured;
        const char* selected;
        const char* play;
    } cases[] = {
        {"", "en", "Play"},         {"../pl", "en", "Play"},     {"pl/..", "en", "Play"},
        {"pl:de", "en", "Play"},    {"pl.UTF-8", "en", "Play"},  {" pl", "en", "Play"},
        {"pl\n", "en", "Play"},     {"PL", "en", "Play"},        {"nl", "en", "Play"},
        {"xx_YY", "en", "Play"},    {"pl_PL", "pl", "Graj"},     {"de", "de", "Spielen"},
        {"de_AT", "de", "Spielen"}, {"pt_BR", "pt_BR", "Jogar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Language \"") + c.configured + '"');
        EXPECT_EQ(SelectLanguage(c.configured, kLanguageGameFolder), c.selected);
        EXPECT_EQ(Translate("GUI_Menu Play"), c.play);
    }
}

TEST(GameLanguages, EachIsBuiltAndNamedInItself)
{
    const std::vector<std::string> expected = {"en", "pl", "de", "fr", "es", "it", "pt_BR"};
    // Compared in order, so the installed list follows the game's own order, not the alphabet.
    EXPECT_EQ(InstalledLanguages(kLanguageGameFolder), expected);
    const std::map<std::string, std::string> ownNames = {
        {"en", "English"},
        {"pl", "Polski"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"pt_BR", "Português (Brasil)"},
        {"xx", "xx"},
    };
    for (const auto& [code, name] : ownNames)
        EXPECT_EQ(OwnLanguageName(code), name) << code;
}

TEST(GameLanguages, NextGoesRoundTheInstalledOnes)
{
    const std::vector<std::string> installed = {"en", "pl", "de"};
    EXPECT_EQ(NextLanguage("en", installed), "pl");
    EXPECT_EQ(NextLanguage("de", installed), "en");
    EXPECT_EQ(NextLanguage("fr", installed), "en") << "a language no longer there starts the round again";
    // With nothing installed the current language stays.
    EXPECT_EQ(NextLanguage("en", {}), "en");
}

TEST(DesktopLanguages, LanguageListFirstThenTheMessagesLocale)
{
    const struct {
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "it_IT"}}, {"it_IT"}},
        {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, {"fr_FR"}},
        {{{"LANGUAGE", "pt_BR:es::en"}, {"LANG", "de_DE.UTF-8"}}, {"pt_BR", "es", "en", "de_DE.UTF-8"}},
        {{{"LANGUAGE", ""}, {"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
    };
    for (const auto& c : cases) {
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DesktopLanguages(lookup), c.languages) << ::testing::PrintToString(c.environment);
    }
}

TEST(ChooseLanguage, SavedThenDesktopThenConfiguredThenEnglish)
{
    const std::vector<std::string> installed = {"en", "pl", "de", "fr", "es", "it", "pt_BR"};
    const struct {
        const char* saved;
        std::vector<std::string> desktop;
        const char* configured;
        const char* chosen;
    } cases[] = {
        // A first start follows the desktop when it names a language the game has.
        {"", {"fr_FR.UTF-8"}, "en", "fr"},
        {"", {"de_AT.UTF-8@euro"}, "en", "de"},
        {"", {"pt_BR.UTF-8"}, "en", "pt_BR"},
        {"", {"pt_PT.UTF-8"}, "en", "pt_BR"},
        {"", {"pt"}, "en", "pt_BR"},
        {"", {"nl", "es"}, "en", "es"},
        {"", {"en_GB.UTF-8"}, "pl", "en"},
        // ... else the configuration, else English.
        {"", {"C.UTF-8"}, "pl", "pl"},
        {"", {"POSIX"}, "", "en"},
        {"", {"nl_NL.UTF-8"}, "it", "it"},
        {"", {}, "es", "es"},
        {"", {}, "nl", "en"},
        {"", {}, "../pl", "en"},
        // The player's own choice, kept with the profiles, comes before them all.
        {"de", {"fr_FR.UTF-8"}, "pl", "de"},
        {"it", {}, "en", "it"},
        // A saved language the game no longer has, or a damaged one, is passed over.
        {"nl", {}, "pl", "pl"},
        {"../../de", {}, "es", "es"},
        {"de:fr", {}, "", "en"},
    };
    for (const auto& c : cases) {
        const TLanguageSources sources{c.saved, c.desktop, c.configured};
        EXPECT_EQ(ChooseLanguage(sources, installed), c.chosen)
            << "saved \"" << c.saved << "\", desktop " << ::testing::PrintToString(c.desktop)
            << ", configured \"" << c.configured << '"';
    }
    // With no catalogues installed the choice is English whatever the sources say.
    EXPECT_EQ(ChooseLanguage({"", {"pl_PL"}, "pl"}, {}), "en") << "a game without catalogues";
}

TEST(Translate, EmptyIdGivesEmptyText)
{
    // gettext would answer an empty id with the catalogue's header.
    SelectLanguage("pl", kLanguageGameFolder);
    EXPECT_EQ(Translate(""), "");
}

TEST(Translate, UnknownIdComesBackUnchanged)
{
    SelectLanguage("pl", kLanguageGameFolder);
    // An id with no entry is returned unchanged, so it shows on screen as the id.
    EXPECT_EQ(Translate("GUI_NoSuchWindow Title"), "GUI_NoSuchWindow Title");
}

// A game folder of its own with small catalogues written in the .mo format.
class OwnCatalogues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the process and the test so parallel runs do not share a folder; a folder
        // left by an earlier run is removed first.
        Folder = std::filesystem::temp_directory_path() /
                 ("lh_texts_" + std::to_string(getpid()) + "_" + test->name());
        std::filesystem::remove_all(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    void WriteCatalogue(const std::string& language, std::map<std::string, std::string> texts)
    {
        // The empty id carries the catalogue's header and its charset; the map sorts it first, as
        // the sorted id table needs.
        texts[""] = "Content-Type: text/plain; charset=UTF-8\n";
        const auto folder = Folder / "locale" / language / "LC_MESSAGES";
        std::filesystem::create_directories(folder);

        // Header, the two tables of (length, offset), then the strings; the ids sorted so
        // gettext can search them without a hash table.
        const auto count = static_cast<uint32_t>(texts.size());
        // The header is seven 4-byte words, so the id table starts at byte 28.
        const uint32_t idTable = 28;
        const uint32_t textTable = idTable + 8 * count;
        // The .mo header: magic number, revision 0, string count, the two table offsets, a hash
        // table of size 0 and its offset. With 3 strings the translation table is at 52 and the
        // strings start at 76.
        std::vector<uint32_t> words = {0x950412de, 0, count, idTable, textTable, 0, textTable + 8 * count};
        std::string strings;
        uint32_t offset = textTable + 8 * count;
        std::vector<uint32_t> ids, translations;
        // All ids are laid out first, then all translations, each in the map's sorted order so
        // entry i of both tables belongs together; every string is counted with its terminating
        // zero.
        for (auto* table : {&ids, &translations}) {
            for (const auto& [id, text] : texts) {
                const std::string& s = table == &ids ? id : text;
                table->push_back(static_cast<uint32_t>(s.size()));
                table->push_back(offset);
                strings += s;
                strings += '\0';
                offset += static_cast<uint32_t>(s.size()) + 1;
            }
        }
        words.insert(words.end(), ids.begin(), ids.end());
        words.insert(words.end(), translations.begin(), translations.end());
        std::ofstream out(folder / "default.mo", std::ios::binary);
        // Words are written in the host's byte order; gettext reads either order from the magic
        // number.
        out.write(reinterpret_cast<const char*>(words.data()),
                  static_cast<std::streamsize>(words.size() * 4));
        out << strings;
    }

    std::filesystem::path Folder;
};

TEST_F(OwnCatalogues, EntryMissingFromTheTranslationReadsInEnglish)
{
    WriteCatalogue("en", {{"Greeting", "Hello"}, {"Farewell", "Goodbye"}});
    WriteCatalogue("pl", {{"Greeting", "Cześć"}});
    ASSERT_EQ(SelectLanguage("pl", Folder), "pl");
    EXPECT_EQ(Translate("Greeting"), "Cześć");
    // The Polish catalogue lacks "Farewell", so the English one answers.
    EXPECT_EQ(Translate("Farewell"), "Goodbye");
}

TEST_F(OwnCatalogues, RegionalCodeUsesItsBaseLanguage)
{
    WriteCatalogue("en", {{"Greeting", "Hello"}});
    WriteCatalogue("pt", {{"Greeting", "Olá"}});
    // Only "pt" is built here, so "pt_BR" settles on it.
    EXPECT_EQ(SelectLanguage("pt_BR", Folder), "pt");
    EXPECT_EQ(Translate("Greeting"), "Olá");
}

TEST_F(OwnCatalogues, GameWithoutCataloguesShowsIds)
{
    // With no locale folder at all the selection is English and every id reads as itself.
    EXPECT_EQ(SelectLanguage("pl", Folder), "en");
    EXPECT_EQ(Translate("Greeting"), "Greeting");
}

} // namespace
