/*
 * Builds, moves and draws sprites that are tied to physics bodies, and joins their bodies.
 * CreateBody or CreateBodySized stores the size, builds a box body at the sprite's position and
 * angle, makes it the engine's latest Body and adds it to the world. Each DoMove then lays the
 * collision quadrangle from that size and angle, runs the collision test, copies position (and, if
 * FollowRotation is set, the angle) back from the body while Bound, and can outline the
 * quadrangle. CreateJoint joins two sprites only when the world exists and both have bodies, and
 * reports the reason through the engine whenever a joint is skipped.
 */
#include "game/VNBoxPhysics.h"

#include "engine/VNEngine.h"
#include "physics/HGEBuild.h"
#include "physics/HGEWorld.h"
#include "platform/Canvas.h"

#include <cmath>
#include <string>
#include <utility>

namespace
{

// Inside a sprite `Engine` names its sprite engine; the game's engine is reached through here.
TVNEngine* Game()
{
    return ::Engine.get();
}

std::string Describe(const TVNBoxPhysics* sprite)
{
    // For error reports: a null sprite reads as "a missing box", any other as its quoted name.
    return sprite == nullptr ? std::string("a missing box") : "box \"" + sprite->Name + "\"";
}

} // namespace

TVNBoxPhysics::TVNBoxPhysics(TSprite* parent) : TFaderSprite(parent)
{
    SetColor(0, 0, 0, 255);
    SetDrawType(kDrawTypeRotated);
    Collisioned = true;
    CollideMode = kCollideQuadrangle;
    Alive = 1;
}

void TVNBoxPhysics::CreateBody(float mass, float friction, float torque)
{
    CreateBodySized(PatternWidth(), PatternHeight(), mass, friction, torque);
}

void TVNBoxPhysics::CreateBodySized(int width, int height, float mass, float friction, float torque)
{
    // The size is stored before the world check, so without a world the collision quadrangle still
    // takes the requested size.
    BodyWidth = width;
    BodyHeight = height;
    TVNEngine* game = Game();
    if (!game || !game->World)
        return;
    OwnBody = BuildBox(
        {{static_cast<float>(width), static_cast<float>(height)}, {X, Y}, Angle, mass, friction, torque});
    // The engine's Body is overwritten by each new body, so it names the one made last.
    game->Body = OwnBody;
    BodyIndex = game->World->AddBody(OwnBody);
}

void TVNBoxPhysics::Release()
{
    // Alive turns 0 on the first call, so Dead runs only once.
    if (!Alive)
        return;
    Bound = false;
    Alive = 0;
    Dead();
}

void TVNBoxPhysics::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    LayQuadrangle();
    Collision();
    // With Bound unset or no body, X and Y stay where the sprite's own movement left them.
    if (Bound && OwnBody) {
        const THGEVector position = OwnBody->GetPosition();
        SetX(position.X);
        SetY(position.Y);
        if (FollowRotation)
            Angle = OwnBody->GetRotation();
    }
    if (ShowOutline)
        DrawOutline();
}

// The body's rectangle, turned by the sprite's angle about its position, corners clockwise from
// the top left.
void TVNBoxPhysics::LayQuadrangle()
{
    const float hw = static_cast<float>(BodyWidth) / 2;
    const float hh = static_cast<float>(BodyHeight) / 2;
    // For example, at Angle π/2 with a 20×10 body the top-left corner (-10, -5) lands at (X + 5, Y
    // - 10).
    const float s = std::sin(Angle);
    const float c = std::cos(Angle);
    const TPoint2 corners[] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) {
        const TPoint2 p = corners[i];
        CollideQuadrangle[i] = {X + p.X * c - p.Y * s, Y + p.X * s + p.Y * c};
    }
    CollidePos = {X, Y};
}

// The move runs inside the frame, after the sprites are drawn, so the outline lies on top.
void TVNBoxPhysics::DrawOutline() const
{
    TVNEngine* game = Game();
    if (!game || !game->Canvas)
        return;
    TCanvas& canvas = *game->Canvas;
    for (int i = 0; i < 4; ++i)
        canvas.Line(CollideQuadrangle[i], CollideQuadrangle[(i + 1) % 4], OutlineColor);
}

bool CreateJoint(TVNBoxPhysics* sprite1, TVNBoxPhysics* sprite2, THGEVector anchor, float biasFactor,
                 float softness)
{
    TVNEngine* game = Game();
    if (!game || !game->World)
        return false;
    // Both sprites are checked before anything is built, so a bad second sprite leaves no
    // half-made joint.
    for (const TVNBoxPhysics* sprite : {sprite1, sprite2}) {
        if (sprite == nullptr || !sprite->Body()) {
            game->ReportError("Joint skipped: " + Describe(sprite) + " has no physics body.");
            return false;
        }
    }
    IHGEJoint joint = BuildJoint(sprite1->Body(), sprite2->Body(), anchor, biasFactor, softness);
    if (!joint) {
        game->ReportError("Joint skipped: the anchor between " + Describe(sprite1) + " and " +
                          Describe(sprite2) + " is not a point.");
        return false;
    }
    // Assigned before the move below, which may leave joint empty.
    game->Joint = joint;
    game->World->AddJoint(std::move(joint));
    return true;
}
