/*
 * Cuts a picture into Rows × Columns cells when Explode is called, with one piece child per cell.
 * All pieces start at the emitter's (X, Y) with its hold, fade, speed and gravity, but each gets a
 * random direction. A piece draws only its own cell, offset by its column and row, so at first the
 * pieces show the whole picture. Each piece holds, fades and releases itself. The emitter counts
 * its own ticks and goes after the longest fade a piece can take.
 */
#include "particles/VNParticleSpriteExplode.h"

#include "engine/VNUtils.h"
#include "particles/VNParticleSystem.h"
#include "platform/Canvas.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cctype>

namespace
{

// The empty picture: both sprites show it themselves, and Explode makes no pieces for it.
constexpr const char* kEmptyPicture = "nil.engine";

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    // The four-iterator form also needs the lengths to match, so a name never matches on a mere
    // prefix.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

TVNParticleExplode::TVNParticleExplode(TSprite* parent) : TSpriteEx(parent)
{
    Alpha = 0;
    DrawType = kDrawTypeRotated;
    SetImageName(kEmptyPicture);
    MirrorX = Random(2) == 0;
    FlipY = Random(2) == 1;
}

void TVNParticleExplode::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    VelY += Gravity;
    X += static_cast<float>(TableCos(Direction) * Speed);
    Y += static_cast<float>(TableSin(Direction) * Speed) + VelY;
    ++Age;
    if (Holding == 0) {
        // With FadeStep 10, FadeAlpha goes 255, 245 … 5, 0, and the piece is released on the 26th
        // fading tick; a step of 0 never fades.
        FadeAlpha = static_cast<uint8_t>(std::max(FadeAlpha - FadeStep, 0));
        if (FadeAlpha == 0) {
            ReleaseOnce(*this);
        }
    } else if (Age >= HoldTicks) {
        Holding = 0;
    }
    Alpha = FadeAlpha;
}

std::array<float, 4> TVNParticleExplode::PieceRect() const
{
    // Column 2 with PieceWidth 40, X 100 and WorldX 0 gives left 180 and right 220.
    const float left = X + static_cast<float>(Column) * PieceWidth - Engine->WorldX;
    const float top = Y + static_cast<float>(Row) * PieceHeight - Engine->WorldY;
    return {left, top, left + PieceWidth, top + PieceHeight};
}

void TVNParticleExplode::Draw()
{
    if (!Visible || Deaded()) {
        return;
    }
    const auto [left, top, right, bottom] = PieceRect();
    if (right > 0 && bottom > 0 && left < static_cast<float>(Engine->VisibleWidth) &&
        top < static_cast<float>(Engine->VisibleHeight)) {
        DoDraw();
    }
    // Children are drawn whether or not the cell shows.
    DrawChildren();
}

void TVNParticleExplode::DoDraw()
{
    TSpriteEx::DoDraw();
    // A piece cut from a grid without cells has nothing to show.
    if (Columns <= 0 || Rows <= 0 || Alpha <= 0 || Engine->Canvas == nullptr || Engine->Images == nullptr) {
        return;
    }
    const TImage* picture = Engine->Images->Find(PictureName);
    if (picture == nullptr) {
        return;
    }
    // Source cells are whole pixels, cut from the picture's pattern size by integer division.
    const int cellWidth = picture->PatternWidth() / Columns;
    const int cellHeight = picture->PatternHeight() / Rows;
    const auto [left, top, right, bottom] = PieceRect();
    // Alpha 128 gives 0x80FFFFFF: plain white, scaled only by opacity.
    const uint32_t white = static_cast<uint32_t>(std::clamp(Alpha, 0, 255)) << 24 | 0xFFFFFF;
    Engine->Canvas->DrawRegion(
        *picture, static_cast<float>(cellWidth * Column), static_cast<float>(cellHeight * Row),
        static_cast<float>(cellWidth), static_cast<float>(cellHeight),
        {TPoint2{left, top}, TPoint2{right, top}, TPoint2{right, bottom}, TPoint2{left, bottom}},
        UniformColors(white), kDrawAlphaBlend);
}

TVNParticleSpriteExplode::TVNParticleSpriteExplode(TSprite* parent) : TSpriteEx(parent)
{
    SetImageName(kEmptyPicture);
    // The emitter itself is drawn fully transparent.
    SetColor(0, 0, 0, 0);
}

void TVNParticleSpriteExplode::SetPicture(const std::string& name)
{
    PictureName = name;
    const TImage* picture = Engine->Images != nullptr ? Engine->Images->Find(name) : nullptr;
    if (picture == nullptr) {
        Engine->ReportError("Image \"" + name + "\" not found [class: " + ClassName() + ", name: " + Name +
                            "].");
        // Clearing the name keeps Explode from making pieces.
        PictureName.clear();
        return;
    }
    // A grid without cells explodes into nothing; its pieces keep no size.
    PieceWidth = Columns > 0 ? static_cast<float>(picture->PatternWidth()) / static_cast<float>(Columns) : 0;
    PieceHeight = Rows > 0 ? static_cast<float>(picture->PatternHeight()) / static_cast<float>(Rows) : 0;
}

void TVNParticleSpriteExplode::Explode()
{
    if (PictureName.empty() || SameNameIgnoringCase(PictureName, kEmptyPicture)) {
        return;
    }
    // Pieces are made column by column; a grid with no rows or columns makes none.
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            auto* piece = new TVNParticleExplode(this);
            piece->PictureName = PictureName;
            // HoldTicks is an int here but a byte in each piece, hence the clamp.
            piece->HoldTicks = static_cast<uint8_t>(std::clamp(HoldTicks, 0, 255));
            piece->FadeStep = FadeStep;
            piece->Speed = Speed;
            piece->Gravity = Gravity;
            piece->Direction = Random(255);
            piece->Columns = Columns;
            piece->Rows = Rows;
            piece->Column = column;
            piece->Row = row;
            piece->PieceWidth = PieceWidth;
            piece->PieceHeight = PieceHeight;
            piece->X = X;
            piece->Y = Y;
            piece->SetZ(Z());
        }
    }
}

void TVNParticleSpriteExplode::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    ++Ticks;
    // A fade step of 0 counts as 1: the pieces would never fade, the explosion still ends.
    if (Ticks > 255 / std::max<int>(FadeStep, 1) + HoldTicks) {
        ReleaseOnce(*this);
    }
}
