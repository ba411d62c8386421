#pragma once

#include "particles/VNParticleEmitter.h"
#include "platform/PathSprite.h"

#include <string>

// A trail: an invisible point that travels along a looped spline and trickles particles
// behind it until it enters the segment back to its first point; from then on it travels
// on unseen until its particles have faded, and releases itself with them.
class TVNParticlePathdust : public TPathSprite, public TVNParticleTrickle
{
public:
    explicit TVNParticlePathdust(TSprite* parent);

    // Starts on the path from `a` through `b` to `c`.
    void ThreePointPath(TPathPoint a, TPathPoint b, TPathPoint c);
    // Starts on a circle of ten points, the first straight below the centre, closed by an
    // eleventh point on the first.
    void CirclePath(TPathPoint centre, float radius);
    // The particles' picture (the emitter's own is set apart with SetImageName).
    void SetPicture(const std::string& name);
    virtual void Release();
    void DoMove(float moveCount) override;

    std::string PictureName;
    int PictureWidth = 0;
    int PictureHeight = 0;
    uint8_t Running = 0;
    uint8_t Emitting = 0;
    int PointCount = 0;

private:
    void Start();
};
