// The memo: a still block centred on its Y, or lines rolling up through a band.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIFrame.h"
#include "gui/VNBasicGUIMemo.h"
#include "platform/FontStore.h"
#include "tests/gui/GuiTestGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// The memo's centre Y. Its band spans kViewHeight around it, so 275 - 125 = 150 to 275 + 125 = 400
// in screen rows.
constexpr int kMemoY = 275;
constexpr int kViewHeight = 250;

class ControlMemoTest : public GuiTest
{
protected:
    void OpenMemo(bool rolling, int lines)
    {
        AddWindow("GuiCredits", [rolling, lines](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNMemo& memo = gui.AddControl<TVNMemo>(frame, "CreditsMemo");
            memo.X = 400;
            memo.Y = kMemoY;
            memo.LineSpacing = -5;
            memo.ViewHeight = kViewHeight;
            memo.Rolling = rolling;
            for (int i = 0; i < lines; ++i) {
                memo.AddLine("Line " + std::to_string(i + 1), gui.TextColors, Engine->SmallFont);
            }
            memo.Layout();
        });
        Open("GuiCredits");
    }

    TVNMemo& Memo() const { return *Find<TVNMemo>("GuiCredits_CreditsMemo"); }
    // Distance from one line's top to the next: the small font's height of a space plus the memo's
    // LineSpacing of -5. It must stay in step with the spacing set in OpenMemo.
    float Pitch() const { return Engine->Fonts->TextHeight(Engine->SmallFont, " ") + static_cast<float>(-5); }
};

TEST_F(ControlMemoTest, StillBlockIsCentredOnY)
{
    OpenMemo(false, 5);
    // Five lines span four pitches from the first line's top to the last one's, so centring on Y
    // puts the first line two pitches above it. For a pitch of 15 that is 275 - 30 = 245.
    EXPECT_FLOAT_EQ(Memo().FirstLineY, kMemoY - Pitch() * 4 / 2);
    // Forty ticks later a still memo must not have moved.
    Run(40);
    EXPECT_FLOAT_EQ(Memo().FirstLineY, kMemoY - Pitch() * 4 / 2);
    EXPECT_EQ(Memo().LineCount(), 5);
    ASSERT_NE(Memo().Line(4), nullptr);
    EXPECT_EQ(Memo().Line(4)->Text, "Line 5");
    // Indexes past either end give null.
    EXPECT_EQ(Memo().Line(5), nullptr);
    EXPECT_EQ(Memo().Line(-1), nullptr);
}

TEST_F(ControlMemoTest, RollsUpFromTheBottomEdgeAndStartsAgainWhenTheLastLineHasLeft)
{
    OpenMemo(true, 20);
    // A rolling memo starts with its first line on the band's bottom edge, 275 + 125 = 400.
    const float bottomEdge = kMemoY + kViewHeight / 2.0f;
    EXPECT_FLOAT_EQ(Memo().FirstLineY, bottomEdge);
    Run(10);
    // It climbs one pixel a tick, so after 10 ticks it is at 390.
    EXPECT_FLOAT_EQ(Memo().FirstLineY, bottomEdge - 10);
    // The roll restarts on the tick the first line passes the top edge by the whole block.
    const float restartBelow = kMemoY - Pitch() * 19 - kViewHeight / 2.0f;
    // ticks starts at the 10 already run. The cap of 2000 ends a memo that never restarts instead
    // of looping forever.
    int ticks = 10;
    float previous = Memo().FirstLineY;
    // The loop goes on while FirstLineY falls or holds and stops on the first tick it jumps back
    // up. previous then holds the last position before the restart.
    while (Memo().FirstLineY <= previous && ticks < 2000) {
        previous = Memo().FirstLineY;
        Run(1);
        ++ticks;
    }
    // The restart puts the first line back on the bottom edge. The last position before it lay
    // within one tick's step of restartBelow.
    EXPECT_FLOAT_EQ(Memo().FirstLineY, bottomEdge);
    EXPECT_LT(previous - 1, restartBelow);
    EXPECT_GE(previous, restartBelow - 1);
}

