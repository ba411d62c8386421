/*
 * Checks the game's cursor in two ways. CursorRulesTest builds a headless TVNEngine with no device
 * and tests the cursor's arithmetic directly. That covers where HintPlace puts a hint, how the
 * hint's alpha follows ShowHint and the pause, which picture name the pressed state picks, and how
 * boxes given to KeepHintClearOf move the hint for one tick. CursorScreenTest writes solid-colour
 * pointer pictures and the game's fonts to a temporary folder, starts a headless game on them, and
 * counts pixels in rendered frames. Both set the position through MouseX and MouseY, which Update
 * reads.
 */
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNTextBacking.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/Sprite.h"
#include "platform/SystemPointer.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace
{

// One placement case; Title only names the case in test output.
struct TCursorHintCase {
    const char* Title;
    int X;
    int Y;
    float TextWidth;
    float TextHeight;
    bool OwnPointer;
    int ExpectedX;
    int ExpectedY;
};

// GoogleTest calls this to print a failing parameter, so only the title is shown instead of the
// struct's fields.
void PrintTo(const TCursorHintCase& c, std::ostream* out)
{
    *out << c.Title;
}

// The cursor's rules with no screen: an engine with no device, pictures or fonts.
class CursorRulesTest : public testing::Test
{
protected:
    // Game is declared first and so built first, which means the cursor receives a constructed
    // engine.
    CursorRulesTest() : Game(HeadlessOptions()), Cursor(Game) {}

    static TEngineOptions HeadlessOptions()
    {
        TEngineOptions options;
        options.Headless = true;
        return options;
    }

    TVNEngine Game;
    TVNCursor Cursor;
};

class CursorHintPlacement : public CursorRulesTest, public testing::WithParamInterface<TCursorHintCase>
{
};

TEST_P(CursorHintPlacement, KeepsTheHintOnTheScreen)
{
    const TCursorHintCase& c = GetParam();
    Cursor.X = static_cast<float>(c.X);
    Cursor.Y = static_cast<float>(c.Y);
    Cursor.DrawOwn = c.OwnPointer;
    // Set by hand, since the rules engine loads no pictures and leaves it at 0.
    Cursor.PictureWidth = 32;
    const THintPlace place = Cursor.HintPlace(c.TextWidth, c.TextHeight);
    EXPECT_EQ(place.X, c.ExpectedX);
    EXPECT_EQ(place.Y, c.ExpectedY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorHintPlacement,
    testing::Values(TCursorHintCase{"under the arrow", 400, 100, 100, 20, false, 350, 130},
                    TCursorHintCase{"near the right edge", 790, 100, 100, 20, false, 700, 130},
                    TCursorHintCase{"near the left edge", 10, 100, 100, 20, false, 0, 130},
                    TCursorHintCase{"near the bottom", 400, 580, 100, 20, false, 350, 580},
                    TCursorHintCase{"centred under the game's pointer", 100, 100, 40, 10, true, 96, 150},
                    TCursorHintCase{"the game's pointer near the bottom", 100, 545, 40, 10, true, 96, 590},
                    TCursorHintCase{"half pixels are cut", 100, 100, 41, 10.5f, false, 79, 139}));

TEST_F(CursorRulesTest, TheHintKeepsClearOfAFlyingLabel)
{
    // Update copies these into the cursor's position, which HintPlace then uses.
    MouseX = 400;
    MouseY = 300;
    Cursor.DrawOwn = false;
    Cursor.Update();
    EXPECT_EQ(Cursor.HintPlace(100, 20).Y, 330) << "under the arrow";
    // A "+20 points" label passing just under the pointer: the hint goes over it.
    Cursor.KeepHintClearOf({380, 335, 120, 30});
    // The box spans y 335 to 365 and overlaps the hint's usual place, 330 to 350, so the hint
    // moves above the pointer to 270.
    const THintPlace above = Cursor.HintPlace(100, 20);
    EXPECT_EQ(above.X, 350);
    EXPECT_EQ(above.Y, 270);
    // A label far off changes nothing, and the boxes last one tick.
    Cursor.Update();
    Cursor.KeepHintClearOf({100, 500, 120, 30});
    EXPECT_EQ(Cursor.HintPlace(100, 20).Y, 330);
    Cursor.Update();
    // Labels under and over the pointer: better under it, where it always is.
    Cursor.KeepHintClearOf({380, 335, 120, 30});
    Cursor.KeepHintClearOf({380, 265, 120, 30});
    // When both sides are blocked, the hint keeps its usual place under the pointer.
    EXPECT_EQ(Cursor.HintPlace(100, 20).Y, 330);
}

TEST_F(CursorRulesTest, StartsUpWithTheUpPictureAndItsOwnDrawingOn)
{
    EXPECT_EQ(Cursor.PictureName, "cursor_up.engine");
    EXPECT_FALSE(Cursor.IsPressed());
    EXPECT_TRUE(Cursor.DrawOwn);
    EXPECT_EQ(Cursor.HintAlpha, 0);
    EXPECT_EQ(Cursor.PictureWidth, 0); // no picture store here
}

TEST_F(CursorRulesTest, ThePressedStateSwapsThePicture)
{
    Cursor.SetPressed(true);
    EXPECT_TRUE(Cursor.IsPressed());
    EXPECT_EQ(Cursor.PictureName, "cursor_down.engine");
    Cursor.SetPressed(false);
    EXPECT_FALSE(Cursor.IsPressed());
    EXPECT_EQ(Cursor.PictureName, "cursor_up.engine");
}

TEST_F(CursorRulesTest, FollowsTheLogicalMouse)
{
    MouseX = 123;
    MouseY = 456;
    Cursor.Update();
    EXPECT_FLOAT_EQ(Cursor.GetPos().X, 123);
    EXPECT_FLOAT_EQ(Cursor.GetPos().Y, 456);
}

TEST_F(CursorRulesTest, TheHintWaitsForThePauseToEndThenFadesInAndOut)
{
    Cursor.ShowHint = true;
    Game.Paused = true;
    // ShowHint alone does nothing while paused, so alpha stays 0.
    for (int tick = 0; tick < 10; ++tick) {
        Cursor.Update();
        ASSERT_EQ(Cursor.HintAlpha, 0);
    }
    Game.Paused = false;
    for (int tick = 1; tick <= 6; ++tick) {
        Cursor.Update();
        // Alpha climbs by 40 per tick: 40, 80, and so on up to 240.
        ASSERT_EQ(Cursor.HintAlpha, 40 * tick);
    }
    Cursor.Update();
    // The seventh step would give 280 and is held at 255.
    EXPECT_EQ(Cursor.HintAlpha, 255);
    Cursor.ShowHint = false;
    Cursor.Update();
    // With ShowHint off, alpha falls by 40 per tick. Six more ticks take 215 below zero, so it
    // stops at 0.
    EXPECT_EQ(Cursor.HintAlpha, 215);
    for (int tick = 0; tick < 6; ++tick) {
        Cursor.Update();
    }
    EXPECT_EQ(Cursor.HintAlpha, 0);
}

TEST_F(CursorRulesTest, PausingHidesAShownHint)
{
    Cursor.ShowHint = true;
    for (int tick = 0; tick < 7; ++tick) {
        Cursor.Update();
    }
    Game.Paused = true;
    Cursor.Update();
    // Seven ticks reach 255, and pausing starts the same fade-out as clearing ShowHint: 255 - 40 =
    // 215.
    EXPECT_EQ(Cursor.HintAlpha, 215);
}

TEST_F(CursorRulesTest, TheOptionSwitchesTheGamesPointer)
{
    Cursor.ApplyCursorOption(false);
    EXPECT_FALSE(Cursor.DrawOwn);
    Cursor.ApplyCursorOption(true);
    EXPECT_TRUE(Cursor.DrawOwn);
}

// Three distinct colours, so a captured pixel shows whether the up picture, the down picture or
// nothing was drawn there.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kUpColor = 0xFFFF0000;
constexpr uint32_t kDownColor = 0xFF0000FF;

// The cursor drawn by a headless game with pointer pictures of its own and the game's fonts.
class CursorScreenTest : public testing::Test
{
protected:
    // Writes two pointer pictures of different sizes and the fonts into the data folder. A failure
    // to add the fonts is reported, but setup continues.
    static std::unique_ptr<TTestData> MakeData(const std::string& root)
    {
        auto data = std::make_unique<TTestData>(root);
        data->AddSolidPicture("cursor_up.engine", 32, 32, kUpColor);
        data->AddSolidPicture("cursor_down.engine", 24, 24, kDownColor);
        EXPECT_TRUE(data->AddGameFonts()) << "the data build has not made the game's fonts";
        data->Write();
        return data;
    }

    // Renders one frame on black with the cursor's Update inside the render callback, then reads
    // the frame back.
    TPixels Draw()
    {
        Game.Game().Device->Render(kBlack, [this] { Cursor->Update(); });
        TPixels frame;
        fprintf(stderr, "init %d ready %d\n", Game.Game().Device->Initialized(), Game.Game().Device->Ready());
        EXPECT_TRUE(Game.Game().Device->CaptureFrame(frame)) << SDL_GetError();
        return frame;
    }

    // How many pixels of the rectangle are not black.
    static int LitPixels(const TPixels& frame, int left, int top, int width, int height)
    {
        // Counts the pixels that differ from kBlack in the rectangle starting at left and top,
        // width by height.
        int lit = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                lit += frame.At(x, y) != kBlack ? 1 : 0;
            }
        }
        return lit;
    }

    TTempDir Folder;
    // Members initialise in declaration order. Data writes the files before Game starts on the
    // folder, and Cursor is made after the game, so it finds its pictures, as the 32-pixel checks
    // confirm.
    std::unique_ptr<TTestData> Data = MakeData(Folder.Path());
    THeadlessGame Game{{Folder.Path(), Folder.File("home")}};
    std::unique_ptr<TVNCursor> Cursor = std::make_unique<TVNCursor>(Game.Game());
};

