/*
 * Tests the font store against a 20×10 glyph sheet that sits in an image store under the name
 * "sheet.font". Drawing goes through a canvas onto an SDL software renderer that targets a 64×32
 * surface. The fixture builds the renderer, image store, canvas and font store in that order, then
 * tears them down in reverse. Each font takes a UTF-8 text: it measures it from glyph advances and
 * kerning pairs, and draws it with a vertical two-colour gradient, an opacity and a scale. Pixels
 * are read back only after the canvas and the renderer are flushed. A font finds its picture by
 * name, so it keeps working when the image store reloads it.
 */
#include "platform/FontStore.h"
#include "platform/Canvas.h"
#include "platform/ImageStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A 20 × 10 glyph sheet: columns 0–3 and 4–7 white, 8–10 white (the question mark), 12–13
// empty (the space), 16–19 opaque black (a rim layer).
std::vector<uint8_t> SheetPng()
{
    // Rows are indexed with pitch/4 because pitch counts bytes and may exceed 20·4.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            uint32_t color = 0;
            if (x < 11) {
                color = 0xFFFFFFFF;
            } else if (x >= 16) {
                color = 0xFF000000;
            }
            pixels[y * (surface->pitch / 4) + x] = color;
        }
    }
    // The PNG is written into a fixed 64 KiB buffer. The stream position after saving gives the
    // encoded length, and the buffer is cut to it.
    std::vector<uint8_t> buffer(64 * 1024);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, stream, 0);
    buffer.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return buffer;
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Code 261 reuses A's rectangle with its own advance of 7. C and D both draw a rim from the black
// columns at 16,0, and D's own rectangle (x 12–15) is transparent. The only kerning pair is A
// followed by B, at −1.
const std::string kDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<font lineHeight="10">
  <glyph code="65" x="0" y="0" w="4" h="10" left="0" top="0" advance="5"/>
  <glyph code="66" x="4" y="0" w="4" h="10" left="0" top="0" advance="6"/>
  <glyph code="63" x="8" y="0" w="3" h="10" left="0" top="0" advance="4"/>
  <glyph code="32" x="12" y="0" w="2" h="10" left="0" top="0" advance="3"/>
  <glyph code="261" x="0" y="0" w="4" h="10" left="0" top="0" advance="7"/>
  <glyph code="67" x="0" y="0" w="4" h="10" left="0" top="0" advance="2" rimX="16" rimY="0"/>
  <glyph code="68" x="12" y="0" w="4" h="10" left="0" top="0" advance="4" rimX="16" rimY="0"/>
  <kern first="65" second="66" amount="-1"/>
</font>)";

class FontStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Target = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        Renderer = SDL_CreateSoftwareRenderer(Target);
        ASSERT_NE(Renderer, nullptr) << SDL_GetError();
        Images = std::make_unique<TImageStore>(Renderer);
        Canvas = std::make_unique<TCanvas>(Renderer);
        Images->SetCanvas(Canvas.get());
        Fonts = std::make_unique<TFontStore>(*Images, *Canvas);
        ASSERT_TRUE(Images->LoadFromMemory("sheet.font", SheetPng(), 20, 10));
    }

    void TearDown() override
    {
        Fonts.reset();
        Canvas.reset();
        Images.reset();
        SDL_DestroyRenderer(Renderer);
        SDL_FreeSurface(Target);
    }

    // Returns the index Add gives, or −1 on refusal; the error text is dropped.
    int AddFont(const std::string& description = kDescription)
    {
        std::string error;
        return Fonts->Add("sheet.font", Bytes(description), error);
    }

    void Clear()
    {
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderClear(Renderer);
    }

    // Flushes the canvas and then the renderer, so all pending drawing reaches the surface before
    // one ARGB pixel is read.
    uint32_t Pixel(int x, int y)
    {
        Canvas->Flush();
        SDL_RenderFlush(Renderer);
        uint32_t value = 0;
        SDL_Rect rect{x, y, 1, 1};
        SDL_RenderReadPixels(Renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &value, 4);
        return value;
    }

    SDL_Surface* Target = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::unique_ptr<TImageStore> Images;
    std::unique_ptr<TCanvas> Canvas;
    std::unique_ptr<TFontStore> Fonts;
};

// Channel extractors for ARGB8888 values: red is bits 16–23, green 8–15 and blue 0–7.
int Red(uint32_t argb)
{
    return (argb >> 16) & 0xFF;
}
int Green(uint32_t argb)
{
    return (argb >> 8) & 0xFF;
}
int Blue(uint32_t argb)
{
    return argb & 0xFF;
}

TEST_F(FontStoreTest, AddsFontsInOrderAndForgetsThemAll)
{
    // Indices count up from 0, one per Add, even when the same picture and description are added
    // twice. After RemoveAll the old index 0 measures as 0.
    EXPECT_EQ(AddFont(), 0);
    EXPECT_EQ(AddFont(), 1);
    EXPECT_EQ(Fonts->Count(), 2);
    Fonts->RemoveAll();
    EXPECT_EQ(Fonts->Count(), 0);
    EXPECT_EQ(Fonts->TextWidth(0, "A"), 0);
}

