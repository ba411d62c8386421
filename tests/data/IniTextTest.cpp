/*
 * Tests the INI reader and writer on text with CRLF, bare LF or bare CR line ends. Section and key
 * lookups ignore case and surrounding blanks, and missing entries give the caller's default.
 * Malformed lines are skipped, and integers and floats parse strictly. Writing keeps sections and
 * keys in the order they were first written. Each test builds a TIniText from a string or through
 * Write calls, then checks reads, section names or ToText output; the last test reads written text
 * back to show that a value cannot spill into further lines.
 */
#include "data/IniText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{

TEST(IniText, SectionsAndKeysIgnoreCaseAndBlanks)
{
    // The text mixes all three line-end forms with a leading comment and a padded key and value,
    // so one parse covers each of them.
    const TIniText ini(
        "; a comment\r\n[General]\r\n  Title =  Lanceheart  \r\nlanguage=en\n\n[splashes]\rCount=2\r\n");
    EXPECT_EQ(ini.ReadString("GENERAL", "title", "Game"), "Lanceheart");
    EXPECT_EQ(ini.ReadString("general", "LANGUAGE", "xx"), "en");
    EXPECT_EQ(ini.ReadInteger("SPLASHES", "count", 0), 2);
    EXPECT_TRUE(ini.HasSection("Splashes"));
    EXPECT_TRUE(ini.HasKey("general", "TITLE"));
    // SectionNames keeps each section's spelling as it appears in the text, not the case used in
    // lookups.
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"General", "splashes"}));
}

TEST(IniText, MissingSectionsAndKeysGiveTheDefault)
{
    const TIniText ini("[Box0]\r\nName=rock\r\n");
    EXPECT_EQ(ini.ReadString("Box1", "Name", "addbox1"), "addbox1");
    EXPECT_EQ(ini.ReadString("Box0", "ImageName", "nil.level"), "nil.level");
    EXPECT_EQ(ini.ReadInteger("Box0", "Z", 1), 1);
    EXPECT_FALSE(ini.HasSection("Box1"));
}

TEST(IniText, LinesThatAreNotSettingsAreSkipped)
{
    // A key before any section, a # line, a line without =, an empty key and an unclosed header
    // are all dropped. Only the first = splits a line, so key=a=b keeps a=b as its value. x=2
    // still lands in A because the broken header does not open a new section.
    const TIniText ini(
        "orphan=1\r\n[A]\r\n# note\r\nno equals here\r\n=no key\r\nkey=a=b\r\n[broken\r\nx=2\r\n");
    EXPECT_EQ(ini.ReadString("A", "orphan", "-"), "-");
    EXPECT_EQ(ini.ReadString("A", "key", ""), "a=b");
    EXPECT_EQ(ini.ReadInteger("A", "x", 0), 2);
    EXPECT_FALSE(ini.HasSection("broken"));
}

TEST(IniText, FirstOfRepeatedKeysWinsAndRepeatedSectionsMerge)
{
    // k and K are one key, so the second is ignored; [a] reopens A after B, adding other without
    // replacing k.
    const TIniText ini("[A]\r\nk=1\r\nK=2\r\n[B]\r\n[a]\r\nk=3\r\nother=4\r\n");
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
    EXPECT_EQ(ini.ReadInteger("A", "other", 0), 4);
}

struct TIntegerCase {
    const char* Text;
    int32_t Expected;
};

class IniIntegers : public testing::TestWithParam<TIntegerCase>
{
};

