#pragma once

#include "data/GameConfig.h"
#include "platform/SpriteEx.h"

#include <cstdint>
#include <vector>

// One configured splash picture.
using TSplashes = TSplashEntry;

enum TSplashPhase : uint8_t {
    kSplashFadingIn = 0,
    kSplashFadingOut = 1,
    kSplashShown = 2,
    kSplashFinished = 3,
};

// The start-up splashes: the pictures of the configuration's SPLASHES section shown one after
// the other, each fading in, held until its time (counted from its start) and fading out.
// After the last one the logo follows (command 69).
class TVNSplash final : public TSpriteEx
{
public:
    explicit TVNSplash(TSprite* parent);

    void Draw() override;
    void DoMove(float moveCount) override;
    // Shows splash `index`, placed by its settings. A picture the store does not hold keeps
    // the one shown before.
    void ShowSplash(int index);
    // Drops the splash pictures from the image store and marks the scene dead, once.
    void Release();

    uint8_t Phase = kSplashFadingIn;
    // Alpha added per drawn frame, 1 to 255.
    uint8_t SplashFadeSpeed = 1;
    // Frames drawn since the phase began.
    int PhaseTicks = 0;
    // Ticks since the current splash started.
    int Ticks = 0;
    int Index = 0;
    std::vector<TSplashes> Items;
    int Count = 0;

private:
    void ReadSplashes();
    void LoadSplashPictures();
    // The fade of one drawn frame.
    void AdvancePhase();
};
