/*
 * Builds each named game effect from tables of settings. A table row holds one kind's picture,
 * counts and random bands, and small setup helpers copy a row onto a new fireworks, stardust or
 * path-dust emitter, or onto a label. Each sprite is made with new, with the engine's sprite
 * engine as parent, and no public function stores or returns it. When EffectParent is null, no
 * sprite is created. Camera-bound kinds store a level point and a camera, while screen kinds take
 * screen coordinates as they are.
 */
#include "particles/VNParticleEffects.h"

#include "engine/VNEngine.h"
#include "engine/VNGameScreen.h"
#include "engine/VNUtils.h"
#include "particles/VNCameraParticleFireworks.h"
#include "particles/VNCameraParticleStardust.h"
#include "particles/VNCameraParticleSystem.h"
#include "particles/VNParticleFireworks.h"
#include "particles/VNParticleLabelBomb.h"
#include "particles/VNParticlePathdust.h"
#include "particles/VNParticleStardust.h"
#include "particles/VNParticleSystem.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

// A setting as a base value and the total width of the random band around it.
template <typename T> struct TBand {
    T Base;
    T Spread;
};

// Channels are int in the tables but narrowed to uint8_t by SetSpreads, so each value must fit 0
// to 255.
struct TRgb {
    int R;
    int G;
    int B;
};

// Every burst spins a little either way.
constexpr TBand<double> kBurstSpin{0, 0.1};

// One row per TBurst value, indexed by the enum, so kBursts must keep the enum's order and count.
struct TBurstRow {
    const char* Picture;
    int Count;
    TBand<int> Hold;
    TBand<int> Fade;
    TBand<double> Speed;
    double Gravity;
    uint8_t ExactTrig;
    // The same for red, green and blue.
    TBand<int> Colour;
    // Passed to Burst as the burst's Z.
    int Z;
};

// Each value indexes kBursts; adding one needs a row at the same position.
enum TBurst {
    kHitEnemyBurst,
    kDustBurst,
    kLandingDustBurst,
    kSpecialItemBurst,
    kProgressBurst,
    kTrophyBurst,
    kScreenHitEnemyBurst
};

// clang-format off
constexpr TBurstRow kBursts[] = {
//   picture              count hold     fade      speed       gravity exact colour     Z
    {"hitenemy.particle", 116,  {10, 5}, {15, 10}, {1.5, 0.5}, 0.02,   0,    {255, 63}, 11},  // HitEnemyEffect
    {"dust.particle",     15,   {10, 1}, {10, 10}, {2.0, 0.1}, 0.01,   0,    {255, 10}, 11},  // DustBurstEffect
    {"dust.particle",     15,   {10, 1}, {10, 10}, {1.0, 0.1}, 0.01,   1,    {255, 10}, 11},  // LandingDustEffect
    {"firework.particle", 15,   {10, 1}, {10, 10}, {3.0, 0.1}, 0.01,   0,    {255, 10}, 55},  // special item
    {"progress.particle", 15,   {10, 1}, {10, 10}, {3.0, 0.1}, 0.01,   0,    {255, 10}, 56},  // progress label
    {"firework.particle", 20,   {15, 1}, {10, 10}, {5.0, 0.1}, 0.01,   0,    {255, 10}, 200}, // TrophyFireworks
    {"hitenemy.particle", 116,  {10, 5}, {10, 10}, {1.5, 0.5}, 0.02,   0,    {255, 63}, 11},  // ScreenHitEnemy
};
// clang-format on

struct TStardustRow {
    const char* Picture;
    // Copied to the emitter's Total; EditSparkle adds to it afterwards.
    int Total;
    TBand<int> Hold;
    TBand<int> Fade;
    TBand<double> Speed;
    TBand<int> Direction;
    TBand<double> Spin;
    double Gravity;
    int EmitChance;
    TRgb Colour;
    TRgb ColourSpread;
};

