#pragma once

#include "particles/VNCameraView.h"

#include <cstdint>

// The level position of the screen's top-left corner. It eases toward the point a sprite asks
// it to follow, fastest when that point is a whole screen away from where it should be held.
class TVNCamera final : public IVNCameraView
{
public:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    // Moves X, Y one step toward holding `(pointX, pointY)` (screen coordinates) at the spot
    // of the current FollowMode, then keeps the view inside the level when Clamp is set.
    void Follow(float pointX, float pointY);
    void SetLevelWidth(int width);
    void SetLevelHeight(int height);
    TPoint2 ViewOrigin() const override { return {X, Y}; }

    int Alive = 1;
    float X = 0;
    float Y = 0;
    // 0 centre, 1 centre low, 2/3 ahead of the hero's facing, 4 golden section; see TargetX/Y.
    uint8_t FollowMode = 4;
    uint8_t LookLeft = 0;
    int MaxX = 0;
    int MaxY = 0;
    uint8_t Clamp = 1;
    float FollowSpeed = 10;
    int LevelWidth = kScreenWidth;
    int LevelHeight = kScreenHeight;

private:
    float TargetX() const;
    float TargetY() const;
};
