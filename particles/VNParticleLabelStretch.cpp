/*
 * Each tick either holds the text at its shown spread for HoldTicks ticks or runs one step of
 * fading, whose sine-shaped opacity sets how far apart the letters stand. The text is then drawn
 * letter by letter, straight after the move. It starts with Animating and FadingIn both 1, so it
 * fades in, holds, fades out and releases itself.
 */
#include "particles/VNParticleLabelStretch.h"

#include "engine/VNEngine.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{

// Mode 1 fades at its own fixed pace.
constexpr int kSpreadModeStep = 6;

} // namespace

// Reads Engine->VisibleWidth, so the engine must exist before one is made; 800 pixels and the
// default "Label" give 800 / 6 ≈ 133.3.
TVNParticleLabelStretch::TVNParticleLabelStretch(TSprite* parent)
    : TVNParticle(parent), MaxSpacing(SpacingFor("Label"))
{
    Alpha = 0;
}

float TVNParticleLabelStretch::SpacingFor(const std::string& text) const
{
    return static_cast<float>(Engine->VisibleWidth) / static_cast<float>(TextCharacters(text).size() + 1);
}

void TVNParticleLabelStretch::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    double spread;
    if (Animating == 1) {
        spread = Fade();
        Spacing = static_cast<float>(spread) * MaxSpacing;
    } else {
        ++Ticks;
        // During the hold the spread is exactly the one a finished fade-in leaves.
        spread = Mode == 1 ? 1 : 0;
        if (Ticks > HoldTicks) {
            FadingIn = 0;
            Animating = 1;
        }
    }
    // Mode 1 keeps the text at its natural size.
    ShowText(spread, Mode == 0 ? static_cast<float>(1 - spread) : 1.0f);
}

double TVNParticleLabelStretch::Fade()
{
    const int step = Mode == 1 ? kSpreadModeStep : FadeStep;
    Alpha = FadingIn == 1 ? std::min(Alpha + step, 255) : std::max(Alpha - step, 0);
    // Alpha 128 gives sin(0.502 × π/2) ≈ 0.71, so in mode 0 the letters stand 0.29 of MaxSpacing
    // apart.
    const double shown = std::sin(Alpha / 255.0 * std::numbers::pi / 2);
    const double spread = Mode == 1 ? shown : 1 - shown;
    // Letters stand together at full opacity in mode 0 and spread out in mode 1.
    const double spreadWhenShown = Mode == 1 ? 1 : 0;
    // The clamps make Alpha land on 255 or 0, the ends of the sine, which is how a fade is seen to
    // finish.
    if (FadingIn == 1 && spread == spreadWhenShown) {
        Animating = 0;
    } else if (FadingIn == 0 && spread == 1 - spreadWhenShown) {
        Release();
    }
    return spread;
}

void TVNParticleLabelStretch::ShowText(double spread, float scale) const
{
    // Drawn from the move pass, after the scene: the text lies above every sprite.
    if (Alpha <= 0 || ::Engine == nullptr || ::Engine->Fonts == nullptr) {
        return;
    }
    const TFontStore& fonts = *::Engine->Fonts;
    const auto gap = static_cast<float>(spread * MaxSpacing);
    const std::vector<std::string> letters = TextCharacters(Text);
    std::vector<float> widths;
    float total = 0;
    for (const std::string& letter : letters) {
        widths.push_back(fonts.TextWidth(Font, letter, scale));
        // total counts a gap after every letter, the last one too.
        total += widths.back() + gap;
    }
    float pen = static_cast<float>(Engine->VisibleWidth) / 2 - total / 2;
    for (size_t i = 0; i < letters.size(); ++i) {
        fonts.TextOut(Font, letters[i], pen, Y, scale, Colors, Alpha);
        pen += widths[i] + gap;
    }
}
