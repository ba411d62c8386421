#pragma once

#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"

#include <cstdint>
#include <string>

// A text centred across the screen whose letters move together as it fades in and apart as
// it fades out (mode 0, the text also growing and shrinking with its opacity), or the other
// way round (mode 1). It holds at full opacity in between and releases itself once faded.
class TVNParticleLabelStretch : public TVNParticle
{
public:
    explicit TVNParticleLabelStretch(TSprite* parent);

    // The widest gap that still keeps `text` about the screen's width: the screen's width
    // shared among its characters and one more.
    float SpacingFor(const std::string& text) const;
    void DoMove(float moveCount) override;

    uint8_t FadingIn = 1;
    uint8_t Animating = 1;
    int Ticks = 0;
    float Spacing = 0;
    int HoldTicks = 10;
    std::string Text = "Label";
    int Font = 0;
    // The text's gradient; hides the unused corner colours.
    TColorPair Colors{0xFF008000, 0xFF008000};
    float MaxSpacing;
    int FadeStep = 5;
    uint8_t Mode = 0;

private:
    // Opacity and spread of one tick of fading; gives how far apart the letters are, 0 .. 1.
    double Fade();
    void ShowText(double spread, float scale) const;
};