// Each value indexes kStardusts, so the order must match the table rows.
enum TStardust {
    kButtonDust,
    kPoisonDust,
    kDimmingBubbles,
    kDimmingSmoke,
    kClimbDust,
    kCurtainDust,
    kEditDust
};

// The number of emitters, the place and Z of each effect are with its function
// below.
// clang-format off
constexpr TStardustRow kStardusts[] = {
//   picture             total hold      fade     speed         direction   spin          gravity chance
//                       colour           spread
    {"buttons.particle", 5,    {10, 20}, {10, 5}, {2.07, 1.5},  {189, 23},  {0, 0.5},     0.01,   1,
                         {230, 230, 230}, {30, 30, 30}},   // ButtonEffect
    {"buttons.particle", 5,    {10, 20}, {10, 5}, {2.07, 1.5},  {189, 23},  {0, 0.5},     0.01,   1,
                         {50, 230, 50},   {10, 30, 10}},   // PoisonEffect
    {"bubble.particle",  5,    {10, 20}, {10, 5}, {2.07, 1.5},  {189, 23},  {0, 0.5},     0.01,   1,
                         {50, 230, 50},   {10, 30, 10}},   // DimmingEffect, bubbles
    {"fire.particle",    5,    {10, 10}, {10, 5}, {1.0, 1.5},   {189, 255}, {0, 0.5},     0.01,   1,
                         {10, 10, 10},    {0, 0, 0}},      // DimmingEffect, smoke
    {"dust.particle",    10,   {5, 5},   {5, 1},  {0.02, 0.02}, {66, 0},    {0.01, 0.05}, 0.05,   5,
                         {255, 255, 255}, {10, 10, 10}},   // ClimbDustEffect
    {"dust.particle",    5,    {5, 5},   {5, 1},  {0.02, 0.02}, {66, 0},    {0.01, 0.05}, 0.05,   5,
                         {255, 255, 255}, {10, 10, 10}},   // CurtainEdgeDust, CurtainCentreDust
    {"edit.particle",    5,    {2, 5},   {5, 1},  {0.02, 0.02}, {66, 0},    {0.02, 0.2},  0.06,   2,
                         {255, 255, 255}, {10, 10, 10}},   // EditSparkle
};
// clang-format on

// Level effects stand just above the level's boxes, the curtains' dust just
// above the curtains.
constexpr int kLevelEffectZ = 11;
// Same Z as the curtain ring particles in CurtainRingDust.
constexpr int kCurtainDustZ = 205;
// The edit's sparkle is additive and emits Random(5) more than its Total.
constexpr uint8_t kEditSparkleDrawMode = 5;
constexpr int kEditSparkleExtra = 5;

// One row per TTrail value, indexed by the enum.
struct TPathRow {
    const char* Picture;
    // Copied as is to the trail's DrawMode.
    uint8_t DrawMode;
    TBand<int> Fade;
    TBand<double> Speed;
    TBand<double> Spin;
    TRgb Colour;
    TRgb ColourSpread;
    int Z;
};

// What every path-dust trail shares.
constexpr TBand<int> kTrailHold{40, 20};
constexpr TBand<int> kTrailDirection{63, 255};
constexpr double kTrailGravity = 0.01;
constexpr int kTrailEmitChance = 1;
constexpr float kTrailPathSpeed = 0.15f;

// Each value indexes kTrails. A flight's rising label also takes its Z from its trail's row.
enum TTrail {
    kEnergyTrail,
    kStonesTrail,
    kPointsTrail,
    kLifeTrail,
    kScreenLifeTrail,
    kMagicDust,
    kMagicSparks
};

