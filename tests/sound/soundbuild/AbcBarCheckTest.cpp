/*
 * Tests CheckAbcBars, which takes the text of an ABC tune and a file name and returns a list of
 * problem messages. A parameterised suite feeds it small hand-made tunes. Each case either expects
 * no problems, or expects the first message to contain a given fragment. A second test runs the
 * check over every .abc file under the game's sound assets and also counts those files.
 */
#include "tools/soundbuild/AbcBarCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

std::string Tune(const std::string& body, const std::string& metre = "4/4")
{
    return "X:1\nT:test\nM:" + metre + "\nL:1/8\nK:D\n" + body;
}

struct TTuneCase {
    const char* What;
    std::string Text;
    // Problem is matched as a substring of the first message, so a case gives only the telling
    // part.
    const char* Problem; // nullptr: the tune is sound
};

// Lets gtest print a failing parameter as its short label rather than as the whole tune text.
void PrintTo(const TTuneCase& tune, std::ostream* out)
{
    *out << tune.What;
}

class AbcBarCheck : public testing::TestWithParam<TTuneCase>
{
};

TEST_P(AbcBarCheck, FindsBarsThatDoNotFit)
{
    const auto problems = CheckAbcBars(GetParam().Text, "tune.abc");
    if (!GetParam().Problem) {
        // The message streams the first problem only when there is one, so front() is never called
        // on an empty list.
        EXPECT_TRUE(problems.empty())
            << GetParam().What << ": " << (problems.empty() ? "" : problems.front());
        return;
    }
    // ASSERT ends the test here, which keeps the front() call below off an empty list.
    ASSERT_FALSE(problems.empty()) << GetParam().What;
    EXPECT_NE(problems.front().find(GetParam().Problem), std::string::npos) << problems.front();
}

// Worked lengths in eighths: "D2A2 d3c" is 2+2+3+1 = 8, and "B2G2 A3" is 7, so the short case
// reports 7/8. In the repeat case, voice 1's two bars are played twice and match voice 2's four.
// In the unstarted end repeat, voice 1 comes to 2+2+1 = 5, matching voice 2. The first drum
// pattern adds up to 15 steps. The two-bar pattern adds up to 16 steps, with 11 strokes, 11 sounds
// and 11 loudnesses.
INSTANTIATE_TEST_SUITE_P(
    Tunes, AbcBarCheck,
    testing::Values(
        TTuneCase{"plain bars", Tune("\"D\"D2A2 d3c | \"G\"B2G2 A4 |\n"), nullptr},
        TTuneCase{"lengths, rests, octaves, accidentals", Tune("^C,2 z2 =c'/2d'/2e' f/ g// a// b | d8 |\n"),
                  nullptr},
        TTuneCase{"a chord", Tune("[DFA]4 [D2F2A2] z2 | [DF]3 [DF]/2[DF]/2 [DF]2 z2 |\n"), nullptr},
        TTuneCase{"triplets and broken rhythm", Tune("(3ABc d2 A>B c<d | d8 |\n"), nullptr},
        TTuneCase{"decorations, grace notes, inline fields", Tune("!f! {g}A2 .B2 [M:4/4] c4 |\n"), nullptr},
        TTuneCase{"six-eight", Tune("|: GAB c2e | dBG A3 :|\n", "6/8"), nullptr},
        TTuneCase{"a bar too short", Tune("D2A2 d3c | B2G2 A3 |\n"), "tune.abc:6: voice 1, bar 2 holds 7/8"},
        TTuneCase{"a bar too long", Tune("D2A2 d3c2 | B2G2 A4 |\n"), "bar 1 holds 9/8"},
        TTuneCase{"voices that drift apart", Tune("V:1\nD8 | D8 | D8 |\nV:2\nA8 | A8 |\n"),
                  "voice 2 has 2 bars, another has 3"},
        TTuneCase{"repeats are played twice", Tune("V:1\n|: D8 | D8 :|\nV:2\nA8 | A8 | A8 | A8 |\n"),
                  nullptr},
        TTuneCase{"an end repeat without a start",
                  Tune("V:1\nD8 | D8 :| F8 |\nV:2\nA8 | A8 | A8 | A8 | A8 |\n"), nullptr},
        TTuneCase{"a drum pattern off the beat",
                  Tune("%%MIDI drum d2dddd2dd2ddd3 36 38 38 38 36 38 36 38 38 38 "
                       "80 46 40 44 72 48 78 46 42 50\nD8 |\n"),
                  "the drum pattern d2dddd2dd2ddd3 has 15 steps"},
        TTuneCase{"a drum pattern over two bars",
                  Tune("%%MIDI drumbars 2\n%%MIDI drum d2ddd2d2d2ddddd2 "
                       "36 38 38 36 38 36 38 38 38 38 36 "
                       "80 46 40 72 50 78 44 40 48 56 70\nD8 | D8 |\n"),
                  nullptr},
        TTuneCase{"a drum pattern short of sounds", Tune("%%MIDI drum dzdz 36 38 90\nD8 |\n"),
                  "has 2 strokes but 3 sounds"},
        TTuneCase{"a chord pattern off the beat", Tune("%%MIDI gchord fzczf\nD8 |\n"),
                  "the gchord pattern fzczf"}));

TEST(AbcBarCheck, EveryTuneOfTheGameIsSound)
{
    int tunes = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(LH_SOURCE_DIR) + "/assets/sound")) {
        if (entry.path().extension() != ".abc")
            continue;
        ++tunes;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Only the file name goes in, so each reported problem names the file without its folder.
        for (const auto& problem : CheckAbcBars(text, entry.path().filename().string()))
            ADD_FAILURE() << problem;
    }
    // The total guards against a tune being skipped, for example by a changed extension.
    EXPECT_EQ(tunes, 15) << "eleven tracks and four jingles";
}

} // namespace
