#pragma once

#include "platform/FontStore.h"
#include "platform/SpriteEx.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Particles steer by direction codes of 256 steps per turn: 0 right, 64 down (y grows
// downward), 128 left, 192 straight up. Only the code modulo 256 counts, so negative codes
// are as good as positive ones.
inline constexpr int kDirectionRight = 0;
inline constexpr int kDirectionDown = 64;
inline constexpr int kDirectionLeft = 128;
inline constexpr int kDirectionUp = 192;

// cos(2π · i / 256) for every direction code; filled once at start-up, before any particle.
extern std::array<double, 256> CosTable;
void FillCosTable();

// Table trigonometry of a direction code.
double TableCos(int direction);
double TableSin(int direction);
// Trigonometry computed on the spot. Its vertical part is always halved, so particles that use
// it spread in a flat ellipse (dust along the ground).
float ExactCos(int direction);
float HalfSin(int direction);

// The characters of a UTF-8 text, each as its own little text; a stray byte counts as one.
std::vector<std::string> TextCharacters(std::string_view text);

// Marks an effect dead the first time it is released; later calls do nothing.
void ReleaseOnce(TSprite& sprite);

// One tick of the life of a single particle's opacity: up by `fadeStep` to 255, held there
// until the particle is `holdTicks` old, then down by `fadeStep`. True on the tick the opacity
// reaches 0 on its way out, when the particle is to be released.
bool StepLifeFade(int& alpha, uint8_t& fadingIn, uint8_t fadeStep, uint8_t holdTicks, uint8_t age);

// The base of the picture particles: an invisible extended sprite drawn rotated about the
// centre of its picture, which stands at (X, Y).
class TVNParticle : public TSpriteEx
{
public:
    explicit TVNParticle(TSprite* parent);

    // Takes the picture and remembers its pattern size.
    void SetPicture(const std::string& name);
    virtual void Release();

    std::string PictureName;
    int PictureWidth = 0;
    int PictureHeight = 0;
};

// A picture that drifts along its direction, falls with gravity, spins, and grows while it
// fades in and shrinks while it fades out.
class TVNParticleSimple : public TVNParticle
{
public:
    explicit TVNParticleSimple(TSprite* parent);

    void DoMove(float moveCount) override;

    uint8_t HoldTicks = 10;
    uint8_t FadeStep = 10;
    float Speed = 1.0f;
    int Direction = kDirectionRight;
    float Gravity = 0;
    float Spin = 0;
    uint8_t ExactTrig = 0;
    float RotPos = 0;
    float VelY = 0;
    uint8_t Age = 0;
    uint8_t FadeAlpha = 0;
    uint8_t FadingIn = 1;

protected:
    // One tick of flight, fade and spin, moving the point (x, y).
    void Advance(float& x, float& y);
};

// A drifting text, drawn with its top-left corner at (X, Y).
class TVNParticleLabel : public TSpriteEx
{
public:
    explicit TVNParticleLabel(TSprite* parent);

    // Kept on the screen by its text's box: the empty picture it carries is no measure of it.
    void Draw() override;
    void DoMove(float moveCount) override;
    void DoDraw() override;
    virtual void Release();

    uint8_t HoldTicks = 10;
    uint8_t FadeStep = 10;
    float Speed = 0;
    uint8_t Direction = kDirectionUp;
    float Gravity = 0;
    uint8_t Age = 0;
    uint8_t FadingIn = 1;
    float VelY = 0;
    std::string Text;
    // Index into the engine's fonts (BigFont, SmallFont).
    int Font = 0;
    // The text's gradient; labels have no use for the corner colours this hides.
    TColorPair Colors{0xFF00C000, 0xFF40FF40};

protected:
    // One tick of flight and fade, moving the point (x, y); true when the label has faded out
    // and released itself.
    bool Advance(float& x, float& y);
    // The pointer's hint keeps clear of where the text now stands.
    void KeepPointerHintClear() const;

private:
    bool TextOnScreen() const;
};

// A picture that squashes and stretches like a spring a few times, each bounce shorter and
// flatter than the one before, while it rises; then it falls.
class TVNParticleSpring : public TVNParticle
{
public:
    explicit TVNParticleSpring(TSprite* parent);

    void DoMove(float moveCount) override;

    uint8_t FadeStep = 10;
    uint8_t HoldTicks = 60;
    uint8_t Bounces = 5;
    float Speed = 0.8f;
    int Direction = kDirectionUp;
    float Gravity = 0.2f;
    float VelY = 0;
    int BouncePhase = 128;
    int BounceNo = 1;
    uint8_t Age = 0;
    uint8_t FadingIn = 1;

protected:
    void Advance(float& x, float& y);
};