// clang-format off
constexpr TPathRow kTrails[] = {
//   picture                 mode fade      speed         spin          colour           spread           Z
    {"energy.particle",      17,  {20, 5},  {0.2, 0.1},   {0, 0.5},     {50, 255, 50},   {10, 50, 10},    55},
    {"bonusaddons.particle", 17,  {20, 10}, {0.2, 0.2},   {0, 0.8},     {255, 255, 255}, {100, 100, 100}, 55},
    {"points.particle",      17,  {20, 5},  {0.2, 0.1},   {0, 0.5},     {255, 255, 255}, {100, 100, 100}, 55},
    {"life.particle",        17,  {20, 5},  {0.2, 0.1},   {0, 0.5},     {50, 50, 255},   {20, 20, 50},    55},
    {"life.particle",        17,  {20, 5},  {0.2, 0.1},   {0, 0.5},     {255, 50, 50},   {50, 10, 10},    55},
    {"dust.particle",        1,   {20, 5},  {0.9, 0.1},   {0.01, 0.5},  {255, 255, 255}, {63, 63, 63},    205},
    {"points.particle",      5,   {20, 5},  {0.59, 0.1},  {0, 0.5},     {255, 255, 255}, {63, 63, 63},    206},
};
// clang-format on

// A flight: its trail, the colours (top, bottom) of the gain's text, and whether the text is
// centred on the pick-up or hangs from its top-left corner there.
struct TFlightRow {
    // Picks the trail row, whose Z is also used for the rising label.
    TTrail Trail;
    TColorPair Colors;
    // Becomes the label's Centred, 1 or 0.
    bool Centred;
};

// Each value indexes kFlights, so the order must match the rows.
enum TFlight {
    kEnergyFlight,
    kStonesFlight,
    kPointsFlight,
    kLifeFlight,
    kScreenStonesFlight,
    kScreenLifeFlight
};

// clang-format off
constexpr TFlightRow kFlights[] = {
    {kEnergyTrail,     {0xFF80FF80, 0xFF95CB87}, true},  // EnergyFlight
    {kStonesTrail,     {0xFFFFC0FF, 0xFFD889D8}, true},  // StonesFlight
    {kPointsTrail,     {0xFFFFFFC0, 0xFFDFDFA0}, true},  // PointsFlight
    {kLifeTrail,       {0xFF80FFFF, 0xFF7AC9C9}, true},  // LifeFlight
    {kStonesTrail,     {0xFFFFC0FF, 0xFFD889D8}, false}, // ScreenStonesLabel
    {kScreenLifeTrail, {0xFF80FFFF, 0xFF7AC9C9}, true},  // ScreenLifeLabel
};
// clang-format on

constexpr TPathPoint kScreenCentre{400, 300};
constexpr float kMagicCircleRadius = 205;

// Delay is copied to the bomb, and Z is passed to Place.
struct TBombLook {
    int Delay;
    TColorPair Colors;
    int Z;
};

// The exploding labels' letters: hold 5 ± 5, fade step 10 ± 15, speed 1.0 ±
// 0.5, gravity 0.05, direction 63 ± 255.
constexpr TBombLook kSpecialItemLabel{60, {0xFF80FF00, 0xFF008000}, 55};
// ProgressLabelEffect replaces these colours with the caller's on a copy, so the gold here is only
// the starting value.
constexpr TBombLook kProgressLabel{80, kProgressLabelGold, 56};
// The screen darkens behind a big announcement for this long, however long the label stays.
constexpr int kAnnouncementPulse = 60;

// Null when there is no engine or the engine has no sprite engine. Every creator below returns
// early on null, which is how effects turn into no-ops.
TSpriteEngine* EffectParent()
{
    return Engine != nullptr ? Engine->SpriteEngine.get() : nullptr;
}

// Needs only a game screen, not a sprite engine, so ProgressLabelEffect can darken the screen even
// when it creates no sprites.
void DarkenBehindAnnouncement()
{
    if (Engine != nullptr && Engine->GameScreen != nullptr) {
        Engine->GameScreen->PulseFader(kAnnouncementPulse);
    }
}

