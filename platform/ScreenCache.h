#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>

// A picture stretched over the whole render target, kept as it was drawn: while the same
// picture is drawn the same way, later frames copy it instead of stretching it again. The
// software renderer stretches a picture that spills past the target's edges through a
// temporary copy of its whole size, every frame; a plain copy of the target's size costs a
// fraction of that and gives the very same pixels.
class TScreenCache final
{
public:
    // What was drawn: the texture with its filter, the source corners (u0, v0, u1, v1) and the
    // rectangle on the target (left, top, right, bottom).
    struct TKey {
        SDL_Texture* Texture = nullptr;
        SDL_ScaleMode Scale = SDL_ScaleModeNearest;
        uint32_t Color = 0;
        std::array<float, 4> Source{};
        std::array<float, 4> Target{};
        bool operator==(const TKey&) const = default;
    };

    TScreenCache() = default;
    ~TScreenCache();
    TScreenCache(const TScreenCache&) = delete;
    TScreenCache& operator=(const TScreenCache&) = delete;

    // Whether `key` covers the whole current target of `renderer`.
    static bool Covers(SDL_Renderer& renderer, const TKey& key);
    // Draws `key`, an opaque picture that covers the whole current target, by copying it from
    // the cache; `draw` draws it into the cache first when the cache holds something else.
    // False, having drawn nothing, when there is no room for the cache: the caller then draws
    // the picture directly.
    bool Draw(SDL_Renderer& renderer, const TKey& key, const std::function<void()>& draw);
    // The picture's texture may be gone or changed: the next draw stretches it again.
    void Invalidate() { Valid = false; }
    // The renderer is gone, and with it the cache's texture.
    void Forget();

private:
    void Release();

    SDL_Renderer* Owner = nullptr;
    SDL_Texture* Picture = nullptr;
    int Width = 0;
    int Height = 0;
    TKey Held;
    bool Valid = false;
};
