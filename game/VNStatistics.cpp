/*
 * Holds the panel shown when a level ends. The constructor takes the profile's totals before the
 * level and works out the targets from the hero's score, stones, energy and mount. After a win,
 * DoMove steps the count through points, stones and energy, one step per tick, and sets Finished
 * when the last phase is done. DoDraw shows only a footer after a loss; after a win it shows the
 * counts beside the totals. Once Skip is set it shows the targets at once, while the count keeps
 * running underneath.
 */
#include "game/VNStatistics.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"
#include "game/VNMyPlayer.h"
#include "game/VNStatisticsDisplay.h"
#include "platform/SpriteEngine.h"
#include "sound/VNSoundEngine.h"

#include <string>

namespace
{

constexpr float kLeft = 100;
constexpr float kRight = 700;
constexpr float kCentre = 400;
constexpr float kTitleTop = 100;
constexpr float kPointsTop = 200;
constexpr float kStonesTop = 230;
constexpr float kEnergyTop = 260;
constexpr float kFooterMiddle = 430;

enum TCountPhase : int32_t {
    kCountPoints = 1,
    kCountStones = 2,
    kCountEnergy = 3,
    kCountDone = 4,
};

// The translated label, a space, then the number in decimal.
std::string Line(const char* key, int32_t number)
{
    return Translate(key) + " " + std::to_string(number);
}

// Gives -1 when there is no engine, so nothing gets a real font.
int PanelFont(bool big)
{
    if (::Engine == nullptr)
        return -1;
    return big ? ::Engine->BigFont : ::Engine->SmallFont;
}

// One line of the small font centred on (400, 430).
void DrawFooter(const char* key, int alpha)
{
    std::string text = Translate(key);
    // Subtracting half the text height puts the line's vertical centre on kFooterMiddle.
    const float top = kFooterMiddle - PanelTextHeight(PanelFont(false), text) / 2;
    const TPanelLine footer[] = {{std::move(text), kCentre, top, TTextAnchor::Centre}};
    DrawPanelBlock(PanelFont(false), footer, alpha);
}

} // namespace

TStatistics::TStatistics(TSprite* parent, const TVNMyPlayer& hero) : TFaderSprite(parent)
{
    SetName(kName);
    // Takes the profile's totals before the level's gains are added, so the shown counts start at
    // those totals and the panel reports only the difference.
    const TProfile& profile = *hero.Profile;
    StartPoints = profile.Points;
    StartStones = profile.BonusAddons;
    ShownPoints = StartPoints;
    ShownStones = StartStones;
    TargetPoints = StartPoints + hero.Score;
    TargetStones = StartStones + hero.StonesCollected;
    // Example: 40 energy left on horseback gives 40 + 100 = 140. The same 40 on foot gives 40.
    EnergyBonus = hero.Energy + (hero.OnFoot() ? 0 : kRideBonus);
    ItemsStage = LevelKind(profile.Progress) == kLevelFallingItems ? 1 : 0;
}

TStatistics* TStatistics::Open(TSprite* parent, const TVNMyPlayer& hero, bool won)
{
    auto* panel = new TStatistics(parent, hero);
    panel->SetImageName("sky.sky");
    panel->Alpha = 0;
    panel->SetDrawType(kDrawTypeRotated);
    panel->SetX(kCentre);
    panel->SetY(300);
    panel->ScaleX = 1;
    panel->ScaleY = 1;
    panel->SetZ(1);
    panel->Won = won ? 1 : 0;
    // Falls back to a fade speed of 2 when there is no engine.
    panel->FadeIn(255, 255, 255, static_cast<float>(::Engine != nullptr ? ::Engine->FadeSpeed : 2));
    return panel;
}

