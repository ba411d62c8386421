#pragma once

#include "platform/FaderSprite.h"

#include <string>

// The middle of the stage curtain: a round piece over the join of the drapes, with the
// translated "Loading..." under it. Shown, it fades in while it shrinks from one and a half
// times its size, and rings once it has settled; hidden, it fades out while it shrinks away and
// releases itself when it is transparent.
class TVNGameCenterCurtain final : public TFaderSprite
{
public:
    static constexpr const char* kSettledSound = "curtain_center.wav";

    explicit TVNGameCenterCurtain(TSprite* parent);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void Show();
    void Hide();
    // Marks the piece dead, once.
    void Release();

    std::string Text;
    // Show or Hide has been called: the piece scales and shows its text.
    bool Active = false;
    bool Hiding = false;
    bool SoundPlayed = false;

private:
    void SetScale(float scale);
};
