#include "bonus/VNBonusHud.h"

#include "bonus/VNBonusText.h"
#include "bonus/VNGameBonus.h"
#include "data/VNProfiles.h"
#include "game/VNStatisticsDisplay.h"

#include <algorithm>
#include <string>

namespace VNGameBonus
{

namespace
{

struct THudPiece {
    const char* Name;
    const char* Picture;
    int Z;
};

// The gauges' frame below, their fillings, and the frame's glass above.
constexpr THudPiece kHudPieces[] = {
    {THud::kEnergyDownName, "hud_down.hud", 51},
    {THud::kEnergyName, "hud_energy.hud", 52},
    {THud::kRoadName, "hud_road.hud", 52},
    {THud::kEnergyUpName, "hud_up.hud", 53},
};

constexpr float kEnergyGaugeX = 10;
constexpr float kRoadGaugeRight = 790;
constexpr float kGaugeTop = 74;

int32_t ProfileValue(int32_t TProfile::*field, int32_t fallback)
{
    const TProfile* profile = CurrentBonusProfile();
    return profile != nullptr ? profile->*field : fallback;
}

} // namespace

THud::THud(TSprite* parent) : TSpriteEx(parent)
{
    StonesAtStart = ProfileValue(&TProfile::BonusAddons, 0);
    ShownScore = ProfileValue(&TProfile::Points, 0);
    X = 0;
    Y = 0;
    Alpha = 0;
    SetZ(54);
    for (const THudPiece& piece : kHudPieces) {
        auto* sprite = new TSpriteEx(parent);
        sprite->SetName(piece.Name);
        sprite->SetImageName(piece.Picture);
        sprite->Alpha = 0;
        sprite->X = 0;
        sprite->Y = 0;
        sprite->SetZ(piece.Z);
    }
    if (auto* energy = FindBonusSprite<TSpriteEx>(kEnergyName)) {
        energy->X = kEnergyGaugeX;
        energy->Y = kGaugeTop;
    }
    if (auto* road = FindBonusSprite<TSpriteEx>(kRoadName)) {
        road->X = kRoadGaugeRight - static_cast<float>(road->PatternWidth());
        road->Y = kGaugeTop;
    }
}

float THud::PowerScale() const
{
    return MaxPower > 0 ? std::clamp(Power / static_cast<float>(MaxPower), 0.0f, 1.0f) : 0.0f;
}

float THud::StonesScale(int32_t stonesLeft) const
{
    // The free stone counts among those the stage started with, so there is always one; a
    // stone won in the stage can leave more than that, which shows as an empty gauge.
    const float start = static_cast<float>(std::max(StonesAtStart, 1));
    return std::clamp(1.0f - static_cast<float>(stonesLeft) / start, 0.0f, 1.0f);
}

void THud::PlaceGauge(const char* name, float scale) const
{
    auto* gauge = FindBonusSprite<TSpriteEx>(name);
    if (gauge == nullptr)
        return;
    gauge->ScaleY = scale;
    gauge->Y = kGaugeBottom - static_cast<float>(gauge->PatternHeight()) * scale;
}

void THud::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    if (scene == nullptr)
        return;
    Alpha = scene->Alpha;
    for (const THudPiece& piece : kHudPieces) {
        if (auto* sprite = FindBonusSprite<TSpriteEx>(piece.Name))
            sprite->Alpha = scene->Alpha;
    }
    PlaceGauge(kRoadName, StonesScale(scene->StonesLeft()));
    PlaceGauge(kEnergyName, PowerScale());
}

void THud::DoDraw()
{
    TSpriteEx::DoDraw();
    const auto* scene = FindBonusSprite<TVNGameBonus>(TVNGameBonus::kName);
    if (scene == nullptr)
        return;
    ShownScore = NextShownScore(ShownScore, ProfileValue(&TProfile::Points, 0) + scene->Score,
                                TVNGameBonus::kStatisticsName);
    const int big = ::Engine->BigFont;
    const int small = ::Engine->SmallFont;
    DrawBonusText(big, ScoreCaption + " " + std::to_string(ShownScore), 400, 24, Alpha);
    DrawBonusText(small, std::to_string(ProfileValue(&TProfile::Level, 1)), 594, 29, Alpha);
    DrawBonusText(small, std::to_string(ProfileValue(&TProfile::Lifes, 0) + scene->LivesWon), 127, 29, Alpha);
    DrawBonusText(small, std::to_string(scene->StonesLeft()), 207, 29, Alpha);
}

void THud::Release()
{
    for (const THudPiece& piece : kHudPieces) {
        if (auto* sprite = FindBonusSprite<TSprite>(piece.Name))
            sprite->Dead();
    }
    Dead();
}

} // namespace VNGameBonus
