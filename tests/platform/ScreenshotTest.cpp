// Pictures to and from PNG.
#include "platform/Screenshot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{

TEST(ScreenshotTest, APictureSurvivesEncodingAndDecoding)
{
    // 300 × 7 pixels with one half-transparent pixel: decoding must give back the size and every
    // ARGB value, alpha included.
    TPixels picture(300, 7);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            // The two multipliers spread the values so that neighbouring pixels differ. The
            // largest sum, about 3.0 million, fits below the alpha byte, so every pixel stays
            // opaque.
            picture.At(x, y) = 0xFF000000u | static_cast<uint32_t>(x * 7919 + y * 104729);
        }
    }
    picture.At(3, 3) = 0x80123456;
    TPixels decoded;
    ASSERT_TRUE(DecodePng(EncodePng(picture), decoded));
    EXPECT_EQ(decoded.Width, 300);
    EXPECT_EQ(decoded.Height, 7);
    EXPECT_EQ(decoded.Argb, picture.Argb);
}

TEST(ScreenshotTest, ALargeFrameEncodesInFull)
{
    TPixels noise(800, 600);
    uint32_t seed = 1;
    for (uint32_t& pixel : noise.Argb) {
        // A linear congruential sequence gives noise that barely compresses, so the encoded stream
        // is close to full size. The top 24 bits of each step become the colour.
        seed = seed * 1664525u + 1013904223u;
        pixel = 0xFF000000u | (seed >> 8);
    }
    TPixels decoded;
    ASSERT_TRUE(DecodePng(EncodePng(noise), decoded));
    EXPECT_EQ(decoded.Argb, noise.Argb);
}

TEST(ScreenshotTest, WhatIsNotAPictureDoesNotDecode)
{
    TPixels decoded;
    EXPECT_FALSE(DecodePng({}, decoded));
    // Only the first bytes of a PNG signature, with garbage after them, must be refused like empty
    // input.
    EXPECT_FALSE(DecodePng({0x89, 'P', 'N', 'G', 1, 2, 3}, decoded));
    // Pictures are PNG only: other formats the image library knows are not read at all.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                            R"(<rect width="4" height="4" fill="red"/></svg>)";
    EXPECT_FALSE(DecodePng(std::vector<uint8_t>(svg.begin(), svg.end()), decoded));
    // An empty picture encodes to no bytes at all.
    EXPECT_TRUE(EncodePng(TPixels()).empty());
}

TEST(ScreenshotTest, SavingWritesAFileOrSaysWhyNot)
{
    TTempDir folder;
    std::string error;
    // The three-argument constructor fills the picture with one colour, so any pixel of the
    // decoded file must be that colour.
    ASSERT_TRUE(SavePng(TPixels(4, 4, 0xFF00FF00), folder.File("shot.png"), error)) << error;
    std::ifstream in(folder.File("shot.png"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPixels read;
    ASSERT_TRUE(DecodePng(bytes, read));
    EXPECT_EQ(read.At(2, 2), 0xFF00FF00u);
    // A folder that does not exist makes SavePng return false and put the path into the error
    // text.
    EXPECT_FALSE(SavePng(TPixels(4, 4), folder.File("missing/shot.png"), error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos);
}

} // namespace
