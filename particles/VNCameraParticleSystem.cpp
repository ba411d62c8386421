/*
 * Converts level points to screen points for camera-bound particles and moves those particles.
 * Each DoMove runs a base step, hands the level point to Advance, then sets X, Y to the level
 * point minus the camera's view origin. EmitCameraParticle creates such particles as children of
 * an emitter, copying the place's camera and level point.
 */
#include "particles/VNCameraParticleSystem.h"

#include "engine/VNEngine.h"
#include "particles/VNCameraView.h"
#include "particles/VNParticleEmitter.h"
#include "platform/FontStore.h"

#include <cmath>

TPoint2 CameraPosition(const IVNCameraView* camera)
{
    return camera != nullptr ? camera->ViewOrigin() : TPoint2{};
}

float TVNLevelPlace::ScreenX() const
{
    // Example: level X 1120 with the camera at X 1000 gives screen X 120.
    return LevelX - CameraPosition(Camera).X;
}

float TVNLevelPlace::ScreenY() const
{
    return LevelY - CameraPosition(Camera).Y;
}

TVNCameraParticleSimple::TVNCameraParticleSimple(TSprite* parent) : TVNParticleSimple(parent) {}

void TVNCameraParticleSimple::DoMove(float moveCount)
{
    // The grandparent's step is called directly rather than TVNParticleSimple's, and X, Y then
    // come only from the level point.
    TVNParticle::DoMove(moveCount);
    Advance(LevelX, LevelY);
    X = ScreenX();
    Y = ScreenY();
}

TVNCameraParticleLabel::TVNCameraParticleLabel(TSprite* parent) : TVNParticleLabel(parent) {}

void TVNCameraParticleLabel::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    // When Advance returns true, the label keeps its current screen place for this tick.
    if (Advance(LevelX, LevelY)) {
        return;
    }
    // Paused, the level stands still under the dialog; so does the label on the
    // screen.
    if (::Engine != nullptr && ::Engine->Paused) {
        return;
    }
    float halfWidth = 0;
    float halfHeight = 0;
    // Only a label with Centred equal to 1 is shifted by half its text size; without fonts it
    // hangs by its top-left corner. Example: text 80 wide and 20 high at screen point (300, 200)
    // is drawn from (260, 190).
    if (Centred == 1 && ::Engine != nullptr && ::Engine->Fonts != nullptr) {
        halfWidth = ::Engine->Fonts->TextWidth(Font, Text) / 2;
        halfHeight = ::Engine->Fonts->TextHeight(Font, Text) / 2;
    }
    X = ScreenX() - halfWidth;
    Y = ScreenY() - halfHeight;
    KeepPointerHintClear();
}

TVNCameraParticleSpring::TVNCameraParticleSpring(TSprite* parent) : TVNParticleSpring(parent) {}

void TVNCameraParticleSpring::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    Advance(LevelX, LevelY);
    X = ScreenX();
    Y = ScreenY();
}

TVNCameraParticleSimple& EmitCameraParticle(TSprite& emitter, const std::string& picture,
                                            const TVNLevelPlace& place)
{
    auto* particle = new TVNCameraParticleSimple(&emitter);
    TakeEmitterLook(*particle, emitter, picture);
    // The particle follows the same camera as its emitter's place.
    particle->Camera = place.Camera;
    // trunc rounds toward zero, so 12.7 starts at 12 and -3.5 at -3.
    particle->LevelX = std::trunc(place.LevelX);
    particle->LevelY = std::trunc(place.LevelY);
    particle->X = particle->ScreenX();
    particle->Y = particle->ScreenY();
    return *particle;
}
