#pragma once

#include "platform/SpriteEx.h"

#include <array>
#include <cstdint>
#include <string>

// One piece of an exploded picture: its cell of the picture's grid, flying off in its own
// direction, fully opaque until it has held, then fading.
class TVNParticleExplode : public TSpriteEx
{
public:
    explicit TVNParticleExplode(TSprite* parent);

    // Kept on the screen by its own cell, which lies away from its (X, Y).
    void Draw() override;
    void DoMove(float moveCount) override;
    void DoDraw() override;

    std::string PictureName;
    uint8_t HoldTicks = 10;
    uint8_t FadeStep = 10;
    float Speed = 1.0f;
    int Direction = 0;
    float Gravity = 0;
    float VelY = 0;
    uint8_t Age = 0;
    uint8_t FadeAlpha = 255;
    uint8_t Holding = 1;
    int Columns = 0;
    int Rows = 0;
    int Column = 0;
    int Row = 0;
    float PieceWidth = 0;
    float PieceHeight = 0;

private:
    // Where the piece shows, in screen pixels: left, top, right, bottom.
    std::array<float, 4> PieceRect() const;
};

// A picture cut into a grid of Rows × Columns pieces that fly apart. At first the pieces show
// the whole picture with its top-left corner at (X, Y). The explosion goes, pieces and all,
// after a fixed time.
class TVNParticleSpriteExplode : public TSpriteEx
{
public:
    explicit TVNParticleSpriteExplode(TSprite* parent);

    // The picture to cut and the size of its pieces; call it after setting Rows and Columns.
    void SetPicture(const std::string& name);
    // Creates the pieces (none for the empty picture).
    void Explode();
    void DoMove(float moveCount) override;

    std::string PictureName = "nil.engine";
    int HoldTicks = 20;
    uint8_t FadeStep = 10;
    float Speed = 1.0f;
    float Gravity = 0.1f;
    int Rows = 5;
    int Columns = 5;
    float PieceWidth = 0;
    float PieceHeight = 0;
    int Ticks = 0;
};
