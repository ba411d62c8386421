#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
class TImage;
class TQuadBatch;
class TScreenCache;
class TTurnedPictures;
struct TTurnedCopy;
struct TTurnedKey;

// Blending of a drawn picture or quad. The picture's colour is always multiplied by the
// vertex colours; alpha 0 is invisible.
enum TDrawMode : int {
    kDrawAlphaBlend = 1,   // src × a + dst × (1 − a)
    kDrawAdditive = 3,     // src × a + dst
    kDrawAdditive2 = 5,    // same as 3
    kDrawColorDouble = 16, // alpha blend with the source colour doubled
    kDrawColorQuad = 17,   // alpha blend with the source colour quadrupled
    // Fills of the list and edit controls: an outline or plain fill blends like 1; the
    // selection bar brightens what lies under it instead of covering the text.
    kDrawFill = 4,
    kDrawHighlight = 19,
};

struct TPoint2 {
    float X = 0;
    float Y = 0;
};

// Corners in drawing order: top-left, top-right, bottom-right, bottom-left.
using TQuad = std::array<TPoint2, 4>;
// ARGB (alpha in the top byte), one per corner in the same order as TQuad.
using TCornerColors = std::array<uint32_t, 4>;

// A width × height rectangle turned by `angle` (radians, clockwise on screen) about `centre`.
TQuad TurnedRect(TPoint2 centre, float width, float height, float angle);

inline constexpr TCornerColors UniformColors(uint32_t argb)
{
    return {argb, argb, argb, argb};
}

// The 2D drawing surface of the 800 × 600 logical screen; coordinates are logical pixels.
// Consecutive pictures drawn from the same texture the same way wait in a batch and go to the
// renderer together, one call for many quads; anything else drawn sends the batch first, so the
// order of drawing and every pixel stay as if each call drew at once. Whoever uses the renderer
// other than through the canvas (switching targets, reading pixels, presenting, freeing a
// texture) calls Flush first.
class TCanvas final
{
public:
    explicit TCanvas(SDL_Renderer* renderer);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // One pattern (frame) of a picture stretched into `quad`. Mirror swaps the picture's left
    // and right, flip its top and bottom. A picture without a texture draws nothing.
    void DrawPattern(const TImage& image, int pattern, const TQuad& quad, const TCornerColors& colors,
                     int drawMode, bool mirrorX = false, bool flipY = false);
    // A source rectangle of a picture in texture pixels (glyphs of a font sheet) into `quad`.
    void DrawRegion(const TImage& image, float srcX, float srcY, float srcWidth, float srcHeight,
                    const TQuad& quad, const TCornerColors& colors, int drawMode = kDrawAlphaBlend);
    // An untextured quad with corner colours (gradients, veils, bars).
    void FillQuad(const TQuad& quad, const TCornerColors& colors, int drawMode = kDrawAlphaBlend);
    void FillRect(float x, float y, float width, float height, uint32_t argb, int drawMode = kDrawAlphaBlend);
    void FrameRect(float x, float y, float width, float height, uint32_t argb);
    void Line(TPoint2 from, TPoint2 to, uint32_t argb);
    // Linear texture filtering of every picture drawn from now on.
    void SetAntialias(bool on);
    bool Antialias() const { return Smooth; }

    // A canvas that does not rasterise takes every call and draws nothing. Whole-game runs that
    // only look at the game's state (stage replays, the stage solver) skip the pixel work that
    // way, which is most of a software-rendered frame.
    void SetRasterize(bool on) { Rasterize = on; }
    bool Rasterizes() const { return Rasterize; }
    SDL_Renderer* Renderer() const { return Target; }
    // The device re-creates its renderer after a reset; the canvas follows it.
    void SetRenderer(SDL_Renderer* renderer);

    // Draws what waits in the batch.
    void Flush();
    // Pictures are about to be freed or lost their pixels: what waits is drawn, and nothing
    // drawn from them is kept for later frames.
    void TexturesChanging();
    // Off: every quad goes to the renderer on its own, as a check that batching changes no pixel.
    void SetBatching(bool on);
    // On (the default with the software renderer): a turned picture is drawn as an upright copy
    // of itself turned to the nearest of a few hundred angles, kept from earlier frames.
    void SetTurnedCopies(bool on);
    // Turned pictures kept for later frames.
    size_t TurnedCopiesKept() const;
    // Drawing calls made to the renderer so far (geometry, fills, lines, frames).
    uint64_t RenderCalls() const { return Calls; }

private:
    // Texture coordinates of the top-left (U0, V0) and bottom-right (U1, V1) corners, 0..1.
    struct TTexCoords {
        float U0, V0, U1, V1;
    };
    void DrawTextured(const TImage& image, const TTexCoords& tex, const TQuad& quad,
                      const TCornerColors& colors, int drawMode);
    // Draws a picture known by tiles piece by piece (see TImage::HasTileCovers); false, having
    // drawn nothing, when this draw does not map tiles one to one onto the screen.
    bool DrawTilePieces(const TImage& image, const TTexCoords& tex, const TQuad& quad,
                        const TCornerColors& colors, int drawMode, bool mayReplace);
    // A scaled opaque picture over the whole target, from the screen cache; false, having drawn
    // nothing, when it is not such a picture.
    bool DrawCachedCover(SDL_Texture& texture, const TTexCoords& tex, const TQuad& quad,
                         const TCornerColors& colors);
    // A turned picture as an upright copy of a kept turned version of it; false, having drawn
    // nothing, when the quad is upright, not a rectangle, or not scaled alike both ways.
    bool DrawTurned(SDL_Texture& texture, const TTexCoords& tex, const TQuad& quad,
                    const TCornerColors& colors, int drawMode);
    // The kept copy of a picture turned as `key` says, made now if it is not kept yet.
    TTurnedCopy TurnedCopy(SDL_Texture& texture, const TTexCoords& tex, const TTurnedKey& key, int side,
                           float sourceWidth, float sourceHeight);
    // One textured quad; `replace` copies it over what lies under it instead of blending.
    void DrawPiece(SDL_Texture& texture, const TTexCoords& tex, const TQuad& quad,
                   const TCornerColors& colors, int drawMode, bool replace);

    bool Drawing() const { return Target != nullptr && Rasterize; }

    SDL_Renderer* Target;
    std::unique_ptr<TQuadBatch> Batch;
    std::unique_ptr<TScreenCache> Cover;
    std::unique_ptr<TTurnedPictures> Turned;
    bool Smooth = true;
    bool TurnedCopies = false;
    bool Rasterize = true;
    bool Batching = true;
    uint64_t Calls = 0;
};