TEST_F(CursorScreenTest, DrawsItsPictureWithTheTopLeftCornerAtTheMouse)
{
    ASSERT_EQ(Cursor->PictureWidth, 32);
    ASSERT_EQ(Cursor->PictureHeight, 32);
    MouseX = 200;
    MouseY = 150;
    TPixels frame = Draw();
    // The up picture covers x 200 to 231 and y 150 to 181, so 232 and 199 fall outside it.
    EXPECT_EQ(frame.At(200, 150), kUpColor);
    EXPECT_EQ(frame.At(231, 181), kUpColor);
    EXPECT_EQ(frame.At(232, 150), kBlack);
    EXPECT_EQ(frame.At(199, 150), kBlack);

    Cursor->SetPressed(true);
    frame = Draw();
    // The down picture is 24 pixels, so it ends at x 223 and y 173.
    EXPECT_EQ(frame.At(200, 150), kDownColor);
    EXPECT_EQ(frame.At(223, 173), kDownColor);
    EXPECT_EQ(frame.At(224, 174), kBlack);
}

TEST_F(CursorScreenTest, DrawsNoPictureWithTheDesktopsPointer)
{
    Cursor->ApplyCursorOption(false);
    MouseX = 200;
    MouseY = 150;
    // With the desktop pointer, the cursor draws nothing anywhere in the frame.
    EXPECT_EQ(LitPixels(Draw(), 0, 0, 800, 600), 0);
}

