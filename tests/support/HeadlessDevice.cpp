/*
 * Starts the dummy device, points the canvas and image store at its renderer, then renders one
 * scene per Draw call and captures the frame it leaves.
 */
#include "tests/support/HeadlessDevice.h"

#include <gtest/gtest.h>

THeadlessDevice::THeadlessDevice()
{
    EXPECT_TRUE(Device.Initialize()) << Device.LastError();
    Canvas.SetRenderer(Device.RendererHandle());
    Images.SetRenderer(Device.RendererHandle());
    Device.SetCanvas(&Canvas);
    Images.SetCanvas(&Canvas);
}

TPixels THeadlessDevice::Draw(uint32_t clearArgb, const std::function<void()>& scene)
{
    Device.Render(clearArgb, scene);
    TPixels frame;
    EXPECT_TRUE(Device.CaptureFrame(frame));
    return frame;
}
