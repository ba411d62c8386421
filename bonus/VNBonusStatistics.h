#pragma once

#include "engine/VNStageLinks.h"
#include "platform/FaderSprite.h"

#include <cstdint>

// The end-of-stage panel of a catapult stage: counts the stage's points up one by one, then
// turns every stone left into 10 points, and tells the reward command when it has finished.
class TBonusStatistics final : public TFaderSprite, public IVNStatisticsPanel
{
public:
    static constexpr int32_t kPointsPerStone = 10;

    // `score` is the stage's score and `stonesLeft` the stones not thrown.
    TBonusStatistics(TSprite* parent, int32_t score, int32_t stonesLeft);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    // Marks the panel dead, once.
    void Release();

    bool CountingFinished() const override { return Finished != 0; }
    void SkipCounting() override { Skip = 1; }
    void FinishCounting() override { Finished = 1; }
    int32_t FinalTotal() const override { return TargetPoints; }
    // The total the panel draws now.
    int32_t ShownTotal() const { return Skip != 0 ? TargetPoints : ShownPoints; }

    uint8_t Skip = 0;
    uint8_t Finished = 0;
    int32_t ShownPoints = 0;
    int32_t StartPoints = 0;
    int32_t TargetPoints = 0;
    int32_t Phase = 1;
    int32_t ShownStones = 0;

private:
    void Count();
    void GlideCatapult() const;
};
