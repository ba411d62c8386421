/*
 * Collects quads sharing one texture state into vertex and index lists, and Flush draws them all
 * with a single geometry call.
 */
#include "platform/QuadBatch.h"

void TQuadBatch::Add(const TState& state, const SDL_Vertex (&corners)[4])
{
    // Pending is the state of the latest quad, which Takes has kept equal to the rest.
    Pending = state;
    const int first = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), corners, corners + 4);
    // Two triangles split the quad along its 0-2 diagonal: with 8 vertices already waiting the
    // indices are 8, 9, 10, 8, 10, 11.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        Indices.push_back(first + corner);
    }
}

int TQuadBatch::Flush(SDL_Renderer& renderer)
{
    if (Empty()) {
        return 0;
    }
    // The texture's filter and blend mode are set just before the call, because they apply to
    // every quad in it.
    SDL_SetTextureScaleMode(Pending.Texture, Pending.Scale);
    SDL_SetTextureBlendMode(Pending.Texture, Pending.Blend);
    SDL_RenderGeometry(&renderer, Pending.Texture, Vertices.data(), static_cast<int>(Vertices.size()),
                       Indices.data(), static_cast<int>(Indices.size()));
    Clear();
    return 1;
}

void TQuadBatch::Clear()
{
    Vertices.clear();
    Indices.clear();
}
