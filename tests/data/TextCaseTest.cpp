/*
 * Checks the two case rules of the text helpers: file and section names compare ignoring ASCII
 * case, while player names also fold accented European capitals in UTF-8 and leave other bytes as
 * they are.
 */
#include "data/TextCase.h"

#include <gtest/gtest.h>

namespace
{

TEST(TextCase, NamesCompareWithoutAsciiCase)
{
    EXPECT_EQ(CompareNoCase("Map.INI", "map.ini"), 0);
    EXPECT_LT(CompareNoCase("a", "B"), 0);
    // "b" sorts before "B2" because, once the letters match ignoring case, the shorter string
    // comes first.
    EXPECT_LT(CompareNoCase("b", "B2"), 0);
    EXPECT_GT(CompareNoCase("c", "B2"), 0);
    EXPECT_TRUE(EqualsNoCase("GENERAL", "general"));
    EXPECT_FALSE(EqualsNoCase("general", "generals"));
}

TEST(TextCase, PlayerNamesFoldEuropeanLetters)
{
    EXPECT_EQ(FoldNameCase("ANNA"), "anna");
    EXPECT_EQ(FoldNameCase("\xC3\x89va"), "\xC3\xA9va");               // Éva
    EXPECT_EQ(FoldNameCase("\xC5\x81UKASZ"), "\xC5\x82ukasz");         // Łukasz
    EXPECT_EQ(FoldNameCase("\xC4\x8C\xC3\x81P"), "\xC4\x8D\xC3\xA1p"); // ČÁP
    EXPECT_EQ(FoldNameCase("\xC5\xBD\xC5\xB9"), "\xC5\xBE\xC5\xBA");   // ŽŹ
    EXPECT_EQ(FoldNameCase("\xC3\x9F"), "\xC3\x9F");                   // ß has no upper case here
    EXPECT_EQ(FoldNameCase("\xC3"), "\xC3");                           // cut-off UTF-8 stays
    EXPECT_EQ(FoldNameCase("\xE2\x82\xAC"), "\xE2\x82\xAC");           // €
}

} // namespace
