#include "platform/SystemPointer.h"

#include "platform/Device.h"

#include <SDL.h>

TSystemPointer::TSystemPointer(const TDevice& device) : Device(device) {}

std::optional<TWindowPoint> TSystemPointer::Position() const
{
    if (Device.WindowHandle() == nullptr) {
        return std::nullopt;
    }
    // The game has one window, so SDL's pointer position is relative to it.
    TWindowPoint point;
    SDL_GetMouseState(&point.X, &point.Y);
    return point;
}

void TSystemPointer::MoveTo(TWindowPoint point) const
{
    if (SDL_Window* window = Device.WindowHandle()) {
        SDL_WarpMouseInWindow(window, point.X, point.Y);
    }
}
