#pragma once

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
class TVNGameScreen final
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
    ~TVNGameScreen();
    TVNGameScreen(const TVNGameScreen&) = delete;
    TVNGameScreen& operator=(const TVNGameScreen&) = delete;

    // Creates whichever curtain pieces are missing, transparent, the drapes just off the screen.
    void CreateCurtains();
    // Slides the drapes in over the screen and grows the centre piece in, raising dust down both
    // edges.
    void CloseCurtains();
    // Slides the drapes out and shrinks the centre piece away, each releasing itself when gone;
    // dust rises where they met, in a ring round the middle and down both edges.
    void OpenCurtains();
    // With no curtain at all: a closed curtain fading in where it stands.
    void PlaceCurtainsClosed();

    void ShowFader();
    void HideFader();
    // Shows the veil for `ticks` ticks, then hides it.
    void PulseFader(int ticks);
    // Starts the veil's particle shower `mode` (0 for none) with its particles at `z`.
    void SetFaderEffect(int mode, int z);
    void StopFaderEffect();

private:
    TSpriteEngine* Sprites() const;
    // The live sprite of that name and class, or nullptr.
    template <typename TPiece> TPiece* Find(const char* name) const;
    TVNFadeScreen* Fader() const;
    // The veil's speed: twice the scenes' fade speed.
    float FaderSpeed() const;

    TVNEngine& Game;
};
