/*
 * Shared helpers for the particle effects: a 256-step cosine table and two rougher exact forms for
 * directions, UTF-8 splitting of text, a release that runs at most once, and the fade-in, hold,
 * fade-out rule. The particle kinds built on them move by direction and speed plus gravity
 * gathered in VelY. Each tick they step that rule and release themselves once it reports fully
 * faded.
 */
#include "particles/VNParticleSystem.h"

#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNUtils.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// All zeros until FillCosTable runs; TableCos and TableSin read it as it stands.
std::array<double, 256> CosTable{};

namespace
{

// The exact forms were tuned with this value of π; keeping it keeps the dust where it was.
constexpr double kRoughPi = 3.14159;
// A quarter turn as the particles' size pulse has always measured it.
constexpr float kRoughHalfPi = 1.57f;

// Direction −1 reads entry 255, and 256 reads entry 0.
int TableIndex(int direction)
{
    // Two's complement keeps the low byte right for negative codes as well.
    return direction & 255;
}

} // namespace

void FillCosTable()
{
    for (size_t i = 0; i < CosTable.size(); ++i) {
        CosTable[i] = std::cos(2 * std::numbers::pi * static_cast<double>(i) / 256);
    }
}

double TableCos(int direction)
{
    return CosTable[static_cast<size_t>(TableIndex(direction))];
}

double TableSin(int direction)
{
    // Adding three quarters of a turn turns the cosine into the sine: direction 64 reads entry 0,
    // which is cos 0 = 1.
    return CosTable[static_cast<size_t>(TableIndex(TableIndex(direction) + 192))];
}

float ExactCos(int direction)
{
    return static_cast<float>(std::cos(direction / 256.0 * 2 * kRoughPi));
}

float HalfSin(int direction)
{
    // Halved, so particles using it travel half as far vertically as horizontally at the same
    // speed.
    return static_cast<float>(std::sin(direction / 256.0 * 2 * kRoughPi) / 2);
}

