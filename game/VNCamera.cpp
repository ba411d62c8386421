#include "game/VNCamera.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

// Where the followed point should sit on the screen, per follow mode, as fractions of the
// screen size; the x fraction depends on whether the hero last looked left.
struct TFollowTarget {
    float XLookingRight;
    float XLookingLeft;
    float Y;
};

constexpr TFollowTarget kFollowTargets[] = {
    {1.0f / 2, 1.0f / 2, 1.0f / 2}, // 0: centre
    {1.0f / 2, 1.0f / 2, 2.0f / 3}, // 1: centre, looking a little ahead downward
    {1.0f / 3, 2.0f / 3, 1.0f / 2}, // 2: room ahead of the hero
    {1.0f / 3, 2.0f / 3, 2.0f / 3}, // 3: room ahead and below
    {0.382f, 0.618f, 0.618f},       // 4: golden section
};

const TFollowTarget* TargetFor(uint8_t mode)
{
    return mode < std::size(kFollowTargets) ? &kFollowTargets[mode] : nullptr;
}

// One axis of Follow: the step grows with the distance, up to `speed` at a whole screen. Farther
// points keep the full speed: past a screen the sine would fall again and, past two, turn the
// camera away from a hero it has lost sight of.
float StepToward(float position, float point, float target, float screenSize, float speed)
{
    const float distance = std::min(std::fabs(point - target) / screenSize, 1.0f);
    const float step = std::sin(distance * 1.57f) * speed;
    if (target - step - 1 > point)
        return position - step;
    if (point > target + step + 1)
        return position + step;
    return position;
}

} // namespace

float TVNCamera::TargetX() const
{
    const TFollowTarget* target = TargetFor(FollowMode);
    if (target == nullptr)
        return 0;
    return (LookLeft != 0 ? target->XLookingLeft : target->XLookingRight) * kScreenWidth;
}

float TVNCamera::TargetY() const
{
    const TFollowTarget* target = TargetFor(FollowMode);
    return target == nullptr ? 0 : target->Y * kScreenHeight;
}

void TVNCamera::Follow(float pointX, float pointY)
{
    X = StepToward(X, pointX, TargetX(), kScreenWidth, FollowSpeed);
    Y = StepToward(Y, pointY, TargetY(), kScreenHeight, FollowSpeed);
    if (Clamp == 1) {
        // std::max first so that a level smaller than the screen pins the view at 0.
        X = std::max(0.0f, std::min(X, static_cast<float>(MaxX)));
        Y = std::max(0.0f, std::min(Y, static_cast<float>(MaxY)));
    }
}

void TVNCamera::SetLevelWidth(int width)
{
    LevelWidth = width;
    MaxX = width - kScreenWidth;
}

void TVNCamera::SetLevelHeight(int height)
{
    LevelHeight = height;
    MaxY = height - kScreenHeight;
}
