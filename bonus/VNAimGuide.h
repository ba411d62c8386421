#pragma once

#include "platform/Canvas.h"
#include "platform/SpriteEx.h"

#include <vector>

// Where a stone thrown at `power` from `start` is after each of its first `ticks` ticks, as the
// physics world moves it: the throw's force (power, −power) on a stone of mass 1 and the world's
// `gravity` make its first tick's velocity, gravity alone the following ones.
std::vector<TPoint2> AimPath(TPoint2 start, float power, TPoint2 gravity, int ticks);

// What the player aims with while the stone waits on the catapult: a dotted line along the
// first stretch of the throw the power and the catapult's place give, and, under the catapult,
// a small gauge of the power. Both go while the stone flies and when the stage ends.
class TVNAimGuide final : public TSpriteEx
{
public:
    static constexpr const char* kName = "GameBonusHud_AimGuide";
    // How much of the flight the line shows, and a dot for every this many ticks of it.
    static constexpr int kShownTicks = 36;
    static constexpr int kDotTicks = 2;

    explicit TVNAimGuide(TSprite* parent);

    void DoMove(float moveCount) override;
    void DoDraw() override;

    // The dots of the line, empty while there is nothing to aim.
    const std::vector<TPoint2>& Dots() const { return Shown; }
    // The power gauge's box on the screen; zero-sized while there is nothing to aim.
    const TQuad& GaugeBox() const { return Gauge; }

private:
    void DrawDots(TCanvas& canvas) const;
    void DrawGauge(TCanvas& canvas) const;

    std::vector<TPoint2> Shown;
    TQuad Gauge{};
    float PowerShare = 0;
};
