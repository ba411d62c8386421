#pragma once

#include "platform/FaderSprite.h"

#include <cstdint>

// One drape of the stage curtain. Closing, it fades in while it slides from its side of the
// screen to cover its half; opening, it fades out while it slides off the screen and releases
// itself once it is gone.
class TVNGameCurtain final : public TFaderSprite
{
public:
    static constexpr uint8_t kLeftSide = 1;
    static constexpr uint8_t kRightSide = 0;

    explicit TVNGameCurtain(TSprite* parent);

    void DoMove(float moveCount) override;
    void Close();
    void Open();
    // Marks the drape dead, once.
    void Release();

    uint8_t Side = kLeftSide;
    bool Moving = false;
    bool Opening = false;
    // Pixels per tick.
    int Speed = 10;

private:
    void SlideOut();
    void SlideIn();
};