std::vector<std::string> TextCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte sets the length of a UTF-8 sequence; é, bytes C3 A9, is one two-byte
        // character.
        size_t length = lead < 0x80             ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 1;
        for (size_t k = 1; k < length; ++k) {
            // A sequence cut short, or one holding a byte that is not a continuation, falls back
            // to one byte, so every byte lands in some character.
            if (at + k >= text.size() || (static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        characters.emplace_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

void ReleaseOnce(TSprite& sprite)
{
    // Alive guards Dead, so releasing from several paths still runs it once.
    if (sprite.Alive == 1) {
        sprite.Alive = 0;
        sprite.Dead();
    }
}

// Returns true only on the tick alpha reaches 0. Age counts from birth, so the hold includes the
// fade-in. With step 10 and hold 10, alpha reaches 255 on tick 26, where age already passes the
// hold, then takes 26 more ticks to fade out.
bool StepLifeFade(int& alpha, uint8_t& fadingIn, uint8_t fadeStep, uint8_t holdTicks, uint8_t age)
{
    if (fadingIn == 1) {
        alpha = std::min(alpha + fadeStep, 255);
        if (alpha == 255 && age >= holdTicks) {
            fadingIn = 0;
        }
        return false;
    }
    alpha = std::max(alpha - fadeStep, 0);
    return alpha == 0;
}

TVNParticle::TVNParticle(TSprite* parent) : TSpriteEx(parent)
{
    Alpha = 0;
    DrawType = kDrawTypeRotated;
    Alive = 1;
}

void TVNParticle::SetPicture(const std::string& name)
{
    PictureName = name;
    SetImageName(name);
    // Read after SetImageName, so they give the new picture's pattern size.
    PictureWidth = PatternWidth();
    PictureHeight = PatternHeight();
}

void TVNParticle::Release()
{
    ReleaseOnce(*this);
}

TVNParticleSimple::TVNParticleSimple(TSprite* parent) : TVNParticle(parent)
{
    Red = 255;
    Green = 255;
    Blue = 255;
    MirrorX = Random(2) == 0;
    FlipY = Random(2) == 1;
}

void TVNParticleSimple::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    Advance(X, Y);
}

void TVNParticleSimple::Advance(float& x, float& y)
{
    float dx;
    float sy;
    if (ExactTrig == 1) {
        dx = ExactCos(Direction) * Speed;
        sy = HalfSin(Direction);
    } else {
        dx = static_cast<float>(TableCos(Direction) * Speed);
        sy = static_cast<float>(TableSin(Direction));
    }
    // Gravity gathers in VelY, so the fall speeds up tick by tick while the direction part stays
    // the same.
    VelY += Gravity;
    x += dx;
    y += sy * Speed + VelY;
    ++Age;
    int alpha = FadeAlpha;
    const bool faded = StepLifeFade(alpha, FadingIn, FadeStep, HoldTicks, Age);
    FadeAlpha = static_cast<uint8_t>(alpha);
    // The rest of this tick still runs after the release.
    if (faded) {
        Release();
    }
    // Size follows opacity on a quarter sine: FadeAlpha 128 gives about 0.71, and 255 gives just
    // under 1.
    const float size = std::sin(static_cast<float>(FadeAlpha) / 255 * kRoughHalfPi);
    Alpha = FadeAlpha;
    ScaleX = size;
    ScaleY = size;
    RotPos += Spin;
    // Spin wraps by jumping to the other end rather than by modulo, so 254 + 3 gives 0.
    if (RotPos < 0) {
        RotPos = 255;
    } else if (RotPos > 255) {
        RotPos = 0;
    }
    Angle = RotPos;
}

TVNParticleLabel::TVNParticleLabel(TSprite* parent) : TSpriteEx(parent)
{
    Alpha = 0;
    SetImageName("nil.engine");
    Alive = 1;
}

void TVNParticleLabel::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    // Only a living label keeps the pointer's hint clear of its text box.
    if (!Advance(X, Y))
        KeepPointerHintClear();
}

void TVNParticleLabel::KeepPointerHintClear() const
{
    if (::Engine == nullptr || ::Engine->Cursor == nullptr || ::Engine->Fonts == nullptr || Alpha == 0)
        return;
    ::Engine->Cursor->KeepHintClearOf(
        {X, Y, ::Engine->Fonts->TextWidth(Font, Text), ::Engine->Fonts->TextHeight(Font, Text)});
}

bool TVNParticleLabel::Advance(float& x, float& y)
{
    VelY += Gravity;
    x += ExactCos(Direction) * Speed;
    y += HalfSin(Direction) * Speed + VelY;
    ++Age;
    if (StepLifeFade(Alpha, FadingIn, FadeStep, HoldTicks, Age)) {
        Release();
        return true;
    }
    return false;
}

void TVNParticleLabel::Draw()
{
    if (!Visible || Deaded()) {
        return;
    }
    if (TextOnScreen()) {
        DoDraw();
    }
    DrawChildren();
}

bool TVNParticleLabel::TextOnScreen() const
{
    if (::Engine == nullptr || ::Engine->Fonts == nullptr) {
        return false;
    }
    const float width = ::Engine->Fonts->TextWidth(Font, Text);
    const float height = ::Engine->Fonts->TextHeight(Font, Text);
    // Compared in world coordinates against the visible area's origin and size.
    return X + width > Engine->WorldX && Y + height > Engine->WorldY &&
           X < Engine->WorldX + static_cast<float>(Engine->VisibleWidth) &&
           Y < Engine->WorldY + static_cast<float>(Engine->VisibleHeight);
}

void TVNParticleLabel::DoDraw()
{
    TSpriteEx::DoDraw();
    if (Alpha != 0 && ::Engine != nullptr && ::Engine->Fonts != nullptr) {
        ::Engine->Fonts->TextOut(Font, Text, X, Y, 1.0f, Colors, Alpha);
    }
}

void TVNParticleLabel::Release()
{
    ReleaseOnce(*this);
}

TVNParticleSpring::TVNParticleSpring(TSprite* parent) : TVNParticle(parent)
{
    Alpha = 0;
}

void TVNParticleSpring::DoMove(float moveCount)
{
    TVNParticle::DoMove(moveCount);
    Advance(X, Y);
}

void TVNParticleSpring::Advance(float& x, float& y)
{
    // Falls under gravity while Bounces < BounceNo; otherwise it squashes. Bounces 4, BounceNo 2
    // and phase 64 give ScaleY 1.5 and ScaleX 1.1.
    if (Bounces < BounceNo) {
        ScaleX = 1;
        ScaleY = 1;
        VelY += Gravity;
    } else {
        // The phase shrinks by the growing age, so every bounce is quicker than the last.
        BouncePhase = std::max(BouncePhase - Age, 0);
        if (BouncePhase == 0) {
            // A new bounce starts half a turn back, where the table sine is 0, so the stretch
            // rises and settles again.
            BouncePhase = 128;
            ++BounceNo;
        }
        const auto squash = static_cast<float>(TableSin(BouncePhase));
        ScaleY = (1 - static_cast<float>(BounceNo) / static_cast<float>(Bounces)) * squash + 1;
        ScaleX = (ScaleY - 1) / 5 + 1;
    }
    x += static_cast<float>(TableCos(Direction) * Speed);
    y += static_cast<float>(TableSin(Direction) * Speed) + VelY;
    ++Age;
    if (StepLifeFade(Alpha, FadingIn, FadeStep, HoldTicks, Age)) {
        Release();
    }
}
