/*
 * Draws textured and coloured quads through an SDL renderer. Textured quads collect in a
 * TQuadBatch, which is flushed when the texture, blend or scale mode changes, when batching is
 * off, and before any direct renderer call. DrawTextured tries several routes in turn: a cached
 * cover for stretched opaque rectangles, a pre-turned copy for small rotated pictures, piecewise
 * drawing by tile cover for large unscaled pictures, and finally a single piece. Each draw mode
 * becomes one first pass plus any extra additive passes, and Calls accumulates the draw calls
 * issued. SetRenderer and TexturesChanging keep the batch and caches from holding textures that no
 * longer exist.
 */
#include "platform/Canvas.h"

#include "platform/ImageStore.h"
#include "platform/QuadBatch.h"
#include "platform/ScreenCache.h"
#include "platform/TurnedPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Two triangles, 0-1-2 and 0-2-3, cover a quad whose corners come in drawing order.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Below this many pixels a picture is drawn whole: the extra calls of drawing it piecewise
// would cost more than the pixels they spare.
constexpr int kMinPiecewiseArea = 128 * 128;
// Turned copies pay off for small pictures drawn over and over at the same few angles, such as
// spinning particles; a larger one (a tumbling crate) turns through new angles faster than its
// copies are used again.
constexpr float kMaxTurnedArea = 32 * 32;
constexpr float kPi = 3.14159265358979f;

// Unpacks 0xAARRGGBB: 0x80FF0000 gives r 255, g 0, b 0 and a 128.
SDL_Color ToSdlColor(uint32_t argb)
{
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
}

// The colour-doubling modes have no blend factor of their own: one alpha-blended pass gives
// src × a + dst × (1 − a), and every additive pass on top adds another src × a.
int AdditivePassesAfterBlend(int drawMode)
{
    // Double: a blend plus one add gives dst × (1 − a) + 2 × src × a. Quad adds three more, for 4
    // × src × a.
    switch (drawMode) {
    case kDrawColorDouble:
        return 1;
    case kDrawColorQuad:
        return 3;
    default:
        return 0;
    }
}

// The additive modes add src × a in a single pass; every other mode starts with an ordinary alpha
// blend.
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
    // Requires corner 0 at top-left, 1 at top-right, 2 at bottom-right and 3 at bottom-left, with
    // positive width and height. A mirrored or flipped rectangle is not plain.
    return colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3] &&
           quad[0].Y == quad[1].Y && quad[1].X == quad[2].X && quad[2].Y == quad[3].Y &&
           quad[3].X == quad[0].X && quad[0].X < quad[1].X && quad[0].Y < quad[3].Y;
}

bool IsSoftware(SDL_Renderer* renderer)
{
    // A null renderer or a failed query counts as not software.
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

// Rotates the corners of a width × height rectangle by `angle` radians about `centre`, keeping the
// corner order IsPlainRect expects at angle 0. At π/2, a 4 × 2 rectangle's top-left corner (−2,
// −1) moves to (1, −2) relative to the centre.
TQuad TurnedRect(TPoint2 centre, float width, float height, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float w = width / 2;
    const float h = height / 2;
    const TPoint2 corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    TQuad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {centre.X + corners[i].X * c - corners[i].Y * s,
                   centre.Y + corners[i].X * s + corners[i].Y * c};
    }
    return quad;
}

// Turned copies start on only for the software renderer.
TCanvas::TCanvas(SDL_Renderer* renderer)
    : Target(renderer), Batch(std::make_unique<TQuadBatch>()), Cover(std::make_unique<TScreenCache>()),
      Turned(std::make_unique<TTurnedPictures>()), TurnedCopies(IsSoftware(renderer))
{
}

TCanvas::~TCanvas() = default;

