// A whole headless run: sprites drawn from a test archive and the developer overlay on top.
#include "engine/VNEngine.h"
#include "platform/AnimatedSprite.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr uint32_t kRed = 0xFFE02020;
constexpr uint32_t kBlue = 0xFF2040E0;

bool IsOverlayGreen(uint32_t argb)
{
    const int red = (argb >> 16) & 0xFF;
    const int green = (argb >> 8) & 0xFF;
    const int blue = argb & 0xFF;
    return green > 100 && green > red + 40 && green > blue + 40;
}

// Overlay-coloured pixels in the band of rows [top, top + height) and columns [0, width).
int GreenPixels(const TPixels& frame, int top, int height, int width = 300)
{
    int count = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = 0; x < width; ++x) {
            count += IsOverlayGreen(frame.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Draws one line in the small font with the overlay's colours, as the overlay would.
class TTextSprite final : public TSpriteEx
{
public:
    TTextSprite(TSprite* parent, std::string text, float x, float y)
        : TSpriteEx(parent), Text(std::move(text)), TextX(x), TextY(y)
    {
    }
    void DoDraw() override
    {
        ::Engine->Fonts->TextOut(::Engine->SmallFont, Text, TextX, TextY, 1.0f, {0xFFC0FFC0, 0xFF40FF40});
    }

private:
    std::string Text;
    float TextX;
    float TextY;
};

class HeadlessRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTestData data(Folder.Path());
        ASSERT_TRUE(data.AddGameFonts()) << "the data build has not made the game's fonts";
        data.AddPicture("box.engine", PatternPicture(64, 64, 2, 1, {kRed, kBlue}), 64, 64);
        data.Write();
        Game = std::make_unique<THeadlessGame>(THeadlessGame::TSetup{Folder.Path(), Folder.File("home")});
        ASSERT_TRUE(Game->Started());
        ASSERT_GE(Engine->SmallFont, 0);
    }

    // A box at (600, 400) that swaps its red and blue patterns every few ticks.
    TAnimatedSprite* AddBox()
    {
        auto* box = new TAnimatedSprite(Engine->SpriteEngine.get());
        box->SetName("Box");
        box->SetAnim("box.engine", 0, 2, 0.25f, true, true, 0);
        box->X = 600;
        box->Y = 400;
        return box;
    }

    TTempDir Folder;
    std::unique_ptr<THeadlessGame> Game;
};

TEST_F(HeadlessRunTest, ThreeHundredTicksDrawTheSpritesAndTheFullOverlay)
{
    AddBox();
    Engine->GmUser = false;
    Engine->OnlyFPS = false;
    Game->Run(300);
    ASSERT_EQ(Game->Tick(), 300);
    const TPixels frame = Game->SaveScreenshot("headless-300-overlay.png");

    const uint32_t box = frame.At(632, 432);
    EXPECT_TRUE(box == kRed || box == kBlue) << std::hex << box;
    EXPECT_EQ(frame.At(599, 399), 0xFF000000u);
    EXPECT_EQ(frame.At(664, 464), 0xFF000000u);
    // Every overlay line is drawn in its band, in the small font's greens, and nothing between.
    for (int y : {5,   35,  50,  65,  95,  110, 125, 140, 155, 185, 200, 230,
                  245, 260, 275, 305, 320, 350, 365, 380, 410, 425, 440, 470}) {
        EXPECT_GT(GreenPixels(frame, y, 13), 20) << "no overlay text at y " << y;
    }
    EXPECT_EQ(GreenPixels(frame, 20, 14), 0);
    EXPECT_EQ(GreenPixels(frame, 490, 100), 0);
}

TEST_F(HeadlessRunTest, TheFramesPerSecondAloneAreDrawnAtTheirPlace)
{
    Engine->GmUser = false;
    Engine->OnlyFPS = true;
    Game->Run(40);
    const TPixels frame = Game->Screenshot();
    EXPECT_GT(GreenPixels(frame, 17, 13, 120), 20);
    EXPECT_EQ(GreenPixels(frame, 0, 16, 120), 0);
    EXPECT_EQ(GreenPixels(frame, 32, 568, 800), 0);
}

TEST_F(HeadlessRunTest, WithoutTheDeveloperAidsThereIsNoOverlay)
{
    AddBox();
    Game->Run(5);
    const TPixels frame = Game->Screenshot();
    EXPECT_EQ(GreenPixels(frame, 0, 600, 800), 0);
    const uint32_t box = frame.At(600, 400);
    EXPECT_TRUE(box == kRed || box == kBlue) << std::hex << box;
}

TEST_F(HeadlessRunTest, TheOverlayShowsTheConfiguredFrameRate)
{
    // The headless frame timer keeps its own time, so the rate it shows is exactly the cap: the
    // line looks the same as "FPS: 30" drawn in the same place.
    Engine->GmUser = false;
    Engine->OnlyFPS = true;
    Game->Run(61);
    const TPixels overlay = Game->Screenshot();

    Engine->GmUser = true;
    new TTextSprite(Engine->SpriteEngine.get(), "FPS: 30", 3, 17);
    Game->Run(1);
    const TPixels expected = Game->Screenshot();
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            differing += overlay.At(x, y) != expected.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
