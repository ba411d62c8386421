/*
 * Shows a text until Ticks reaches Delay, fading it in by FadeStep per tick, then swaps it for one
 * label particle per character, laid out where the text stood. From then on DoMove only counts
 * PostTicks and releases the bomb, letters included, once the longest estimated letter life has
 * passed.
 */
#include "particles/VNParticleLabelBomb.h"

#include "engine/VNEngine.h"
#include "engine/VNUtils.h"
#include "particles/VNParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

TVNParticleLabelBomb::TVNParticleLabelBomb(TSprite* parent) : TVNParticle(parent) {}

void TVNParticleLabelBomb::Place(int x, int y, const std::string& text, int z)
{
    PosX = x;
    PosY = y;
    Text = text;
    PosZ = z;
}

void TVNParticleLabelBomb::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    if (Exploded == 1) {
        ++PostTicks;
        if (PostTicks > MaxLife) {
            Release();
        }
        return;
    }
    // Alpha starts at 0 and is clamped here, so a FadeStep of 0 keeps the text unseen until it
    // explodes.
    Alpha = std::min(Alpha + FadeStep, 255);
    ShowText();
    ++Ticks;
    // Reached rather than equal, so that a delay of 0 explodes at once instead of never.
    if (Ticks >= Delay) {
        Explode();
    }
}

void TVNParticleLabelBomb::ShowText() const
{
    // Drawn from the move pass, which runs after the scene has been drawn: the text lies above
    // every sprite, dialogs and curtains included.
    if (::Engine != nullptr && ::Engine->Fonts != nullptr) {
        ::Engine->Fonts->TextOut(Font, Text, static_cast<float>(PosX), static_cast<float>(PosY), 1.0f, Colors,
                                 Alpha);
    }
}

void TVNParticleLabelBomb::Explode()
{
    Exploded = 1;
    X = static_cast<float>(PosX);
    Y = static_cast<float>(PosY);
    SetZ(PosZ);
    // Characters are whole UTF-8 sequences, so a multi-byte letter becomes one particle.
    const std::vector<std::string> letters = TextCharacters(Text);
    Length = static_cast<int>(letters.size());
    const TFontStore* fonts = ::Engine != nullptr ? ::Engine->Fonts.get() : nullptr;
    float pen = std::trunc(X);
    for (const std::string& letter : letters) {
        auto* particle = new TVNParticleLabel(this);
        particle->Text = letter;
        particle->Font = Font;
        particle->Colors = Colors;
        particle->DrawMode = DrawMode;
        // abs folds a negative draw back up before ParticleByte keeps it within 1 .. 255.
        particle->HoldTicks = ParticleByte(std::abs(SpreadWhole(HoldTicks, HoldSpread)));
        particle->FadeStep = ParticleByte(std::abs(SpreadWhole(FadeStep, FadeSpread)));
        particle->Speed = SpreadFine(Speed, SpeedSpread);
        particle->Gravity = Gravity;
        // With Direction 63 and spread 255, a draw of 200 gives 63 + 127 − 200 = −10, folded to
        // 10.
        particle->Direction = static_cast<uint8_t>(std::abs(SpreadWhole(Direction, DirectionSpread)) & 255);
        particle->Alpha = 255;
        particle->X = pen;
        particle->Y = std::trunc(Y);
        particle->SetZ(PosZ);
        // Without fonts every letter starts at the same x.
        pen += fonts != nullptr ? fonts->TextWidth(Font, letter) : 0;
        // −1 so that the first tick after the explosion counts as 0.
        PostTicks = -1;
        LastLife = EstimatedLife(particle->HoldTicks, particle->FadeStep);
        MaxLife = std::max(MaxLife, LastLife);
    }
}