TEST_F(CursorScreenTest, ShowsTheHintNextToThePointer)
{
    Cursor->ApplyCursorOption(false);
    MouseX = 400;
    MouseY = 300;
    Cursor->HintText = "Click to jump";
    Cursor->ShowHint = true;
    TPixels frame;
    // Seven frames bring the hint to full alpha, as in the rules tests.
    for (int tick = 0; tick < 7; ++tick) {
        frame = Draw();
    }
    const TFontStore& fonts = *Game.Game().Fonts;
    const float width = fonts.TextWidth(Game.Game().SmallFont, Cursor->HintText);
    const float height = fonts.TextHeight(Game.Game().SmallFont, Cursor->HintText);
    ASSERT_GT(width, 0);
    const THintPlace place = Cursor->HintPlace(width, height);
    // Centred on the pointer's x, as in the placement cases.
    EXPECT_EQ(place.X, static_cast<int>(400 - width / 2));
    const int hintWidth = static_cast<int>(width);
    const int hintHeight = static_cast<int>(height);
    EXPECT_GT(LitPixels(frame, place.X, place.Y, hintWidth, hintHeight), 0);
    // Nothing but the hint on its band is drawn.
    const TTextBox band =
        TextBackingBox({static_cast<float>(place.X), static_cast<float>(place.Y), width, height});
    // A pixel just inside the corner of the backing band is lit, so the band itself is drawn.
    EXPECT_GT(LitPixels(frame, static_cast<int>(band.Left) + 4, static_cast<int>(band.Top) + 1, 2, 2), 0);
    // Every row above the band stays black.
    EXPECT_EQ(LitPixels(frame, 0, 0, 800, static_cast<int>(std::floor(band.Top))), 0);
}