void TCanvas::SetRenderer(SDL_Renderer* renderer)
{
    // A different renderer drops the batched quads and both caches, and decides the turned-copy
    // default again. Setting the same renderer again keeps all of them.
    if (renderer != Target) {
        // Quads waiting for a renderer that is gone hold its textures: they cannot be drawn.
        Batch->Clear();
        Cover->Forget();
        Turned->Forget();
        TurnedCopies = IsSoftware(renderer);
    }
    Target = renderer;
}

void TCanvas::Flush()
{
    if (Target != nullptr) {
        // Without a renderer, the queued quads are discarded instead of drawn.
        Calls += Batch->Flush(*Target);
    } else {
        Batch->Clear();
    }
}

void TCanvas::TexturesChanging()
{
    // Queued quads are drawn while their textures still exist, and only then are the caches told.
    Flush();
    Cover->Invalidate();
    Turned->Release();
}

void TCanvas::SetBatching(bool on)
{
    // Quads queued under the old setting are drawn before the new one applies.
    Flush();
    Batching = on;
}

void TCanvas::SetTurnedCopies(bool on)
{
    TurnedCopies = on;
}

size_t TCanvas::TurnedCopiesKept() const
{
    return Turned->Kept();
}

void TCanvas::DrawPattern(const TImage& image, int pattern, const TQuad& quad, const TCornerColors& colors,
                          int drawMode, bool mirrorX, bool flipY)
{
    const int patternWidth = image.PatternWidth();
    const int patternHeight = image.PatternHeight();
    // Pattern indices run row by row across the sheet, and an index outside the count draws
    // nothing. On a 256-wide sheet of 64 × 32 patterns there are 4 columns, so pattern 5 is at
    // column 1, row 1, with its source at (64, 32).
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
    // Swapping the texture coordinates mirrors the picture while the quad stays the same.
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
    // Source pixels become 0..1 texture coordinates: a region at x 32, 64 wide, in a 128-wide
    // image spans u 0.25 to 0.75.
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
    // Nothing is drawn without a texture, or when Drawing() is false.
    if (texture == nullptr || !Drawing()) {
        return;
    }
    // Opaque pixels blended at full alpha cover what lies under them exactly as a plain copy.
    const bool mayReplace =
        drawMode == kDrawAlphaBlend &&
        std::all_of(colors.begin(), colors.end(), [](uint32_t argb) { return argb >> 24 == 0xFF; });
    // The first route that succeeds ends the draw: cached cover, turned copy, tile pieces, then a
    // single piece.
    if (mayReplace && image.FullyOpaque() && DrawCachedCover(*texture, tex, quad, colors)) {
        return;
    }
    if (TurnedCopies && DrawTurned(*texture, tex, quad, colors, drawMode)) {
        return;
    }
    if (!DrawTilePieces(image, tex, quad, colors, drawMode, mayReplace)) {
        // A piece may replace the pixels under it without blending only when the whole picture is
        // opaque.
        DrawPiece(*texture, tex, quad, colors, drawMode, mayReplace && image.FullyOpaque());
    }
}

bool TCanvas::DrawCachedCover(SDL_Texture& texture, const TTexCoords& tex, const TQuad& quad,
                              const TCornerColors& colors)
{
    // Only a plain, one-coloured rectangle can be cached.
    if (!IsPlainRect(quad, colors)) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    // Only a stretched picture costs more than a copy.
    const float sourceWidth = std::abs(tex.U1 - tex.U0) * static_cast<float>(width);
    const float sourceHeight = std::abs(tex.V1 - tex.V0) * static_cast<float>(height);
    if (sourceWidth == quad[1].X - quad[0].X && sourceHeight == quad[3].Y - quad[0].Y) {
        return false;
    }
    const TScreenCache::TKey key{&texture,
                                 Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
                                 colors[0],
                                 {tex.U0, tex.V0, tex.U1, tex.V1},
                                 {quad[0].X, quad[0].Y, quad[2].X, quad[2].Y}};
    // The cache decides whether this key may be kept for this target; if not, the later routes
    // draw the picture.
    if (!TScreenCache::Covers(*Target, key)) {
        return false;
    }
    // Queued quads are drawn first, so drawing order is kept.
    Flush();
    // The callback renders the picture as one opaque piece and flushes it, so its output is
    // complete when the callback returns. A successful draw adds one call.
    const bool drawn = Cover->Draw(*Target, key, [&] {
        DrawPiece(texture, tex, quad, colors, kDrawAlphaBlend, true);
        Flush();
    });
    if (drawn) {
        ++Calls;
    }
    return drawn;
}