// Hold, fade and colour are narrowed to uint8_t, so table values must fit 0 to 255, while speed,
// spin and gravity become float. Direction is not set here; each caller sets its own.
void SetSpreads(TVNParticleSpreads& emitter, TBand<int> hold, TBand<int> fade, TBand<double> speed,
                TBand<double> spin, double gravity, TRgb colour, TRgb colourSpread)
{
    emitter.HoldTicks = static_cast<uint8_t>(hold.Base);
    emitter.HoldSpread = static_cast<uint8_t>(hold.Spread);
    emitter.FadeStep = static_cast<uint8_t>(fade.Base);
    emitter.FadeSpread = static_cast<uint8_t>(fade.Spread);
    emitter.Speed = static_cast<float>(speed.Base);
    emitter.SpeedSpread = static_cast<float>(speed.Spread);
    emitter.Spin = static_cast<float>(spin.Base);
    emitter.SpinSpread = static_cast<float>(spin.Spread);
    emitter.Gravity = static_cast<float>(gravity);
    emitter.BaseRed = static_cast<uint8_t>(colour.R);
    emitter.BaseGreen = static_cast<uint8_t>(colour.G);
    emitter.BaseBlue = static_cast<uint8_t>(colour.B);
    emitter.RedSpread = static_cast<uint8_t>(colourSpread.R);
    emitter.GreenSpread = static_cast<uint8_t>(colourSpread.G);
    emitter.BlueSpread = static_cast<uint8_t>(colourSpread.B);
}

void SetUpBurst(TVNParticleFireworks& burst, TBurst kind)
{
    const TBurstRow& row = kBursts[kind];
    // Bursts have one colour band for all channels. A row's {255, 63} gives red, green and blue
    // each base 255 and spread 63.
    const TRgb colour{row.Colour.Base, row.Colour.Base, row.Colour.Base};
    const TRgb spread{row.Colour.Spread, row.Colour.Spread, row.Colour.Spread};
    burst.SetPicture(row.Picture);
    burst.Count = row.Count;
    // Every burst uses kBurstSpin instead of a per-row spin.
    SetSpreads(burst, row.Hold, row.Fade, row.Speed, kBurstSpin, row.Gravity, colour, spread);
    burst.ExactTrig = row.ExactTrig;
}

// Plain fireworks at a screen point. Burst comes last, once the row's settings are in place.
void ScreenBurst(TBurst kind, float x, float y)
{
    if (TSpriteEngine* parent = EffectParent()) {
        auto* burst = new TVNParticleFireworks(parent);
        SetUpBurst(*burst, kind);
        burst->Burst(x, y, kBursts[kind].Z);
    }
}

// The direction band and emit chance are narrowed to uint8_t, so rows must keep them within 0 to
// 255.
void SetUpStardust(TVNParticleStardust& dust, TStardust kind)
{
    const TStardustRow& row = kStardusts[kind];
    dust.SetPicture(row.Picture);
    dust.Total = row.Total;
    SetSpreads(dust, row.Hold, row.Fade, row.Speed, row.Spin, row.Gravity, row.Colour, row.ColourSpread);
    dust.Direction = static_cast<uint8_t>(row.Direction.Base);
    dust.DirectionSpread = static_cast<uint8_t>(row.Direction.Spread);
    dust.EmitChance = static_cast<uint8_t>(row.EmitChance);
}

// Returns the emitter so a caller can adjust it after setup, as EditSparkle does. Returns null
// when there is no sprite engine.
TVNParticleStardust* ScreenStardust(TStardust kind, float x, float y, int z)
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return nullptr;
    }
    auto* dust = new TVNParticleStardust(parent);
    SetUpStardust(*dust, kind);
    dust->X = x;
    dust->Y = y;
    dust->SetZ(z);
    return dust;
}

