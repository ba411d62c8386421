// Drawing: draw modes, patterns, mirroring, corner colours, and pictures without a texture.
#include "platform/Canvas.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

namespace
{

constexpr uint32_t kGrey = 0xFF646464; // 100, 100, 100

TQuad Square(float x, float y, float size)
{
    return {TPoint2{x, y}, TPoint2{x + size, y}, TPoint2{x + size, y + size}, TPoint2{x, y + size}};
}

int Channel(uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFF);
}

void ExpectGrey(uint32_t argb, int level, int tolerance = 3)
{
    for (int shift : {16, 8, 0}) {
        EXPECT_LE(std::abs(Channel(argb, shift) - level), tolerance)
            << std::hex << argb << " expected " << std::dec << level;
    }
}

class CanvasTest : public ::testing::Test
{
protected:
    THeadlessDevice Headless;
};

struct TModeCase {
    int DrawMode;
    int Source; // grey level of the picture
    int Alpha;
    int Expected; // over a background of 100
};

class DrawModeTest : public CanvasTest, public ::testing::WithParamInterface<TModeCase>
{
};

TEST_P(DrawModeTest, BlendsThePictureAsItsModeSays)
{
    const TModeCase& c = GetParam();
    const uint32_t source = 0xFF000000u | (c.Source * 0x010101u);
    ASSERT_TRUE(Headless.Images.LoadFromMemory("tile.engine", EncodePng(TPixels(16, 16, source)), 16, 16));
    const uint32_t tint = (static_cast<uint32_t>(c.Alpha) << 24) | 0xFFFFFF;
    const TPixels frame = Headless.Draw(kGrey, [&] {
        Headless.Canvas.DrawPattern(*Headless.Images.Find("tile.engine"), 0, Square(100, 100, 16),
                                    UniformColors(tint), c.DrawMode);
    });
    ExpectGrey(frame.At(108, 108), c.Expected);
    ExpectGrey(frame.At(99, 99), 100, 0);
}

// Over a background of 100: 1 is src × a + dst × (1 − a); 3 and 5 add src × a; 16 and 17 are
// alpha blending with the source doubled and quadrupled: src × 2a (4a) + dst × (1 − a).
INSTANTIATE_TEST_SUITE_P(
    Canvas, DrawModeTest,
    ::testing::Values(TModeCase{kDrawAlphaBlend, 60, 255, 60}, TModeCase{kDrawAlphaBlend, 60, 128, 80},
                      TModeCase{kDrawAlphaBlend, 200, 0, 100}, TModeCase{kDrawAdditive, 60, 128, 130},
                      TModeCase{kDrawAdditive2, 60, 128, 130}, TModeCase{kDrawAdditive, 200, 255, 255},
                      TModeCase{kDrawColorDouble, 60, 128, 110}, TModeCase{kDrawColorDouble, 60, 255, 120},
                      TModeCase{kDrawColorQuad, 60, 128, 170}, TModeCase{kDrawColorQuad, 60, 255, 240},
                      TModeCase{kDrawColorQuad, 100, 255, 255}));

