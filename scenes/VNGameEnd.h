#pragma once

#include "engine/VNGameFrame.h"

#include <string>

// The won game: a congratulation over the ending picture, three butterflies wandering over
// it and fireworks going off at random, each with its bang.
class TVNGameEnd final : public TVNGameFrame
{
public:
    explicit TVNGameEnd(TSprite* parent);

    void DoMove(float moveCount) override;
    void StartTransition(uint8_t mode, uint8_t nextCommand) override;
    void DoDraw() override;
    void Release() override;

    std::string BigText;
    std::string SubText;

    static constexpr const char* kButterflyPrefix = "GameEnd_Butterfly";

private:
    void Fireworks();
};
