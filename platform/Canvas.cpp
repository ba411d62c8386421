#include "platform/Canvas.h"

#include "platform/ImageStore.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace
{

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Color ToSdlColor(uint32_t argb)
{
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
}

// The colour-doubling modes have no blend factor of their own: one alpha-blended pass gives
// src × a + dst × (1 − a), and every additive pass on top adds another src × a.
int AdditivePassesAfterBlend(int drawMode)
{
    switch (drawMode) {
    case kDrawColorDouble:
        return 1;
    case kDrawColorQuad:
        return 3;
    default:
        return 0;
    }
}

SDL_BlendMode FirstPassBlend(int drawMode)
{
    switch (drawMode) {
    case kDrawAdditive:
    case kDrawAdditive2:
    case kDrawHighlight:
        return SDL_BLENDMODE_ADD;
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

// One colour over an axis-aligned rectangle (corners in drawing order).
bool IsPlainRect(const TQuad& quad, const TCornerColors& colors)
{
    return colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3] &&
           quad[0].Y == quad[1].Y && quad[1].X == quad[2].X && quad[2].Y == quad[3].Y &&
           quad[3].X == quad[0].X && quad[0].X < quad[1].X && quad[0].Y < quad[3].Y;
}

} // namespace

TCanvas::TCanvas(SDL_Renderer* renderer) : Target(renderer) {}

void TCanvas::DrawPattern(const TImage& image, int pattern, const TQuad& quad, const TCornerColors& colors,
                          int drawMode, bool mirrorX, bool flipY)
{
    const int patternWidth = image.PatternWidth();
    const int patternHeight = image.PatternHeight();
    if (pattern < 0 || pattern >= image.PatternCount()) {
        return;
    }
    const int columns = image.Width() / patternWidth;
    const float srcX = static_cast<float>((pattern % columns) * patternWidth);
    const float srcY = static_cast<float>((pattern / columns) * patternHeight);
    float u0 = srcX / image.Width();
    float u1 = (srcX + patternWidth) / image.Width();
    float v0 = srcY / image.Height();
    float v1 = (srcY + patternHeight) / image.Height();
    if (mirrorX) {
        std::swap(u0, u1);
    }
    if (flipY) {
        std::swap(v0, v1);
    }
    DrawTextured(image, {u0, v0, u1, v1}, quad, colors, drawMode);
}

void TCanvas::DrawRegion(const TImage& image, float srcX, float srcY, float srcWidth, float srcHeight,
                         const TQuad& quad, const TCornerColors& colors, int drawMode)
{
    if (image.Width() <= 0 || image.Height() <= 0) {
        return;
    }
    const float width = static_cast<float>(image.Width());
    const float height = static_cast<float>(image.Height());
    DrawTextured(image, {srcX / width, srcY / height, (srcX + srcWidth) / width, (srcY + srcHeight) / height},
                 quad, colors, drawMode);
}

void TCanvas::DrawTextured(const TImage& image, const TTexCoords& tex, const TQuad& quad,
                           const TCornerColors& colors, int drawMode)
{
    SDL_Texture* texture = image.Texture();
    if (texture == nullptr || !Drawing()) {
        return;
    }
    const float us[4] = {tex.U0, tex.U1, tex.U1, tex.U0};
    const float vs[4] = {tex.V0, tex.V0, tex.V1, tex.V1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {quad[i].X, quad[i].Y};
        vertices[i].color = ToSdlColor(colors[i]);
        vertices[i].tex_coord = {us[i], vs[i]};
    }
    SDL_SetTextureScaleMode(texture, Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // An opaque picture blended at full alpha covers what lies under it exactly as a plain copy.
    const bool replaces =
        drawMode == kDrawAlphaBlend && image.FullyOpaque() &&
        std::all_of(colors.begin(), colors.end(), [](uint32_t argb) { return argb >> 24 == 0xFF; });
    SDL_SetTextureBlendMode(texture, replaces ? SDL_BLENDMODE_NONE : FirstPassBlend(drawMode));
    SDL_RenderGeometry(Target, texture, vertices, 4, kQuadIndices, 6);
    const int extra = AdditivePassesAfterBlend(drawMode);
    if (extra > 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        for (int pass = 0; pass < extra; ++pass) {
            SDL_RenderGeometry(Target, texture, vertices, 4, kQuadIndices, 6);
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

void TCanvas::FillQuad(const TQuad& quad, const TCornerColors& colors, int drawMode)
{
    if (!Drawing()) {
        return;
    }
    // Plain rectangles are filled directly: faster, and the software renderer's own shortcut
    // for rectangles given as geometry ignores the additive blend.
    const bool plainRect = IsPlainRect(quad, colors);
    const SDL_FRect rect{quad[0].X, quad[0].Y, quad[1].X - quad[0].X, quad[3].Y - quad[0].Y};
    const SDL_Color plainColor = ToSdlColor(colors[0]);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {quad[i].X, quad[i].Y};
        vertices[i].color = ToSdlColor(colors[i]);
        vertices[i].tex_coord = {0, 0};
    }
    auto fill = [&](SDL_BlendMode blend) {
        SDL_SetRenderDrawBlendMode(Target, blend);
        if (plainRect) {
            SDL_SetRenderDrawColor(Target, plainColor.r, plainColor.g, plainColor.b, plainColor.a);
            SDL_RenderFillRectF(Target, &rect);
        } else {
            SDL_RenderGeometry(Target, nullptr, vertices, 4, kQuadIndices, 6);
        }
    };
    fill(FirstPassBlend(drawMode));
    for (int pass = 0; pass < AdditivePassesAfterBlend(drawMode); ++pass) {
        fill(SDL_BLENDMODE_ADD);
    }
}

void TCanvas::FillRect(float x, float y, float width, float height, uint32_t argb, int drawMode)
{
    FillQuad({TPoint2{x, y}, TPoint2{x + width, y}, TPoint2{x + width, y + height}, TPoint2{x, y + height}},
             UniformColors(argb), drawMode);
}

void TCanvas::FrameRect(float x, float y, float width, float height, uint32_t argb)
{
    if (!Drawing() || width <= 0 || height <= 0) {
        return;
    }
    const SDL_Color color = ToSdlColor(argb);
    SDL_SetRenderDrawBlendMode(Target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(Target, color.r, color.g, color.b, color.a);
    const SDL_FRect rect{x, y, width, height};
    SDL_RenderDrawRectF(Target, &rect);
}

void TCanvas::Line(TPoint2 from, TPoint2 to, uint32_t argb)
{
    if (!Drawing()) {
        return;
    }
    const SDL_Color color = ToSdlColor(argb);
    SDL_SetRenderDrawBlendMode(Target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(Target, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLineF(Target, from.X, from.Y, to.X, to.Y);
}

void TCanvas::SetAntialias(bool on)
{
    Smooth = on;
}
