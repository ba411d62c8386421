#include "engine/VNLanguage.h"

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

const std::filesystem::path kGameFolder = LH_BUILD_DIR;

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
    ASSERT_EQ(SelectLanguage("pl", kGameFolder), "pl");
    for (const auto& text : kShownTexts)
        EXPECT_EQ(Translate(text.id), text.polish) << text.id;
}

TEST(SelectLanguage, EnglishShowsEnglishTexts)
{
    ASSERT_EQ(SelectLanguage("en", kGameFolder), "en");
    for (const auto& text : kShownTexts)
        EXPECT_EQ(Translate(text.id), text.english) << text.id;
}

TEST(SelectLanguage, SwitchingLanguageTakesEffectAtOnce)
{
    SelectLanguage("pl", kGameFolder);
    EXPECT_EQ(Translate("GUI_Menu Options"), "Opcje");
    SelectLanguage("en", kGameFolder);
    EXPECT_EQ(Translate("GUI_Menu Options"), "Options");
    SelectLanguage("pl", kGameFolder);
    EXPECT_EQ(Translate("GUI_Menu Options"), "Opcje");
}

TEST(SelectLanguage, FollowsTheConfigurationNotTheUsersLocale)
{
    setenv("LANGUAGE", "pl", 1);
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    EXPECT_EQ(SelectLanguage("en", kGameFolder), "en");
    EXPECT_EQ(Translate("GUI_Menu Exit"), "Exit");
    unsetenv("LC_ALL");
}

TEST(SelectLanguage, LeavesNumbersInTheCLocale)
{
    SelectLanguage("pl", kGameFolder);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_DOUBLE_EQ(std::strtod("2.5", nullptr), 2.5);
}

TEST(SelectLanguage, UnusableLanguageFallsBackToEnglish)
{
    const struct {
        const char* configured;
        const char* selected;
    } cases[] = {
        {"", "en"},     {"../pl", "en"}, {"pl/..", "en"}, {"pl:de", "en"}, {"pl.UTF-8", "en"}, {" pl", "en"},
        {"pl\n", "en"}, {"PL", "en"},    {"de", "en"},    {"xx_YY", "en"}, {"pl_PL", "pl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Language \"") + c.configured + '"');
        EXPECT_EQ(SelectLanguage(c.configured, kGameFolder), c.selected);
        EXPECT_EQ(Translate("GUI_Menu Play"), std::string(c.selected) == "pl" ? "Graj" : "Play");
    }
}

TEST(Translate, EmptyIdGivesEmptyText)
{
    // gettext would answer an empty id with the catalogue's header.
    SelectLanguage("pl", kGameFolder);
    EXPECT_EQ(Translate(""), "");
}

TEST(Translate, UnknownIdComesBackUnchanged)
{
    SelectLanguage("pl", kGameFolder);
    EXPECT_EQ(Translate("GUI_NoSuchWindow Title"), "GUI_NoSuchWindow Title");
}

// A game folder of its own with small catalogues written in the .mo format.
class OwnCatalogues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        Folder = std::filesystem::temp_directory_path() /
                 ("lh_texts_" + std::to_string(getpid()) + "_" + test->name());
        std::filesystem::remove_all(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    void WriteCatalogue(const std::string& language, std::map<std::string, std::string> texts)
    {
        texts[""] = "Content-Type: text/plain; charset=UTF-8\n";
        const auto folder = Folder / "locale" / language / "LC_MESSAGES";
        std::filesystem::create_directories(folder);

        // Header, the two tables of (length, offset), then the strings; the ids sorted so
        // gettext can search them without a hash table.
        const auto count = static_cast<uint32_t>(texts.size());
        const uint32_t idTable = 28;
        const uint32_t textTable = idTable + 8 * count;
        std::vector<uint32_t> words = {0x950412de, 0, count, idTable, textTable, 0, textTable + 8 * count};
        std::string strings;
        uint32_t offset = textTable + 8 * count;
        std::vector<uint32_t> ids, translations;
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
    EXPECT_EQ(Translate("Farewell"), "Goodbye");
}

TEST_F(OwnCatalogues, RegionalCodeUsesItsBaseLanguage)
{
    WriteCatalogue("en", {{"Greeting", "Hello"}});
    WriteCatalogue("pt", {{"Greeting", "Olá"}});
    EXPECT_EQ(SelectLanguage("pt_BR", Folder), "pt");
    EXPECT_EQ(Translate("Greeting"), "Olá");
}

TEST_F(OwnCatalogues, GameWithoutCataloguesShowsIds)
{
    EXPECT_EQ(SelectLanguage("pl", Folder), "en");
    EXPECT_EQ(Translate("Greeting"), "Greeting");
}

} // namespace
