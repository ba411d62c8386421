/*
 * These tests cover TSpriteEx. DrawQuad places the current pattern's four corners according to
 * DrawType, position, offsets, scale, centring, angle and the sprite's own Quad. DrawColors
 * combines the colour set by SetColor with the corner Colors for draw types that use them.
 * SetDrawType limits types to 0..4. TurnAndStep turns Heading toward a target and steps along it.
 * The last test draws through an SDL software renderer and checks that geometry, mirroring and
 * tint reach real pixels.
 */
#include "SpriteTestScene.h"

#include <gtest/gtest.h>

#include <ostream>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <numbers>

namespace
{

// One DrawQuad case: the draw type, the placement fields to set and the four corners expected.
struct TQuadCase {
    const char* Title;
    int DrawType;
    float X;
    float Y;
    float ScaleX;
    float ScaleY;
    bool DoCenter;
    float Angle;
    TQuad Expected;
};

// GoogleTest prints a case through this overload, so failures show the title instead of raw bytes.
void PrintTo(const TQuadCase& c, std::ostream* out)
{
    *out << c.Title;
}

class SpriteExDrawQuad : public testing::TestWithParam<TQuadCase>
{
};

// The picture has 20 × 10 patterns.
TEST_P(SpriteExDrawQuad, PlacesThePatternAsTheDrawTypeSays)
{
    TSpriteTestScene scene;
    scene.AddPicture("strip.engine", 40, 20, 20, 10);
    auto* sprite = new TSpriteEx(&scene.Engine);
    sprite->SetImageName("strip.engine");
    const TQuadCase& c = GetParam();
    sprite->DrawType = c.DrawType;
    sprite->X = c.X;
    sprite->Y = c.Y;
    sprite->ScaleX = c.ScaleX;
    sprite->ScaleY = c.ScaleY;
    sprite->DoCenter = c.DoCenter;
    sprite->Angle = c.Angle;
    // Every case sets this Quad, but only types 3 and 4 use it. They give its points truncated
    // toward zero, for example 50.9 becomes 50 and −4.5 becomes −4.
    sprite->Quad = {TPoint2{1.7f, 2.2f}, TPoint2{50.9f, 3}, TPoint2{60, 70.5f}, TPoint2{-4.5f, 80}};
    const TQuad quad = sprite->DrawQuad();
    for (size_t i = 0; i < quad.size(); ++i) {
        EXPECT_NEAR(quad[i].X, c.Expected[i].X, 1e-4) << c.Title << " corner " << i;
        EXPECT_NEAR(quad[i].Y, c.Expected[i].Y, 1e-4) << c.Title << " corner " << i;
    }
}

// Angle is in radians here, so a quarter turn is π/2.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

INSTANTIATE_TEST_SUITE_P(
    Types, SpriteExDrawQuad,
    testing::Values(
        TQuadCase{"scaled, truncated",
                  0,
                  100.7f,
                  50.2f,
                  1,
                  1,
                  false,
                  0,
                  {{{100, 50}, {120, 50}, {120, 60}, {100, 60}}}},
        TQuadCase{"scaled twice, centred",
                  0,
                  100.7f,
                  50.2f,
                  2,
                  2,
                  true,
                  0,
                  {{{80, 40}, {120, 40}, {120, 60}, {80, 60}}}},
        TQuadCase{"negative position truncates toward zero",
                  0,
                  -3.7f,
                  5,
                  1,
                  1,
                  false,
                  0,
                  {{{-3, 5}, {17, 5}, {17, 15}, {-3, 15}}}},
        TQuadCase{"corner colours, same place",
                  2,
                  10,
                  20,
                  1,
                  0.5f,
                  false,
                  0,
                  {{{10, 20}, {30, 20}, {30, 25}, {10, 25}}}},
        TQuadCase{"rotated a quarter about the centre",
                  1,
                  100,
                  50,
                  1,
                  1,
                  false,
                  kQuarterTurn,
                  {{{105, 40}, {105, 60}, {95, 60}, {95, 40}}}},
        TQuadCase{"rotated ignores DoCenter",
                  1,
                  100,
                  50,
                  2,
                  2,
                  true,
                  0,
                  {{{80, 40}, {120, 40}, {120, 60}, {80, 60}}}},
        TQuadCase{"into the quad", 3, 0, 0, 5, 5, true, 1, {{{1, 2}, {50, 3}, {60, 70}, {-4, 80}}}},
        TQuadCase{"into the quad, corner colours",
                  4,
                  0,
                  0,
                  1,
                  1,
                  false,
                  0,
                  {{{1, 2}, {50, 3}, {60, 70}, {-4, 80}}}},
        TQuadCase{
            "beyond 4 draws as 0", 9, 10, 10, 1, 1, false, 0, {{{10, 10}, {30, 10}, {30, 20}, {10, 20}}}}),
    [](const testing::TestParamInfo<TQuadCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SpriteExDrawQuad, OffsetsMoveThePicture)
{
    TSpriteTestScene scene;
    scene.AddPicture("dot.engine", 4, 4, 4, 4);
    auto* sprite = new TSpriteEx(&scene.Engine);
    sprite->SetImageName("dot.engine");
    sprite->X = 10;
    sprite->Y = 10;
    sprite->OffsetX = 5.5f;
    sprite->OffsetY = -2;
    // OffsetX is added before truncation: 10 + 5.5 = 15.5 becomes 15, and 10 − 2 = 8.
    EXPECT_FLOAT_EQ(sprite->DrawQuad()[0].X, 15);
    EXPECT_FLOAT_EQ(sprite->DrawQuad()[0].Y, 8);
}

TEST(SpriteExColors, TheSpriteColourTintsThePictureAndTheCornerColours)
{
    TSpriteTestScene scene;
    auto* sprite = new TSpriteEx(&scene.Engine);
    sprite->SetColor(255, 128, 0, 200);
    // SetColor(r, g, b, a) packs as ARGB, so alpha 200 becomes 0xC8 in the top byte.
    EXPECT_EQ(sprite->DrawColors(), UniformColors(0xC8FF8000));

    // Components are clamped to 0..255, so 300 becomes 0xFF and −5 becomes 0.
    sprite->SetColor(300, -5, 255, 128); // out-of-range components are clamped
    sprite->Colors = {0xFF00FF00, 0xFFFFFFFF, 0x80FF0000, 0x00FFFFFF};
    EXPECT_EQ(sprite->DrawColors(), UniformColors(0x80FF00FF)); // type 0 ignores Colors
    sprite->SetDrawType(kDrawTypeCornerColors);
    // In this draw type each corner is multiplied channel by channel with the tint and divided by
    // 255, truncating. For example, alpha 0x80 · 0x80 / 255 = 64.25 gives 0x40, and the white
    // corner gives back the tint itself.
    EXPECT_EQ(sprite->DrawColors(), (TCornerColors{0x80000000, 0x80FF00FF, 0x40FF0000, 0x00FF00FF}));
}

TEST(SpriteExColors, SetDrawTypeTurnsUnknownTypesIntoZero)
{
    TSpriteTestScene scene;
    auto* sprite = new TSpriteEx(&scene.Engine);
    for (int type : {0, 1, 2, 3, 4}) {
        sprite->SetDrawType(type);
        EXPECT_EQ(sprite->DrawType, type);
    }
    // Any type outside 0..4, including negatives, is stored as 0.
    for (int type : {5, 17, -1}) {
        sprite->SetDrawType(type);
        EXPECT_EQ(sprite->DrawType, 0);
    }
}

// --- TurnAndStep -------------------------------------------------------------------------------

struct TTurnCase {
    const char* Title;
    // Headings run 0..256 for a full turn: 0 points up and values grow clockwise.
    float Heading;
    TPoint2 Target; // the sprite stands at (100, 100)
    float TurnSpeed;
    float ExpectedHeading;
};

void PrintTo(const TTurnCase& c, std::ostream* out)
{
    *out << c.Title;
}

class SpriteExTurnAndStep : public testing::TestWithParam<TTurnCase>
{
};

TEST_P(SpriteExTurnAndStep, TurnsTheShorterWayThenStepsAlongTheHeading)
{
    TSpriteTestScene scene;
    auto* sprite = new TSpriteEx(&scene.Engine);
    sprite->X = 100;
    sprite->Y = 100;
    sprite->Heading = GetParam().Heading;
    // TurnAndStep moves the sprite 2 pixels. The test expects Angle to be Heading / 40 and the
    // step to run along sin and −cos of the new heading.
    sprite->TurnAndStep(GetParam().Target, 2, GetParam().TurnSpeed);
    const float heading = GetParam().ExpectedHeading;
    EXPECT_FLOAT_EQ(sprite->Heading, heading);
    EXPECT_FLOAT_EQ(sprite->Angle, heading / 40);
    const float radians = heading * 2 * std::numbers::pi_v<float> / 256;
    EXPECT_NEAR(sprite->X, 100 + 2 * std::sin(radians), 1e-4);
    EXPECT_NEAR(sprite->Y, 100 - 2 * std::cos(radians), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, SpriteExTurnAndStep,
    testing::Values(TTurnCase{"already facing up", 0, {100, 0}, 5, 0},
                    TTurnCase{"right of it turns clockwise", 0, {200, 100}, 5, 5},
                    TTurnCase{"left of it turns anticlockwise through 0", 2, {0, 100}, 5, 253},
                    TTurnCase{"across 0 the short way", 250, {110, 0}, 5, 255},
                    TTurnCase{"within turn speed + 1 stays", 60, {200, 100}, 5, 60},
                    TTurnCase{"just beyond turn speed + 1 turns", 57, {200, 100}, 5, 62},
                    TTurnCase{"down from up", 0, {100, 200}, 5, 251},
                    TTurnCase{"a turn speed of a whole turn never turns", 0, {200, 100}, 255, 0},
                    TTurnCase{"fractional turn speed", 128, {100, 0}, 2.5f, 125.5f}),
    [](const testing::TestParamInfo<TTurnCase>& info) { return "Case" + std::to_string(info.index); });

// --- Pixels --------------------------------------------------------------------------------------

std::vector<uint8_t> EncodePng(SDL_Surface* surface)
{
    // The PNG is written into a fixed 4096-byte buffer and then cut to the bytes written, so the
    // encoded surface must fit in 4096 bytes. The 4 × 2 picture does.
    std::vector<uint8_t> bytes(4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

// Draws through a real software renderer: the quad corners, mirror and tint reach the pixels.
TEST(SpriteExPixels, MirroredTintedPatternLandsWhereTheQuadSays)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // Two 2 × 2 patterns: the second has a white left column and a blue right one.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // Pitch is converted from bytes to 32-bit pixels for indexing. Pattern 0 is the black left
    // half and pattern 1 the right half.
    auto* pixels = static_cast<uint32_t*>(picture->pixels);
    const int pitch = picture->pitch / 4;
    for (int y = 0; y < 2; ++y) {
        pixels[y * pitch + 0] = pixels[y * pitch + 1] = 0xFF000000;
        pixels[y * pitch + 2] = 0xFFFFFFFF;
        pixels[y * pitch + 3] = 0xFF0000FF;
    }
    {
        TCanvas canvas(renderer);
        canvas.SetAntialias(false);
        TImageStore images(renderer);
        ASSERT_TRUE(images.LoadFromMemory("pair.engine", EncodePng(picture), 2, 2));
        TSpriteEngine engine(&canvas, &images);
        auto* sprite = new TSpriteEx(&engine);
        sprite->SetImageName("pair.engine");
        sprite->PatternIndex = 1;
        // X 10.9 truncates to 10, and scale 2 makes the 2 × 2 pattern cover x 10..13 and y 4..7.
        sprite->X = 10.9f;
        sprite->Y = 4;
        sprite->ScaleX = sprite->ScaleY = 2;
        sprite->MirrorX = true;
        // The tint turns white into 0xFF00FF and leaves blue as it is.
        sprite->SetColor(255, 0, 255, 255); // no green

        // Clearing to black means any pixel the sprite does not cover reads 0.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The pixels are read only after engine.Draw, canvas.Flush and SDL_RenderPresent have run
        // in that order.
        engine.Draw();
        canvas.Flush();
        SDL_RenderPresent(renderer);
    }
    const auto at = [&](int x, int y) {
        // The alpha byte is masked off, so only the colour is compared.
        return static_cast<const uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
    };
    EXPECT_EQ(at(10, 4), 0x0000FFu); // mirrored: blue on the left
    EXPECT_EQ(at(11, 7), 0x0000FFu);
    EXPECT_EQ(at(12, 4), 0xFF00FFu); // white without green
    EXPECT_EQ(at(13, 7), 0xFF00FFu);
    // The neighbours just outside the 4 × 4 box stay black, which confirms both the truncation and
    // the size.
    EXPECT_EQ(at(9, 4), 0x000000u); // truncated to x = 10, 4 × 4 pixels
    EXPECT_EQ(at(14, 4), 0x000000u);
    EXPECT_EQ(at(10, 8), 0x000000u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
}

} // namespace
