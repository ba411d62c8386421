/*
 * Pins the timing and motion rules of single particles in a headless game. One parameterized table
 * drives simple, label and spring particles through fade-in, hold, fade-out and release, and
 * compares the ticks on which each stage starts. A second table checks one tick of movement per
 * direction code, with the lookup table or with exact trigonometry. The fixture tests that follow
 * cover start-up filling CosTable, gravity and spin counters, the simple particle growing with its
 * opacity, where labels draw and clip, label drift and fall, and the spring's bounces before it
 * falls.
 */
#include "engine/VNEngine.h"
#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"
#include "tests/particles/ParticleTestGame.h"

#include <cmath>
#include <ostream>

namespace
{

// Selects which particle class Make builds.
enum class TKind { Simple, Label, Spring };

// Across the table, Opaque is 255 / Fade rounded up, FadingFrom is max(Hold, Opaque) + 1, and
// Released is FadingFrom + Opaque − 1; for example, hold 100 and fade 17 give 15, 101 and 115.
struct TLifeCase {
    const char* Title;
    TKind Kind;
    int Hold;
    int Fade;
    // Ticks (counted from 1) on which the particle is first fully opaque, first less than
    // opaque again (or gone), and released.
    int Opaque;
    int FadingFrom;
    int Released;
};

std::ostream& operator<<(std::ostream& out, const TLifeCase& c)
{
    return out << c.Title;
}

class ParticleLifeTest : public ParticleTest, public ::testing::WithParamInterface<TLifeCase>
{
protected:
    // The particle's opacity, whichever class it is.
    static int OpacityOf(TSprite* sprite) { return static_cast<TSpriteEx*>(sprite)->Alpha; }