struct TMeasureCase {
    const char* Name;
    std::string Text;
    float Width;
};

class FontStoreMeasureTest : public FontStoreTest, public ::testing::WithParamInterface<TMeasureCase>
{
};

TEST_P(FontStoreMeasureTest, MeasuresUtf8TextByAdvancesAndKerning)
{
    const int font = AddFont();
    EXPECT_FLOAT_EQ(Fonts->TextWidth(font, GetParam().Text), GetParam().Width);
    // Width scales linearly with the optional scale argument.
    EXPECT_FLOAT_EQ(Fonts->TextWidth(font, GetParam().Text, 2.0f), GetParam().Width * 2);
}

// AB = 5+6−1 = 10, and BA = 6+5 = 11 because the pair applies in one order only. "A A" = 5+3+5.
// The two-byte letter is glyph 261, at 7. A code with no glyph, a stray byte and a cut-off
// sequence each take the question mark's 4. The overlong pair becomes two question marks, giving
// 8. "A\r\nB" = 10, the kerned AB width, so CR and LF add nothing and leave the A–B pair in force.
INSTANTIATE_TEST_SUITE_P(Texts, FontStoreMeasureTest,
                         ::testing::Values(TMeasureCase{"Empty", "", 0}, TMeasureCase{"Kerned", "AB", 10},
                                           TMeasureCase{"NotKernedBackwards", "BA", 11},
                                           TMeasureCase{"Space", "A A", 13},
                                           TMeasureCase{"TwoByteLetter", "\xC4\x85", 7},
                                           TMeasureCase{"MissingGlyphShowsQuestionMark", "\xE2\x82\xAC", 4},
                                           TMeasureCase{"StrayByte", "A\xFF", 9},
                                           TMeasureCase{"TruncatedSequence", "\xC4", 4},
                                           TMeasureCase{"OverlongSequence", "\xC0\x81", 8},
                                           TMeasureCase{"ControlCharactersTakeNoRoom", "A\r\nB", 10}),
                         [](const ::testing::TestParamInfo<TMeasureCase>& info) { return info.param.Name; });

TEST_F(FontStoreTest, HeightIsTheLineHeightForAnyText)
{
    const int font = AddFont();
    // Height is lineHeight × scale for any non-empty text, so 10 for a space and 15 at scale 1.5.
    // Empty text gives 0.
    EXPECT_FLOAT_EQ(Fonts->TextHeight(font, " "), 10);
    EXPECT_FLOAT_EQ(Fonts->TextHeight(font, "AB", 1.5f), 15);
    EXPECT_FLOAT_EQ(Fonts->TextHeight(font, ""), 0);
}

TEST_F(FontStoreTest, InvalidIndexMeasuresNothingAndDrawsNothing)
{
    AddFont();
    // With one font added, −1, 1 and 100 are all out of range.
    for (int index : {-1, 1, 100}) {
        EXPECT_EQ(Fonts->TextWidth(index, "AB"), 0);
        EXPECT_EQ(Fonts->TextHeight(index, "AB"), 0);
        Clear();
        // The arguments are font index, text, x, y, scale, gradient colours and opacity. A pixel
        // inside where the glyph would go staying black shows nothing was drawn.
        Fonts->TextOut(index, "A", 0, 0, 1, {}, 255);
        EXPECT_EQ(Pixel(1, 5), 0xFF000000u);
    }
}

struct TBrokenCase {
    const char* Name;
    std::string Image;
    std::string Description;
};

class FontStoreBrokenTest : public FontStoreTest, public ::testing::WithParamInterface<TBrokenCase>
{
};

TEST_P(FontStoreBrokenTest, RefusesWithAReason)
{
    std::string error;
    // Each refusal returns −1, leaves a non-empty reason and adds no font.
    EXPECT_EQ(Fonts->Add(GetParam().Image, Bytes(GetParam().Description), error), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Fonts->Count(), 0);
}

