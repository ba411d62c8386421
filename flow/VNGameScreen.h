#pragma once

#include "engine/VNGameScreen.h"

class TSprite;
class TSpriteEngine;
class TVNEngine;
class TVNFadeScreen;
class TVNGameCenterCurtain;
class TVNGameCurtain;

// The screen effects between and over the scenes: the stage curtain (two drapes and a centre
// piece), the veil that darkens the scene behind dialogs, its particle showers, and the
// border around the picture. It keeps no pointers: every operation finds its sprites by name
// in the engine's scene graph and leaves out whatever is not there.
class TVNGameScreen final : public IVNGameScreen
{
public:
    static constexpr const char* kBorder = "GameBorder";
    static constexpr const char* kFader = "GameFader";
    static constexpr const char* kCurtainLeft = "GameCurtainL";
    static constexpr const char* kCurtainRight = "GameCurtainR";
    static constexpr const char* kCurtainCentre = "GameCurtainC";

    // Creates the border (hidden until the loading screen shows it) and the veil.
    explicit TVNGameScreen(TVNEngine& engine);
    // Releases the border and the veil.
    ~TVNGameScreen() override;
    TVNGameScreen(const TVNGameScreen&) = delete;
    TVNGameScreen& operator=(const TVNGameScreen&) = delete;

    void CreateCurtains() override;
    void CloseCurtains() override;
    void OpenCurtains() override;
    void PlaceCurtainsClosed() override;
    void ShowFader() override;
    void HideFader() override;
    void PulseFader(int ticks) override;
    void SetFaderEffect(int mode, int z) override;
    void StopFaderEffect() override;

private:
    TSpriteEngine* Sprites() const;
    // The live sprite of that name and class, or nullptr.
    template <typename TPiece> TPiece* Find(const char* name) const;
    TVNFadeScreen* Fader() const;
    // The veil's speed: twice the scenes' fade speed.
    float FaderSpeed() const;

    TVNEngine& Game;
};
