/*
 * Checks three effects built by hand on the fixture's sprite engine. The first is a picture
 * explosion that cuts a picture into a grid of pieces. The second is a label bomb that shows its
 * text and then splits it into one label per character. The third is a stretching label whose
 * letters gather or spread. PictureExplosionTest adds a 40 × 20 picture of four solid colours so
 * exact pixels can be checked, and MakeExplosion names every explosion so the tick helpers can
 * find it. Most tests count the tick on which the effect frees itself and expect the sprite count
 * back at Baseline.
 */
#include "engine/VNEngine.h"
#include "particles/VNParticleLabelBomb.h"
#include "particles/VNParticleLabelStretch.h"
#include "particles/VNParticleSpriteExplode.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "tests/particles/ParticleTestGame.h"
#include "tests/support/TestData.h"

#include <set>
#include <utility>

namespace
{

// All four colours have a full top byte and are compared exactly against screenshot pixels.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFFFFF00;

// Columns of lit pixels in a band of rows: the leftmost and the rightmost.
std::pair<int, int> LitExtent(const TPixels& frame, int top, int bottom)
{
    // With no lit pixel the result stays {Width, -1}; rows are not clamped, so top and bottom must
    // lie inside the frame.
    int left = frame.Width;
    int right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            if ((frame.At(x, y) & 0xFFFFFF) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

class PictureExplosionTest : public ParticleTest
{
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        // One 40 × 20 picture in four coloured quarters.
        const TPixels quarters = PatternPicture(20, 10, 2, 2, {kRed, kGreen, kBlue, kYellow});
        ASSERT_TRUE(Engine->Images->LoadFromMemory("quarters.level", EncodePng(quarters), 40, 20));
        // Without antialiasing the quarters keep their exact colours at the sampled pixels.
        Engine->Canvas->SetAntialias(false);
    }

    TVNParticleSpriteExplode& MakeExplosion(const std::string& picture, int columns, int rows)
    {
        // The explosion gets the sprite engine as its parent and is never deleted here;
        // RunUntilGone and the Baseline checks rely on it freeing itself.
        auto* explosion = new TVNParticleSpriteExplode(&Sprites());
        explosion->SetName("explosion");
        explosion->Columns = columns;
        explosion->Rows = rows;
        explosion->SetPicture(picture);
        explosion->X = 100;
        explosion->Y = 100;
        explosion->SetZ(5);
        return *explosion;
    }
};

TEST_F(PictureExplosionTest, CutsThePictureIntoItsGridAndShowsItWholeAtFirst)
{
    TVNParticleSpriteExplode& explosion = MakeExplosion("quarters.level", 2, 2);
    // 40 / 2 columns and 20 / 2 rows.
    EXPECT_FLOAT_EQ(explosion.PieceWidth, 20);
    EXPECT_FLOAT_EQ(explosion.PieceHeight, 10);
    // With no speed and no gravity the pieces stay where the picture stood.
    explosion.Speed = 0;
    explosion.Gravity = 0;
    explosion.Explode();
    ASSERT_EQ(explosion.Count(), 4);
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < explosion.Count(); ++i) {
        const auto* piece = dynamic_cast<TVNParticleExplode*>(explosion.Items(i));
        ASSERT_NE(piece, nullptr);
        cells.insert({piece->Column, piece->Row});
        EXPECT_EQ(piece->Z(), 5);
        EXPECT_EQ(piece->HoldTicks, 20);
        EXPECT_GE(piece->Direction, 0);
        EXPECT_LT(piece->Direction, 255);
    }
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    Run(2);
    const TPixels frame = Game->Screenshot();
    // Standing at (100, 100), the quarters span x 100–120 and 120–140 and y 100–110 and 110–120,
    // so each of these four pixels falls in one quarter, while x 145 and y 125 lie outside the
    // picture.
    EXPECT_EQ(frame.At(110, 105), kRed);
    EXPECT_EQ(frame.At(130, 105), kGreen);
    EXPECT_EQ(frame.At(110, 115), kBlue);
    EXPECT_EQ(frame.At(130, 115), kYellow);
    EXPECT_EQ(frame.At(145, 105) & 0xFFFFFF, 0u);
    EXPECT_EQ(frame.At(110, 125) & 0xFFFFFF, 0u);
}

TEST_F(PictureExplosionTest, APieceOnTheScreenShowsWhereverTheExplosionStands)
{
    TVNParticleSpriteExplode& explosion = MakeExplosion("quarters.level", 2, 2);
    // The bottom-right quarter then covers x −10..10 and y −5..5 on the screen, so (5, 2) lies
    // inside it.
    explosion.X = -30;
    explosion.Y = -15;
    explosion.Speed = 0;
    explosion.Gravity = 0;
    explosion.Explode();
    Run(2);
    // Only the bottom-right quarter reaches into the screen.
    EXPECT_EQ(Game->Screenshot().At(5, 2), kYellow);
}

TEST_F(PictureExplosionTest, PiecesFlyApartThenTheExplosionGoesOnTime)
{
    TVNParticleSpriteExplode& explosion = MakeExplosion("stone.level", 3, 3);
    explosion.HoldTicks = 20;
    explosion.FadeStep = 5;
    explosion.Speed = 2;
    explosion.Gravity = 0.05f;
    explosion.Explode();
    ASSERT_EQ(explosion.Count(), 9);
    Run(1);
    for (int i = 0; i < explosion.Count(); ++i) {
        // The static_cast assumes every piece is a TSpriteEx.
        EXPECT_EQ(static_cast<TSpriteEx*>(explosion.Items(i))->Alpha, 255) << "opaque from the first tick";
    }
    // 255 div 5 + 20 ticks, and freed on the next.
    EXPECT_EQ(RunUntilGone("explosion", 200), 51 + 20 + 1 - 1);
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(PictureExplosionTest, NothingToCutMeansNoPieces)
{
    struct TCase {
        const char* Picture;
        int Columns;
        int Rows;
    };
    // An unknown picture, zero columns, zero rows and negative columns must each give no pieces.
    for (const TCase& c : {TCase{"nil.engine", 5, 5}, TCase{"quarters.level", 0, 3},
                           TCase{"quarters.level", 2, 0}, TCase{"quarters.level", -1, 2}}) {
        // Each explosion is gone before the next one is made, so the shared name "explosion" finds
        // only the current one.
        TVNParticleSpriteExplode& explosion = MakeExplosion(c.Picture, c.Columns, c.Rows);
        explosion.Explode();
        EXPECT_EQ(explosion.Count(), 0) << c.Picture << " " << c.Columns << " × " << c.Rows;
        // 255 / 10 is 25 in integer division, and 25 + 20 + 1 gives 46.
        EXPECT_EQ(RunUntilGone("explosion", 100), 46) << "freed after 255 div 10 + 20 + 1 ticks";
    }
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(PictureExplosionTest, AMissingPictureIsReportedAndExplodesIntoNothing)
{
    TVNParticleSpriteExplode& explosion = MakeExplosion("no-such.level", 2, 2);
    explosion.Explode();
    EXPECT_EQ(explosion.Count(), 0);
    // Only the presence of an error trace is checked, not its text.
    EXPECT_FALSE(Game->TraceOf("error").empty());
}

TEST_F(ParticleTest, LabelBombShowsItsTextThenScattersItLetterByLetter)
{
    auto* bomb = new TVNParticleLabelBomb(&Sprites());
    bomb->SetName("bomb");
    bomb->SetImageName("nil.engine");
    bomb->Font = Engine->BigFont;
    bomb->Colors = {0xFFFFFFFF, 0xFFFFFFFF};
    bomb->Delay = 5;
    bomb->Speed = 0;
    bomb->SpeedSpread = 0;
    bomb->Gravity = 0;
    // The UTF-8 text holds four two-byte letters, so it is 11 bytes but 7 characters; the last
    // argument, 55, comes back as each letter's Z.
    bomb->Place(100, 200, "Zażółć!", 55);
    Run(4);
    // With Delay 5 the bomb has not split after four ticks and draws the whole text itself.
    EXPECT_EQ(bomb->Count(), 0);
    const TPixels whole = Game->Screenshot();
    const int width = static_cast<int>(Engine->Fonts->TextWidth(Engine->BigFont, "Zażółć!"));
    const int height = static_cast<int>(Engine->Fonts->TextHeight(Engine->BigFont, "Zażółć!"));
    // At least a twentieth of the text's box must be lit.
    EXPECT_GT(LitPixels(whole, 100, 200, 100 + width, 200 + height), width * height / 20) << "shown before";

    Run(1);
    EXPECT_EQ(bomb->Exploded, 1);
    ASSERT_EQ(bomb->Length, 7) << "characters, not bytes";
    ASSERT_EQ(bomb->Count(), 7);
    // Each letter's X is 100 plus the widths of the letters before it, so "ż" stands at 100 +
    // width("Z") + width("a").
    float pen = 100;
    const char* letters[] = {"Z", "a", "ż", "ó", "ł", "ć", "!"};
    for (int i = 0; i < 7; ++i) {
        const auto* letter = dynamic_cast<TVNParticleLabel*>(bomb->Items(i));
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->Text, letters[i]);
        EXPECT_FLOAT_EQ(letter->X, pen) << "letter " << i << " stands where it stood in the text";
        EXPECT_FLOAT_EQ(letter->Y, 200);
        EXPECT_EQ(letter->Z(), 55);
        EXPECT_EQ(letter->Alpha, 255);
        EXPECT_EQ(letter->Colors.Top, 0xFFFFFFFFu);
        EXPECT_GE(letter->HoldTicks, 1);
        EXPECT_GE(letter->FadeStep, 1);
        pen += Engine->Fonts->TextWidth(Engine->BigFont, letters[i]);
    }
    // Counted from the sixth tick, the one after the explosion.
    EXPECT_EQ(RunUntilGone("bomb", 300), bomb->MaxLife + 2);
    EXPECT_EQ(SpriteCount(), Baseline);
}

TEST_F(ParticleTest, LabelBombWithNoTextGoesTheTickAfterItExplodes)
{
    auto* bomb = new TVNParticleLabelBomb(&Sprites());
    bomb->SetName("bomb");
    bomb->Delay = 3;
    bomb->Place(100, 100, "", 10);
    // With Delay 3 the bomb explodes on tick 3 with nothing to scatter and is freed on tick 4.
    EXPECT_EQ(RunUntilGone("bomb", 20), 4);
}

TEST_F(ParticleTest, LabelBombWithNoDelayExplodesAtOnce)
{
    auto* bomb = new TVNParticleLabelBomb(&Sprites());
    bomb->Delay = 0;
    bomb->Font = Engine->BigFont;
    bomb->Place(100, 100, "ab", 10);
    Run(1);
    EXPECT_EQ(bomb->Exploded, 1);
    EXPECT_EQ(bomb->Count(), 2);
}

TEST_F(ParticleTest, StretchingLabelFadesHoldsAndFadesOnItsTicks)
{
    auto* label = new TVNParticleLabelStretch(&Sprites());
    label->SetName("stretch");
    label->Font = Engine->BigFont;
    label->FadeStep = 10;
    label->HoldTicks = 30;
    int opaque = 0;
    int fadingFrom = 0;
    int released = 0;
    for (int tick = 1; tick <= 200; ++tick) {
        Run(1);
        if (Find<TSprite>("stretch") == nullptr) {
            released = tick;
            break;
        }
        // The first tick at full opacity is also where Spacing must already be 0.
        if (opaque == 0 && label->Alpha == 255) {
            opaque = tick;
            EXPECT_FLOAT_EQ(label->Spacing, 0) << "mode 0 gathers the letters as it appears";
        } else if (opaque != 0 && fadingFrom == 0 && label->Alpha < 255) {
            fadingFrom = tick;
        }
    }
    // 26 is 255 / 10 rounded up; release comes 26 fade-out ticks after fading starts on tick 58,
    // at 58 + 26 − 1 = 83.
    EXPECT_EQ(opaque, 26);
    EXPECT_EQ(fadingFrom, 26 + 31 + 1);
    EXPECT_EQ(released, 26 + 31 + 26);
}

TEST_F(ParticleTest, StretchingLabelIsCentredAndSpreadsItsLetters)
{
    auto* plain = new TVNParticleLabelStretch(&Sprites());
    EXPECT_EQ(plain->Text, "Label");
    // For the default five-letter text this is 800 / (5 + 1) ≈ 133.3.
    EXPECT_FLOAT_EQ(plain->MaxSpacing, 800.0f / 6) << "the screen shared by the five letters and one more";
    // Released before any tick, so it never draws into the measured screenshots.
    plain->Release();
    const std::string text = "SUPER!";
    const auto showAtFullOpacity = [&](uint8_t mode) {
        auto* label = new TVNParticleLabelStretch(&Sprites());
        label->Text = text;
        label->Font = Engine->BigFont;
        label->Colors = {0xFFFFFFFF, 0xFFFFFFFF};
        // Half the spacing SpacingFor gives this text; the gap below repeats it as 800 / 7 / 2.
        label->MaxSpacing = label->SpacingFor(text) / 2;
        // A fade step of 255 makes the label opaque on its first tick.
        label->FadeStep = 255;
        label->Mode = mode;
        label->HoldTicks = 100;
        label->Y = 300;
        Run(mode == 1 ? 43 : 1);
        EXPECT_EQ(label->Alpha, 255);
        // Rows 290–360, around the label's Y of 300.
        const auto extent = LitExtent(Game->Screenshot(), 290, 360);
        label->Release();
        // The extra tick lets the released label leave the graph before the next label is made and
        // before the final Baseline check.
        Run(1);
        return extent;
    };
    const float width = Engine->Fonts->TextWidth(Engine->BigFont, text);
    const auto together = showAtFullOpacity(0);
    EXPECT_NEAR(together.second - together.first, width, 6);
    // Centred on the 800-pixel-wide screen: midpoint 400, within 3 pixels.
    EXPECT_NEAR((together.first + together.second) / 2.0, 400, 3);
    const auto apart = showAtFullOpacity(1);
    // 800 / (6 + 1) / 2 ≈ 57.1 pixels, the MaxSpacing set above for six letters.
    const float gap = 800.0f / 7 / 2;
    EXPECT_NEAR(apart.second - apart.first, width + 5 * gap, 8) << "five gaps between six letters";
    // Five gaps of about 57.1 add about 285.7 pixels, and the midpoint is expected half a gap,
    // about 28.6 pixels, left of 400.
    EXPECT_NEAR((apart.first + apart.second) / 2.0, 400 - gap / 2, 4);
    EXPECT_EQ(SpriteCount(), Baseline);
}

} // namespace
