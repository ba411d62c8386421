/*
 * Runs the end-of-stage panel of a catapult stage. Each tick it plays the counter sound, advances
 * the count by one step and slides the catapult toward the middle of the screen. Each draw shows
 * the stage's points, the stones left and the running total. Counting goes in phases: points rise
 * one per tick, then stones turn into points one per tick, then Finished is set. Skip only makes
 * the drawing jump to the final numbers.
 */
#include "bonus/VNBonusStatistics.h"

#include "bonus/VNCatapult.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "engine/VNLanguage.h"
#include "game/VNStatisticsDisplay.h"
#include "sound/VNSoundEngine.h"

#include <string>

namespace
{

// The catapult glides to the middle of the screen under the panel, 2 pixels a tick, and rests
// below the panel's lines rather than in them.
constexpr float kGlideStep = 2;
constexpr float kCentreX = 400;
constexpr float kCentreY = 345;
constexpr float kCentreSlack = 2;

// Moves 2 pixels toward `centre` and stops anywhere in the range from `centre` to `centre` + 2.
// For example, from 341 the position goes 343, 345 and stays; from 350 it goes 348, 346 and stays,
// inside the slack.
float GlideToward(float position, float centre)
{
    if (position < centre)
        return position + kGlideStep;
    if (position > centre + kCentreSlack)
        return position - kGlideStep;
    return position;
}

std::string Line(const char* key, int32_t number)
{
    return Translate(key) + " " + std::to_string(number);
}

} // namespace

TBonusStatistics::TBonusStatistics(TSprite* parent, int32_t score, int32_t stonesLeft) : TFaderSprite(parent)
{
    const TProfile* profile = CurrentBonusProfile();
    StartPoints = profile != nullptr ? profile->Points : 0;
    ShownPoints = StartPoints;
    ShownStones = stonesLeft;
    // The target is the start plus the score plus 10 per stone. With profile points 500, score 120
    // and 3 stones, it is 500 + 120 + 30 = 650.
    TargetPoints = score + StartPoints + kPointsPerStone * ShownStones;
}

void TBonusStatistics::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    // The sound plays every tick until counting finishes or is skipped. Count itself runs even
    // while Skip is set.
    if (Finished == 0 && Skip == 0 && ::Engine != nullptr && ::Engine->SoundEngine != nullptr)
        ::Engine->SoundEngine->PlayEffect("counter.wav");
    Count();
    GlideCatapult();
}

// A phase that has nothing (more) to count hands over to the next in the same tick.
void TBonusStatistics::Count()
{
    if (Phase == 1) {
        // Phase 1 stops at the target less the stones' worth, which is the start plus the score;
        // in the example above, 500 rises to 620 one point per tick.
        if (ShownPoints < TargetPoints - kPointsPerStone * ShownStones) {
            ++ShownPoints;
            return;
        }
        Phase = 2;
    }
    if (Phase == 2) {
        // Each tick one stone becomes 10 points, so 620 goes to 630, 640 and 650, reaching the
        // target as ShownStones reaches 0.
        if (ShownStones >= 1) {
            --ShownStones;
            ShownPoints += kPointsPerStone;
            return;
        }
        Phase = 3;
    }
    // Once phase 3 is reached, every later tick comes straight here.
    Finished = 1;
}

void TBonusStatistics::GlideCatapult() const
{
    auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName);
    if (catapult == nullptr)
        return;
    catapult->X = GlideToward(catapult->X, kCentreX);
    catapult->Y = GlideToward(catapult->Y, kCentreY);
}

void TBonusStatistics::DoDraw()
{
    TFaderSprite::DoDraw();
    if (FindBonusSprite<TSprite>(TVNGameBonus::kName) == nullptr)
        return;
    const int big = ::Engine->BigFont;
    const bool skipped = Skip != 0;
    const TPanelLine title[] = {
        {Translate("GameplayStatistics Level Completed!"), 400, 100, TTextAnchor::Centre}};
    DrawPanelBlock(big, title, Alpha);
    const TPanelLine counts[] = {
        {Line("GameplayStatistics Points:", (skipped ? TargetPoints : ShownPoints) - StartPoints), 400, 170,
         TTextAnchor::Centre},
        {Line("GameplayStatistics Stones:", skipped ? 0 : ShownStones), 400, 200, TTextAnchor::Centre},
        {Line("GameplayStatistics Total Points:", ShownTotal()), 400, 230, TTextAnchor::Centre}};
    DrawPanelBlock(big, counts, Alpha);
    if (Finished != 0) {
        std::string next = Translate("GameplayStatistics Next Challenge!");
        // Centres the footer's text vertically on y = 430.
        const float top = 430 - PanelTextHeight(::Engine->SmallFont, next) / 2;
        const TPanelLine footer[] = {{std::move(next), 400, top, TTextAnchor::Centre}};
        DrawPanelBlock(::Engine->SmallFont, footer, Alpha);
    }
}

void TBonusStatistics::Release()
{
    // The Alive check makes a second call do nothing.
    if (Alive == 0)
        return;
    Alive = 0;
    Dead();
}
