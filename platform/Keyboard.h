#pragma once

#include <array>
#include <string>

// The game reads keys by the classic PC keyboard scan codes (the codes of the first set, with
// 128 added for the extended keys), whatever the keyboard layout.
enum TKeyCode : int {
    kKeyEscape = 1,
    kKeyBackspace = 14,
    kKeyTab = 15,
    kKeyW = 17,
    kKeyEnter = 28,
    kKeyLeftCtrl = 29,
    kKeyA = 30,
    kKeyS = 31,
    kKeyD = 32,
    kKeyJ = 36,
    kKeyLeftShift = 42,
    kKeyRightShift = 54,
    kKeyLeftAlt = 56,
    kKeySpace = 57,
    kKeyRightCtrl = 157,
    kKeyRightAlt = 184,
    kKeyHome = 199,
    kKeyUp = 200,
    kKeyLeft = 203,
    kKeyRight = 205,
    kKeyEnd = 207,
    kKeyDown = 208,
    kKeyDelete = 211,
};

// Window key codes handed to the key-down handlers (the GUI's edit boxes use these).
enum TVirtualKey : int {
    kVkBack = 8,
    kVkTab = 9,
    kVkReturn = 13,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkDelete = 46,
};

// Game scan code of an SDL scan code; 0 for a key the game has no code for.
int GameKeyCode(int sdlScanCode);
// Window key code of an SDL scan code (by key position); 0 when it has none.
int VirtualKeyCode(int sdlScanCode);
// SDL scan code of a key name such as "Left", "Return", "A" or "Left Ctrl"; 0 when unknown.
int ScanCodeFromName(const std::string& name);
std::string ScanCodeName(int sdlScanCode);
// The name of a key by its game scan code, as the keyboard's maker prints it ("Space",
// "Left Ctrl", "K"); empty for a code no key has.
std::string GameKeyName(int gameKeyCode);

// Keyboard state polled once per tick: key events only change the live state, and Poll takes
// a snapshot of it, so a key is "held" for whole ticks and "pressed" or "released" in exactly
// the one tick after its change was polled. A key that went down and up again between two
// polls still counts as held for one poll, so a quick tap is never lost.
class TKeyboard final
{
public:
    void KeyEvent(int keyCode, bool down);
    void Poll();

    bool Key(int keyCode) const { return Valid(keyCode) && Current[keyCode]; }
    bool KeyPressed(int keyCode) const { return Valid(keyCode) && Current[keyCode] && !Previous[keyCode]; }
    bool KeyReleased(int keyCode) const { return Valid(keyCode) && !Current[keyCode] && Previous[keyCode]; }
    // Held in the live state (between polls), for the modifiers of key events.
    bool LiveKey(int keyCode) const { return Valid(keyCode) && Live[keyCode]; }

private:
    static bool Valid(int keyCode) { return keyCode > 0 && keyCode < kCodes; }

    static constexpr int kCodes = 256;
    std::array<bool, kCodes> Live{};
    std::array<bool, kCodes> Tapped{};
    std::array<bool, kCodes> Current{};
    std::array<bool, kCodes> Previous{};
};
