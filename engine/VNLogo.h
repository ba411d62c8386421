#pragma once

#include "engine/VNGameFrame.h"

#include <cstdint>

// The game's logo: faded in, held for 200 ticks from its creation, faded out; then the
// loading screen (command 70).
class TVNLogo final : public TVNGameFrame
{
public:
    explicit TVNLogo(TSprite* parent);

    void DoMove(float moveCount) override;
    // Drops the logo picture from the image store, then releases the scene.
    void Release() override;

    int LogoTicks = 0;
    uint8_t Counting = 1;

    static constexpr int kHoldTicks = 200;
    static constexpr const char* kPicture = "logo.image";
};
