#pragma once

#include "platform/SpriteEx.h"

#include <cstdint>
#include <string>

class TVNMyPlayer;
struct TLevelPoint;

// The level's head-up display, "GameplayHud": the running score in the middle of the top band,
// lives and stones on the left, the level number on the right, the energy gauge, the road to
// the exit (the stage's clock in a falling-items stage, which ends the stage when it runs out)
// and the horseshoe with its countdown. The gauges, their frame and the horseshoe are pictures
// of their own beside the HUD; the HUD writes the texts over them.
class THud final : public TSpriteEx
{
public:
    static constexpr const char* kName = "GameplayHud";
    static constexpr const char* kEnergyDownName = "GameplayHud_HudEnergyDown";
    static constexpr const char* kEnergyName = "GameplayHud_HudEnergy";
    static constexpr const char* kRoadName = "GameplayHud_HudRoad";
    static constexpr const char* kHorseshoeName = "GameplayHud_HudHorseshoe";
    static constexpr const char* kEnergyUpName = "GameplayHud_HudEnergyUp";
    // The gauges stand on this line and grow upward from it.
    static constexpr float kGaugeBase = 588;
    static constexpr int32_t kItemsDuration = 2000;

    // Made beside its pictures among `parent`'s children, counting from the current profile's
    // points.
    explicit THud(TSprite* parent);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    // Marks the HUD and its pictures dead, once.
    void Release();

    // How full the road gauge is, 0 to 1, for a hero at (x, y) of a level whose exit lies
    // `length` from its start. A level without length shows the road done.
    static float RoadShown(float x, float y, const TLevelPoint& exit, int32_t length);
    // The gauge's vertical scale for a shown energy; energy below nothing shows an empty gauge.
    static float EnergyShown(int32_t energy);

    std::string ScoreCaption;
    int32_t ItemsTicks = 0;
    int32_t ItemsDuration = kItemsDuration;
    int32_t ShownScore = 0;
    int32_t ShownEnergy = 0;

private:
    void MakePiece(const char* name, const std::string& picture, float x, float y, int z) const;
    void FollowSceneAlpha(int alpha);
    void ShowHorseshoe(const TVNMyPlayer& hero) const;
    void MoveEnergyGauge(const TVNMyPlayer& hero);
    // The road, or in a falling-items stage the clock that ends the stage.
    void MoveRoadGauge(TVNMyPlayer& hero);
    void StandGauge(const char* name, float scale) const;
    void DrawTexts(const TVNMyPlayer& hero) const;
    TVNMyPlayer* Hero() const;
};
