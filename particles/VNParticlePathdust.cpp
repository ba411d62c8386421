/*
 * A trail emitter on a looped path sprite. ThreePointPath or CirclePath lays the points and starts
 * it. After that, each DoMove that wins a 1 / EmitChance draw emits a dressed particle while the
 * sprite is still before its last segment. Once past that point it only counts draws until
 * WaitedOut reports the longest particle life over, then releases itself.
 */
#include "particles/VNParticlePathdust.h"

#include "engine/VNUtils.h"
#include "particles/VNParticleSystem.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <cmath>
#include <numbers>

namespace
{

constexpr int kCirclePoints = 10;

} // namespace

TVNParticlePathdust::TVNParticlePathdust(TSprite* parent) : TPathSprite(parent)
{
    Alpha = 0;
    DrawType = kDrawTypeRotated;
    TargetColor = {0, 0, 0, 0};
    Looped = true;
    Alive = 1;
}

void TVNParticlePathdust::ThreePointPath(TPathPoint a, TPathPoint b, TPathPoint c)
{
    X = static_cast<float>(a.X);
    Y = static_cast<float>(a.Y);
    // Segments 0 and 1 emit; segment 2, the loop's way back to `a`, does not.
    PointCount = 3;
    AddPoint(a.X, a.Y);
    AddPoint(b.X, b.Y);
    AddPoint(c.X, c.Y);
    Start();
}

void TVNParticlePathdust::CirclePath(TPathPoint centre, float radius)
{
    const auto centreX = static_cast<float>(centre.X);
    const auto centreY = static_cast<float>(centre.Y);
    X = centreX;
    Y = centreY + radius;
    // The circle starts at a quarter turn, which with y growing downward is straight below the
    // centre.
    PointCount = kCirclePoints;
    // Single precision throughout, so that the first point lands exactly on the closing one.
    float angle = std::numbers::pi_v<float> / 2;
    for (int i = 0; i < kCirclePoints; ++i) {
        AddPoint(static_cast<int>(std::trunc(centreX + radius * std::cos(angle))),
                 static_cast<int>(std::trunc(centreY + radius * std::sin(angle))));
        angle += 2 * std::numbers::pi_v<float> / kCirclePoints;
    }
    // With eleven points, segment 9 ends on the closing point, so all ten arcs emit.
    PointCount = kCirclePoints + 1;
    AddPoint(centre.X, static_cast<int>(std::trunc(centreY + radius)));
    Start();
}

void TVNParticlePathdust::Start()
{
    Running = 1;
    Emitting = 1;
}

void TVNParticlePathdust::SetPicture(const std::string& name)
{
    PictureName = name;
    const TImage* picture = Engine->Images != nullptr ? Engine->Images->Find(name) : nullptr;
    // A missing picture leaves both sizes 0.
    PictureWidth = picture != nullptr ? picture->PatternWidth() : 0;
    PictureHeight = picture != nullptr ? picture->PatternHeight() : 0;
}

void TVNParticlePathdust::Release()
{
    Points.clear();
    ReleaseOnce(*this);
}

void TVNParticlePathdust::DoMove(float moveCount)
{
    TPathSprite::DoMove(moveCount);
    if (Running != 1) {
        return;
    }
    // Counted on every running tick, whether or not the draw succeeds, so the wait is measured in
    // ticks.
    --Countdown;
    if (Random(EmitChance) != 0) {
        return;
    }
    if (Segment < PointCount - 1 && Emitting == 1) {
        DressTrickled(EmitSimpleParticle(*this, PictureName));
    } else {
        // Once past the trail's end it never emits again, even when the loop comes round.
        Emitting = 0;
        if (WaitedOut()) {
            Release();
        }
    }
}
