#pragma once

#include "particles/VNParticleSystem.h"

#include <string>

class IVNCameraView;

// The camera's position in the level, the origin when there is no camera.
TPoint2 CameraPosition(const IVNCameraView* camera);

// Where a camera-bound effect stands in the level, and the camera that shows
// the level. The sprite's own X, Y follow as the level point minus the camera's
// position; a missing camera stands for one at the level's origin.
struct TVNLevelPlace {
    float LevelX = 0;
    float LevelY = 0;
    IVNCameraView* Camera = nullptr;

    float ScreenX() const;
    float ScreenY() const;
};

// A simple particle that keeps its place in the level while the camera scrolls.
class TVNCameraParticleSimple final : public TVNParticleSimple, public TVNLevelPlace
{
public:
    explicit TVNCameraParticleSimple(TSprite* parent);

    void DoMove(float moveCount) override;
};

// A label particle in the level, centred on its level point unless told
// otherwise. While the game is paused it stays where it is on the screen.
class TVNCameraParticleLabel final : public TVNParticleLabel, public TVNLevelPlace
{
public:
    explicit TVNCameraParticleLabel(TSprite* parent);

    void DoMove(float moveCount) override;

    uint8_t Centred = 1;
};

// A spring particle in the level.
class TVNCameraParticleSpring final : public TVNParticleSpring, public TVNLevelPlace
{
public:
    explicit TVNCameraParticleSpring(TSprite* parent);

    void DoMove(float moveCount) override;
};

// A new camera-bound simple particle, a child of `emitter`, with the given
// picture and the emitter's blending and Z, standing on `place` in whole level
// pixels.
TVNCameraParticleSimple& EmitCameraParticle(TSprite& emitter, const std::string& picture,
                                            const TVNLevelPlace& place);
