#pragma once

#include "scenes/VNButterfly.h"

// The menu's butterfly: it trails sparks as it flies and bursts into sparks when clicked.
class TVNMyButterfly final : public TVNButterfly
{
public:
    explicit TVNMyButterfly(TSprite* parent);

    void DoMove(float moveCount) override;
    void OnMouseDown(int x, int y) override;

private:
    void TrailSpark();
};