TEST_F(CanvasTest, DrawsThePatternItIsAskedFor)
{
    const std::vector<uint32_t> colors{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                       0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
    ASSERT_TRUE(Headless.Images.LoadFromMemory("grid.engine", EncodePng(PatternPicture(10, 10, 3, 2, colors)),
                                               10, 10));
    const TImage& grid = *Headless.Images.Find("grid.engine");
    ASSERT_EQ(grid.PatternCount(), 6);
    for (int pattern = 0; pattern < 6; ++pattern) {
        const TPixels frame = Headless.Draw(0xFF000000, [&] {
            Headless.Canvas.DrawPattern(grid, pattern, Square(0, 0, 20), UniformColors(0xFFFFFFFF),
                                        kDrawAlphaBlend);
        });
        EXPECT_EQ(frame.At(10, 10), colors[pattern]) << "pattern " << pattern;
    }
}

TEST_F(CanvasTest, APatternOutsideThePictureDrawsNothing)
{
    ASSERT_TRUE(Headless.Images.LoadFromMemory("one.engine", EncodePng(TPixels(10, 10, 0xFFFFFFFF)), 10, 10));
    for (int pattern : {-1, 1, 7}) {
        const TPixels frame = Headless.Draw(0xFF000000, [&] {
            Headless.Canvas.DrawPattern(*Headless.Images.Find("one.engine"), pattern, Square(0, 0, 10),
                                        UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
        });
        EXPECT_EQ(frame.At(5, 5), 0xFF000000u) << "pattern " << pattern;
    }
}

TEST_F(CanvasTest, MirrorSwapsLeftAndRightAndFlipSwapsTopAndBottom)
{
    // Left column red, right column blue in the top row; the bottom row green and white.
    TPixels picture = PatternPicture(8, 8, 2, 2, {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0xFFFFFFFF});
    ASSERT_TRUE(Headless.Images.LoadFromMemory("quarters.engine", EncodePng(picture), 16, 16));
    const TImage& image = *Headless.Images.Find("quarters.engine");
    struct {
        bool Mirror;
        bool Flip;
        uint32_t TopLeft;
    } cases[] = {{false, false, 0xFFFF0000},
                 {true, false, 0xFF0000FF},
                 {false, true, 0xFF00FF00},
                 {true, true, 0xFFFFFFFF}};
    for (const auto& c : cases) {
        const TPixels frame = Headless.Draw(0xFF000000, [&] {
            Headless.Canvas.DrawPattern(image, 0, Square(0, 0, 32), UniformColors(0xFFFFFFFF),
                                        kDrawAlphaBlend, c.Mirror, c.Flip);
        });
        EXPECT_EQ(frame.At(4, 4), c.TopLeft) << "mirror " << c.Mirror << " flip " << c.Flip;
    }
}

TEST_F(CanvasTest, ThePictureIsMultipliedByTheCornerColours)
{
    ASSERT_TRUE(Headless.Images.LoadFromMemory("white.engine", EncodePng(TPixels(4, 4, 0xFFFFFFFF)), 4, 4));
    const TPixels frame = Headless.Draw(0xFF000000, [&] {
        Headless.Canvas.DrawPattern(*Headless.Images.Find("white.engine"), 0, Square(0, 0, 100),
                                    {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF}, kDrawAlphaBlend);
    });
    EXPECT_GT(Channel(frame.At(50, 2), 16), 240);
    EXPECT_LT(Channel(frame.At(50, 2), 0), 15);
    EXPECT_GT(Channel(frame.At(50, 97), 0), 240);
    EXPECT_LT(Channel(frame.At(50, 97), 16), 15);
}

TEST_F(CanvasTest, UntexturedQuadsBlendTheirCornerColours)
{
    const TPixels frame = Headless.Draw(kGrey, [&] {
        Headless.Canvas.FillQuad(Square(0, 0, 100), {0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFFFF0000});
        Headless.Canvas.FillRect(200, 200, 10, 10, 0x80000000);
        Headless.Canvas.FillRect(300, 300, 10, 10, 0x80202020, kDrawAdditive);
    });
    EXPECT_GT(Channel(frame.At(2, 50), 16), 240);
    EXPECT_GT(Channel(frame.At(97, 50), 8), 240);
    ExpectGrey(frame.At(205, 205), 50);
    ExpectGrey(frame.At(305, 305), 116);
}

TEST_F(CanvasTest, LinesAndFramesLeaveTheirInsideAlone)
{
    const TPixels frame = Headless.Draw(0xFF000000, [&] {
        Headless.Canvas.FrameRect(10, 10, 20, 20, 0xFFFFFFFF);
        Headless.Canvas.Line({100, 50}, {200, 50}, 0xFF00FF00);
    });
    EXPECT_EQ(frame.At(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(frame.At(29, 20), 0xFFFFFFFFu);
    EXPECT_EQ(frame.At(20, 20), 0xFF000000u);
    EXPECT_EQ(frame.At(150, 50), 0xFF00FF00u);
    EXPECT_EQ(frame.At(150, 52), 0xFF000000u);
}

TEST_F(CanvasTest, APictureWithoutATextureDrawsNothing)
{
    TImage bare("bare.engine", 16, 16, 16, 16);
    const TPixels frame = Headless.Draw(0xFF000000, [&] {
        Headless.Canvas.DrawPattern(bare, 0, Square(0, 0, 16), UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
        Headless.Canvas.DrawRegion(bare, 0, 0, 8, 8, Square(0, 0, 16), UniformColors(0xFFFFFFFF));
    });
    EXPECT_EQ(frame.At(8, 8), 0xFF000000u);
}

TEST_F(CanvasTest, ARegionOfAPictureIsStretchedIntoTheQuad)
{
    ASSERT_TRUE(Headless.Images.LoadFromMemory(
        "sheet.font", EncodePng(PatternPicture(8, 8, 2, 1, {0xFFFF0000, 0xFF00FF00})), 16, 8));
    const TPixels frame = Headless.Draw(0xFF000000, [&] {
        Headless.Canvas.DrawRegion(*Headless.Images.Find("sheet.font"), 8, 0, 8, 8, Square(0, 0, 24),
                                   UniformColors(0xFFFFFFFF));
    });
    EXPECT_EQ(frame.At(2, 2), 0xFF00FF00u);
    EXPECT_EQ(frame.At(21, 21), 0xFF00FF00u);
}

// The picture blended over grey with `alpha`, its top-left corner at (left, top), is what
// `frame` shows (to rounding); the first few differences otherwise.
std::string BlendMismatches(const TPixels& frame, const TPixels& picture, int pattern, int size, int left,
                            int top, uint32_t alpha)
{
    std::string mismatches;
    int wrong = 0;
    for (int y = 0; y < size && wrong < 5; ++y) {
        for (int x = 0; x < size && wrong < 5; ++x) {
            const uint32_t source = picture.At(pattern * size + x, y);
            const int weight = static_cast<int>((source >> 24) * alpha / 255);
            const uint32_t shown = frame.At(left + x, top + y);
            for (int shift : {16, 8, 0}) {
                const int expected = (Channel(source, shift) * weight + 100 * (255 - weight)) / 255;
                if (std::abs(Channel(shown, shift) - expected) > 2) {
                    char line[96];
                    std::snprintf(line, sizeof line, "at %d,%d: %08x for %08x\n", x, y, shown, source);
                    mismatches += line;
                    ++wrong;
                    break;
                }
            }
        }
    }
    return mismatches;
}

// A large picture with clear, solid and see-through tiles (and tiles mixing them) is drawn
// piecewise; what shows must be exactly what drawing it whole would show: the picture blended
// over the background pixel by pixel, at full and at half alpha, for both of its patterns (the
// second starts in the middle of a tile). Between whole pixels (a scrolling stage) the pieces
// must still meet without a seam: the picture then shows whole at one of the nearest pixels.
TEST_F(CanvasTest, APictureDrawnTileByTileShowsWhatItWouldShowWhole)
{
    TPixels picture(320, 160, 0);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            uint32_t& pixel = picture.At(x, y);
            if (x >= 32 && x < 96) {
                pixel = 0xFFC83214; // solid
            } else if (x >= 96 && x < 128) {
                pixel = 0x8014B43C; // see-through
            } else if (x >= 160 && x < 224 && y < 64) {
                pixel = 0xFF2850DC; // solid above, clear below
            } else if (x >= 240 && (x + y) % 7 < 3) {
                pixel = 0xFFF0F0F0; // clear and solid within each tile
            }
        }
    }
    ASSERT_TRUE(Headless.Images.LoadFromMemory("mixed.engine", EncodePng(picture), 160, 160));
    const TImage& image = *Headless.Images.Find("mixed.engine");
    ASSERT_TRUE(image.HasTileCovers());
    for (const TPoint2 at : {TPoint2{21, 13}, TPoint2{40.5f, 30.25f}, TPoint2{7.75f, 101.5f}}) {
        for (int pattern : {0, 1}) {
            for (uint32_t alpha : {0xFFu, 0x80u}) {
                const TPixels frame = Headless.Draw(kGrey, [&] {
                    Headless.Canvas.DrawPattern(image, pattern,
                                                {at, TPoint2{at.X + 160, at.Y},
                                                 TPoint2{at.X + 160, at.Y + 160}, TPoint2{at.X, at.Y + 160}},
                                                UniformColors(alpha << 24 | 0xFFFFFF), kDrawAlphaBlend);
                });
                std::string mismatches = "no whole pixel fits";
                for (int top : {static_cast<int>(std::floor(at.Y)), static_cast<int>(std::ceil(at.Y))}) {
                    for (int left : {static_cast<int>(std::floor(at.X)), static_cast<int>(std::ceil(at.X))}) {
                        if (BlendMismatches(frame, picture, pattern, 160, left, top, alpha).empty()) {
                            mismatches.clear();
                        }
                    }
                }
                EXPECT_EQ(mismatches, "")
                    << "pattern " << pattern << " alpha " << alpha << " at " << at.X << "," << at.Y << "\n"
                    << BlendMismatches(frame, picture, pattern, 160, static_cast<int>(at.X),
                                       static_cast<int>(at.Y), alpha);
            }
        }
    }
}

// A region asked for past the picture's edge is drawn whole, however the renderer treats the
// part outside; the tiles are not read beyond the picture. The reference is the same picture a
// hair away from clear and from opaque, which is never drawn piecewise.
TEST_F(CanvasTest, ARegionPastThePictureIsDrawnWhole)
{
    TPixels picture(256, 256, 0);
    TPixels nearly(256, 256, 0x01000000);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            picture.At(x, y) = 0xFF20C040;
            nearly.At(x, y) = 0xFE20C040;
        }
    }
    ASSERT_TRUE(Headless.Images.LoadFromMemory("half.engine", EncodePng(picture), 256, 256));
    ASSERT_TRUE(Headless.Images.LoadFromMemory("nearly.engine", EncodePng(nearly), 256, 256));
    ASSERT_TRUE(Headless.Images.Find("half.engine")->HasTileCovers());
    ASSERT_FALSE(Headless.Images.Find("nearly.engine")->HasTileCovers());
    auto draw = [&](const char* name) {
        return Headless.Draw(kGrey, [&] {
            Headless.Canvas.DrawRegion(*Headless.Images.Find(name), 128, 64, 256, 256, Square(0, 0, 256),
                                       UniformColors(0xFFFFFFFF));
        });
    };
    const TPixels tiled = draw("half.engine");
    const TPixels whole = draw("nearly.engine");
    for (int y = 0; y < 256; y += 5) {
        for (int x = 0; x < 256; x += 5) {
            for (int shift : {16, 8, 0}) {
                ASSERT_LE(std::abs(Channel(tiled.At(x, y), shift) - Channel(whole.At(x, y), shift)), 2)
                    << x << "," << y;
            }
        }
    }
}

// Quads of one picture drawn one way wait and go to the renderer together; anything else drawn
// in between, or another way of drawing, sends them first.
TEST_F(CanvasTest, QuadsOfOnePictureDrawnOneWayGoToTheRendererInOneCall)
{
    ASSERT_TRUE(Headless.Images.LoadFromMemory("a.engine", EncodePng(TPixels(8, 8, 0x80FF0000)), 8, 8));
    ASSERT_TRUE(Headless.Images.LoadFromMemory("b.engine", EncodePng(TPixels(8, 8, 0x8000FF00)), 8, 8));
    const TImage& a = *Headless.Images.Find("a.engine");
    const TImage& b = *Headless.Images.Find("b.engine");
    const TCornerColors white = UniformColors(0xFFFFFFFF);
    struct {
        const char* What;
        std::function<void()> Draw;
        uint64_t Calls;
    } cases[] = {
        {"three quads of one picture",
         [&] {
             for (float x : {0.f, 10.f, 20.f}) {
                 Headless.Canvas.DrawPattern(a, 0, Square(x, 0, 8), white, kDrawAlphaBlend);
             }
         },
         1},
        {"another picture between",
         [&] {
             Headless.Canvas.DrawPattern(a, 0, Square(0, 0, 8), white, kDrawAlphaBlend);
             Headless.Canvas.DrawPattern(b, 0, Square(4, 0, 8), white, kDrawAlphaBlend);
             Headless.Canvas.DrawPattern(a, 0, Square(8, 0, 8), white, kDrawAlphaBlend);
         },
         3},
        {"a fill between",
         [&] {
             Headless.Canvas.DrawPattern(a, 0, Square(0, 0, 8), white, kDrawAlphaBlend);
             Headless.Canvas.FillRect(4, 0, 8, 8, 0x800000FF);
             Headless.Canvas.DrawPattern(a, 0, Square(8, 0, 8), white, kDrawAlphaBlend);
         },
         3},
        {"another blend",
         [&] {
             Headless.Canvas.DrawPattern(a, 0, Square(0, 0, 8), white, kDrawAlphaBlend);
             Headless.Canvas.DrawPattern(a, 0, Square(4, 0, 8), white, kDrawAdditive);
         },
         2},
        {"another filter",
         [&] {
             Headless.Canvas.DrawPattern(a, 0, Square(0, 0, 8), white, kDrawAlphaBlend);
             Headless.Canvas.SetAntialias(false);
             Headless.Canvas.DrawPattern(a, 0, Square(4, 0, 8), white, kDrawAlphaBlend);
             Headless.Canvas.SetAntialias(true);
         },
         2},
        // Each quad's doubling pass lands on its own first pass, before the next quad.
        {"colour doubled",
         [&] {
             Headless.Canvas.DrawPattern(a, 0, Square(0, 0, 8), white, kDrawColorDouble);
             Headless.Canvas.DrawPattern(a, 0, Square(4, 0, 8), white, kDrawColorDouble);
         },
         4},
    };
    for (const auto& c : cases) {
        const uint64_t before = Headless.Canvas.RenderCalls();
        const TPixels batched = Headless.Draw(kGrey, c.Draw);
        EXPECT_EQ(Headless.Canvas.RenderCalls() - before, c.Calls) << c.What;
        Headless.Canvas.SetBatching(false);
        const TPixels single = Headless.Draw(kGrey, c.Draw);
        Headless.Canvas.SetBatching(true);
        EXPECT_TRUE(batched.Argb == single.Argb) << c.What << ": batching changed pixels";
    }
}

// A picture freed while its quads still wait is drawn before it goes.
TEST_F(CanvasTest, APictureFreedMidFrameIsDrawnBeforeItGoes)
{
    ASSERT_TRUE(Headless.Images.LoadFromMemory("gone.engine", EncodePng(TPixels(8, 8, 0xFFFF0000)), 8, 8));
    const TPixels frame = Headless.Draw(0xFF000000, [&] {
        Headless.Canvas.DrawPattern(*Headless.Images.Find("gone.engine"), 0, Square(10, 10, 8),
                                    UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
        Headless.Images.Remove("gone.engine");
    });
    EXPECT_EQ(frame.At(14, 14), 0xFFFF0000u);
}

// A stretched opaque picture over the whole screen (a sky) is kept as drawn and copied on later
// frames: the same pixels every frame, and a picture loaded again shows its new pixels.
TEST_F(CanvasTest, AStretchedCoverLooksTheSameFromTheCacheAndFollowsItsPicture)
{
    const std::vector<uint32_t> quarters{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    ASSERT_TRUE(
        Headless.Images.LoadFromMemory("sky.engine", EncodePng(PatternPicture(4, 3, 2, 2, quarters)), 8, 6));
    const TQuad overScreen{TPoint2{-20, -15}, TPoint2{820, -15}, TPoint2{820, 615}, TPoint2{-20, 615}};
    auto drawSky = [&] {
        return Headless.Draw(0xFF000000, [&] {
            Headless.Canvas.DrawPattern(*Headless.Images.Find("sky.engine"), 0, overScreen,
                                        UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
        });
    };
    const TPixels first = drawSky();
    const TPixels second = drawSky();
    EXPECT_EQ(first.At(10, 10), 0xFFFF0000u);
    EXPECT_EQ(first.At(790, 590), 0xFFFFFF00u);
    EXPECT_TRUE(first.Argb == second.Argb);

    Headless.Images.Remove("sky.engine");
    ASSERT_TRUE(Headless.Images.LoadFromMemory("sky.engine", EncodePng(TPixels(8, 6, 0xFF204060)), 8, 6));
    EXPECT_EQ(drawSky().At(10, 10), 0xFF204060u);
}

// Where pixels of one colour lie: how many, and their centre.
struct TColourSpread {
    int Count = 0;
    float X = 0;
    float Y = 0;
};

// Where pixels of one colour lie within `radius` of (cx, cy) on a frame: how many, and their centre.
TColourSpread SpreadOf(const TPixels& frame, uint32_t argb, int cx, int cy, int radius)
{
    TColourSpread spread;
    for (int y = std::max(0, cy - radius); y < std::min(frame.Height, cy + radius); ++y) {
        for (int x = std::max(0, cx - radius); x < std::min(frame.Width, cx + radius); ++x) {
            if (frame.At(x, y) == argb) {
                ++spread.Count;
                spread.X += static_cast<float>(x);
                spread.Y += static_cast<float>(y);
            }
        }
    }
    if (spread.Count > 0) {
        spread.X /= static_cast<float>(spread.Count);
        spread.Y /= static_cast<float>(spread.Count);
    }
    return spread;
}

// A turned picture drawn from a kept turned copy shows where and as large as the renderer draws
// it turned, for every angle, scale and position between pixels; its halves keep their sides (a
// copy turned the wrong way would swap them).
TEST_F(CanvasTest, ATurnedPictureFromItsKeptCopyShowsAsDrawnDirectly)
{
    constexpr uint32_t kRed = 0xFFFF0000;
    constexpr uint32_t kBlue = 0xFF0000FF;
    ASSERT_TRUE(Headless.Images.LoadFromMemory(
        "halves.particle", EncodePng(PatternPicture(16, 32, 2, 1, {kRed, kBlue})), 32, 32));
    const TImage& halves = *Headless.Images.Find("halves.particle");
    Headless.Canvas.SetAntialias(false);
    for (const float angle : {0.3f, 1.0f, 2.5f, -2.0f, 3.1f}) {
        for (const float size : {32.f, 24.f, 64.f}) {
            for (const TPoint2 centre :
                 {TPoint2{200, 150}, TPoint2{200.5f, 150.25f}, TPoint2{200.75f, 150.5f}}) {
                auto draw = [&](bool kept) {
                    Headless.Canvas.SetTurnedCopies(kept);
                    return Headless.Draw(0xFF000000, [&] {
                        Headless.Canvas.DrawPattern(halves, 0, TurnedRect(centre, size, size, angle),
                                                    UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
                    });
                };
                const TPixels direct = draw(false);
                const TPixels fromCopy = draw(true);
                // Both land on whole pixels, and an enlarged picture's pixels are larger.
                const float slack = std::max(1.0f, size / 32);
                for (const uint32_t colour : {kRed, kBlue}) {
                    const TColourSpread want = SpreadOf(direct, colour, 200, 150, 64);
                    const TColourSpread got = SpreadOf(fromCopy, colour, 200, 150, 64);
                    const auto where = ::testing::Message() << "angle " << angle << " size " << size << " at "
                                                            << centre.X << "," << centre.Y;
                    ASSERT_GT(want.Count, 0) << where;
                    EXPECT_NEAR(got.Count, want.Count, want.Count / 10 + 4) << where;
                    EXPECT_NEAR(got.X, want.X, slack) << where;
                    EXPECT_NEAR(got.Y, want.Y, slack) << where;
                }
            }
        }
    }
    Headless.Canvas.SetAntialias(true);
}

// A turned copy is made once per angle and kept over frames; pictures that change let it go.
TEST_F(CanvasTest, ATurnedCopyIsKeptPerAngleUntilThePicturesChange)
{
    ASSERT_TRUE(Headless.Images.LoadFromMemory("dot.particle", EncodePng(TPixels(8, 8, 0xFFFFFFFF)), 8, 8));
    const TImage& dot = *Headless.Images.Find("dot.particle");
    Headless.Canvas.SetTurnedCopies(true);
    auto drawAt = [&](std::initializer_list<float> angles) {
        Headless.Draw(0xFF000000, [&] {
            for (const float angle : angles) {
                Headless.Canvas.DrawPattern(dot, 0, TurnedRect({50, 50}, 8, 8, angle),
                                            UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
            }
        });
    };
    drawAt({0.5f, 0.5f});
    drawAt({0.5f});
    EXPECT_EQ(Headless.Canvas.TurnedCopiesKept(), 1u);
    drawAt({0.5f, 1.5f});
    EXPECT_EQ(Headless.Canvas.TurnedCopiesKept(), 2u);
    // Upright, mirrored, unevenly stretched or skewed quads and corner gradients are drawn directly.
    const TQuad turned = TurnedRect({50, 50}, 8, 8, 0.7f);
    TQuad skewed = turned;
    skewed[2] = {skewed[2].X + 3, skewed[2].Y};
    Headless.Draw(0xFF000000, [&] {
        const TCornerColors white = UniformColors(0xFFFFFFFF);
        Headless.Canvas.DrawPattern(dot, 0, Square(10, 10, 8), white, kDrawAlphaBlend);
        Headless.Canvas.DrawPattern(dot, 0, {turned[1], turned[0], turned[3], turned[2]}, white,
                                    kDrawAlphaBlend);
        Headless.Canvas.DrawPattern(dot, 0, TurnedRect({50, 50}, 8, 12, 0.9f), white, kDrawAlphaBlend);
        Headless.Canvas.DrawPattern(dot, 0, skewed, white, kDrawAlphaBlend);
        Headless.Canvas.DrawPattern(dot, 0, turned, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF},
                                    kDrawAlphaBlend);
    });
    EXPECT_EQ(Headless.Canvas.TurnedCopiesKept(), 2u);
    Headless.Canvas.TexturesChanging();
    EXPECT_EQ(Headless.Canvas.TurnedCopiesKept(), 0u);
}

} // namespace
