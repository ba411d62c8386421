// The profile-name edit: typing, deleting, caret and selection.
#include "engine/VNEngine.h"
#include "gui/VNBasicGUIEdit.h"
#include "gui/VNBasicGUIFrame.h"
#include "particles/VNParticleStardust.h"
#include "platform/FontStore.h"
#include "platform/Keyboard.h"
#include "tests/gui/GuiTestGame.h"

#include <cmath>

namespace
{

// kNoShift has every flag off; kShift sets only the first.
constexpr TShiftState kNoShift{};
constexpr TShiftState kShift{true, false, false};

// A "GuiNewProfileEdit" window with one edit centred at 400, 300. Edit() finds it through
// TVNBasicGUI::kNewProfileEdit.
class ControlEditTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        AddWindow("GuiNewProfileEdit", [](TVNBasicGUI& gui, TVNBasicGuiFrame& frame) {
            TVNEdit& edit = gui.AddControl<TVNEdit>(frame, "NewProfileEditEdit");
            edit.X = 400;
            edit.Y = 300;
        });
        Open("GuiNewProfileEdit");
    }

    TVNEdit& Edit() const { return *Find<TVNEdit>(TVNBasicGUI::kNewProfileEdit); }

    // Each code point goes to CharInput as one typed character, with no ticks run between them.
    void Type(std::u32string_view characters)
    {
        for (const char32_t c : characters) {
            Edit().CharInput(c);
        }
    }
};

TEST_F(ControlEditTest, TypedCharactersGoInAtTheCaret)
{
    Type(U"Ana");
    EXPECT_EQ(Edit().Text(), "Ana");
    // Positions count characters. Typing always leaves AnchorPos equal to CaretPos, so no
    // selection remains.
    EXPECT_EQ(Edit().CaretPos, 3);
    // Two Lefts move the caret from 3 to 1, so the "n" goes after the "A" and the text becomes
    // "Anna".
    Edit().KeyInput(kVkLeft, kNoShift);
    Edit().KeyInput(kVkLeft, kNoShift);
    Type(U"n");
    EXPECT_EQ(Edit().Text(), "Anna");
    EXPECT_EQ(Edit().CaretPos, 2);
    EXPECT_EQ(Edit().AnchorPos, 2);
    Type(U"ż€");
    EXPECT_EQ(Edit().Text(), "Anż€na");
    // "ż" and "€" each take several bytes in UTF-8 but count as one character each, giving 6.
    EXPECT_EQ(Edit().Length(), 6);
}

// One code point the edit must refuse, with a label printed when a check fails.
struct TRejectedCase {
    char32_t Character;
    const char* What;
};

class ControlEditRejectsTest : public ControlEditTest, public ::testing::WithParamInterface<TRejectedCase>
{
};

TEST_P(ControlEditRejectsTest, TakesPrintableCharactersOnly)
{
    Type(U"Jo");
    // A refused code point changes neither the text nor the caret. The cases cover C0 and C1
    // controls, DEL, the line separator, a lone surrogate, a non-character and a value past the
    // Unicode range.
    Edit().CharInput(GetParam().Character);
    EXPECT_EQ(Edit().Text(), "Jo") << GetParam().What;
    EXPECT_EQ(Edit().CaretPos, 2) << GetParam().What;
}

INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, ControlEditRejectsTest,
    ::testing::Values(TRejectedCase{0, "NUL"}, TRejectedCase{9, "tab"}, TRejectedCase{10, "line feed"},
                      TRejectedCase{13, "enter"}, TRejectedCase{27, "escape"}, TRejectedCase{0x7F, "delete"},
                      TRejectedCase{0x85, "next line"}, TRejectedCase{0x2028, "line separator"},
                      TRejectedCase{0xD800, "surrogate"}, TRejectedCase{0xFFFE, "non-character"},
                      TRejectedCase{0x110000, "beyond Unicode"}));

