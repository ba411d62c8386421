#pragma once

#include "engine/VNGameFrame.h"
#include "engine/VNStageLinks.h"

#include <string>

struct TProfile;
class TFaderSprite;

// The world map between stages: the continent the hero is on, the road travelled drawn dot by
// dot up to the stage ahead, the trophy coins won, the stage number and the score, and a few
// lines about a continent when the hero first sets foot on it.
//
// The campaign's 98 stages run along two roads across the seven continents: stages 1 to 49 on
// the first (dots 1 to 42), stages 50 to 98 back the other way on the second (dots 43 to 85).
// Falling-items stages have no dot of their own.
class TVNGameProgress final : public TVNGameFrame, public IVNWorldMap
{
public:
    explicit TVNGameProgress(TSprite* parent);

    void DoMove(float moveCount) override;
    void DoDraw() override;
    void StartTransition(uint8_t mode, uint8_t nextCommand) override;
    void Release() override;
    // A falling-items stage is announced as a bonus stage, without fireworks on its dot.
    void SetBonus(bool bonus) override;

    static constexpr int kDotCount = 85;
    static constexpr int kCoinCount = 8;
    static constexpr int kFirstDotOfSecondRoad = 43;
    static constexpr int kLastStageOfFirstRoad = 49;

    // The sprite names.
    static std::string CoinName(int coin);
    static std::string DotName(int dot);
    static constexpr const char* kContinentSprite = "GameProgress_continent";
    static constexpr const char* kPathSprite = "GameProgress_path";
    static constexpr const char* kMemoSprite = "GameProgress_Memo";

    std::string ContinentImage;
    float ContinentX = 0;
    float ContinentY = 0;
    int StepTicks = 0;
    int ReachedDot = 0;
    int SparkleTicks = 0;
    uint8_t MarkCurrent = 1;
    std::string Heading;
    std::string ScoreText;
    uint8_t IsBonus = 0;

private:
    // The stage ahead (the profile's Progress) and its dot (the profile's Level).
    int Stage() const;
    int CurrentDot() const;
    bool OnSecondRoad() const { return Stage() > kLastStageOfFirstRoad; }

    void AddCoins();
    void AddContinent();
    void AddPath();
    void AddDots();
    void AddMemo();

    void ShowWonCoins();
    void StepAlongRoad();
    void Sparkle();
    void MarkCurrentDot();

    TFaderSprite* Coin(int coin) const;
    TFaderSprite* Dot(int dot) const;
    TProfile* Profile() const;
};
