/*
 * Renders parsed recipes with SynthesizeEffect and checks the resulting TSignal. The checks cover
 * the peak level, starting near silence and ending on exact zero, repeatability, length from layer
 * timing and echo, smoothness of the band-limited saw, and the game's own recipe book. OneRecipe
 * parses a single recipe from text, and LargestStep measures the biggest jump between neighbouring
 * samples.
 */
#include "tools/soundbuild/EffectSynth.h"

#include "tools/soundbuild/EffectRecipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace
{

TEffectRecipe OneRecipe(const std::string& text)
{
    auto recipes = ParseEffectRecipes(text, "test");
    // EXPECT rather than ASSERT, so a wrong count is recorded without stopping the caller.
    EXPECT_EQ(recipes.size(), 1u);
    return recipes.front();
}

float LargestStep(const TSignal& signal)
{
    float largest = 0;
    for (size_t i = 1; i < signal.Samples.size(); ++i)
        largest = std::max(largest, std::fabs(signal.Samples[i] - signal.Samples[i - 1]));
    return largest;
}

class EveryWave : public testing::TestWithParam<const char*>
{
};

TEST_P(EveryWave, RendersAtItsLevelFromSilenceToSilence)
{
    const TEffectRecipe recipe = OneRecipe(std::string("effect x.wav level=-6\n") + GetParam() + "\n");
    const TSignal signal = SynthesizeEffect(recipe);
    ASSERT_FALSE(signal.Samples.empty());
    EXPECT_EQ(signal.Channels, 1);
    // level=-6 sets the peak: 20·log10(peak) ≈ -6 dB, which is a peak of about 0.501.
    EXPECT_NEAR(20 * std::log10(Peak(signal)), -6.0, 0.01);
    EXPECT_NEAR(signal.Samples.front(), 0.0f, 0.02f) << "an attack starts from silence";
    EXPECT_EQ(signal.Samples.back(), 0.0f) << "every effect ends on exact silence";
    // Covers noise and dust too, so their randomness must be seeded the same on every render.
    EXPECT_EQ(SynthesizeEffect(recipe).Samples, signal.Samples) << "the same recipe gives the same sound";
}

INSTANTIATE_TEST_SUITE_P(
    Waves, EveryWave,
    testing::Values("sine len=0.2 freq=440>220 decay=0.05", "sine len=0.2 freq=A5 fm=1.4:3 vibrato=6:0.5",
                    "triangle len=0.3 freq=C5 tremolo=8:0.5",
                    "square len=0.2 freq=E4 duty=0.3 lowpass=1500>400",
                    "saw len=0.2 freq=G3 highpass=200 q=2", "noise len=0.3 bandpass=1200>3000 attack=0.02",
                    "noise len=0.3 freq=60 lowpass=800", "dust len=0.4 density=300 highpass=2000 decay=0.1"));

TEST(EffectSynth, LastsAsLongAsItsLongestLayerAndItsEcho)
{
    const TSignal plain =
        SynthesizeEffect(OneRecipe("effect x.wav\nsine len=0.1 freq=440\nsine at=0.25 len=0.1 freq=660\n"));
    // The first layer spans 0 to 0.1 s and the second 0.25 to 0.35 s, so the effect is 0.35 s
    // long, within one sample.
    EXPECT_NEAR(plain.Seconds(), 0.35, 1.0 / kSampleRate);
    const TSignal echoed = SynthesizeEffect(OneRecipe("effect x.wav echo=0.1:0.5\nsine len=0.1 freq=440\n"));
    // Seven repeats fall 40 dB: 0.5^7 < 0.01.
    EXPECT_NEAR(echoed.Seconds(), 0.1 + 7 * 0.1, 2.0 / kSampleRate);
    // A 0.95 feedback would take a long time to fall away. The length must still stop at
    // kMaxEffectSeconds and end on zero.
    const TSignal endless = SynthesizeEffect(OneRecipe("effect x.wav echo=0.5:0.95\nsine len=2 freq=440\n"));
    EXPECT_LE(endless.Seconds(), kMaxEffectSeconds + 1e-9);
    EXPECT_EQ(endless.Samples.back(), 0.0f);
}

TEST(EffectSynth, BandLimitedSawHasNoHarshSteps)
{
    // A naive saw at 3 kHz jumps from +1 to -1 each period; the band-limited one is smoothed.
    const TSignal saw =
        SynthesizeEffect(OneRecipe("effect x.wav level=0\nsaw len=0.1 freq=3000 attack=0.01\n"));
    // level=0 puts the peak at full scale, so 1.6 sits below the 2.0 jump a naive saw would make.
    EXPECT_LT(LargestStep(saw), 1.6f);
}

TEST(EffectSynth, TheGamesRecipeBookMakesShortCleanEffects)
{
    std::ifstream in(std::string(LH_SOURCE_DIR) + "/assets/sound/effects.txt");
    ASSERT_TRUE(in);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto recipes = ParseEffectRecipes(text, "effects.txt");
    // A changed recipe count in the asset file shows up here. Jingle entries are skipped below
    // because they have no layers to synthesise.
    EXPECT_EQ(recipes.size(), 44u);
    for (const auto& recipe : recipes) {
        if (!recipe.Jingle.empty())
            continue;
        const TSignal signal = SynthesizeEffect(recipe);
        EXPECT_LT(signal.Seconds(), 3.0) << recipe.Name;
        EXPECT_LE(Peak(signal), 1.0f) << recipe.Name;
        EXPECT_EQ(signal.Samples.back(), 0.0f) << recipe.Name;
        if (recipe.Name == "counter.wav") {
            // This effect must stay under 30 ms.
            EXPECT_LT(signal.Seconds(), 0.030);
        }
    }
}

} // namespace
