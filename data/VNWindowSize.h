#pragma once

#include <optional>
#include <string_view>

// How big the game's window opens: the 800 × 600 picture at one, one and a half or two times,
// or as large as the desktop leaves room for. Full screen is a choice of its own beside it.
enum class TWindowSize : unsigned char { Single, OneAndHalf, Double, Desktop };

// The choices in the order the options window turns through them.
inline constexpr TWindowSize kWindowSizes[] = {TWindowSize::Single, TWindowSize::OneAndHalf,
                                               TWindowSize::Double, TWindowSize::Desktop};

// How the profile file writes a choice ("1x", "1.5x", "2x", "desktop") and reads it back;
// nothing for a text that names no choice.
std::string_view WindowSizeName(TWindowSize size);
std::optional<TWindowSize> WindowSizeNamed(std::string_view name);
