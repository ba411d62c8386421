/*
 * Runs the hero's timed effects once a tick: the poison tint, dimming, the horseshoe and the
 * blinking after a hit. Each effect keeps an active flag and a timer on the hero, and FirstPhase
 * alternates its colour or draw mode in five-tick steps. Dimming also fades the tint of the level
 * boxes down and back up through Tint. It is skipped in final states and while bouncing, so the
 * tint holds still then.
 */
#include "game/VNPlayerEffects.h"

#include "engine/VNEngine.h"
#include "engine/VNUtils.h"
#include "game/VNCamera.h"
#include "game/VNLevel.h"
#include "game/VNMyPlayer.h"
#include "particles/VNCameraParticleSystem.h"
#include "platform/SpriteEngine.h"

#include <algorithm>

namespace
{

// Poison and dimming last this long, in ticks of unpaused play.
constexpr int kSpellTicks = 150;
// The level darkens to this and brightens back, by this much a tick.
constexpr int kDarkest = 50;
// Darkening from 255 takes 21 ticks: 255, 245 … 55, then max(45, 50) = 50. Brightening back to 255
// also takes 21.
constexpr int kTintStep = 10;

// Effects alternate every five ticks: the first phase for ticks 0-5, 11-15, 21-25 …, the
// second for 6-10, 16-20 ….
bool FirstPhase(int timer)
{
    // Negative timers also fall in the first phase.
    return timer <= 5 || ((timer - 1) / 5) % 2 == 0;
}

bool Paused()
{
    // With no engine, play counts as not paused.
    return ::Engine != nullptr && ::Engine->Paused;
}

} // namespace

void TVNPlayerEffects::Tick()
{
    Poison();
    if (!IsFinalState(Hero.State) && Hero.State != kPlayerBounce)
        Dimming();
    Horseshoe();
    Blinking();
}

void TVNPlayerEffects::Poison()
{
    if (Hero.PoisonActive == 0)
        return;
    if (FirstPhase(Hero.PoisonTimer))
        Hero.SetColor(170, 255, 170, 255);
    else
        Hero.SetColor(220, 255, 220, 255);
    // While paused the timer stops, so the colour holds its current phase.
    if (!Paused())
        ++Hero.PoisonTimer;
    // Ends once the timer reaches kSpellTicks, restoring white and plain blending.
    if (Hero.PoisonTimer > kSpellTicks - 1) {
        Hero.PoisonActive = 0;
        Hero.SetColor(255, 255, 255, 255);
        Hero.DrawMode = kDrawAlphaBlend;
    }
}

void TVNPlayerEffects::Dimming()
{
    if (Hero.DimActive != 0) {
        if (FirstPhase(Hero.DimTimer))
            Hero.SetColor(50, 50, 50, Hero.Alpha);
        else
            Hero.SetColor(170, 170, 170, Hero.Alpha);
        if (!Paused())
            ++Hero.DimTimer;
        if (Hero.DimTimer > kSpellTicks - 1)
            Hero.DimActive = 0;
    }
    // Darkening runs only while dimming is active; once it ends, the tint climbs back to 255 even
    // if it never reached kDarkest.
    if (Hero.DimActive != 0 && Hero.TintR > kDarkest) {
        Hero.TintR = static_cast<uint8_t>(std::max(Hero.TintR - kTintStep, kDarkest));
        Tint();
    } else if (Hero.DimActive == 0 && Hero.TintR != 255) {
        Hero.TintR = static_cast<uint8_t>(std::min(Hero.TintR + kTintStep, 255));
        Tint();
    }
}

// Every level box takes the tint, at once.
void TVNPlayerEffects::Tint()
{
    // Green and blue copy red, so the tint is a grey.
    Hero.TintG = Hero.TintR;
    Hero.TintB = Hero.TintR;
    if (Hero.BoxNames == nullptr)
        return;
    for (int32_t i = 0; i < Hero.BoxNames->Count(); ++i) {
        auto* box =
            dynamic_cast<TFaderSprite*>(Hero.Engine->FindSprite((*Hero.BoxNames)[static_cast<size_t>(i)]));
        // Names that find no sprite, or a sprite that is not a fader, are skipped.
        if (box == nullptr)
            continue;
        // The start colour keeps its own alpha and the target gets full alpha; the current colour
        // keeps the sprite's Alpha.
        box->StartColor = {Hero.TintR, Hero.TintG, Hero.TintB, box->StartColor.A};
        box->TargetColor = {Hero.TintR, Hero.TintG, Hero.TintB, 255};
        box->SetColor(Hero.TintR, Hero.TintG, Hero.TintB, box->Alpha);
    }
}

void TVNPlayerEffects::Horseshoe()
{
    if (Hero.HorseshoeActive == 0 || IsFinalState(Hero.State))
        return;
    // Counts even while paused, unlike poison and dimming, and stops in final states.
    ++Hero.HorseshoeTimer;
    if (Hero.HorseshoeTimer > Hero.HorseshoeDuration) {
        Hero.HorseshoeActive = 0;
        Hero.PlaySound("player_horseshoe.ogg");
        return;
    }
    if (!Hero.OnFoot())
        HorseshoeSpark();
}

// Sparks trickle from the horse's hooves while the horseshoe lasts.
void TVNPlayerEffects::HorseshoeSpark()
{
    auto* spark = new TVNCameraParticleSimple(Hero.Engine);
    spark->SetPicture("edit.particle");
    spark->LevelX = Hero.LevelX;
    // Placed at LevelY plus half the picture height less 20, one Z layer in front of the hero.
    spark->LevelY = Hero.LevelY + Hero.PictureHeight() / 2.0f - 20;
    spark->Camera = Hero.Camera;
    spark->SetZ(Hero.Z() + 1);
    spark->DrawMode = kDrawAdditive;
    spark->SetColor(255, 255, 120 + Random(125), 255);
    spark->HoldTicks = static_cast<uint8_t>(Random(30) + 10);
    spark->FadeStep = 10;
    spark->Speed = 0.4f;
    spark->Direction = Random(128);
    spark->Spin = 0.05f;
    spark->Gravity = 0.005f;
}

void TVNPlayerEffects::Blinking()
{
    // Skipped once Energy is 0 or below, so a hero out of energy keeps his current draw mode.
    if (Hero.HitActive == 0 || Hero.Energy <= 0)
        return;
    // Alternates a doubled-colour draw with plain blending in five-tick phases.
    Hero.DrawMode = FirstPhase(Hero.HitTimer) ? kDrawColorDouble : kDrawAlphaBlend;
    ++Hero.HitTimer;
    if (Hero.HitTimer > Hero.HitDuration) {
        Hero.HitActive = 0;
        Hero.Alpha = 255;
        Hero.DrawMode = kDrawAlphaBlend;
    }
}
