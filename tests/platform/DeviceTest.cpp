// The device: panel mapping, frames, screenshots and lost textures.
#include "platform/Device.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

// One axis of a panel-to-logical mapping case: a coordinate on the panel, the panel's extent and
// the logical extent it maps onto.
struct TMappingCase {
    int Panel;      // panel coordinate
    int PanelSize;  // panel width or height
    int DeviceSize; // logical width or height
    // The expected logical coordinate. It is empty when the panel coordinate lies outside
    // 0..PanelSize inclusive, or when PanelSize is 0.
    std::optional<int> Logical;
};

class PanelMappingTest : public ::testing::TestWithParam<TMappingCase>
{
};

TEST_P(PanelMappingTest, MapsPanelPixelsOntoTheLogicalScreen)
{
    const TMappingCase& c = GetParam();
    // PanelToLogical takes the panel coordinate, then the panel extent, then the logical extent.
    EXPECT_EQ(PanelToLogical(c.Panel, c.PanelSize, c.DeviceSize), c.Logical);
}

INSTANTIATE_TEST_SUITE_P(
    Device, PanelMappingTest,
    ::testing::Values(TMappingCase{0, 800, 800, 0}, TMappingCase{800, 800, 800, 800},
                      // One pixel beyond the panel, or before it, leaves the coordinate alone.
                      TMappingCase{801, 800, 800, std::nullopt}, TMappingCase{-1, 800, 800, std::nullopt},
                      // The widescreen letterbox: a 600-pixel panel, and 599 pixels on a 16:9 desktop.
                      TMappingCase{300, 600, 800, 400}, TMappingCase{600, 600, 800, 800},
                      TMappingCase{300, 599, 800, 401}, TMappingCase{599, 599, 800, 800},
                      // Halves go to the even neighbour.
                      TMappingCase{1, 1600, 800, 0}, TMappingCase{3, 1600, 800, 2},
                      TMappingCase{5, 1600, 800, 2}, TMappingCase{7, 1600, 800, 4},
                      TMappingCase{1, 1200, 600, 0}, TMappingCase{3, 1200, 600, 2},
                      // A stretched full-screen panel.
                      TMappingCase{1080, 1080, 600, 600}, TMappingCase{959, 1920, 800, 400},
                      TMappingCase{10, 0, 800, std::nullopt}));

// Initialize must create the renderer before it fires OnCreate. It fires it exactly once, with
// success already true, and Ready holds afterwards.
TEST(DeviceTest, InitialisingRunsTheCreateEventOnceTheRendererExists)
{
    // Declared before the device, so the video system is destroyed after it.
    TVideoSystem video(true);
    TDevice device(true);
    int created = 0;
    // The handler gets success preset to true and may clear it, as the next test does.
    device.OnCreate = [&](TDevice& sender, bool& success) {
        EXPECT_EQ(&sender, &device);
        EXPECT_NE(sender.RendererHandle(), nullptr);
        EXPECT_TRUE(success);
        ++created;
    };
    EXPECT_FALSE(device.Initialized());
    ASSERT_TRUE(device.Initialize());
    EXPECT_TRUE(device.Initialized());
    EXPECT_TRUE(device.Ready());
    EXPECT_EQ(created, 1);
}

TEST(DeviceTest, ACreateEventThatFailsFailsTheInitialisation)
{
    TVideoSystem video(true);
    TDevice device(true);
    // Clearing success inside OnCreate makes Initialize return false.
    device.OnCreate = [](TDevice&, bool& success) { success = false; };
    EXPECT_FALSE(device.Initialize());
}

TEST(DeviceTest, TheScreenshotIsTheLogicalScreenWhateverThePanel)
{
    THeadlessDevice headless;
    // The panel is a 400×300 rectangle at 100,50, yet the read-back frame keeps the 800×600
    // logical size.
    headless.Device.SetPanel({100, 50, 400, 300});
    const TPixels frame =
        headless.Draw(0xFF102030, [&] { headless.Canvas.FillRect(10, 20, 30, 40, 0xFFFFFFFF); });
    ASSERT_EQ(frame.Width, 800);
    ASSERT_EQ(frame.Height, 600);
    EXPECT_EQ(frame.At(0, 0), 0xFF102030u);
    EXPECT_EQ(frame.At(799, 599), 0xFF102030u);
    EXPECT_EQ(frame.At(10, 20), 0xFFFFFFFFu);
    EXPECT_EQ(frame.At(39, 59), 0xFFFFFFFFu);
    // FillRect(10, 20, 30, 40) covers x 10–39 and y 20–59, so 39,59 is white and 40,60 is
    // background. The last two arguments are therefore width and height.
    EXPECT_EQ(frame.At(40, 60), 0xFF102030u);
}

TEST(DeviceTest, TheClearColourIsOpaqueWhateverItsAlpha)
{
    THeadlessDevice headless;
    // The clear colour's alpha byte is 0, yet the frame reads back with alpha 0xFF.
    const TPixels frame = headless.Draw(0x00FF0000, [] {});
    EXPECT_EQ(frame.At(400, 300), 0xFFFF0000u);
}

TEST(DeviceTest, LostTexturesAreUploadedAgainUnderTheirNames)
{
    THeadlessDevice headless;
    ASSERT_TRUE(headless.Images.LoadFromMemory("green.engine", EncodePng(TPixels(8, 8, 0xFF00FF00)), 8, 8));
    ASSERT_TRUE(headless.Images.LoadFromMemory("blue.engine", EncodePng(TPixels(8, 8, 0xFF0000FF)), 8, 8));
    int lost = 0;
    headless.Device.OnTexturesLost = [&] {
        ++lost;
        headless.Images.ReloadTextures();
    };
    // Runs the loss once for a partial loss and once with every texture lost. Both must fire
    // OnTexturesLost, which is why lost ends at 2.
    for (bool everyTexture : {false, true}) {
        headless.Device.TexturesLost(everyTexture);
        // After the handler reloads, the store still holds both pictures in load order under their
        // original names.
        ASSERT_EQ(headless.Images.Count(), 2);
        EXPECT_EQ(headless.Images.Item(0)->Name(), "green.engine");
        EXPECT_EQ(headless.Images.Item(1)->Name(), "blue.engine");
        const TPixels frame = headless.Draw(0xFF000000, [&] {
            // Draws pattern 0 of the blue picture over 0..8 on both axes with white vertex
            // colours. White leaves the texture colour unchanged, so the centre pixel must be the
            // reloaded blue.
            headless.Canvas.DrawPattern(*headless.Images.Find("blue.engine"), 0,
                                        {TPoint2{0, 0}, TPoint2{8, 0}, TPoint2{8, 8}, TPoint2{0, 8}},
                                        UniformColors(0xFFFFFFFF), kDrawAlphaBlend);
        });
        EXPECT_EQ(frame.At(4, 4), 0xFF0000FFu);
    }
    EXPECT_EQ(lost, 2);
}

} // namespace
