#pragma once

#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"

#include <cstdint>
#include <string>

// A text that shows itself for Delay ticks, above everything on the screen, then bursts into
// its letters, which fly apart as label particles, hold and fade. It releases itself, letters
// and all, once the longest of their estimated lives has run out.
class TVNParticleLabelBomb : public TVNParticle
{
public:
    explicit TVNParticleLabelBomb(TSprite* parent);

    // The text's top-left corner on the screen, the text and the Z of its letters.
    void Place(int x, int y, const std::string& text, int z);
    void DoMove(float moveCount) override;

    int PosX = 0;
    int PosY = 0;
    int PosZ = 0;
    std::string Text;
    int Delay = 50;
    int Ticks = 0;
    uint8_t Exploded = 0;
    int Length = 0;
    int Font = 0;
    // The gradient of the text and of every letter; hides the unused corner colours.
    TColorPair Colors{0xFF008000, 0xFF008000};
    uint8_t HoldTicks = 10;
    uint8_t FadeStep = 10;
    float Speed = 1.0f;
    float Gravity = 0;
    uint8_t Direction = 63;
    uint8_t HoldSpread = 5;
    uint8_t FadeSpread = 5;
    float SpeedSpread = 5.0f;
    uint8_t DirectionSpread = 255;
    int LastLife = 0;
    int MaxLife = 0;
    int PostTicks = 0;

private:
    void ShowText() const;
    void Explode();
};