TEST_F(ControlEditTest, StopsTakingCharactersWhenTheTextFillsTheBox)
{
    // Two hundred W's are more than the box holds.
    for (int i = 0; i < 200; ++i) {
        Edit().CharInput(U'W');
    }
    const float limit = static_cast<float>(Edit().PatternWidth() - TVNEdit::kTextMargin);
    const float width = Engine->Fonts->TextWidth(Engine->BigFont, Edit().Text());
    // The full text reaches the limit of PatternWidth minus kTextMargin, while the text without
    // its first character stays under it. So a character is taken while the text is below the
    // limit, even when that character pushes it over.
    EXPECT_GE(width, limit);
    EXPECT_LT(Engine->Fonts->TextWidth(Engine->BigFont, Edit().Text().substr(1)), limit);
    const std::string full = Edit().Text();
    // Even a narrow "i" is refused once the limit is reached.
    Edit().CharInput(U'i');
    EXPECT_EQ(Edit().Text(), full);
    // A selection makes room: the typed character replaces it.
    Edit().KeyInput(kVkLeft, kShift);
    Edit().CharInput(U'i');
    EXPECT_EQ(Edit().Text(), full.substr(0, full.size() - 1) + "i");
    // Backspace always works.
    Edit().CharInput(8);
    EXPECT_EQ(Edit().Text(), full.substr(0, full.size() - 1));
}

TEST_F(ControlEditTest, FirstCharacterReplacesASelectedExample)
{
    // SelectAll puts the caret at the end (12) and the anchor at 0, so the first typed character
    // replaces the whole example.
    Edit().SetText("Example name");
    Edit().SelectAll();
    EXPECT_EQ(Edit().CaretPos, 12);
    EXPECT_EQ(Edit().AnchorPos, 0);
    Type(U"Z");
    EXPECT_EQ(Edit().Text(), "Z");
    EXPECT_EQ(Edit().CaretPos, 1);
    EXPECT_EQ(Edit().AnchorPos, 1);
}

TEST_F(ControlEditTest, BackspaceAndDeleteRemoveAroundTheCaret)
{
    Edit().SetText("abcd");
    Edit().CaretPos = Edit().AnchorPos = 2;
    Edit().CharInput(8);
    EXPECT_EQ(Edit().Text(), "acd");
    EXPECT_EQ(Edit().CaretPos, 1);
    Edit().KeyInput(kVkDelete, kNoShift);
    EXPECT_EQ(Edit().Text(), "ad");
    EXPECT_EQ(Edit().CaretPos, 1);
    Edit().CaretPos = Edit().AnchorPos = 0;
    // Backspace at position 0 and Delete at the end change nothing.
    Edit().CharInput(8);
    EXPECT_EQ(Edit().Text(), "ad");
    EXPECT_EQ(Edit().CaretPos, 0);
    Edit().CaretPos = Edit().AnchorPos = 2;
    Edit().KeyInput(kVkDelete, kNoShift);
    EXPECT_EQ(Edit().Text(), "ad");
}

TEST_F(ControlEditTest, DeletingASelectionLeavesTheCaretAtItsStart)
{
    Edit().SetText("abcdef");
    // With the caret at 4 and the anchor at 1, "bcd" is selected. Deleting leaves both at the
    // lower end, whichever side the caret was on.
    Edit().CaretPos = 4;
    Edit().AnchorPos = 1;
    Edit().KeyInput(kVkDelete, kNoShift);
    EXPECT_EQ(Edit().Text(), "aef");
    EXPECT_EQ(Edit().CaretPos, 1);
    EXPECT_EQ(Edit().AnchorPos, 1);
    Edit().CaretPos = 1;
    Edit().AnchorPos = 3;
    Edit().CharInput(8);
    EXPECT_EQ(Edit().Text(), "a");
    EXPECT_EQ(Edit().CaretPos, 1);
}

TEST_F(ControlEditTest, ShiftArrowsExtendTheSelectionPlainArrowsCollapseIt)
{
    Edit().SetText("abc");
    Edit().CaretPos = Edit().AnchorPos = 3;
    // Shift+Left moves only the caret, leaving the anchor at 3.
    Edit().KeyInput(kVkLeft, kShift);
    Edit().KeyInput(kVkLeft, kShift);
    EXPECT_EQ(Edit().CaretPos, 1);
    EXPECT_EQ(Edit().AnchorPos, 3);
    // A plain Left with a selection moves the caret one further left (1 to 0) and brings the
    // anchor along. Left at 0 stays put, and Right stops at the length, 3.
    Edit().KeyInput(kVkLeft, kNoShift);
    EXPECT_EQ(Edit().CaretPos, 0);
    EXPECT_EQ(Edit().AnchorPos, 0);
    Edit().KeyInput(kVkLeft, kNoShift);
    EXPECT_EQ(Edit().CaretPos, 0);
    for (int i = 0; i < 5; ++i) {
        Edit().KeyInput(kVkRight, kNoShift);
    }
    EXPECT_EQ(Edit().CaretPos, 3);
}

