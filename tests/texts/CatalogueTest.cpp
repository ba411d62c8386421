/*
 * Checks the built message catalogues and their sources against the game's list of message ids.
 * Each shipped language is a test parameter: every id must be in that language's own catalogue and
 * translate to non-empty text, and texts the game completes must not already hold what it appends.
 * The sources check parses each .po and the .pot file by hand and compares their msgids with the
 * list in both directions.
 */
#include "engine/VNLanguage.h"
#include "engine/VNLanguageChoice.h"
#include "tests/texts/GameMessageIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <libintl.h>
#include <set>
#include <string>
#include <vector>

namespace
{

const std::filesystem::path kCatalogueGameFolder = LH_BUILD_DIR;
const std::filesystem::path kSourceFolder = LH_SOURCE_DIR;

// Looks `id` up in one catalogue alone, without English behind it: gettext hands back the very
// pointer it was given when the catalogue lacks the id.
bool CatalogueHas(const std::string& language, std::string_view id)
{
    SelectLanguage(language, kCatalogueGameFolder);
    // GNU gettext tries the LANGUAGE list before the locale, so this names the one catalogue to
    // look in.
    setenv("LANGUAGE", language.c_str(), 1);
    textdomain("default");
    const std::string key(id);
    return dgettext("default", key.c_str()) != key.c_str();
}

// The msgid of every entry but the header, in file order.
std::vector<std::string> MessageIdsIn(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> ids;
    std::string line;
    bool inId = false;
    auto appendQuoted = [&](const std::string& quoted) {
        // Starts after the opening quote and stops before the closing one. An escaped n or t
        // becomes a newline or tab and any other escaped character is kept as is, so "a\"b" gives
        // a"b; a backslash just before the closing quote is copied literally.
        for (size_t i = 1; i + 1 < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 2 < quoted.size()) {
                ++i;
                ids.back() += quoted[i] == 'n' ? '\n' : quoted[i] == 't' ? '\t' : quoted[i];
            } else {
                ids.back() += quoted[i];
            }
        }
    };
    while (std::getline(in, line)) {
        // rfind at position 0 tests for the prefix; substr(6) keeps the quoted part from its
        // opening quote.
        if (line.rfind("msgid \"", 0) == 0) {
            ids.emplace_back();
            appendQuoted(line.substr(6));
            inId = true;
        } else if (inId && line.rfind('"', 0) == 0) {
            appendQuoted(line);
        } else {
            inId = false;
        }
    }
    // Removes the header's empty msgid, and any other empty one.
    std::erase(ids, std::string());
    return ids;
}

class EachLanguage : public ::testing::TestWithParam<std::string>
{
};

TEST_P(EachLanguage, EveryGameMessageIdIsTranslated)
{
    // The first loop checks each catalogue on its own; the second goes through Translate, with
    // English behind it, and only needs non-empty text.
    for (const auto id : GameMessageIds())
        EXPECT_TRUE(CatalogueHas(GetParam(), id)) << '"' << id << "\" is missing";

    SelectLanguage(GetParam(), kCatalogueGameFolder);
    for (const auto id : GameMessageIds())
        EXPECT_FALSE(Translate(id).empty()) << '"' << id << '"';
}

TEST_P(EachLanguage, TextsTheGameCompletesLeaveOutWhatItAppends)
{
    // The game appends a player name and "!" to these.
    const char* namedIds[] = {"GUI_Menu Welcome", "GameStory Text1", "GameStory2 Text1",
                              "GUI_DeleteProfile This will permanently remove 'Name'"};
    // ... and a number to these ("+20 points", "Score: 1200", "Route: 1/2").
    const char* countedIds[] = {"GamePlay points",
                                "GamePlay energy",
                                "GamePlay stone",
                                "GamePlay life",
                                "GamePlay SCORE:",
                                "GameOver Score:",
                                "GameProgress Level",
                                "GameProgress Path:",
                                "GameplayStatistics Points:",
                                "GameplayStatistics BonusAddons:",
                                "GameplayStatistics BonusForEnergy:",
                                "GameplayStatistics Total Points:",
                                "GameplayStatistics Total BonusAddons:",
                                "GameplayStatistics Stones:"};
    SelectLanguage(GetParam(), kCatalogueGameFolder);
    for (const char* id : namedIds) {
        const std::string text = Translate(id);
        EXPECT_FALSE(text.ends_with('!')) << id << ": " << text;
        EXPECT_EQ(text.find('\''), std::string::npos) << id << ": " << text;
        // The game adds the name and the quotes around it itself, so a translation holding them
        // would show them twice.
        EXPECT_EQ(text.find("Name"), std::string::npos) << id << ": " << text;
    }
    for (const char* id : countedIds) {
        const std::string text = Translate(id);
        // Any digit, '+' or '/' already in the translation would stand beside the number the game
        // adds.
        EXPECT_EQ(text.find_first_of("+0123456789/"), std::string::npos) << id << ": " << text;
    }
}

std::vector<std::string> ShippedLanguages()
{
    std::vector<std::string> codes;
    for (const TGameLanguage& language : GameLanguages())
        codes.emplace_back(language.Code);
    return codes;
}

// Each language code is its test name, so a failure names the language.
INSTANTIATE_TEST_SUITE_P(Catalogues, EachLanguage, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return info.param; });

TEST(Catalogues, EveryShippedLanguageIsBuilt)
{
    // Compares as vectors, so the installed languages must come in the same order as the game's
    // list.
    EXPECT_EQ(InstalledLanguages(kCatalogueGameFolder), ShippedLanguages());
}

TEST(CatalogueSources, ListExactlyTheGameMessageIds)
{
    const std::set<std::string> expected(GameMessageIds().begin(), GameMessageIds().end());
    // Set and list sizes differ only when the list repeats an id.
    ASSERT_EQ(expected.size(), GameMessageIds().size()) << "an id is listed twice";
    // The template first, then one .po per shipped language.
    std::vector<std::string> files = {"default.pot"};
    for (const auto& code : ShippedLanguages())
        files.push_back(code + ".po");
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        const auto ids = MessageIdsIn(kSourceFolder / "po" / file);
        const std::set<std::string> found(ids.begin(), ids.end());
        EXPECT_EQ(found.size(), ids.size()) << "an id appears twice";
        for (const auto& id : found)
            EXPECT_TRUE(expected.contains(id)) << "unused id \"" << id << '"';
        for (const auto& id : expected)
            EXPECT_TRUE(found.contains(id)) << "missing id \"" << id << '"';
    }
}

} // namespace
