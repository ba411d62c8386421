#include "game/VNComboPraise.h"

#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "particles/VNParticleLabelStretch.h"
#include "platform/SpriteEngine.h"

namespace
{

// The two rows sit 30 pixels apart, and StretchLabel centres both at x 400.
constexpr float kTitleY = 510;
constexpr float kPointsY = 540;

// A white text that gathers in the middle of the screen and flies apart again.
void StretchLabel(const std::string& text, float y)
{
    // No pointer is kept. The label is handed to the engine's sprite engine and left there.
    auto* label = new TVNParticleLabelStretch(::Engine->SpriteEngine.get());
    label->Text = text;
    label->SetImageName("nil.engine");
    label->DrawMode = kDrawAlphaBlend;
    label->HoldTicks = 30;
    label->Font = ::Engine->BigFont;
    label->Colors = {0xFFFFFFFF, 0xFFFFFFFF};
    // This is half the spacing that SpacingFor gives for the same text.
    label->MaxSpacing = label->SpacingFor(text) / 2;
    label->FadeStep = 10;
    label->Mode = 0;
    label->X = 400;
    label->Y = y;
    label->SetZ(56);
}

} // namespace

std::string GainText(int32_t amount, const char* unitKey)
{
    std::string text = "+";
    text += std::to_string(amount);
    text += " ";
    text += Translate(unitKey);
    return text;
}

void ComboPraise(const std::string& title, int32_t points)
{
    // StretchLabel dereferences both of these, so without either of them nothing is shown.
    if (::Engine == nullptr || ::Engine->SpriteEngine == nullptr)
        return;
    StretchLabel(title, kTitleY);
    StretchLabel(GainText(points, "GamePlay points"), kPointsY);
}