TEST_F(ControlEditTest, HomeAndEndJumpToTheEndsAndShiftSelectsOnTheWay)
{
    Edit().SetText("abcd");
    Edit().CaretPos = Edit().AnchorPos = 2;
    Edit().KeyInput(kVkHome, kNoShift);
    EXPECT_EQ(Edit().CaretPos, 0);
    EXPECT_EQ(Edit().AnchorPos, 0);
    // Shift+End keeps the anchor at 0; a plain End brings the anchor to the caret.
    Edit().KeyInput(kVkEnd, kShift);
    EXPECT_EQ(Edit().CaretPos, 4);
    EXPECT_EQ(Edit().AnchorPos, 0) << "the whole name is selected";
    Edit().KeyInput(kVkEnd, kNoShift);
    EXPECT_EQ(Edit().AnchorPos, 4);
    Type(U"e");
    EXPECT_EQ(Edit().Text(), "abcde");
}

TEST_F(ControlEditTest, AnyKeyShowsTheCaretAtOnce)
{
    // BlinkTicks counts up each tick. Any key, even Return, resets it to 0, and after one
    // kBlinkPeriod it is back at 0.
    Run(15);
    ASSERT_EQ(Edit().BlinkTicks, 15);
    Edit().KeyInput(kVkReturn, kNoShift);
    EXPECT_EQ(Edit().BlinkTicks, 0);
    Run(TVNEdit::kBlinkPeriod);
    EXPECT_EQ(Edit().BlinkTicks, 0); // one whole blink period later
}

TEST_F(ControlEditTest, DisabledEditTakesNothing)
{
    Edit().SetText("abc");
    Edit().CaretPos = Edit().AnchorPos = 3;
    // A disabled edit ignores typed characters, backspace and keys alike.
    Edit().SetEnabled(false);
    Type(U"d");
    Edit().CharInput(8);
    Edit().KeyInput(kVkLeft, kNoShift);
    EXPECT_EQ(Edit().Text(), "abc");
    EXPECT_EQ(Edit().CaretPos, 3);
}

TEST_F(ControlEditTest, EachTypedCharacterSparklesAtTheCaret)
{
    // Collects every stardust particle the sprite engine currently holds.
    const auto sparkles = [] {
        std::vector<const TVNParticleStardust*> found;
        for (int i = 0; i < Engine->SpriteEngine->Count(); ++i) {
            if (auto* sparkle = dynamic_cast<const TVNParticleStardust*>(Engine->SpriteEngine->Items(i))) {
                found.push_back(sparkle);
            }
        }
        return found;
    };
    RunUntilOpen();
    // Z 211 makes the sparkle's Z one higher, 212.
    Edit().SetZ(211);
    Type(U"Ab");
    const auto made = sparkles();
    ASSERT_EQ(made.size(), 2u);
    // The text is centred on 400, so the caret after "Ab" sits at 400 - w/2 + w = 400 + w/2, where
    // w is the width of "Ab".
    const float caretX = 400 + Engine->Fonts->TextWidth(Engine->BigFont, "Ab") / 2;
    EXPECT_NEAR(made[1]->X, caretX, 1.0f);
    EXPECT_GT(made[1]->Y, 300);
    EXPECT_EQ(made[1]->Z(), 212);
    // A refused tab makes no sparkle.
    Edit().CharInput(U'\t');
    EXPECT_EQ(sparkles().size(), 2u); // nothing taken, nothing shown
}

TEST_F(ControlEditTest, PointerPlacesTheCaretAndDragsASelection)
{
    Edit().SetText("abcdef");
    RunUntilOpen();
    // The left edge of the centred text. boundary() gives the rounded screen x just after a
    // prefix.
    const float start = 400 - Engine->Fonts->TextWidth(Engine->BigFont, "abcdef") / 2;
    const auto boundary = [&](const char* prefix) {
        return static_cast<int>(std::lround(start + Engine->Fonts->TextWidth(Engine->BigFont, prefix)));
    };
    // Just right of the boundary after "ab" puts the caret there.
    MoveTo(boundary("ab") + 1, 300);
    Press();
    // Pressing starts Selecting and puts the caret at the press point.
    EXPECT_TRUE(Edit().Selecting);
    EXPECT_EQ(Edit().CaretPos, 2);
    MoveTo(boundary("abcde") + 1, 300);
    // While dragging, CaretPos holds the press point and AnchorPos follows the pointer. Releasing
    // swaps them, leaving the caret at the pointer (5) and the anchor at the press point (2).
    EXPECT_EQ(Edit().AnchorPos, 5);
    Release();
    EXPECT_FALSE(Edit().Selecting);
    EXPECT_EQ(Edit().CaretPos, 5);
    EXPECT_EQ(Edit().AnchorPos, 2);
    // Left of the text is before the first character.
    Click(260, 300);
    EXPECT_EQ(Edit().CaretPos, 0);
}