// GlyphOutsideSheet runs to x 18+4 = 22 on a 20-wide sheet. RimOutsideSheet starts at x 30.
// 1114112 is one past the highest Unicode code point, 0x10FFFF. PictureNotLoaded names no picture
// in the store.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, FontStoreBrokenTest,
    ::testing::Values(
        TBrokenCase{"PictureNotLoaded", "missing.font", kDescription},
        TBrokenCase{"NotXml", "sheet.font", "<font lineHeight=\"10\"><glyph"},
        TBrokenCase{"NoFontElement", "sheet.font", "<glyphs/>"},
        TBrokenCase{"NoLineHeight", "sheet.font",
                    "<font><glyph code=\"65\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></font>"},
        TBrokenCase{"NoGlyphs", "sheet.font", "<font lineHeight=\"10\"/>"},
        TBrokenCase{"GlyphOutsideSheet", "sheet.font",
                    "<font lineHeight=\"10\"><glyph code=\"65\" x=\"18\" y=\"0\" w=\"4\" h=\"10\"/></font>"},
        TBrokenCase{"GlyphWithoutRectangle", "sheet.font",
                    "<font lineHeight=\"10\"><glyph code=\"65\"/></font>"},
        TBrokenCase{"RimOutsideSheet", "sheet.font",
                    "<font lineHeight=\"10\"><glyph code=\"65\" x=\"0\" y=\"0\" w=\"4\" h=\"10\" rimX=\"30\" "
                    "rimY=\"0\"/></font>"},
        TBrokenCase{
            "CodeOutOfRange", "sheet.font",
            "<font lineHeight=\"10\"><glyph code=\"1114112\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></font>"}),
    [](const ::testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

TEST_F(FontStoreTest, DrawsWithTheVerticalGradientOverTheLine)
{
    const int font = AddFont();
    Clear();
    Fonts->TextOut(font, "A", 10, 5, 1, {0xFFFF0000, 0xFF0000FF}, 255);
    // Drawn at y 5 with a line height of 10, the glyph's rows run 5–14. The top row takes the
    // first colour and the bottom row the second.
    const uint32_t top = Pixel(11, 5);
    const uint32_t bottom = Pixel(11, 14);
    EXPECT_GT(Red(top), 200);
    EXPECT_LT(Blue(top), 40);
    EXPECT_GT(Blue(bottom), 200);
    EXPECT_LT(Red(bottom), 40);
    // A covers only x 10–13, so x 15 stays at the black clear colour.
    EXPECT_EQ(Pixel(15, 8), 0xFF000000u) << "nothing beyond the glyph";
}

TEST_F(FontStoreTest, OpacityAndAlphaZero)
{
    const int font = AddFont();
    Clear();
    // Opacity 0 draws nothing. 128 blends white over black to about half, within a tolerance of 3.
    Fonts->TextOut(font, "A", 0, 0, 1, {0xFFFFFFFF, 0xFFFFFFFF}, 0);
    EXPECT_EQ(Pixel(1, 5), 0xFF000000u);
    Fonts->TextOut(font, "A", 0, 0, 1, {0xFFFFFFFF, 0xFFFFFFFF}, 128);
    EXPECT_NEAR(Green(Pixel(1, 5)), 128, 3);
}

TEST_F(FontStoreTest, ScaleStretchesFromTheTopLeft)
{
    const int font = AddFont();
    Clear();
    // At scale 2 from 2,2, A covers x 2–9 and y 2–21. So 8,20 is lit, while 11,12 to the right and
    // 5,23 below stay black.
    Fonts->TextOut(font, "A", 2, 2, 2, {0xFFFFFFFF, 0xFFFFFFFF}, 255);
    EXPECT_GT(Green(Pixel(8, 20)), 200);
    EXPECT_EQ(Pixel(11, 12), 0xFF000000u);
    EXPECT_EQ(Pixel(5, 23), 0xFF000000u);
}

TEST_F(FontStoreTest, RimsAreDrawnUnderEveryGlyphOfTheText)
{
    const int font = AddFont();
    Clear();
    // "C" advances 2 px, so the black rim of "D" overlaps the right half of C's white body;
    // the glyphs still win because every rim goes down first.
    Fonts->TextOut(font, "CD", 0, 0, 1, {0xFFFFFFFF, 0xFFFFFFFF}, 255);
    // C's body covers x 0–3. D starts at x 2 and its rim covers x 2–5, so x 3 shows white only if
    // every rim is drawn before any glyph body.
    EXPECT_GT(Green(Pixel(3, 5)), 200);
    EXPECT_EQ(Green(Pixel(5, 5)), 0);
    // The rim keeps its own colour whatever the text colour.
    Clear();
    SDL_SetRenderDrawColor(Renderer, 90, 90, 90, 255);
    SDL_RenderClear(Renderer);
    Fonts->TextOut(font, "D", 0, 0, 1, {0xFFFF0000, 0xFFFF0000}, 255);
    // D's body is transparent on the sheet, so only its rim reaches the grey background. Red 0
    // there shows the red text colour does not tint the rim.
    EXPECT_EQ(Red(Pixel(1, 5)), 0);
}

TEST_F(FontStoreTest, FontFollowsItsPictureThroughAStoreReload)
{
    const int font = AddFont();
    // Once the sheet leaves the image store, the font draws nothing.
    Images->RemoveAll();
    Clear();
    Fonts->TextOut(font, "A", 0, 0, 1, {0xFFFFFFFF, 0xFFFFFFFF}, 255);
    EXPECT_EQ(Pixel(1, 5), 0xFF000000u) << "no picture, nothing drawn";
    // The sheet comes back under a differently cased name, and the existing font index finds it
    // and draws again.
    ASSERT_TRUE(Images->LoadFromMemory("SHEET.font", SheetPng(), 20, 10));
    Fonts->TextOut(font, "A", 0, 0, 1, {0xFFFFFFFF, 0xFFFFFFFF}, 255);
    EXPECT_GT(Green(Pixel(1, 5)), 200);
}

} // namespace