// Returns a trail without a path. Each caller gives it one, as Flight does with ThreePointPath and
// MagicCircleEffect with CirclePath.
TVNParticlePathdust* Trail(TTrail kind)
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return nullptr;
    }
    const TPathRow& row = kTrails[kind];
    auto* trail = new TVNParticlePathdust(parent);
    trail->SetImageName(row.Picture);
    trail->SetPicture(row.Picture);
    trail->DrawMode = row.DrawMode;
    SetSpreads(*trail, kTrailHold, row.Fade, row.Speed, row.Spin, kTrailGravity, row.Colour,
               row.ColourSpread);
    // Every trail uses the shared direction band, hold, gravity and emit chance rather than
    // per-row values.
    trail->Direction = static_cast<uint8_t>(kTrailDirection.Base);
    trail->DirectionSpread = static_cast<uint8_t>(kTrailDirection.Spread);
    trail->EmitChance = static_cast<uint8_t>(kTrailEmitChance);
    trail->PathSpeed = kTrailPathSpeed;
    trail->SetZ(row.Z);
    return trail;
}

// An exploding label in the big font, centred across the screen on `centreY`.
void LabelBomb(const std::string& text, int centreY, const TBombLook& look)
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return;
    }
    auto* bomb = new TVNParticleLabelBomb(parent);
    bomb->SetPicture("nil.engine");
    bomb->Delay = look.Delay;
    // Engine is known to be non-null here, because EffectParent returned a parent.
    bomb->Font = Engine->BigFont;
    bomb->Colors = look.Colors;
    bomb->HoldTicks = 5;
    bomb->HoldSpread = 5;
    bomb->FadeStep = 10;
    bomb->FadeSpread = 15;
    bomb->Speed = 1.0f;
    bomb->SpeedSpread = 0.5f;
    bomb->Gravity = 0.05f;
    bomb->Direction = 63;
    bomb->DirectionSpread = 255;
    // Without a font store the size counts as 0, so the label starts at (400, centreY). Example:
    // text 300 wide and 40 high with centreY 400 is placed at (250, 380).
    const float width = Engine->Fonts != nullptr ? Engine->Fonts->TextWidth(Engine->BigFont, text) : 0;
    const float height = Engine->Fonts != nullptr ? Engine->Fonts->TextHeight(Engine->BigFont, text) : 0;
    bomb->Place(static_cast<int>(std::trunc(400 - width / 2)),
                static_cast<int>(std::trunc(static_cast<float>(centreY) - height / 2)), text, look.Z);
}

// Camera-bound counterpart of ScreenBurst.
void CameraBurst(TBurst kind, float x, float y, IVNCameraView* camera)
{
    if (TSpriteEngine* parent = EffectParent()) {
        auto* burst = new TVNCameraParticleFireworks(parent);
        SetUpBurst(*burst, kind);
        // Camera goes in before Burst, which for this class takes x, y as a level point.
        burst->Camera = camera;
        burst->Burst(x, y, kBursts[kind].Z);
    }
}

// Creates `emitters` separate emitters on the same level point, each with its own random
// particles. A null parent or a count of 0 or less creates none.
void CameraStardust(TStardust kind, int emitters, float x, float y, IVNCameraView* camera)
{
    TSpriteEngine* parent = EffectParent();
    for (int i = 0; parent != nullptr && i < emitters; ++i) {
        auto* dust = new TVNCameraParticleStardust(parent);
        SetUpStardust(*dust, kind);
        dust->Camera = camera;
        dust->LevelX = x;
        dust->LevelY = y;
        // Screen position is set at once rather than waiting for the first DoMove.
        dust->X = dust->ScreenX();
        dust->Y = dust->ScreenY();
        dust->SetZ(kLevelEffectZ);
    }
}

