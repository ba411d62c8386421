#pragma once

#include "engine/VNGameFrame.h"

#include <string>

class TVNProfiles;

// The lost game: "GAME OVER", a word of comfort, and the final score with the place it
// would take among the best scores, between plants growing in the bottom corners.
class TVNGameOver final : public TVNGameFrame
{
public:
    explicit TVNGameOver(TSprite* parent);

    void StartTransition(uint8_t mode, uint8_t nextCommand) override;
    void DoDraw() override;
    void Release() override;

    // The score line for the selected profile of `profiles`: its points, and where they would
    // stand in the table when they beat one of its scores. The table is not changed.
    static std::string ScoreLineOf(const TVNProfiles& profiles);

    std::string BigText;
    std::string SubText;
    std::string ScoreLine;

private:
    void AddDecorations();
};
