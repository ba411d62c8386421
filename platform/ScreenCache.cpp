/*
 * Caches a full-target picture in a target texture sized like the current render target and copies
 * it on each frame. Draw rebuilds the texture when the renderer or target size changes, and
 * redraws into it through `draw` only when the key differs from the one held or the cache was
 * invalidated.
 */
#include "platform/ScreenCache.h"

TScreenCache::~TScreenCache()
{
    Release();
}

namespace
{

bool TargetSize(SDL_Renderer& renderer, int& width, int& height)
{
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    // When nothing is set as the target the renderer draws to its window, whose output size is
    // used.
    return target != nullptr ? SDL_QueryTexture(target, nullptr, nullptr, &width, &height) == 0
                             : SDL_GetRendererOutputSize(&renderer, &width, &height) == 0;
}

} // namespace

bool TScreenCache::Covers(SDL_Renderer& renderer, const TKey& key)
{
    int width = 0;
    int height = 0;
    // Covers means the target rectangle reaches at least from (0, 0) to (width, height).
    return TargetSize(renderer, width, height) && key.Target[0] <= 0 && key.Target[1] <= 0 &&
           key.Target[2] >= static_cast<float>(width) && key.Target[3] >= static_cast<float>(height);
}

bool TScreenCache::Draw(SDL_Renderer& renderer, const TKey& key, const std::function<void()>& draw)
{
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    int width = 0;
    int height = 0;
    if (!TargetSize(renderer, width, height)) {
        return false;
    }
    // A texture belongs to one renderer and has a fixed size, so a new renderer or target size
    // needs a new one, whose contents start out undrawn.
    if (Picture == nullptr || Owner != &renderer || Width != width || Height != height) {
        Release();
        Picture =
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (Picture == nullptr) {
            return false;
        }
        Owner = &renderer;
        Width = width;
        Height = height;
        Valid = false;
    }
    if (!Valid || !(key == Held)) {
        SDL_SetRenderTarget(&renderer, Picture);
        draw();
        // The previous target, possibly the window, is restored before the cached picture is
        // copied to it.
        SDL_SetRenderTarget(&renderer, target);
        Held = key;
        Valid = true;
    }
    // Without blending the copy replaces every pixel of the target, as an opaque picture does.
    SDL_SetTextureBlendMode(Picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer, Picture, nullptr, nullptr);
    return true;
}

void TScreenCache::Forget()
{
    // The pointer is dropped without destroying it, because the texture went with its renderer.
    Picture = nullptr;
    Owner = nullptr;
    Valid = false;
}

void TScreenCache::Release()
{
    if (Picture != nullptr) {
        SDL_DestroyTexture(Picture);
    }
    Forget();
}