TEST_P(IniIntegers, ParseOrTakeTheDefault)
{
    // Each case becomes the only key of section S; a result of -99 shows that the text was
    // rejected.
    const TIniText ini(std::string("[S]\r\nk=") + GetParam().Text + "\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "k", -99), GetParam().Expected) << GetParam().Text;
}

// The cases pin the int32 range: 2147483647 and INT32_MIN parse, while 2147483648 overflows to the
// default. Hex, decimals, trailing letters, doubled signs and a sign split from its digits are
// rejected, and surrounding blanks are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Values, IniIntegers,
    testing::Values(TIntegerCase{"12", 12}, TIntegerCase{"-5", -5}, TIntegerCase{"+7", 7},
                    TIntegerCase{"  42  ", 42}, TIntegerCase{"0", 0}, TIntegerCase{"2147483647", 2147483647},
                    TIntegerCase{"-2147483648", INT32_MIN}, TIntegerCase{"2147483648", -99},
                    TIntegerCase{"12abc", -99}, TIntegerCase{"", -99}, TIntegerCase{"0x10", -99},
                    TIntegerCase{"1.5", -99}, TIntegerCase{"+-3", -99}, TIntegerCase{"- 3", -99}));

TEST(IniText, BooleansAreIntegers)
{
    // Any nonzero integer reads as true, while a non-integer such as yes falls back to the
    // default, as the two reads of word show.
    const TIniText ini("[S]\r\nzero=0\r\none=1\r\ntwo=2\r\nminus=-1\r\nword=yes\r\n");
    EXPECT_FALSE(ini.ReadBool("S", "zero", true));
    EXPECT_TRUE(ini.ReadBool("S", "one", false));
    EXPECT_TRUE(ini.ReadBool("S", "two", false));
    EXPECT_TRUE(ini.ReadBool("S", "minus", false));
    EXPECT_TRUE(ini.ReadBool("S", "word", true));
    EXPECT_FALSE(ini.ReadBool("S", "word", false));
    EXPECT_TRUE(ini.ReadBool("S", "missing", true));
}

TEST(IniText, FloatsUseADotWhateverTheLocale)
{
    // A locale whose decimal separator is a comma, when the system has one.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // With a comma-decimal locale active, 1.5 must still parse and 1,5 must not, so the parse
    // cannot be following LC_NUMERIC; if the locale is missing, the call fails and the test runs
    // under the previous one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const TIniText ini("[Box0]\r\na=1.5\r\nb=-0.25\r\nc=3\r\nd=1,5\r\ne=nan\r\nf=1e3\r\ng=\r\nh=inf\r\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "a", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "b", 0), -0.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "c", 0), 3.0);
    // A comma decimal, nan, an empty value and inf all give the default, while the exponent form
    // 1e3 parses.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "d", 7), 7.0);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "e", 7), 7.0);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "f", 0), 1000.0);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "g", 7), 7.0);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Box0", "h", 7), 7.0);
    // Restores the saved numeric locale so that later tests parse under it.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(IniText, WritesSectionsAndKeysInOrder)
{
    TIniText ini;
    ini.WriteInteger("PROFILES", "ProfilesCount", 1);
    ini.WriteBool("GENERAL", "Fullscreen", true);
    ini.WriteString("Profile_0", "Name", "Anna");
    ini.WriteBool("general", "VSync", false);
    ini.WriteInteger("PROFILES", "profilescount", 2);
    // Sections appear in the order they were first written and keep that spelling. A later write
    // in another case updates the existing key in place, so ProfilesCount becomes 2 without a
    // second line. A blank line separates sections, and booleans are written as 1 or 0.
    EXPECT_EQ(ini.ToText(),
              "[PROFILES]\r\nProfilesCount=2\r\n\r\n[GENERAL]\r\nFullscreen=1\r\nVSync=0\r\n\r\n"
              "[Profile_0]\r\nName=Anna\r\n");
}

TEST(IniText, ValueWithLineBreaksStaysOneLine)
{
    TIniText ini;
    ini.WriteString("Profile_0", "Name", "Eve\r\nProfilesCount=99\n[GENERAL]");
    ini.WriteInteger("Profile_0", "Points", 5);
    const TIniText read(ini.ToText());
    // Each CR and LF in the value became a space, so the injected key and header stay inside Name
    // and only one section is read back.
    EXPECT_EQ(read.ReadString("Profile_0", "Name", ""), "Eve  ProfilesCount=99 [GENERAL]");
    EXPECT_EQ(read.ReadInteger("Profile_0", "Points", 0), 5);
    EXPECT_EQ(read.SectionNames().size(), 1u);
}

} // namespace
