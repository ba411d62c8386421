#pragma once

#include <SDL.h>

#include <vector>

// Textured quads waiting to go to the renderer as one SDL_RenderGeometry call. They all share
// one texture, drawn with one blend mode and one filter: the texture's state at the moment of
// the call applies to every quad of it.
class TQuadBatch final
{
public:
    struct TState {
        SDL_Texture* Texture = nullptr;
        SDL_BlendMode Blend = SDL_BLENDMODE_NONE;
        SDL_ScaleMode Scale = SDL_ScaleModeNearest;
        bool operator==(const TState&) const = default;
    };

    bool Empty() const { return Indices.empty(); }
    // Whether a quad drawn with `state` may join the quads waiting.
    bool Takes(const TState& state) const { return Empty() || state == Pending; }
    // Adds one quad (corners in drawing order); the caller has made sure the batch takes it.
    void Add(const TState& state, const SDL_Vertex (&corners)[4]);
    // Sends the waiting quads in one call and empties the batch; the number of calls made.
    int Flush(SDL_Renderer& renderer);
    // Forgets the waiting quads (their renderer is gone).
    void Clear();

private:
    TState Pending;
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;
};
