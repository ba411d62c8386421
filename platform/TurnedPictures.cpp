/*
 * Keeps turned copies of pictures in a map from TTurnedKey to a square target texture, so a
 * picture turned to one step with one source and filter is drawn once and then only copied.
 * Callers try Find and, on a miss, call Make with a draw callback, which renders into a fresh
 * texture, measures its visible part and stores it. Release destroys every kept texture.
 */
#include "platform/TurnedPictures.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace
{

// The smallest rectangle of `pixels` (ARGB, `side` × `side`) holding every pixel that is not
// fully clear.
SDL_Rect ContentOf(const std::vector<uint32_t>& pixels, int side)
{
    int left = side;
    int top = side;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The top byte of an ARGB pixel is its alpha.
            if (pixels[static_cast<size_t>(y * side + x)] >> 24 != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A fully clear picture leaves right at -1 and yields an empty rectangle.
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

size_t TTurnedPictures::TKeyHash::operator()(const TTurnedKey& key) const
{
    size_t hash = std::hash<const void*>()(key.Texture) ^ (static_cast<size_t>(key.Step) << 1) ^
                  (static_cast<size_t>(key.Scale) << 12);
    // Each corner's bits are folded in by a multiply and an xor, which depends on their order, so
    // a mirrored source (u0 > u1) hashes apart from the upright one.
    for (const float corner : key.Source) {
        hash = hash * 1099511628211u ^ std::bit_cast<uint32_t>(corner);
    }
    return hash;
}

TTurnedPictures::~TTurnedPictures()
{
    Release();
}

const TTurnedCopy* TTurnedPictures::Find(const TTurnedKey& key) const
{
    const auto kept = Pictures.find(key);
    return kept != Pictures.end() ? &kept->second : nullptr;
}

TTurnedCopy TTurnedPictures::Make(SDL_Renderer& renderer, const TTurnedKey& key, int side,
                                  const std::function<void()>& draw)
{
    // At the cap every kept picture is destroyed, not only the oldest.
    if (Pictures.size() >= kMaxKept) {
        Release();
    }
    TTurnedCopy turned;
    turned.Texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
    if (turned.Texture == nullptr) {
        return {};
    }
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, turned.Texture);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderClear(&renderer);
    draw();
    // Only the part that shows is copied later: the corners of a turned square are clear.
    std::vector<uint32_t> pixels(static_cast<size_t>(side * side));
    // The pitch is side × 4 bytes, one ARGB8888 pixel each; if reading fails the whole square
    // counts as content.
    turned.Content =
        SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), side * 4) == 0
            ? ContentOf(pixels, side)
            : SDL_Rect{0, 0, side, side};
    // The caller's render target is put back before returning.
    SDL_SetRenderTarget(&renderer, target);
    SDL_SetTextureScaleMode(turned.Texture, key.Scale);
    Pictures.emplace(key, turned);
    return turned;
}

void TTurnedPictures::Release()
{
    for (const auto& [key, turned] : Pictures) {
        SDL_DestroyTexture(turned.Texture);
    }
    Pictures.clear();
}
