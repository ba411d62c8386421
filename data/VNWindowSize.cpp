/*
 * Converts window-size choices to and from the names the profile file uses, through one table of
 * pairs.
 */
#include "data/VNWindowSize.h"

#include "data/TextCase.h"

#include <array>
#include <utility>

namespace
{

constexpr std::array<std::pair<TWindowSize, std::string_view>, 4> kNames = {{
    {TWindowSize::Single, "1x"},
    {TWindowSize::OneAndHalf, "1.5x"},
    {TWindowSize::Double, "2x"},
    {TWindowSize::Desktop, "desktop"},
}};

} // namespace

std::string_view WindowSizeName(TWindowSize size)
{
    for (const auto& [choice, name] : kNames) {
        if (choice == size) {
            return name;
        }
    }
    // A value outside the table gets the first name, "1x".
    return kNames.front().second;
}

std::optional<TWindowSize> WindowSizeNamed(std::string_view name)
{
    // The text is lowered first, so "Desktop" or "1.5X" match; an empty or unknown text gives
    // nothing.
    const std::string lowered = LowerAscii(name);
    for (const auto& [choice, known] : kNames) {
        if (lowered == known) {
            return choice;
        }
    }
    return std::nullopt;
}
