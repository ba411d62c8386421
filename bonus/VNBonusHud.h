#pragma once

#include "engine/VNTextBacking.h"
#include "platform/SpriteEx.h"

#include <cstdint>
#include <string>

namespace VNGameBonus
{

// The catapult stage's head-up display: the running score, the level number, lives and stones,
// the power gauge and the stones gauge. It keeps the launch power the catapult sets.
class THud final : public TSpriteEx
{
public:
    static constexpr const char* kEnergyDownName = "GameBonusHud_HudEnergyDown";
    static constexpr const char* kEnergyName = "GameBonusHud_HudEnergy";
    static constexpr const char* kRoadName = "GameBonusHud_HudRoad";
    static constexpr const char* kEnergyUpName = "GameBonusHud_HudEnergyUp";
    static constexpr float kMinPower = 3;
    // The gauges stand on this line and grow upward from it.
    static constexpr float kGaugeBottom = 588;

    explicit THud(TSprite* parent);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void Release();

    // The gauges' heights as parts of their pictures: power out of its maximum, stones used
    // out of those the stage started with.
    float PowerScale() const;
    float StonesScale(int32_t stonesLeft) const;
    // Where the two gauges' labels (icon and text) stand on the screen, once drawn.
    const TTextBox& PowerLabelBox() const { return PowerLabel; }
    const TTextBox& StonesLabelBox() const { return StonesLabel; }

    std::string ScoreCaption;
    // The stones the stage started with, the free stone counted.
    int32_t StonesAtStart = 0;
    float Power = 7.5f;
    int32_t MaxPower = 15;
    int32_t ShownScore = 0;

private:
    void PlaceGauge(const char* name, float scale) const;
    // Each tube's icon and the name of what it measures, beside its top on a shaded band.
    void DrawGaugeLabels();

    TTextBox PowerLabel;
    TTextBox StonesLabel;
};

} // namespace VNGameBonus
