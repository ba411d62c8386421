#pragma once

#include "platform/Sprite.h"

// How an extended sprite lays its picture out.
enum TDrawType : int {
    kDrawTypeScaled = 0,           // scaled, top-left (or centre with DoCenter) at (X, Y)
    kDrawTypeRotated = 1,          // scaled and rotated by Angle about its centre, placed at (X, Y)
    kDrawTypeCornerColors = 2,     // as scaled, with the four Colors
    kDrawTypeQuad = 3,             // stretched into Quad
    kDrawTypeQuadCornerColors = 4, // stretched into Quad, with the four Colors
};

// A sprite with colour, scale, rotation, mirroring, corner colours and mouse hooks. The picture
// is always multiplied by the sprite colour (Red, Green, Blue, Alpha).
class TSpriteEx : public TSprite
{
public:
    explicit TSpriteEx(TSprite* parent);

    void DoDraw() override;
    virtual void SetRed(int red);
    virtual void SetGreen(int green);
    virtual void SetBlue(int blue);
    virtual void SetAlpha(int alpha);
    // Values outside 0 to 4 become 0.
    virtual void SetDrawType(int drawType);

    // Called by the engine's mouse passes with the mouse in logical screen coordinates. They do
    // nothing by default.
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnMouseMove(int x, int y);
    virtual void OnMouseDown(int x, int y);
    virtual void OnMouseUp(int x, int y);
    // A move while the sprite is pressed.
    virtual void OnMouseDrag(int x, int y);
    // The wheel turned `notches` (positive away from the player) with the pointer at (x, y),
    // wherever that is: a sprite that scrolls decides itself whether the pointer is over it.
    virtual void OnMouseWheel(int, int, int) {}
    // Whether a press on the sprite stops there: it then reaches no sprite under the pointer
    // that does not keep presses too. The windows' controls keep them from the scene behind.
    virtual bool KeepsPresses() const { return false; }

    void SetColor(int red, int green, int blue, int alpha);
    // Whether the point lies in MouseRect shifted by the world origin (right and bottom outside).
    bool MouseOver(int x, int y) const;
    // Turns Heading by turnSpeed the shorter way toward `target` unless it already points within
    // turnSpeed + 1 of it, sets Angle to Heading / 40 and steps `distance` pixels along Heading.
    void TurnAndStep(TPoint2 target, float distance, float turnSpeed);

    // Where and in which colours DoDraw puts the current pattern, in screen pixels.
    TQuad DrawQuad() const;
    TCornerColors DrawColors() const;

    TQuad Quad{};
    bool MirrorX = false;
    bool FlipY = false;
    bool DoCenter = false;
    TCornerColors Colors = UniformColors(0xFFFFFFFF);
    int Red = 255;
    int Green = 255;
    int Blue = 255;
    int Alpha = 255;
    float Angle = 0; // radians
    float ScaleX = 1;
    float ScaleY = 1;
    int DrawType = kDrawTypeScaled;
    bool MouseInside = false;
    bool MouseDown = false;
    TRect MouseRect;
    // Direction of TurnAndStep in 256 steps per turn: 0 up, 64 right, 128 down, 192 left.
    float Heading = 0;
};