// The GUI puts the pointer on a dialog's default button; the window sees a mouse move there,
// wherever the panel lies in the window.
TEST_F(CursorScreenTest, PlacesTheDesktopsPointerThroughTheLetterbox)
{
    TVNEngine& game = Game.Game();
    Cursor->PlacePointer(10, 10); // SDL drops the very first position as no move
    Game.Run(1);
    // The picture is letterboxed at 600 by 450 from x 100, three quarters of 800 by 600.
    game.Device->SetPanel({100, 0, 600, 450});
    Cursor->PlacePointer(400, 300);
    EXPECT_EQ(game.PanelCursor, -21);
    game.SceneChanging = false;
    Game.Run(1);
    // The moved window pointer comes back through the letterbox as the logical position 400, 300.
    EXPECT_EQ(MouseX, 400);
    EXPECT_EQ(MouseY, 300);
    const std::optional<TWindowPoint> pointer = TSystemPointer(*game.Device).Position();
    ASSERT_TRUE(pointer.has_value());
    EXPECT_EQ(pointer->X, 400);
    // The window position is 100 + 400 × 0.75 = 400 and 300 × 0.75 = 225.
    EXPECT_EQ(pointer->Y, 225);
}

TEST_F(CursorScreenTest, ClipsThePointerBackOneAxisPerTick)
{
    const TSystemPointer pointer(*Game.Game().Device);
    // The first move only primes the pointer, since the first position is not reported as a move;
    // the second sets the start point.
    pointer.MoveTo({1, 1});
    pointer.MoveTo({20, 500});
    // Given as left, top, right and bottom, with right and bottom excluded, so the pointer is
    // brought back to 699 and 449.
    const TRect picture{100, 0, 700, 450};

    // With both axes outside, one call fixes only Y, from 500 to 449; the next call fixes X, from
    // 20 to 100.
    Cursor->ClipPointer(picture);
    ASSERT_TRUE(pointer.Position().has_value());
    EXPECT_EQ(pointer.Position()->X, 20);
    EXPECT_EQ(pointer.Position()->Y, 449);
    Cursor->ClipPointer(picture);
    EXPECT_EQ(pointer.Position()->X, 100);
    EXPECT_EQ(pointer.Position()->Y, 449);

    pointer.MoveTo({750, 200});
    // Only X is outside, so one call brings 750 to 699 and a further call changes nothing.
    Cursor->ClipPointer(picture);
    EXPECT_EQ(pointer.Position()->X, 699);
    EXPECT_EQ(pointer.Position()->Y, 200);
    Cursor->ClipPointer(picture);
    EXPECT_EQ(pointer.Position()->X, 699);
}

} // namespace
