/*
 * Tests the effect-recipe reader. NoteFrequency turns note names into hertz. ParseEffectRecipes
 * reads an "effect" line followed by indented layer lines, with # comments, into TEffectRecipe
 * values. TSweep interpolates between two ends. A parameterised suite checks that each malformed
 * recipe throws a runtime_error whose message names the file, the line and the problem.
 */
#include "tools/soundbuild/EffectRecipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace
{

TEST(NoteFrequency, ReadsNoteNamesWithAccidentalsAndOctaves)
{
    const struct {
        const char* Note;
        double Hertz;
    } cases[] = {{"A4", 440.0},    {"A5", 880.0},    {"C4", 261.626},
                 {"C#5", 554.365}, {"Eb3", 155.563}, {"B0", 30.868}};
    for (const auto& c : cases) {
        const auto hertz = NoteFrequency(c.Note);
        ASSERT_TRUE(hertz.has_value()) << c.Note;
        EXPECT_NEAR(*hertz, c.Hertz, 0.01) << c.Note;
    }
    // Rejected here: an unknown letter, a lowercase letter, a missing octave, a two-digit octave,
    // an accidental with no octave, an unknown accidental, and a plain number.
    for (const char* bad : {"H4", "A", "A10", "a4", "C#", "Cx4", "440"})
        EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
}

TEST(EffectRecipes, ReadEffectsLayersAndSettings)
{
    const auto recipes = ParseEffectRecipes("# a comment line\n"
                                            "effect one.wav level=-6 echo=0.1:0.3   # trailing comment\n"
                                            "  sine len=0.2 freq=C#5>A5 attack=0.01 decay=0.05 fm=2:1.5\n"
                                            "  noise len=0.1 at=0.05 lowpass=2000>500 q=2 vol=0.5\n"
                                            "\n"
                                            "effect two.ogg jingle=two\n"
                                            "effect three.wav\n"
                                            "  square notes=C5,E5,G5 step=0.1 len=0.15 glide=12\n",
                                            "book.txt");
    ASSERT_EQ(recipes.size(), 3u);
    const TEffectRecipe& one = recipes[0];
    EXPECT_EQ(one.Name, "one.wav");
    EXPECT_EQ(one.Line, 2);
    EXPECT_DOUBLE_EQ(one.LevelDb, -6);
    EXPECT_DOUBLE_EQ(one.EchoDelay, 0.1);
    EXPECT_DOUBLE_EQ(one.EchoFeedback, 0.3);
    ASSERT_EQ(one.Layers.size(), 2u);
    EXPECT_EQ(one.Layers[0].Wave, TWave::Sine);
    // freq=C#5>A5 gives a sweep from about 554.365 Hz to 880 Hz.
    EXPECT_NEAR(one.Layers[0].Frequency.From, 554.365, 0.01);
    EXPECT_NEAR(one.Layers[0].Frequency.To, 880.0, 0.01);
    EXPECT_DOUBLE_EQ(one.Layers[0].FmRatio, 2);
    EXPECT_DOUBLE_EQ(one.Layers[0].FmIndex, 1.5);
    EXPECT_DOUBLE_EQ(one.Layers[1].Start, 0.05);
    ASSERT_TRUE(one.Layers[1].Lowpass.has_value());
    EXPECT_DOUBLE_EQ(one.Layers[1].Lowpass->To, 500);
    EXPECT_DOUBLE_EQ(one.Layers[1].Resonance, 2);

    // A jingle effect carries the jingle's name and no layers.
    EXPECT_EQ(recipes[1].Jingle, "two");
    EXPECT_TRUE(recipes[1].Layers.empty());

    const TEffectRecipe& three = recipes[2];
    // notes=C5,E5,G5 with step=0.1 expands into one layer per note, starting at 0, 0.1 and 0.2 s.
    // The second note, E5, is about 659.255 Hz, and glide=12 semitones doubles it.
    ASSERT_EQ(three.Layers.size(), 3u) << "one layer per note";
    EXPECT_DOUBLE_EQ(three.Layers[2].Start, 0.2);
    EXPECT_NEAR(three.Layers[1].Frequency.From, 659.255, 0.01);
    EXPECT_NEAR(three.Layers[1].Frequency.To, 2 * 659.255, 0.02) << "glide=12 rises an octave";
}

TEST(TSweep, GlidesExponentiallyBetweenItsEnds)
{
    const TSweep sweep{100, 400};
    EXPECT_DOUBLE_EQ(sweep.At(0), 100);
    // The midpoint is the geometric mean, sqrt(100 × 400) = 200, not the linear 250.
    EXPECT_NEAR(sweep.At(0.5), 200, 1e-9);
    EXPECT_DOUBLE_EQ(sweep.At(1), 400);
}

struct TBadRecipe {
    const char* Text;
    // Only a substring of the message is required, so entries can leave out the "book.txt:N: "
    // prefix.
    const char* Expected; // part of the message
};

// Names each case in gtest output by its expected message.
void PrintTo(const TBadRecipe& recipe, std::ostream* out)
{
    *out << recipe.Expected;
}

class EffectRecipeErrors : public testing::TestWithParam<TBadRecipe>
{
};

TEST_P(EffectRecipeErrors, NameTheFileLineAndProblem)
{
    try {
        ParseEffectRecipes(GetParam().Text, "book.txt");
        // Reached only when parsing returns. An exception other than runtime_error would escape
        // the catch and fail the test.
        FAIL() << "accepted: " << GetParam().Text;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Expected), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, EffectRecipeErrors,
    testing::Values(TBadRecipe{"sine len=1\n", "book.txt:1: a layer before the first effect"},
                    TBadRecipe{"effect a.wav\n\n  buzz len=1\n",
                               "book.txt:3: unknown wave or keyword 'buzz'"},
                    TBadRecipe{"effect a.wav\nsine freq=440\n", "book.txt:2: a layer needs len= above 0"},
                    TBadRecipe{"effect a.wav\nsine len=x\n", "'x' is not a number"},
                    TBadRecipe{"effect a.wav\nsine len=1 colour=red\n", "unknown layer setting 'colour'"},
                    TBadRecipe{"effect a.wav\nsine len=1 freq=H9\n", "'H9' is not a number"},
                    TBadRecipe{"effect a.wav\nsine len=1 freq=-5\n", "a frequency must be above 0"},
                    TBadRecipe{"effect a.wav\nsine len=1 notes=C5,E5\n", "notes= needs step= above 0"},
                    TBadRecipe{"effect a.wav\nsine len=1 release=0\n", "release at least"},
                    TBadRecipe{"effect a.wav\nsine len=1 lenx\n", "expected key=value"},
                    TBadRecipe{"effect a.wav echo=0.1:1.5\nsine len=1\n", "feedback between 0 and 1"},
                    TBadRecipe{"effect a.wav\nsine len=1\neffect a.wav\n", "already defined on line 1"},
                    TBadRecipe{"effect a.wav\n", "book.txt:1: effect a.wav has no layers"},
                    TBadRecipe{"effect a.ogg jingle=a\nsine len=1\n", "a jingle effect takes no layers"}));

} // namespace
