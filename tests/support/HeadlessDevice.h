#pragma once

#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/ImageStore.h"
#include "platform/Screenshot.h"
#include "platform/VideoSystem.h"

#include <functional>

// A graphics device over the dummy drivers with a canvas and an image store on its renderer,
// for tests of drawing without the rest of the game.
struct THeadlessDevice {
    THeadlessDevice();

    // Draws one frame cleared to `clearArgb` and returns the logical screen.
    TPixels Draw(uint32_t clearArgb, const std::function<void()>& scene);

    TVideoSystem Video{true};
    TDevice Device{true};
    TCanvas Canvas{nullptr};
    TImageStore Images{nullptr};
};
