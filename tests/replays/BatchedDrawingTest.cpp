// Batched drawing changes no pixel: the busiest stage's scene, part way through its stored
// solution, drawn once with the canvas batching its quads and once sending each on its own.
#include "engine/VNEngine.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/SpriteEngine.h"
#include "tests/replays/StageRun.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The ordinary stage with the most boxes.
constexpr int kBusiestStage = 43;
// Far enough into the solution that the knight, boxes and effects are under way.
constexpr int kTicksPlayed = 240;

TEST(BatchedDrawingTest, ABusyStageLooksTheSameBatchedAndQuadByQuad)
{
    TStageRun run(kBusiestStage, LH_BUILD_DIR);
    ASSERT_TRUE(run.Open()) << run.Failure();
    std::string error;
    ASSERT_TRUE(run.Feed(StoredSolution(kBusiestStage), error)) << error;
    run.Run(kTicksPlayed);

    // The same scene graph drawn twice, nothing moving in between.
    TVNEngine& engine = run.Game().Game();
    engine.Canvas->SetRasterize(true);
    auto drawScene = [&](bool batching) {
        engine.Canvas->SetBatching(batching);
        const uint64_t callsBefore = engine.Canvas->RenderCalls();
        engine.Device->Render(0xFF000000, [&] { engine.SpriteEngine->Draw(); });
        TPixels frame;
        EXPECT_TRUE(engine.Device->CaptureFrame(frame));
        return std::make_pair(frame, engine.Canvas->RenderCalls() - callsBefore);
    };
    const auto [batched, batchedCalls] = drawScene(true);
    const auto [single, singleCalls] = drawScene(false);

    ASSERT_EQ(batched.Argb.size(), single.Argb.size());
    int differing = 0;
    for (size_t i = 0; i < batched.Argb.size(); ++i) {
        differing += batched.Argb[i] != single.Argb[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "pixels differ between the batched and the one-by-one frame";
    // The scene really was drawn, and batching made fewer calls of it.
    EXPECT_GT(singleCalls, 100u);
    EXPECT_LT(batchedCalls, singleCalls);
}

} // namespace
