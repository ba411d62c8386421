#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the player can give keys of his own: the hero's moves and the in-game menu.
enum class TKeyAction : uint8_t { Left, Right, Jump, Strike, Crouch, Menu };
inline constexpr int kKeyActionCount = 6;
inline constexpr std::array<TKeyAction, kKeyActionCount> kKeyActions = {
    TKeyAction::Left,   TKeyAction::Right,  TKeyAction::Jump,
    TKeyAction::Strike, TKeyAction::Crouch, TKeyAction::Menu};

// The keys of each action, as the scan codes the keyboard reads (the classic PC codes, with
// 128 added for the extended keys). An action starts with the keys the README lists and may
// have up to three; a key the player chooses replaces them all. No key belongs to two actions,
// and Enter (the windows' default button and the horse) belongs to none.
class TKeyBindings final
{
public:
    static constexpr int kKeysPerAction = 3;
    // 0 ends an action's keys.
    using TKeys = std::array<int, kKeysPerAction>;
    static constexpr int kEnter = 28;
    static constexpr int kEscape = 1;

    const TKeys& Keys(TKeyAction action) const { return Table[Index(action)]; }
    bool Has(TKeyAction action, int keyCode) const;
    // The action other than `action` that has the key already.
    std::optional<TKeyAction> OtherOwner(TKeyAction action, int keyCode) const;
    // Whether the key can be given to the action at all: Enter never, Escape only to the menu.
    static bool Reserved(TKeyAction action, int keyCode);
    // Gives the action this one key; false, changing nothing, when the key is reserved or
    // another action has it.
    bool Assign(TKeyAction action, int keyCode);
    void Reset() { *this = TKeyBindings{}; }
    bool IsDefault() const { return *this == TKeyBindings{}; }

    // The action's name in the profile file ("Jump").
    static std::string_view Name(TKeyAction action);
    // The action's keys as the profile file keeps them: codes separated by spaces ("57 200 17").
    std::string Text(TKeyAction action) const;
    // All six actions from their texts; a table that is damaged or gives a key to two actions
    // is refused whole (false, nothing changed), so a bad file never leaves an action without keys.
    bool SetFromTexts(const std::array<std::string, kKeyActionCount>& texts);

    bool operator==(const TKeyBindings&) const = default;

private:
    static size_t Index(TKeyAction action) { return static_cast<size_t>(action); }
    static std::optional<TKeys> ParseKeys(std::string_view text);

    std::array<TKeys, kKeyActionCount> Table = {{
        {203, 30, 0},  // Left arrow, A
        {205, 32, 0},  // Right arrow, D
        {57, 200, 17}, // Space, Up arrow, W
        {157, 29, 36}, // Right Ctrl, Left Ctrl, J
        {208, 31, 0},  // Down arrow, S
        {1, 0, 0},     // Escape
    }};
};
