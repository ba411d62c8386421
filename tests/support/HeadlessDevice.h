#pragma once

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/ImageStore.h"
#include "platform/Screenshot.h"
#include "platform/VideoSystem.h"

#include <functional>
#include <vector>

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

// Stands in for the game under a message loop over such a device: keeps the input events it is
// handed and counts the resizes and ticks.
class TWindowEvents final : public IApplicationHandler
{
public:
    void HandleInput(const TInputEvent& event) override { Events.push_back(event); }
    void Resized() override { ++Resizes; }
    void CloseAsked() override {}
    bool Terminated() const override { return false; }
    int BeginTick() override { return ++Ticks; }
    void Frame() override {}

    std::vector<TInputEvent> Events;
    int Resizes = 0;
    int Ticks = 0;
};