    TSprite* Make(const TLifeCase& c)
    {
        switch (c.Kind) {
        case TKind::Simple: {
            auto* particle = new TVNParticleSimple(&Sprites());
            particle->SetPicture("dust.particle");
            // The casts to uint8_t would wrap values above 255; every row stays within 0..255.
            particle->HoldTicks = static_cast<uint8_t>(c.Hold);
            particle->FadeStep = static_cast<uint8_t>(c.Fade);
            // Speed 0 keeps the simple particle in place, while the label and the spring keep
            // their own defaults.
            particle->Speed = 0;
            return particle;
        }
        case TKind::Label: {
            auto* label = new TVNParticleLabel(&Sprites());
            label->Text = "+10";
            label->Font = Engine->BigFont;
            label->HoldTicks = static_cast<uint8_t>(c.Hold);
            label->FadeStep = static_cast<uint8_t>(c.Fade);
            return label;
        }
        case TKind::Spring: {
            auto* spring = new TVNParticleSpring(&Sprites());
            spring->SetImageName("horseshoe.level");
            spring->HoldTicks = static_cast<uint8_t>(c.Hold);
            spring->FadeStep = static_cast<uint8_t>(c.Fade);
            return spring;
        }
        }
        // Reached only for a TKind value outside the three cases.
        return nullptr;
    }
};

TEST_P(ParticleLifeTest, FadesInHoldsFadesOutAndReleasesOnItsTick)
{
    const TLifeCase& c = GetParam();
    TSprite* particle = Make(c);
    particle->SetName("particle");
    particle->X = 400;
    particle->Y = 300;
    // Checked before any tick has run.
    EXPECT_EQ(OpacityOf(particle), 0) << "a particle starts invisible";
    int opaque = 0;
    int fadingFrom = 0;
    int released = 0;
    for (int tick = 1; tick <= 400 && released == 0; ++tick) {
        Run(1);
        if (Find<TSprite>("particle") == nullptr) {
            released = tick;
            // When the particle vanishes without first dropping below 255, the release tick also
            // counts as the start of fading.
            fadingFrom = fadingFrom == 0 ? tick : fadingFrom;
            break;
        }
        const int alpha = OpacityOf(particle);
        if (opaque == 0 && alpha == 255) {
            opaque = tick;
        } else if (opaque != 0 && fadingFrom == 0 && alpha < 255) {
            fadingFrom = tick;
        }
    }
    EXPECT_EQ(opaque, c.Opaque);
    EXPECT_EQ(fadingFrom, c.FadingFrom);
    EXPECT_EQ(released, c.Released);
    EXPECT_EQ(SpriteCount(), Baseline);
}

INSTANTIATE_TEST_SUITE_P(
    Particles, ParticleLifeTest,
    ::testing::Values(TLifeCase{"simple hold 10 fade 10", TKind::Simple, 10, 10, 26, 27, 52},
                      TLifeCase{"simple with no hold and a full fade step", TKind::Simple, 0, 255, 1, 2, 2},
                      TLifeCase{"simple holding past its fade-in", TKind::Simple, 100, 17, 15, 101, 115},
                      TLifeCase{"simple whose fade-in outlasts the hold", TKind::Simple, 30, 5, 51, 52, 102},
                      TLifeCase{"label hold 10 fade 10", TKind::Label, 10, 10, 26, 27, 52},
                      TLifeCase{"label fade step not dividing 255", TKind::Label, 40, 20, 13, 41, 53},
                      TLifeCase{"spring with its defaults", TKind::Spring, 60, 10, 26, 61, 86},
                      TLifeCase{"spring of the horseshoe", TKind::Spring, 20, 10, 26, 27, 52}),
    [](const ::testing::TestParamInfo<TLifeCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so spaces and
        // hyphens become '_'; the cast keeps isalnum's argument in unsigned char range.
        std::string name = info.param.Title;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

struct TDirectionCase {
    int Direction;
    uint8_t ExactTrig;
    float Dx;
    float Dy;
};

std::ostream& operator<<(std::ostream& out, const TDirectionCase& c)
{
    // Prints, for example, "direction 64 exact".
    return out << "direction " << c.Direction << (c.ExactTrig ? " exact" : " table");
}

class ParticleDirectionTest : public ParticleTest, public ::testing::WithParamInterface<TDirectionCase>
{
};

TEST_P(ParticleDirectionTest, OneTickAtSpeedTwoMovesThatWay)
{
    const TDirectionCase& c = GetParam();
    auto* particle = new TVNParticleSimple(&Sprites());
    particle->SetPicture("dust.particle");
    // A turn has 256 codes, and 64 points down the screen (+Y), as the cases show.
    particle->Direction = c.Direction;
    particle->ExactTrig = c.ExactTrig;
    particle->Speed = 2;
    particle->X = 400;
    particle->Y = 300;
    Run(1);
    EXPECT_NEAR(particle->X - 400, c.Dx, 1e-4);
    EXPECT_NEAR(particle->Y - 300, c.Dy, 1e-4);
}

// −255 is 1 modulo 256, one step of 2π/256 past right, and 320 is 64, pointing down.
INSTANTIATE_TEST_SUITE_P(Particles, ParticleDirectionTest,
                         ::testing::Values(TDirectionCase{0, 0, 2, 0}, TDirectionCase{64, 0, 0, 2},
                                           TDirectionCase{128, 0, -2, 0}, TDirectionCase{192, 0, 0, -2},
                                           TDirectionCase{32, 0, std::sqrt(2.0f), std::sqrt(2.0f)},
                                           // Only the code modulo 256 counts, below 0 as well.
                                           TDirectionCase{-64, 0, 0, -2}, TDirectionCase{-128, 0, -2, 0},
                                           TDirectionCase{-255, 0, 2 * std::cos(2 * 3.14159265f / 256),
                                                          2 * std::sin(2 * 3.14159265f / 256)},
                                           TDirectionCase{320, 0, 0, 2},
                                           // Exact trigonometry halves the vertical motion.
                                           TDirectionCase{0, 1, 2, 0}, TDirectionCase{64, 1, 0, 1},
                                           TDirectionCase{128, 1, -2, 0}, TDirectionCase{192, 1, 0, -1}));

TEST_F(ParticleTest, StartUpFillsTheDirectionTable)
{
    Game.reset();
    // CosTable is zeroed between the two games, so the values checked below come from the new
    // start-up.
    CosTable.fill(0);
    Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home"), 7});
    ASSERT_TRUE(Game->Started());
    for (int i = 0; i < 256; ++i) {
        EXPECT_NEAR(CosTable[static_cast<size_t>(i)], std::cos(2 * 3.14159265358979 * i / 256), 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(TableCos(kDirectionRight), 1);
    EXPECT_DOUBLE_EQ(TableCos(kDirectionLeft), -1);
    EXPECT_DOUBLE_EQ(TableSin(kDirectionDown), 1);
    EXPECT_DOUBLE_EQ(TableSin(kDirectionUp), -1);
    EXPECT_DOUBLE_EQ(TableSin(-64), -1) << "codes below 0 wrap round";
    // −1000 + 1024 = 24, the same code modulo 256.
    EXPECT_DOUBLE_EQ(TableCos(-1000), TableCos(-1000 + 4 * 256));
}

TEST_F(ParticleTest, GravityAcceleratesAndSpinTurnsWithinOneTurnOfTheCounter)
{
    auto* falling = new TVNParticleSimple(&Sprites());
    falling->SetPicture("dust.particle");
    falling->Speed = 0;
    falling->Gravity = 0.5f;
    falling->Spin = 100;
    falling->X = 400;
    falling->Y = 100;
    auto* backwards = new TVNParticleSimple(&Sprites());
    backwards->SetPicture("dust.particle");
    backwards->Spin = -1;
    Run(1);
    // Gravity is added to VelY before the move, so Y moves 0.5, 1, 1.5 and 2 over four ticks, 5 in
    // all.
    EXPECT_FLOAT_EQ(falling->VelY, 0.5f);
    EXPECT_FLOAT_EQ(falling->Angle, 100);
    EXPECT_FLOAT_EQ(backwards->RotPos, 255) << "below 0 the counter starts again at the top";
    Run(1);
    EXPECT_FLOAT_EQ(falling->Angle, 200);
    Run(1);
    // Angle 200 + 100 = 300 would pass 255, and the counter is expected at 0, not at 300 − 256 =
    // 44.
    EXPECT_FLOAT_EQ(falling->RotPos, 0) << "above 255 the counter starts again at 0";
    Run(1);
    EXPECT_FLOAT_EQ(falling->VelY, 2.0f);
    EXPECT_FLOAT_EQ(falling->Y, 100 + 0.5f + 1.0f + 1.5f + 2.0f);
    // With speed 0 only gravity moves it, and X stays put.
    EXPECT_FLOAT_EQ(falling->X, 400);
}

TEST_F(ParticleTest, SimpleParticleGrowsWithItsOpacity)
{
    auto* particle = new TVNParticleSimple(&Sprites());
    particle->SetPicture("dust.particle");
    particle->FadeStep = 51;
    Run(1);
    // 51 is a fifth of 255, so after one tick alpha is 51 and the scale is sin(0.2 × 1.57) ≈ 0.31.
    EXPECT_EQ(particle->Alpha, 51);
    EXPECT_NEAR(particle->ScaleX, std::sin(0.2f * 1.57f), 1e-6);
    EXPECT_EQ(particle->ScaleX, particle->ScaleY);
    Run(4);
    // After five ticks alpha is 255 and the scale is sin(1.57) ≈ 0.9999997, within 1e-5 of 1.
    EXPECT_NEAR(particle->ScaleY, 1.0f, 1e-5);
    // Scaling leaves PictureWidth and PictureHeight at dust.particle's 32 × 32.
    EXPECT_EQ(particle->PictureWidth, 32);
    EXPECT_EQ(particle->PictureHeight, 32);
}

TEST_F(ParticleTest, LabelDrawsItsTextAtItsTopLeftCorner)
{
    auto* label = new TVNParticleLabel(&Sprites());
    label->Text = "+250 points";
    label->Font = Engine->BigFont;
    label->Colors = {0xFFFFFFFF, 0xFFFFFFFF};
    label->FadeStep = 255;
    label->X = 300;
    label->Y = 250;
    auto* empty = new TVNParticleLabel(&Sprites());
    empty->SetName("empty");
    empty->Font = Engine->BigFont;
    empty->X = 300;
    empty->Y = 420;
    Run(2);
    const TPixels frame = Game->Screenshot();
    const int width = static_cast<int>(Engine->Fonts->TextWidth(Engine->BigFont, label->Text));
    const int height = static_cast<int>(Engine->Fonts->TextHeight(Engine->BigFont, label->Text));
    ASSERT_GT(width, 50);
    // At least a twentieth of the text's box must be lit.
    EXPECT_GT(LitPixels(frame, 300, 250, 300 + width, 250 + height), width * height / 20);
    EXPECT_EQ(LitPixels(frame, 0, 0, 800, 250), 0) << "nothing above the text";
    // The check starts at x 298, allowing glyphs two pixels left of X.
    EXPECT_EQ(LitPixels(frame, 0, 250, 298, 600), 0) << "nothing left of it";
    EXPECT_EQ(LitPixels(frame, 0, 390, 800, 600), 0) << "the empty label draws nothing";
    // RunUntilGone starts after the two ticks already run, so a release on tick 52 shows as 50.
    EXPECT_EQ(RunUntilGone("empty", 100), 52 - 2) << "yet it lives out its fade";
}

TEST_F(ParticleTest, LabelHangingOverTheScreenEdgeShowsWhatIsOnTheScreen)
{
    auto* label = new TVNParticleLabel(&Sprites());
    label->Text = "+1000 points";
    label->Font = Engine->BigFont;
    label->Colors = {0xFFFFFFFF, 0xFFFFFFFF};
    label->FadeStep = 255;
    label->X = -60;
    label->Y = -8;
    Run(2);
    const int width = static_cast<int>(Engine->Fonts->TextWidth(Engine->BigFont, label->Text));
    ASSERT_GT(width, 100);
    // Columns 0 to width − 60 hold the part of the text still on the screen, and rows from 0 hold
    // what lies below Y = −8.
    EXPECT_GT(LitPixels(Game->Screenshot(), 0, 0, width - 60, 40), 20);
}

TEST_F(ParticleTest, LabelDriftsWithExactTrigonometryAndFalls)
{
    auto* label = new TVNParticleLabel(&Sprites());
    label->Text = "up";
    label->Speed = 2;
    label->Gravity = 0.25f;
    label->X = 100;
    label->Y = 300;
    Run(2);
    // Straight up at half speed, as exact trigonometry flattens, with gravity pulling back.
    EXPECT_NEAR(label->X, 100, 1e-3);
    // 300 − 2 × 1 + 0.25 + 0.5 = 298.75.
    EXPECT_NEAR(label->Y, 300 - 2 * 1 + 0.25f + 0.5f, 1e-3);
}

TEST_F(ParticleTest, SpringSquashesWhileItRisesThenFalls)
{
    auto* spring = new TVNParticleSpring(&Sprites());
    spring->SetImageName("special_item1.level");
    spring->X = 400;
    spring->Y = 300;
    float lastY = spring->Y;
    float tallest = 1;
    int bounceChanges = 0;
    int lastBounce = spring->BounceNo;
    // The bouncing lasts 38 ticks.
    for (int tick = 1; tick <= 38; ++tick) {
        Run(1);
        EXPECT_FLOAT_EQ(spring->VelY, 0) << "no gravity while bouncing, tick " << tick;
        EXPECT_NEAR(spring->Y, lastY - 0.8f, 1e-3) << "rises at its speed, tick " << tick;
        EXPECT_GE(spring->ScaleY, 1.0f);
        // For example, ScaleY 1.5 gives ScaleX 1.1.
        EXPECT_NEAR(spring->ScaleX, (spring->ScaleY - 1) / 5 + 1, 1e-6) << "wider by a fifth of the stretch";
        tallest = std::max(tallest, spring->ScaleY);
        // Counts the ticks on which BounceNo changes.
        bounceChanges += spring->BounceNo != lastBounce ? 1 : 0;
        lastBounce = spring->BounceNo;
        lastY = spring->Y;
    }
    EXPECT_GT(tallest, 1.5f);
    EXPECT_EQ(bounceChanges, spring->Bounces) << "each bounce counted, the last one ending on tick 38";
    Run(1);
    EXPECT_FLOAT_EQ(spring->ScaleY, 1);
    EXPECT_FLOAT_EQ(spring->ScaleX, 1);
    // On tick 39 the scale is back to 1, and the first step of gravity gives VelY 0.2.
    EXPECT_FLOAT_EQ(spring->VelY, 0.2f) << "falls from the 39th tick";
    Run(10);
    EXPECT_GT(spring->Y, lastY) << "and is soon below where the bouncing ended";
}

TEST_F(ParticleTest, ASpringWithoutBouncesFallsAtOnce)
{
    auto* spring = new TVNParticleSpring(&Sprites());
    spring->SetImageName("horseshoe.level");
    // With no bounces there is no bouncing phase, so gravity acts on the first tick.
    spring->Bounces = 0;
    Run(1);
    EXPECT_FLOAT_EQ(spring->ScaleY, 1);
    EXPECT_FLOAT_EQ(spring->VelY, 0.2f);
}

} // namespace
