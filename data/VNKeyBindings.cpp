/*
 * Holds up to three key codes for each action in one fixed table and enforces that no key is
 * shared and Enter is never bound. The profile store turns the table into space-separated texts
 * with Text and reads it back with SetFromTexts, which checks a whole parsed table before it
 * replaces the current one.
 */
#include "data/VNKeyBindings.h"

#include "data/IniText.h"

#include <algorithm>

namespace
{

constexpr std::array<std::string_view, kKeyActionCount> kNames = {"Left",   "Right",  "Jump",
                                                                  "Strike", "Crouch", "Menu"};
// The keyboard's codes run 1..255.
constexpr int kLastKeyCode = 255;

} // namespace

bool TKeyBindings::Has(TKeyAction action, int keyCode) const
{
    // 0 pads unused slots, so it never counts as a key of any action.
    return keyCode != 0 && std::ranges::find(Keys(action), keyCode) != Keys(action).end();
}

std::optional<TKeyAction> TKeyBindings::OtherOwner(TKeyAction action, int keyCode) const
{
    // Looks in kKeyActions order and returns the first other action that holds the key.
    for (TKeyAction other : kKeyActions) {
        if (other != action && Has(other, keyCode)) {
            return other;
        }
    }
    return std::nullopt;
}

bool TKeyBindings::Reserved(TKeyAction action, int keyCode)
{
    return keyCode <= 0 || keyCode > kLastKeyCode || keyCode == kEnter ||
           (keyCode == kEscape && action != TKeyAction::Menu);
}

bool TKeyBindings::Assign(TKeyAction action, int keyCode)
{
    if (Reserved(action, keyCode) || OtherOwner(action, keyCode)) {
        return false;
    }
    // Replacing the whole row drops the action's other keys: Jump given 44 becomes {44, 0, 0}.
    // Giving an action a key it already has passes, because OtherOwner skips the action itself.
    Table[Index(action)] = {keyCode, 0, 0};
    return true;
}

std::string_view TKeyBindings::Name(TKeyAction action)
{
    return kNames[Index(action)];
}

std::string TKeyBindings::Text(TKeyAction action) const
{
    std::string text;
    for (int code : Keys(action)) {
        if (code != 0) {
            text += text.empty() ? "" : " ";
            text += std::to_string(code);
        }
    }
    return text;
}

std::optional<TKeyBindings::TKeys> TKeyBindings::ParseKeys(std::string_view text)
{
    TKeys keys{};
    size_t count = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        // The space is skipped too, and repeated spaces leave empty words that are skipped below,
        // so "57  200" reads as {57, 200, 0}.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (word.empty()) {
            continue;
        }
        int32_t code = 0;
        // A fourth code, a word that is not a number, or a code outside 1..255 refuses the whole
        // text.
        if (count == keys.size() || !ParseIniInteger(word, code) || code <= 0 || code > kLastKeyCode) {
            return std::nullopt;
        }
        keys[count++] = code;
    }
    if (count == 0) {
        return std::nullopt;
    }
    return keys;
}

bool TKeyBindings::SetFromTexts(const std::array<std::string, kKeyActionCount>& texts)
{
    TKeyBindings read;
    for (TKeyAction action : kKeyActions) {
        const std::optional<TKeys> keys = ParseKeys(texts[Index(action)]);
        if (!keys) {
            return false;
        }
        read.Table[Index(action)] = *keys;
    }
    // Checked only once every text has parsed, so a clash is found whichever action comes first;
    // *this stays untouched until the whole table passes.
    for (TKeyAction action : kKeyActions) {
        for (int code : read.Keys(action)) {
            if (code != 0 && (Reserved(action, code) || read.OtherOwner(action, code))) {
                return false;
            }
        }
    }
    *this = read;
    return true;
}