bool TCanvas::DrawTurned(SDL_Texture& texture, const TTexCoords& tex, const TQuad& quad,
                         const TCornerColors& colors, int drawMode)
{
    // All four corners must share one colour, because the turned copy is tinted as a whole.
    if (!std::all_of(colors.begin(), colors.end(), [&](uint32_t argb) { return argb == colors[0]; })) {
        return false;
    }
    // The top side (ex, ey) and the left side (fx, fy) of the quad.
    const float ex = quad[1].X - quad[0].X;
    const float ey = quad[1].Y - quad[0].Y;
    const float fx = quad[3].X - quad[0].X;
    const float fy = quad[3].Y - quad[0].Y;
    const float width = std::hypot(ex, ey);
    const float height = std::hypot(fx, fy);
    constexpr float kSlack = 0.01f;
    // An upright quad is copied by the renderer already.
    if (width < 1 || height < 1 || std::abs(ey) < kSlack) {
        return false;
    }
    // `closes` means the bottom side repeats the top side's offset to within half a pixel, so the
    // quad is a parallelogram. `square` means the sides are perpendicular to within 1%.
    // `unmirrored` means the cross product is positive, so the corners run clockwise on a y-down
    // screen.
    const bool closes =
        std::abs(quad[2].X - quad[1].X - fx) < 0.5f && std::abs(quad[2].Y - quad[1].Y - fy) < 0.5f;
    const bool square = std::abs(ex * fx + ey * fy) <= kSlack * width * height;
    const bool unmirrored = ex * fy - ey * fx > 0;
    if (!closes || !square || !unmirrored) {
        return false;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float sourceWidth = std::abs(tex.U1 - tex.U0) * static_cast<float>(textureWidth);
    const float sourceHeight = std::abs(tex.V1 - tex.V0) * static_cast<float>(textureHeight);
    // Only pictures of at most kMaxTurnedArea source pixels (1024) get turned copies: a 16 × 16
    // sprite qualifies, a 40 × 30 one (1200) does not.
    if (sourceWidth < 1 || sourceHeight < 1 || sourceWidth * sourceHeight > kMaxTurnedArea) {
        return false;
    }
    // The copy is drawn upright at one scale, so both sides of the screen quad must scale alike,
    // to within 1%.
    const float scale = width / sourceWidth;
    if (std::abs(height / sourceHeight - scale) > kSlack * scale) {
        return false;
    }
    const int steps = TTurnedPictures::kSteps;
    // The angle of the top side is rounded to the nearest of kSteps steps. The double modulo wraps
    // negative angles from atan2 into 0..kSteps−1.
    const int step =
        (static_cast<int>(std::lround(std::atan2(ey, ex) / (2 * kPi) * steps)) % steps + steps) % steps;
    const TTurnedKey key{&texture,
                         Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
                         {tex.U0, tex.V0, tex.U1, tex.V1},
                         step};
    // The copy is a square `side` pixels wide: the source diagonal rounded up, plus 2, so the
    // picture fits at any angle. A 16 × 16 source gives ceil(22.63) + 2 = 25.
    const int side = static_cast<int>(std::ceil(std::hypot(sourceWidth, sourceHeight))) + 2;
    const TTurnedCopy turned = TurnedCopy(texture, tex, key, side, sourceWidth, sourceHeight);
    if (turned.Texture == nullptr) {
        return false;
    }
    const SDL_Rect& content = turned.Content;
    // A zero-width content rectangle draws nothing, yet the draw still counts as handled.
    if (content.w == 0) {
        return true;
    }
    // The renderer copies to whole pixels, cutting fractions off; rounding each edge here keeps
    // the picture within half a pixel of where it would be drawn turned.
    const float sideF = static_cast<float>(side);
    // Places the centre of the scaled side × side copy at the centre of the quad, which is quad[0]
    // plus half of both sides.
    const float originX = quad[0].X + (ex + fx - sideF * scale) / 2;
    const float originY = quad[0].Y + (ey + fy - sideF * scale) / 2;
    const float left = std::round(originX + static_cast<float>(content.x) * scale);
    const float top = std::round(originY + static_cast<float>(content.y) * scale);
    const float right = std::round(originX + static_cast<float>(content.x + content.w) * scale);
    const float bottom = std::round(originY + static_cast<float>(content.y + content.h) * scale);
    DrawPiece(*turned.Texture,
              {static_cast<float>(content.x) / sideF, static_cast<float>(content.y) / sideF,
               static_cast<float>(content.x + content.w) / sideF,
               static_cast<float>(content.y + content.h) / sideF},
              {TPoint2{left, top}, TPoint2{right, top}, TPoint2{right, bottom}, TPoint2{left, bottom}},
              colors, drawMode, false);
    return true;
}

TTurnedCopy TCanvas::TurnedCopy(SDL_Texture& texture, const TTexCoords& tex, const TTurnedKey& key, int side,
                                float sourceWidth, float sourceHeight)
{
    // A copy already made for this texture, region, scale mode and step is reused.
    if (const TTurnedCopy* kept = Turned->Find(key)) {
        return *kept;
    }
    // What waits is drawn before the target turns to the new copy.
    Flush();
    return Turned->Make(*Target, key, side, [&] {
        const float middle = static_cast<float>(side) / 2;
        const TQuad turnedQuad = TurnedRect({middle, middle}, sourceWidth, sourceHeight,
                                            2 * kPi * static_cast<float>(key.Step) / TTurnedPictures::kSteps);
        // The copy is drawn in white without blending, so it holds the picture's own colours, and
        // the caller's tint is applied when the copy itself is drawn.
        DrawPiece(texture, tex, turnedQuad, UniformColors(0xFFFFFFFF), kDrawAlphaBlend, true);
        Flush();
    });
}

bool TCanvas::DrawTilePieces(const TImage& image, const TTexCoords& tex, const TQuad& quad,
                             const TCornerColors& colors, int drawMode, bool mayReplace)
{
    // Only an unscaled, upright, unmirrored picture in one colour maps its tiles one to one
    // onto the screen.
    if (!image.HasTileCovers() || !IsPlainRect(quad, colors) || tex.U0 >= tex.U1 || tex.V0 >= tex.V1) {
        return false;
    }
    const float width = static_cast<float>(image.Width());
    const float height = static_cast<float>(image.Height());
    // Converts texture coordinates back to whole source pixels. The span must match the quad's
    // size to within 0.01 pixel, so the tiles land one to one.
    const int left = static_cast<int>(std::lround(tex.U0 * width));
    const int right = static_cast<int>(std::lround(tex.U1 * width));
    const int top = static_cast<int>(std::lround(tex.V0 * height));
    const int bottom = static_cast<int>(std::lround(tex.V1 * height));
    constexpr float kSlack = 0.01f;
    if (std::abs(static_cast<float>(right - left) - (quad[1].X - quad[0].X)) > kSlack ||
        std::abs(static_cast<float>(bottom - top) - (quad[3].Y - quad[0].Y)) > kSlack || left < 0 ||
        top < 0 || right > image.Width() || bottom > image.Height() ||
        (right - left) * (bottom - top) < kMinPiecewiseArea) {
        return false;
    }
    SDL_Texture& texture = *image.Texture();
    constexpr int kTile = TImage::kTileSize;
    // Each row of tiles is drawn as runs of tiles of the same cover; clear runs are skipped.
    for (int row = top / kTile; row * kTile < bottom; ++row) {
        const int pieceTop = std::max(top, row * kTile);
        const int pieceBottom = std::min(bottom, (row + 1) * kTile);
        for (int column = left / kTile; column * kTile < right;) {
            const TTileCover cover = image.TileCover(column, row);
            int end = column + 1;
            // Neighbouring tiles with the same cover merge into one piece, so a row of Solid tiles
            // is a single draw.
            while (end * kTile < right && image.TileCover(end, row) == cover) {
                ++end;
            }
            if (cover != TTileCover::Clear) {
                const int pieceLeft = std::max(left, column * kTile);
                const int pieceRight = std::min(right, end * kTile);
                const float x0 = quad[0].X + static_cast<float>(pieceLeft - left);
                const float x1 = quad[0].X + static_cast<float>(pieceRight - left);
                const float y0 = quad[0].Y + static_cast<float>(pieceTop - top);
                const float y1 = quad[0].Y + static_cast<float>(pieceBottom - top);
                DrawPiece(texture,
                          {static_cast<float>(pieceLeft) / width, static_cast<float>(pieceTop) / height,
                           static_cast<float>(pieceRight) / width, static_cast<float>(pieceBottom) / height},
                          {TPoint2{x0, y0}, TPoint2{x1, y0}, TPoint2{x1, y1}, TPoint2{x0, y1}}, colors,
                          drawMode, mayReplace && cover == TTileCover::Solid);
            }
            column = end;
        }
    }
    return true;
}

void TCanvas::DrawPiece(SDL_Texture& texture, const TTexCoords& tex, const TQuad& quad,
                        const TCornerColors& colors, int drawMode, bool replace)
{
    // Texture corners follow the quad order: 0 top-left, 1 top-right, 2 bottom-right, 3
    // bottom-left.
    const float us[4] = {tex.U0, tex.U1, tex.U1, tex.U0};
    const float vs[4] = {tex.V0, tex.V0, tex.V1, tex.V1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {quad[i].X, quad[i].Y};
        vertices[i].color = ToSdlColor(colors[i]);
        vertices[i].tex_coord = {us[i], vs[i]};
    }
    const SDL_ScaleMode scale = Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    auto pass = [&](SDL_BlendMode blend) {
        const TQuadBatch::TState state{&texture, blend, scale};
        // A batch draws with one texture, blend and scale, so a pass with a different state
        // flushes it first.
        if (!Batch->Takes(state)) {
            Flush();
        }
        Batch->Add(state, vertices);
        if (!Batching) {
            Flush();
        }
    };
    // Replace copies pixels with SDL_BLENDMODE_NONE; the colour-doubling modes then add their
    // extra passes on top.
    pass(replace ? SDL_BLENDMODE_NONE : FirstPassBlend(drawMode));
    for (int extra = AdditivePassesAfterBlend(drawMode); extra > 0; --extra) {
        pass(SDL_BLENDMODE_ADD);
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
    // Queued quads are drawn first, because the fill goes straight to the renderer.
    Flush();
    auto fill = [&](SDL_BlendMode blend) {
        // Each pass counts as one call.
        ++Calls;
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
    // Zero or negative sizes draw nothing.
    if (!Drawing() || width <= 0 || height <= 0) {
        return;
    }
    Flush();
    ++Calls;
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
    Flush();
    ++Calls;
    const SDL_Color color = ToSdlColor(argb);
    SDL_SetRenderDrawBlendMode(Target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(Target, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLineF(Target, from.X, from.Y, to.X, to.Y);
}

void TCanvas::SetAntialias(bool on)
{
    // Takes effect for pieces drawn after it. Smooth is part of the batch state and of both cache
    // keys, so smooth and sharp draws never share a batch or a cached copy.
    Smooth = on;
}
