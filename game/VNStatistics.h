#pragma once

#include "engine/VNStageLinks.h"
#include "platform/FaderSprite.h"

#include <cstdint>

class TVNMyPlayer;

// The panel over a level that has ended, "GameplayStatistics". After a win it counts up, with a
// ticking sound, the points, the stones and the bonus for the energy left, beside the new
// totals; after a loss it only encourages the player. The reward command waits for its count
// and a press of the player skips it.
//
// What it counts is exactly what the reward command adds to the profile: the level's score, its
// stones and the energy left together with the hundred points for finishing on horseback.
class TStatistics final : public TFaderSprite, public IVNStatisticsPanel
{
public:
    static constexpr const char* kName = "GameplayStatistics";
    // Points for a level finished on horseback, added by the reward command.
    static constexpr int32_t kRideBonus = 100;

    // Counts the hero's level into his profile's totals as they stand now.
    TStatistics(TSprite* parent, const TVNMyPlayer& hero);

    // The panel as the hero's end of the level opens it: over the whole screen, fading in.
    static TStatistics* Open(TSprite* parent, const TVNMyPlayer& hero, bool won);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    // Marks the panel dead, once.
    void Release();

    bool CountingFinished() const override { return Finished != 0; }
    void SkipCounting() override { Skip = 1; }
    void FinishCounting() override { Finished = 1; }
    // The total the panel draws now.
    int32_t ShownTotal() const
    {
        return Skip != 0 ? TargetPoints + EnergyBonus : ShownPoints + ShownEnergyBonus;
    }
    // A lost level adds nothing.
    int32_t FinalTotal() const override { return Won != 0 ? TargetPoints + EnergyBonus : StartPoints; }
    // The counter sound plays this tick.
    bool Ticking() const { return Won != 0 && Finished == 0 && Skip == 0; }

    uint8_t Won = 0;
    uint8_t Skip = 0;
    uint8_t Finished = 0;
    int32_t ShownPoints = 0;
    int32_t ShownStones = 0;
    int32_t StartPoints = 0;
    int32_t StartStones = 0;
    int32_t ShownEnergyBonus = 0;
    int32_t TargetPoints = 0;
    int32_t TargetStones = 0;
    int32_t EnergyBonus = 0;
    int32_t Phase = 1;
    uint8_t ItemsStage = 0;

private:
    void Count();
    void DrawWon() const;
};
