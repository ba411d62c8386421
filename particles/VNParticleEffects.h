#pragma once

#include "platform/Canvas.h"
#include "platform/FontStore.h"

#include <string>

class IVNCameraView;

// The named effects the game triggers. Each creates its particles and emitters as top-level
// sprites with fixed settings and returns at once; the effect then runs and ends by itself.
// Without a running game (no sprite engine) they do nothing.
//
// Camera-bound effects take a point in level coordinates and the camera that scrolls the
// level; their particles keep their place in the level as it scrolls. A missing camera stands
// for one at the level's origin.

// A picture that springs up and falls (the horseshoe picked up).
void PictureSpringEffect(const std::string& picture, float x, float y, IVNCameraView* camera);
// Sparks where the lance hits an enemy.
void HitEnemyEffect(float x, float y, IVNCameraView* camera);
// Glitter where the lance hits a button.
void ButtonEffect(float x, float y, IVNCameraView* camera);
// Green glitter of poison picked up.
void PoisonEffect(float x, float y, IVNCameraView* camera);
// Bubbles and dark smoke of dimming picked up.
void DimmingEffect(float x, float y, IVNCameraView* camera);
// A puff of dust (a stone hits the hero, the lance breaks a blocker).
void DustBurstEffect(float x, float y, IVNCameraView* camera);
// Flat dust under the hero's feet as he lands.
void LandingDustEffect(float x, float y, IVNCameraView* camera);
// A trickle of dust where the hero starts to climb.
void ClimbDustEffect(float x, float y, IVNCameraView* camera);

// Flights: a trail of sparks from a pick-up (`start`) through a random middle point to its
// counter on the heads-up display (`target`), both on the screen, and the gain as a text
// rising from the pick-up.
void EnergyFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text);
void StonesFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text);
void PointsFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text);
void LifeFlight(TPoint2 start, TPoint2 target, IVNCameraView* camera, const std::string& text);

// Screen-bound effects.
// A special item: the screen flashes dark, its name shows and bursts, fireworks, and the
// item's picture ("special_item" + item + ".level") springs up.
void SpecialItemEffect(const std::string& text, int item);
// The gold the hero's win while riding is announced in.
inline constexpr TColorPair kProgressLabelGold{0xFFFFFFC0, 0xFFDFDFA0};
// The hero wins riding, or a catapult stage's field is cleared: the screen flashes dark, a title
// and a text show in `colors` and burst, fireworks.
void ProgressLabelEffect(const std::string& title, const std::string& text,
                         TColorPair colors = kProgressLabelGold);
// The catapult stages' own looks, where they differ from the level's: sparks where the ball hits
// an enemy, at (x, y) on the screen; a stone's gain hung by its corner from the pick-up; a life
// flying to its counter on a red trail.
void ScreenHitEnemy(float x, float y);
void ScreenStonesLabel(TPoint2 start, TPoint2 target, const std::string& text);
void ScreenLifeLabel(TPoint2 start, TPoint2 target, const std::string& text);
// Dust down both edges of the closing and opening curtains.
void CurtainEdgeDust();
// Dust at the top and bottom of the curtains' meeting line.
void CurtainCentreDust();
// A ring of dust around the middle of the screen as the curtains open.
void CurtainRingDust();
// Two rings of sparks drawn round the middle of the screen (a new profile).
void MagicCircleEffect();
// Fireworks for a trophy.
void TrophyFireworks();
// A little sparkle of the text edit's caret at (x, y), Z `z`.
void EditSparkle(float x, float y, int z);