void TStatistics::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    // A lost level never counts, so Finished stays 0 here unless FinishCounting sets it.
    if (Won == 0)
        return;
    // Ticking is checked before Count, so the sound also plays on the tick that sets Finished.
    if (Ticking() && ::Engine != nullptr && ::Engine->SoundEngine != nullptr)
        ::Engine->SoundEngine->PlayEffect("counter.wav");
    Count();
}

// One step a tick: a count, or the hand-over to the next phase once a count has reached its
// target (so a level with nothing to count finishes in three ticks). Every count moves toward
// its target, down as well as up: energy below nothing at the end of a falling-items stage is a
// negative bonus, and it is counted too, so the count always ends.
void TStatistics::Count()
{
    switch (Phase) {
    case kCountPoints:
        if (ShownPoints != TargetPoints)
            ShownPoints = StepToward(ShownPoints, TargetPoints);
        else
            Phase = kCountStones;
        break;
    case kCountStones:
        if (ShownStones != TargetStones)
            ShownStones = StepToward(ShownStones, TargetStones);
        else
            Phase = kCountEnergy;
        break;
    case kCountEnergy:
        if (ShownEnergyBonus != EnergyBonus) {
            ShownEnergyBonus = StepToward(ShownEnergyBonus, EnergyBonus);
        } else {
            Phase = kCountDone;
            // Finished is set in the same tick the last phase closes. Example: a count of 30
            // points takes 30 steps and then one tick to hand over to the stones.
            Finished = 1;
        }
        break;
    default:
        // Also catches any Phase value outside 1 to 4, so the panel still finishes.
        Finished = 1;
        break;
    }
}

void TStatistics::DoDraw()
{
    TFaderSprite::DoDraw();
    // Draws no text once the hero's sprite is gone, although the faded background is still drawn.
    if (Engine->FindSprite(TVNMyPlayer::kSpriteName) == nullptr)
        return;
    if (Won == 0) {
        DrawFooter("GameplayStatistics Don't Worry And Try Again!", Alpha);
        return;
    }
    DrawWon();
}

void TStatistics::DrawWon() const
{
    // A skipped count shows its targets at once, while Shown* go on stepping underneath.
    const bool skipped = Skip != 0;
    const int big = PanelFont(true);
    const TPanelLine title[] = {{Translate(ItemsStage != 0 ? "GameplayStatistics Bonus Completed!"
                                                           : "GameplayStatistics Level Completed!"),
                                 kCentre, kTitleTop, TTextAnchor::Centre}};
    DrawPanelBlock(big, title, Alpha);
    const int32_t points = skipped ? TargetPoints : ShownPoints;
    const int32_t stones = skipped ? TargetStones : ShownStones;
    const int32_t energy = skipped ? EnergyBonus : ShownEnergyBonus;
    // The left column shows what the level added (shown minus start), plus the energy bonus as it
    // stands.
    const TPanelLine counts[] = {
        {Line("GameplayStatistics Points:", points - StartPoints), kLeft, kPointsTop, TTextAnchor::Left},
        {Line("GameplayStatistics BonusAddons:", stones - StartStones), kLeft, kStonesTop, TTextAnchor::Left},
        {Line("GameplayStatistics BonusForEnergy:", energy), kLeft, kEnergyTop, TTextAnchor::Left}};
    DrawPanelBlock(big, counts, Alpha);
    // The total points include the energy bonus counted so far through ShownTotal. The stones
    // total is the absolute count.
    const TPanelLine totals[] = {
        {Line("GameplayStatistics Total Points:", ShownTotal()), kRight, kPointsTop, TTextAnchor::Right},
        {Line("GameplayStatistics Total BonusAddons:", stones), kRight, kStonesTop, TTextAnchor::Right}};
    DrawPanelBlock(big, totals, Alpha);
    if (Finished != 0)
        DrawFooter("GameplayStatistics Next Challenge!", Alpha);
}

void TStatistics::Release()
{
    // Guards against calling Dead twice.
    if (Alive == 0)
        return;
    Alive = 0;
    Dead();
}
