/*
 * Draws extended sprites with scaling, rotation, a free quadrangle, mirroring and per-corner
 * colours, and steers them by heading. DrawQuad picks the screen corners from the validated draw
 * type. DrawColors packs Red, Green, Blue and Alpha, each clamped to 0–255, into one ARGB tint and
 * multiplies it into the corner Colors for corner-coloured types. DoDraw passes both results to
 * the canvas. Headings run over 256 steps per turn, and TurnAndStep turns toward a target by at
 * most turnSpeed, then steps along the heading.
 */
#include "platform/SpriteEx.h"

#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr float kHeadingSteps = 256.0f;

uint32_t ChannelByte(int value)
{
    return static_cast<uint32_t>(std::clamp(value, 0, 255));
}

uint32_t Multiply(uint32_t a, uint32_t b, int shift)
{
    const uint32_t x = (a >> shift) & 0xFF;
    const uint32_t y = (b >> shift) & 0xFF;
    // Adding 127 before dividing by 255 rounds to nearest: 255·255 gives 255, and 128·128 gives
    // 64.
    return ((x * y + 127) / 255) << shift;
}

uint32_t Modulate(uint32_t a, uint32_t b)
{
    return Multiply(a, b, 24) | Multiply(a, b, 16) | Multiply(a, b, 8) | Multiply(a, b, 0);
}

// Into [0, 256).
float WrapHeading(float heading)
{
    // fmod keeps the sign of the dividend, so -10 stays -10 and adding 256 gives 246.
    const float wrapped = std::fmod(heading, kHeadingSteps);
    return wrapped < 0 ? wrapped + kHeadingSteps : wrapped;
}

bool IsCornerColored(int drawType)
{
    return drawType == kDrawTypeCornerColors || drawType == kDrawTypeQuadCornerColors;
}

int ValidDrawType(int drawType)
{
    // Any out-of-range type falls back to the scaled rectangle; SetDrawType stores this validated
    // value.
    return drawType >= kDrawTypeScaled && drawType <= kDrawTypeQuadCornerColors ? drawType : kDrawTypeScaled;
}

} // namespace

TSpriteEx::TSpriteEx(TSprite* parent) : TSprite(parent) {}

void TSpriteEx::DoDraw()
{
    const TImage* image = Image();
    // An Alpha of zero or below skips drawing altogether.
    if (image == nullptr || Engine->Canvas == nullptr || Alpha <= 0) {
        return;
    }
    Engine->Canvas->DrawPattern(*image, PatternIndex, DrawQuad(), DrawColors(), DrawMode, MirrorX, FlipY);
}

TQuad TSpriteEx::DrawQuad() const
{
    const float width = static_cast<float>(PatternWidth()) * ScaleX;
    const float height = static_cast<float>(PatternHeight()) * ScaleY;
    switch (ValidDrawType(DrawType)) {
    case kDrawTypeRotated:
        return TurnedRect(ScreenPosition(), width, height, Angle);
    case kDrawTypeQuad:
    case kDrawTypeQuadCornerColors: {
        TQuad quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            // Quad holds world coordinates; only the world origin is subtracted, with no offset,
            // scale or centring applied.
            quad[i] = {std::trunc(Quad[i].X - Engine->WorldX), std::trunc(Quad[i].Y - Engine->WorldY)};
        }
        return quad;
    }
    default: {
        // DoCenter puts X,Y at the middle of the scaled picture: a pattern 64 wide at ScaleX 2
        // shifts left by 64.
        const float shiftX = DoCenter ? width / 2 : 0;
        const float shiftY = DoCenter ? height / 2 : 0;
        const float left = std::trunc(X + OffsetX - shiftX - Engine->WorldX);
        const float top = std::trunc(Y + OffsetY - shiftY - Engine->WorldY);
        return {TPoint2{left, top}, TPoint2{left + width, top}, TPoint2{left + width, top + height},
                TPoint2{left, top + height}};
    }
    }
}

TCornerColors TSpriteEx::DrawColors() const
{
    const uint32_t tint =
        ChannelByte(Alpha) << 24 | ChannelByte(Red) << 16 | ChannelByte(Green) << 8 | ChannelByte(Blue);
    // Without corner colours, all four corners get the same tint.
    if (!IsCornerColored(ValidDrawType(DrawType))) {
        return UniformColors(tint);
    }
    TCornerColors colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        colors[i] = Modulate(Colors[i], tint);
    }
    return colors;
}

void TSpriteEx::SetRed(int red)
{
    Red = red;
}

void TSpriteEx::SetGreen(int green)
{
    Green = green;
}

void TSpriteEx::SetBlue(int blue)
{
    Blue = blue;
}

void TSpriteEx::SetAlpha(int alpha)
{
    Alpha = alpha;
}

void TSpriteEx::SetDrawType(int drawType)
{
    DrawType = ValidDrawType(drawType);
}

void TSpriteEx::SetColor(int red, int green, int blue, int alpha)
{
    Red = red;
    Green = green;
    Blue = blue;
    Alpha = alpha;
}

void TSpriteEx::OnMouseEnter() {}

void TSpriteEx::OnMouseLeave() {}

void TSpriteEx::OnMouseMove(int, int) {}

void TSpriteEx::OnMouseDown(int, int) {}

void TSpriteEx::OnMouseUp(int, int) {}

void TSpriteEx::OnMouseDrag(int, int) {}

bool TSpriteEx::MouseOver(int x, int y) const
{
    return MouseRect.Contains(x + static_cast<int>(Engine->WorldX), y + static_cast<int>(Engine->WorldY));
}

void TSpriteEx::TurnAndStep(TPoint2 target, float distance, float turnSpeed)
{
    constexpr float kStepToRadians = 2 * std::numbers::pi_v<float> / kHeadingSteps;
    // atan2(dx, −dy) is 0 straight up and grows clockwise on a screen whose y grows downward.
    const float toTarget = WrapHeading(std::atan2(target.X - X, Y - target.Y) / kStepToRadians);
    // The difference is brought into [-128, 128): heading 250 and target 10 give 16, a clockwise
    // turn.
    float difference = WrapHeading(toTarget - Heading);
    if (difference >= kHeadingSteps / 2) {
        difference -= kHeadingSteps;
    }
    // Within turnSpeed + 1 steps of the target the heading stays put; otherwise it turns one full
    // turnSpeed toward the target.
    if (std::abs(difference) > turnSpeed + 1) {
        Heading = WrapHeading(Heading + (difference > 0 ? turnSpeed : -turnSpeed));
    }
    // Angle, used by the rotated draw type, is recomputed from the heading on every call, even
    // when no turn happened.
    Angle = Heading / 40;
    // Heading 0 steps up the screen (Y falls), and heading 64 steps right.
    X += distance * std::sin(Heading * kStepToRadians);
    Y -= distance * std::cos(Heading * kStepToRadians);
}
