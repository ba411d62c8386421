#pragma once

#include "platform/Canvas.h"

// All a camera-bound particle needs of the camera that scrolls the level: where the screen's
// top-left corner stands in the level.
class IVNCameraView
{
public:
    virtual TPoint2 ViewOrigin() const = 0;

protected:
    ~IVNCameraView() = default;
};
