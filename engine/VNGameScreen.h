#pragma once

// The screen effects between and over the scenes, which the engine holds for the whole run:
// the stage curtain, the veil that darkens the scene behind dialogs and its particle showers.
// The game flow makes them; the stages and effects below it reach them through this.
class IVNGameScreen
{
public:
    virtual ~IVNGameScreen() = default;

    // Creates whichever curtain pieces are missing, transparent, the drapes just off the screen.
    virtual void CreateCurtains() = 0;
    // Slides the drapes in over the screen and grows the centre piece in, raising dust down both
    // edges.
    virtual void CloseCurtains() = 0;
    // Slides the drapes out and shrinks the centre piece away, each releasing itself when gone;
    // dust rises where they met, in a ring round the middle and down both edges.
    virtual void OpenCurtains() = 0;
    // With no curtain at all: a closed curtain fading in where it stands.
    virtual void PlaceCurtainsClosed() = 0;

    virtual void ShowFader() = 0;
    virtual void HideFader() = 0;
    // Shows the veil for `ticks` ticks, then hides it.
    virtual void PulseFader(int ticks) = 0;
    // Starts the veil's particle shower `mode` (0 for none) with its particles at `z`.
    virtual void SetFaderEffect(int mode, int z) = 0;
    virtual void StopFaderEffect() = 0;
};
