#pragma once

#include <optional>

class TDevice;

// A point in the window's client coordinates.
struct TWindowPoint {
    int X = 0;
    int Y = 0;
};

// The desktop's own mouse pointer over the game window, in the window's client coordinates
// (the panel sits inside them). The game reads it to keep the pointer over the picture and
// moves it onto a dialog's default button; the window then sees an ordinary mouse move.
class TSystemPointer final
{
public:
    explicit TSystemPointer(const TDevice& device);

    // Where the pointer was last seen over the game window (after the window's last events and
    // the game's own moves), or nothing before the window exists.
    std::optional<TWindowPoint> Position() const;
    // Puts the pointer at `point`; nothing happens before the window exists.
    void MoveTo(TWindowPoint point) const;

private:
    const TDevice& Device;
};
