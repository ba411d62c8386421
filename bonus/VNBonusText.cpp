/*
 * Draws a text horizontally centred on a point, in a fixed two-colour parchment gradient. It does
 * nothing when the engine or its fonts are missing.
 */
#include "bonus/VNBonusText.h"

#include "engine/VNEngine.h"
#include "platform/FontStore.h"

namespace
{

constexpr TColorPair kParchment{0xFFFFF5E6, 0xFFB9AFA0};

} // namespace

void DrawBonusText(int font, std::string_view text, float centreX, float top, int alpha)
{
    if (::Engine == nullptr || ::Engine->Fonts == nullptr)
        return;
    // The width is measured at scale 1.0, the same scale TextOut draws at, so half of it centres
    // the text.
    const float width = ::Engine->Fonts->TextWidth(font, text);
    ::Engine->Fonts->TextOut(font, text, centreX - width / 2, top, 1.0f, kParchment, alpha);
}
