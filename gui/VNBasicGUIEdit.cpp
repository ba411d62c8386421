/*
 * A one-line text edit that keeps its text as UTF-32 in Characters and converts to and from UTF-8
 * at Text and SetText. CaretPos and AnchorPos are character indices, and a selection exists while
 * they differ. The manager feeds typed characters to CharInput and keys to KeyInput. PadKey spells
 * with the gamepad by turning the letter before the caret through kPadLetters. The mouse places
 * the caret and selection through IndexAt. Each tick DoMove advances the caret blink and enables
 * the NeedsText button.
 */
#include "gui/VNBasicGUIEdit.h"

#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUIButton.h"
#include "particles/VNParticleEffects.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"
#include "platform/Keyboard.h"
#include "platform/SpriteEngine.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
// Every byte that does not start a valid sequence decodes to this character.
constexpr char32_t kReplacement = 0xFFFD;
// What a gamepad spells with, in the order up turns through them.
constexpr std::u32string_view kPadLetters = U"abcdefghijklmnopqrstuvwxyz0123456789 ";

// Characters that show as text. Control characters (C0, DEL, C1), the line and paragraph
// separators, surrogates and non-characters would end up in profile names and the profile
// file's INI text, where they break lines or the encoding.
bool IsPrintable(char32_t c)
{
    // Tab (9) and newline (10) fall below 0x20 and are refused.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
        return false;
    }
    // The mask test catches the last two code points of every plane, such as U+FFFE, U+FFFF and
    // U+1FFFE.
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
        return false;
    }
    return c <= 0x10FFFF;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3
        // and 11110xxx 4. A continuation byte or 0xF8 and above gives 0, which is invalid.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        bool valid = length != 0 && i + length <= text.size();
        // The mask 0x7F >> length keeps the lead's payload bits. For "é" (C3 A9) the lead gives
        // 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        decoded.push_back(valid ? c : kReplacement);
        // A bad sequence consumes only its lead byte, so decoding resumes at the very next byte.
        i += valid ? length : 1;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string encoded;
    for (const char32_t c : text) {
        if (c < 0x80) {
            encoded.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            encoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (c >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (c >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return encoded;
}

} // namespace

TVNEdit::TVNEdit(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("GUI_edit.engine");
}

std::string TVNEdit::Text() const
{
    return EncodeUtf8(Characters);
}

void TVNEdit::SetText(std::string_view utf8)
{
    Characters = DecodeUtf8(utf8);
    // The old positions are kept where they still fit and clamped to the new length otherwise.
    CaretPos = std::min(CaretPos, Length());
    AnchorPos = std::min(AnchorPos, Length());
}

void TVNEdit::SelectAll()
{
    CaretPos = Length();
    AnchorPos = 0;
}

std::string TVNEdit::Prefix(int count) const
{
    // The count is in characters, not bytes; substr stops at the end when count exceeds the
    // length.
    return EncodeUtf8(std::u32string_view(Characters).substr(0, static_cast<size_t>(count)));
}

float TVNEdit::TextWidth(std::string_view utf8, float scale) const
{
    return Game().Fonts->TextWidth(Game().BigFont, utf8, scale);
}

float TVNEdit::BoundaryX(int count, float scale) const
{
    // The text is centred on X, so a boundary lies at the left edge plus the width of the
    // characters before it.
    return X - TextWidth(Text(), scale) / 2 + TextWidth(Prefix(count), scale);
}

int TVNEdit::IndexAt(int x) const
{
    // The result is how many characters have their midpoint left of x. For "ab" with 10-pixel
    // letters at X = 100, the midpoints are 95 and 105, so x = 97 gives 1.
    const float start = X - TextWidth(Text(), 1) / 2;
    int index = 0;
    for (int i = 1; i <= Length(); ++i) {
        const std::string character = EncodeUtf8(std::u32string(1, Characters[static_cast<size_t>(i - 1)]));
        if (static_cast<float>(x) > start + TextWidth(Prefix(i), 1) - TextWidth(character, 1) / 2) {
            index = i;
        }
    }
    return index;
}

void TVNEdit::DeleteSelection()
{
    // The caret moves to the lower end; callers set AnchorPos afterwards.
    const int from = std::min(CaretPos, AnchorPos);
    const int to = std::max(CaretPos, AnchorPos);
    Characters.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    CaretPos = from;
}

void TVNEdit::EraseAt(int index)
{
    // An index outside the text is ignored, so a backspace at the start erases nothing.
    if (index >= 0 && index < Length()) {
        Characters.erase(static_cast<size_t>(index), 1);
    }
}

void TVNEdit::Feedback()
{
    // The scale follows the opacity linearly. The sparkle rises at the caret, one Z step above the
    // edit.
    const float scale = static_cast<float>(Alpha) / 255;
    const float height = Game().Fonts->TextHeight(Game().BigFont, " ", scale);
    EditSparkle(BoundaryX(CaretPos, scale), Y + height / 2, Z() + 1);
    Game().SoundEngine->PlayEffect("engine_edit.wav");
}

void TVNEdit::CharInput(char32_t character)
{
    if (!Enabled) {
        return;
    }
    // Deleting a selection plays no feedback; a single backspace does, even at the start where
    // nothing is erased.
    if (character == kBackspace) {
        if (HasSelection()) {
            DeleteSelection();
        } else {
            EraseAt(CaretPos - 1);
            CaretPos = std::max(CaretPos - 1, 0);
            Feedback();
        }
        AnchorPos = CaretPos;
        return;
    }
    // Enter and non-printable characters never enter the text.
    if (character == kEnter || !IsPrintable(character)) {
        return;
    }
    // Only the width before the new character is measured, so the last accepted character may run
    // past the margin. With a selection, typing still goes through, since the selection is
    // replaced.
    const bool fits = static_cast<float>(PatternWidth() - kTextMargin) > TextWidth(Text(), 1);
    if (!fits && !HasSelection()) {
        return;
    }
    if (HasSelection()) {
        DeleteSelection();
    }
    // The caret moves first and the character goes in at its old index, so the caret ends just
    // after it.
    ++CaretPos;
    Characters.insert(static_cast<size_t>(CaretPos - 1), 1, character);
    AnchorPos = CaretPos;
    Feedback();
}

void TVNEdit::KeyInput(int virtualKey, TShiftState shift)
{
    if (!Enabled) {
        return;
    }
    // With Shift held, the anchor stays and the selection grows; without it, the selection
    // collapses onto the caret.
    if (virtualKey == kVkLeft || virtualKey == kVkRight || virtualKey == kVkHome || virtualKey == kVkEnd) {
        if (virtualKey == kVkLeft && CaretPos > 0) {
            --CaretPos;
        } else if (virtualKey == kVkRight && CaretPos < Length()) {
            ++CaretPos;
        } else if (virtualKey == kVkHome) {
            CaretPos = 0;
        } else if (virtualKey == kVkEnd) {
            CaretPos = Length();
        }
        if (!shift.Shift) {
            AnchorPos = CaretPos;
        }
    } else if (virtualKey == kVkDelete) {
        if (HasSelection()) {
            DeleteSelection();
        } else {
            // Delete without a selection erases the character after the caret.
            EraseAt(CaretPos);
        }
        AnchorPos = CaretPos;
    }
    BlinkTicks = 0; // the caret shows at once after any key
}

// Returns true when the edit used the key. Back with nothing to erase at the start returns false,
// so the window can act on it.
bool TVNEdit::PadKey(TMenuKey key)
{
    if (!Enabled) {
        return false;
    }
    BlinkTicks = 0;
    switch (key) {
    case TMenuKey::Up:
    case TMenuKey::Down:
        // Up steps forward through kPadLetters and down steps back.
        TurnLetter(key == TMenuKey::Up ? 1 : -1);
        return true;
    case TMenuKey::Right:
        // At the end of the text, or over a selection, Right adds a new first letter; inside the
        // text it only steps the caret right.
        if (HasSelection() || CaretPos == Length()) {
            // The offered name goes; a new letter starts at the first of the alphabet.
            CharInput(PadLetterAt(0, HasSelection() ? std::min(CaretPos, AnchorPos) : CaretPos));
        } else {
            AnchorPos = ++CaretPos;
        }
        return true;
    case TMenuKey::Left:
        // Back to the letter before; the first letter stays the one to turn.
        CaretPos = std::max(std::min(CaretPos, AnchorPos) - 1, std::min(Length(), 1));
        AnchorPos = CaretPos;
        return true;
    case TMenuKey::Back:
        if (!HasSelection() && CaretPos == 0) {
            return false;
        }
        CharInput(kBackspace);
        return true;
    default:
        return false;
    }
}

char32_t TVNEdit::PadLetterAt(int place, int index) const
{
    const int count = static_cast<int>(kPadLetters.size());
    // The place wraps in both directions: with 37 entries, -1 becomes 36, the space, and 37
    // becomes 0.
    const char32_t letter = kPadLetters[static_cast<size_t>(((place % count) + count) % count)];
    // A letter at the start of the text or after a space comes out as a capital.
    const bool startsWord = index == 0 || Characters[static_cast<size_t>(index - 1)] == U' ';
    return startsWord && letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter;
}

void TVNEdit::TurnLetter(int steps)
{
    // Up starts with the first entry, capitalised at a word start; down starts with place -1, the
    // space.
    if (HasSelection() || CaretPos == 0) {
        // Nothing to turn yet: the first turn starts a letter.
        CharInput(PadLetterAt(steps > 0 ? 0 : -1, HasSelection() ? std::min(CaretPos, AnchorPos) : CaretPos));
        return;
    }
    // The character just before the caret is the one that turns.
    const int index = CaretPos - 1;
    char32_t current = Characters[static_cast<size_t>(index)];
    if (current >= U'A' && current <= U'Z') {
        current = current - U'A' + U'a';
    }
    const size_t found = kPadLetters.find(current);
    // A letter typed on the keyboard that the pad does not spell turns from the alphabet's start.
    const int place = found == std::u32string_view::npos ? (steps > 0 ? -1 : 0) : static_cast<int>(found);
    // The capital is applied again from the letter's position, so a lowered capital comes back as
    // one.
    Characters[static_cast<size_t>(index)] = PadLetterAt(place + steps, index);
    Feedback();
}

void TVNEdit::OnMouseDown(int x, int)
{
    // The press sets both ends, dragging moves the anchor, and the release swaps them: the anchor
    // goes to the press point and the caret to the release point.
    Selecting = true;
    CaretPos = AnchorPos = IndexAt(x);
}

void TVNEdit::OnMouseMove(int x, int)
{
    if (Selecting) {
        AnchorPos = IndexAt(x);
    }
}

void TVNEdit::OnMouseUp(int x, int)
{
    if (Selecting) {
        Selecting = false;
        AnchorPos = CaretPos;
        CaretPos = IndexAt(x);
    }
}

void TVNEdit::OnMouseLeave()
{
    // Leaving the edit ends a drag as a release at the pointer's position.
    OnMouseUp(MouseX, MouseY);
}

void TVNEdit::DoMove(float moveCount)
{
    TVNBasicGuiControl::DoMove(moveCount);
    // The caret shows while BlinkTicks is below kBlinkVisibleTicks; keys reset it to 0.
    BlinkTicks = (BlinkTicks + 1) % kBlinkPeriod;
    // The button is looked up by name each tick. It is active only while the text holds a
    // character other than a space. A missing sprite, or one that is not a button, is left alone.
    if (auto* button = NeedsText.empty()
                           ? nullptr
                           : dynamic_cast<TVNButton*>(Game().SpriteEngine->FindSprite(NeedsText))) {
        button->SetActive(std::ranges::any_of(Characters, [](char32_t c) { return c != U' '; }));
    }
}

void TVNEdit::DoDraw()
{
    TVNBasicGuiControl::DoDraw();
    TCanvas& canvas = *Game().Canvas;
    const float scale = static_cast<float>(Alpha) / 255;
    const std::string text = Text();
    // One line's height, so the caret shows in an empty edit too.
    const float height = Game().Fonts->TextHeight(Game().BigFont, " ", scale);
    const float top = Y - height / 2;
    const float caretX = BoundaryX(CaretPos, scale);
    if (BlinkTicks < kBlinkVisibleTicks) {
        // The caret is two one-pixel columns just left of the boundary, shaded by the corner
        // colours at the edit's opacity.
        const TCornerColors shade{GuiColor(150, 150, 150, Alpha), GuiColor(150, 150, 150, Alpha),
                                  GuiColor(255, 255, 255, Alpha), GuiColor(255, 255, 255, Alpha)};
        for (const float lineX : {caretX - 2, caretX - 1}) {
            canvas.FillQuad({TPoint2{lineX, top}, TPoint2{lineX + 1, top}, TPoint2{lineX + 1, top + height},
                             TPoint2{lineX, top + height}},
                            shade);
        }
    }
    if (HasSelection()) {
        const float anchorX = BoundaryX(AnchorPos, scale);
        // A dark selection, so the light text stays readable on it (a white one washed it out).
        canvas.FillRect(std::min(caretX, anchorX), top, std::abs(anchorX - caretX), height,
                        GuiColor(40, 60, 120, Alpha * 230 / 255));
    }
    // The text is drawn last, over the caret and the selection. At full opacity the selection's
    // alpha is 230.
    DrawText(Game().BigFont, text, X - TextWidth(text, scale) / 2, top, scale, Gui.TextColors);
}

TTextBox TVNEdit::TextBox() const
{
    const float scale = static_cast<float>(Alpha) / 255;
    const std::string text = Text();
    const float height = Game().Fonts->TextHeight(Game().BigFont, " ", scale);
    const float width = TextWidth(text, scale);
    // Uses the same geometry as DoDraw: a box one line high around the centred text.
    return {X - width / 2, Y - height / 2, width, height};
}

void TVNEdit::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    // The picture follows the enabled state; ShowImage ignores an empty name.
    ShowImage(enabled ? EnabledImage : DisabledImage);
}