TEST_F(ControlMemoTest, StaysAtFullSizeWithoutPop)
{
    AddWindow("GuiGameStory", [](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
        TVNMemo& memo = gui.AddControl<TVNMemo>(frame, "GameStoryMemo");
        memo.PopScale = false;
        memo.AddLine("Once", gui.TextColors, Engine->SmallFont);
        memo.Layout();
    });
    Open("GuiGameStory");
    Run(3);
    const TVNMemo& memo = *Find<TVNMemo>("GuiGameStory_GameStoryMemo");
    EXPECT_LT(memo.Alpha, 255);
    EXPECT_EQ(memo.ScaleX, 1.0f);
    EXPECT_EQ(memo.MouseRect.Right, memo.MouseRect.Left);
}

// Pixels of the frame's band [top, top + height) brighter than the background.
int LitPixels(const TPixels& frame, int top, int height)
{
    // Counts pixels in columns 300 to 499 whose byte at bits 8 to 15 exceeds 60. The row range is
    // clamped to the frame, so a band reaching past its top or bottom counts only rows that exist.
    int lit = 0;
    for (int y = std::max(top, 0); y < std::min(top + height, frame.Height); ++y) {
        for (int x = 300; x < 500; ++x) {
            lit += ((frame.At(x, y) >> 8) & 0xFF) > 60 ? 1 : 0;
        }
    }
    return lit;
}

TEST_F(ControlMemoTest, DrawsNothingOutsideItsBand)
{
    // Forty lines, rolled for 200 ticks, so there is text inside the band to find.
    OpenMemo(true, 40);
    Run(200);
    const TPixels frame = Game->Screenshot();
    const int top = kMemoY - kViewHeight / 2;
    const int bottom = kMemoY + kViewHeight / 2;
    EXPECT_GT(LitPixels(frame, top, kViewHeight), 0);
    // The rows checked stop two above the band's top and start 30 below its bottom (430 to 599),
    // so those margins go unchecked.
    EXPECT_EQ(LitPixels(frame, 0, top - 2), 0);
    EXPECT_EQ(LitPixels(frame, bottom + 30, 600 - bottom - 30), 0);
}

// A table of tab-separated cells: the right-aligned column's cells end on one edge and the
// left-aligned one's start on another, whatever the cells' widths.
TEST_F(ControlMemoTest, ColumnsLineUpTheirCells)
{
    AddWindow("GuiHighScores", [](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
        TVNMemo& memo = gui.AddControl<TVNMemo>(frame, "HighScoresMemo");
        memo.X = 400;
        memo.Y = kMemoY;
        memo.LineSpacing = 20;
        memo.Rolling = false;
        // The edge checks below read the first column as a left edge at 400 - 100 = 300 and the
        // second as a right edge at 400 + 150 = 550.
        memo.Columns = {{-100, false}, {150, true}};
        // The cells differ widely in width ("W" against "Bartholomew", "1" against "123456"), so
        // the edges can only match if the columns align them.
        memo.AddLine("W\t1", gui.TextColors, Engine->SmallFont);
        memo.AddLine("Bartholomew\t123456", gui.TextColors, Engine->SmallFont);
        memo.Layout();
    });
    Open("GuiHighScores");
    Run(40);
    const TPixels frame = Game->Screenshot();
    const TVNMemo& memo = *Find<TVNMemo>("GuiHighScores_HighScoresMemo");
    const int rowHeight = static_cast<int>(Engine->Fonts->TextHeight(Engine->SmallFont, " "));
    // The leftmost and rightmost lit columns of one row's pixels.
    const auto edges = [&](int row) {
        // A row's top is FirstLineY plus row times (font height + LineSpacing 20).
        const int top = static_cast<int>(memo.FirstLineY) + row * (rowHeight + 20);
        // These start out of range, so a row with nothing lit fails the checks of 300 and 550.
        int left = 800;
        int right = -1;
        for (int y = top; y < top + rowHeight; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Any pixel with a non-zero colour counts, whatever its top byte.
                if ((frame.At(x, y) & 0xFFFFFF) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left, right};
    };
    const auto [firstLeft, firstRight] = edges(0);
    const auto [secondLeft, secondRight] = edges(1);
    EXPECT_NEAR(firstLeft, 300, 2);
    EXPECT_NEAR(secondLeft, 300, 2);
    EXPECT_NEAR(firstRight, 550, 2);
    EXPECT_NEAR(secondRight, 550, 2);
}

} // namespace