// A name spelled with the gamepad alone: U and D turn the letter before the caret, R moves on
// (a new letter at the end), L back, B erases.
struct TPadSpellingCase {
    // Text holds the expected result, and Caret the expected caret, which the anchor must equal.
    const char* Name;
    // The edit's text before; offered names are selected, as the prompts offer theirs.
    const char* Start;
    bool Offered;
    // U, D, L and R map to their directions, and any other letter maps to Back. "URDR", for
    // example, gives "A", then "Aa", then "A " as D turns "a" into a space, then "A A".
    std::string Keys;
    const char* Text;
    int Caret;
};

class ControlEditPadTest : public ControlEditTest, public ::testing::WithParamInterface<TPadSpellingCase>
{
};

TEST_P(ControlEditPadTest, SpellsWithTheDpadAndErasesWithB)
{
    const TPadSpellingCase& spelling = GetParam();
    Edit().SetText(spelling.Start);
    if (spelling.Offered) {
        Edit().SelectAll();
    } else {
        // A name that isn't offered starts with the caret at its end and nothing selected.
        Edit().CaretPos = Edit().AnchorPos = Edit().Length();
    }
    for (const char key : spelling.Keys) {
        const TMenuKey menuKey = key == 'U'   ? TMenuKey::Up
                                 : key == 'D' ? TMenuKey::Down
                                 : key == 'L' ? TMenuKey::Left
                                 : key == 'R' ? TMenuKey::Right
                                              : TMenuKey::Back;
        // Each of these keys must be taken; false would leave it to the window.
        EXPECT_TRUE(Edit().PadKey(menuKey)) << key;
    }
    EXPECT_EQ(Edit().Text(), spelling.Text);
    EXPECT_EQ(Edit().CaretPos, spelling.Caret);
    EXPECT_EQ(Edit().AnchorPos, spelling.Caret);
}

INSTANTIATE_TEST_SUITE_P(
    Gamepad, ControlEditPadTest,
    ::testing::Values(TPadSpellingCase{"UpReplacesTheOfferedNameWithACapital", "Player", true, "U", "A", 1},
                      TPadSpellingCase{"UpAndDownTurnTheLetter", "Player", true, "UUUD", "B", 1},
                      TPadSpellingCase{"RightAddsASmallLetter", "", false, "UR", "Aa", 2},
                      TPadSpellingCase{"SpellsAName", "", false,
                                       "UR" + std::string(13, 'U') + "R" + std::string(13, 'U'), "Ann", 3},
                      TPadSpellingCase{"DownFromAWrapsToTheSpaceAndTheDigits", "A", false, "DD", "9", 1},
                      TPadSpellingCase{"AfterTheLettersComeTheDigits", "Ba", false, std::string(26, 'U'),
                                       "B0", 2},
                      TPadSpellingCase{"AWordAfterASpaceStartsWithACapital", "", false, "URDR", "A A", 3},
                      TPadSpellingCase{"BErasesTheLetterBeforeTheCaret", "", false, "URB", "A", 1},
                      TPadSpellingCase{"BErasesTheOfferedName", "Player", true, "B", "", 0},
                      TPadSpellingCase{"LeftGoesBackToTheLetterBefore", "", false, "URULU", "Bb", 1},
                      TPadSpellingCase{"LeftStopsAtTheFirstLetter", "Jo", false, "LLLU", "Ko", 1},
                      TPadSpellingCase{"AKeyboardLetterThePadLacksTurnsFromA", "Jó", false, "U", "Ja", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

// PadKey returns false for keys it doesn't take: Back with nothing to erase, Confirm, Menu, and
// any key while the edit is disabled.
TEST_F(ControlEditTest, APadsConfirmAndABWithNothingToEraseAreTheWindows)
{
    Edit().SetText("");
    EXPECT_FALSE(Edit().PadKey(TMenuKey::Back));
    EXPECT_FALSE(Edit().PadKey(TMenuKey::Confirm));
    EXPECT_FALSE(Edit().PadKey(TMenuKey::Menu));
    Edit().SetEnabled(false);
    EXPECT_FALSE(Edit().PadKey(TMenuKey::Up));
    EXPECT_EQ(Edit().Text(), "");
}

} // namespace
