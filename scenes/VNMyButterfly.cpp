/*
 * Adds sparks to the base butterfly. Each DoMove that runs may throw one spark where the butterfly
 * is, and each mouse-down throws a burst there after the base handles the click. A frozen or
 * hidden butterfly neither moves nor sparkles. Sparks are separate particles at depth 3, so they
 * stay behind as the butterfly flies on.
 */
#include "scenes/VNMyButterfly.h"

#include "engine/VNUtils.h"
#include "scenes/VNSceneEffects.h"

#include <cmath>

namespace
{

constexpr const char* kSparkPicture = "menu.particle";
constexpr int kButterflySparkZ = 3;
// A spark about every fifth tick.
constexpr int kSparkChance = 5;

// clang-format off
constexpr TSceneBurst kClickBurst{
    .Picture = kSparkPicture, .DrawMode = 5, .Count = 15,
    .Hold = 10, .HoldSpread = 1, .Fade = 10, .FadeSpread = 10,
    .Speed = 1.0f, .SpeedSpread = 0.1f, .Spin = 0, .SpinSpread = 0.1f, .Gravity = 0.01f, .ExactTrig = 0,
    .Colour = {255, 255, 255}, .ColourSpread = {63, 63, 63},
};
// clang-format on

} // namespace

TVNMyButterfly::TVNMyButterfly(TSprite* parent) : TVNButterfly(parent) {}

void TVNMyButterfly::DoMove(float moveCount)
{
    // The base DoMove is skipped too, so a frozen or hidden butterfly stays put.
    if (Frozen == 1 || !Visible) {
        return;
    }
    TVNButterfly::DoMove(moveCount);
    if (Random(kSparkChance) == 0) {
        TrailSpark();
    }
}

void TVNMyButterfly::TrailSpark()
{
    TSceneSpark spark;
    spark.Picture = kSparkPicture;
    spark.DrawMode = 5;
    // Hold, fade, speed, direction and spin are drawn afresh for every spark, so no two trail
    // alike.
    spark.Hold = 1 + Random(5);
    spark.Fade = 2 + Random(5);
    spark.Speed = static_cast<float>(Random(5)) / 50 + 0.1f;
    spark.Direction = Random(255) + 63;
    spark.Spin = static_cast<float>(Random(5)) / 50 + 0.01f;
    spark.Gravity = 0.01f;
    // Each channel is lowered from 255 by its own random amount, giving a pale tint.
    const int red = 255 - Random(55);
    const int green = 255 - Random(55);
    const int blue = 255 - Random(55);
    spark.Colour = {red, green, blue};
    // Thrown from the butterfly's unrounded position after its move.
    SceneSpark(spark, X, Y, kButterflySparkZ);
}

void TVNMyButterfly::OnMouseDown(int x, int y)
{
    // The base handles the click first, so the burst is thrown from wherever the butterfly then
    // is.
    TVNButterfly::OnMouseDown(x, y);
    // Every click sparkles, also one on a butterfly already fleeing.
    SceneBurst(kClickBurst, std::round(X), std::round(Y), kButterflySparkZ);
}