// A trail of sparks from a pick-up to its counter, and the gain rising from the
// pick-up.
void Flight(TFlight kind, TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text)
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return;
    }
    // Path points are whole screen pixels, truncated toward zero.
    const TPathPoint from{static_cast<int>(std::trunc(start.X)), static_cast<int>(std::trunc(start.Y))};
    const TPathPoint to{static_cast<int>(std::trunc(target.X)), static_cast<int>(std::trunc(target.Y))};
    TPathPoint middle;
    middle.X = 200 + Random(400);
    // Middle Y lies between the two ends. Example: from Y 500 and to Y 20 give 20 + Random(480).
    middle.Y = std::min(from.Y, to.Y) + Random(std::abs(from.Y - to.Y));
    const TFlightRow& row = kFlights[kind];
    if (TVNParticlePathdust* trail = Trail(row.Trail)) {
        trail->ThreePointPath(from, middle, to);
    }
    // start is a screen point, so adding the camera's origin gives the label's level point.
    // Example: start (120, 80) with the view at (1000, 0) gives level (1120, 80).
    const TPoint2 view = CameraPosition(camera);
    auto* label = new TVNCameraParticleLabel(parent);
    label->Camera = camera;
    label->HoldTicks = 30;
    label->FadeStep = 10;
    label->Speed = 2.5f;
    label->Direction = kDirectionUp;
    label->Gravity = 0.01f;
    label->Text = text;
    label->Font = Engine->BigFont;
    label->Centred = row.Centred ? 1 : 0;
    label->Colors = row.Colors;
    label->LevelX = std::trunc(start.X + view.X);
    label->LevelY = std::trunc(start.Y + view.Y);
    // The first frame shows the label's corner at start; a centred label is shifted by half its
    // text size from its first DoMove on.
    label->X = start.X;
    label->Y = start.Y;
    // The label shares its trail's layer.
    label->SetZ(kTrails[row.Trail].Z);
}

} // namespace

// The spring's screen position is derived from the level point at once, like the camera stardust.
void PictureSpringEffect(const std::string& picture, float x, float y, IVNCameraView* camera)
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return;
    }
    auto* spring = new TVNCameraParticleSpring(parent);
    spring->Camera = camera;
    spring->SetImageName(picture);
    spring->HoldTicks = 20;
    spring->FadeStep = 10;
    spring->Bounces = 10;
    spring->Speed = 0.2f;
    spring->Direction = kDirectionUp;
    spring->Gravity = 0.1f;
    spring->LevelX = x;
    spring->LevelY = y;
    spring->X = spring->ScreenX();
    spring->Y = spring->ScreenY();
    spring->SetZ(kLevelEffectZ);
}

void HitEnemyEffect(float x, float y, IVNCameraView* camera)
{
    CameraBurst(kHitEnemyBurst, x, y, camera);
}

void ButtonEffect(float x, float y, IVNCameraView* camera)
{
    CameraStardust(kButtonDust, 6, x, y, camera);
}

void PoisonEffect(float x, float y, IVNCameraView* camera)
{
    CameraStardust(kPoisonDust, 6, x, y, camera);
}

// Two kinds of four emitters each, eight in all, on the same point.
void DimmingEffect(float x, float y, IVNCameraView* camera)
{
    CameraStardust(kDimmingBubbles, 4, x, y, camera);
    CameraStardust(kDimmingSmoke, 4, x, y, camera);
}

void DustBurstEffect(float x, float y, IVNCameraView* camera)
{
    CameraBurst(kDustBurst, x, y, camera);
}

void LandingDustEffect(float x, float y, IVNCameraView* camera)
{
    CameraBurst(kLandingDustBurst, x, y, camera);
}

void ClimbDustEffect(float x, float y, IVNCameraView* camera)
{
    CameraStardust(kClimbDust, 1, x, y, camera);
}

void EnergyFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text)
{
    Flight(kEnergyFlight, start, target, camera, text);
}

void StonesFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text)
{
    Flight(kStonesFlight, start, target, camera, text);
}

void PointsFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text)
{
    Flight(kPointsFlight, start, target, camera, text);
}

void LifeFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text)
{
    Flight(kLifeFlight, start, target, camera, text);
}

// Returns before darkening when there is no sprite engine. Then it darkens, shows the name
// bursting at y 400, fires at the screen centre and springs the picture. Example: item 3 uses
// "special_item3.level".
void SpecialItemEffect(const std::string& text, int item)
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return;
    }
    DarkenBehindAnnouncement();
    LabelBomb(text, 400, kSpecialItemLabel);
    ScreenBurst(kSpecialItemBurst, 400, 300);
    auto* spring = new TVNParticleSpring(parent);
    spring->SetImageName("special_item" + std::to_string(item) + ".level");
    spring->HoldTicks = 60;
    spring->FadeStep = 10;
    spring->Bounces = 5;
    spring->Speed = 0.8f;
    spring->Direction = kDirectionUp;
    spring->Gravity = 0.2f;
    spring->X = 400;
    spring->Y = 300;
    spring->SetZ(55);
}

