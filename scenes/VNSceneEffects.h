#pragma once

#include <cstdint>
#include <string_view>

// The particles the full-screen scenes throw: bursts where something happens (a butterfly
// clicked, a coin won, the map's current stage, fireworks over the ending) and single sparks
// (a butterfly's trail, the map's dots). Each is a top-level sprite that ends by itself.

struct TSceneRgb {
    int R = 255;
    int G = 255;
    int B = 255;
};

// A burst's settings; each spread is the total width of the random band around its base.
struct TSceneBurst {
    std::string_view Picture;
    uint8_t DrawMode = 1;
    int Count = 0;
    int Hold = 10;
    int HoldSpread = 0;
    int Fade = 10;
    int FadeSpread = 0;
    float Speed = 1;
    float SpeedSpread = 0;
    float Spin = 0;
    float SpinSpread = 0;
    float Gravity = 0;
    // 1: computed trigonometry (a flatter spread); 0: the direction table.
    uint8_t ExactTrig = 0;
    TSceneRgb Colour;
    TSceneRgb ColourSpread{0, 0, 0};
};

// One spark, its values already drawn.
struct TSceneSpark {
    std::string_view Picture;
    uint8_t DrawMode = 1;
    int Hold = 10;
    int Fade = 10;
    float Speed = 0;
    int Direction = 0;
    float Spin = 0;
    float Gravity = 0;
    TSceneRgb Colour;
};

// Throws the burst from (x, y) at depth z. Nothing without a running sprite engine.
void SceneBurst(const TSceneBurst& burst, float x, float y, int z);
void SceneSpark(const TSceneSpark& spark, float x, float y, int z);