void ProgressLabelEffect(const std::string& title, const std::string& text, TColorPair colors)
{
    DarkenBehindAnnouncement();
    // A copy, so that kProgressLabel itself keeps its colours.
    TBombLook look = kProgressLabel;
    look.Colors = colors;
    // Title and text are centred 30 pixels apart, at y 310 and 340.
    LabelBomb(title, 310, look);
    LabelBomb(text, 340, look);
    ScreenBurst(kProgressBurst, 400, 320);
}

void ScreenHitEnemy(float x, float y)
{
    ScreenBurst(kScreenHitEnemyBurst, x, y);
}

// A null camera counts as one at the origin, so the label's level point equals its screen point
// and it stays put on the screen.
void ScreenStonesLabel(TPoint2 start, TPoint2 target, const std::string& text)
{
    Flight(kScreenStonesFlight, start, target, nullptr, text);
}

void ScreenLifeLabel(TPoint2 start, TPoint2 target, const std::string& text)
{
    Flight(kScreenLifeFlight, start, target, nullptr, text);
}

void TrophyFireworks()
{
    ScreenBurst(kTrophyBurst, 400, 300);
}

void CurtainEdgeDust()
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return;
    }
    // Two columns of four, eight emitters. Example: VisibleWidth 800 gives x 10 and 790.
    const auto right = static_cast<float>(parent->VisibleWidth - 10);
    for (const float x : {10.0f, right}) {
        for (const float y : {0.0f, 150.0f, 300.0f, 450.0f}) {
            ScreenStardust(kCurtainDust, x, y, kCurtainDustZ);
        }
    }
}

void CurtainCentreDust()
{
    ScreenStardust(kCurtainDust, 400, 0, kCurtainDustZ);
    ScreenStardust(kCurtainDust, 400, 505, kCurtainDustZ);
}

void CurtainRingDust()
{
    TSpriteEngine* parent = EffectParent();
    if (parent == nullptr) {
        return;
    }
    // Angles run from 0.21 to 6.3 radians, just over one full turn. Example: i = 1 gives angle
    // 0.21, position about (442.7, 500.5) and Direction trunc(53.55) = 53.
    for (int i = 1; i <= 30; ++i) {
        const float angle = static_cast<float>(i) * 0.21f;
        auto* particle = new TVNParticleSimple(parent);
        particle->SetPicture("dust.particle");
        particle->HoldTicks = 10;
        particle->FadeStep = 10;
        particle->Speed = 3;
        particle->Direction = static_cast<int>(std::trunc(angle * 255));
        particle->Spin = 0.01f;
        particle->Gravity = 0.01f;
        particle->X = 400 + 205 * std::sin(angle);
        particle->Y = 300 + 205 * std::cos(angle);
        particle->SetZ(kCurtainDustZ);
    }
}

void MagicCircleEffect()
{
    // One dust trail and two spark trails, each spark trail with its own random particles.
    for (const TTrail kind : {kMagicDust, kMagicSparks, kMagicSparks}) {
        if (TVNParticlePathdust* trail = Trail(kind)) {
            trail->CirclePath(kScreenCentre, kMagicCircleRadius);
        }
    }
}

void EditSparkle(float x, float y, int z)
{
    // DrawMode and the extra Total are applied after SetUpStardust, which would otherwise
    // overwrite them.
    if (TVNParticleStardust* sparkle = ScreenStardust(kEditDust, x, y, z)) {
        sparkle->DrawMode = kEditSparkleDrawMode;
        sparkle->Total += Random(kEditSparkleExtra);
    }
}
