#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <functional>
#include <unordered_map>

// What was turned: the texture with its filter, the source corners (u0, v0, u1, v1; a
// mirrored picture has u0 > u1) and the angle's step.
struct TTurnedKey {
    SDL_Texture* Texture = nullptr;
    SDL_ScaleMode Scale = SDL_ScaleModeNearest;
    std::array<float, 4> Source{};
    int Step = 0;
    bool operator==(const TTurnedKey&) const = default;
};

// A kept turned picture: its square texture and the part of it that is not clear (empty
// when the whole picture is clear).
struct TTurnedCopy {
    SDL_Texture* Texture = nullptr;
    SDL_Rect Content{};
};

// Pictures turned by an angle, each drawn once into a texture of its own and kept. The software
// renderer fills a turned quad through its triangle rasteriser, pixel by pixel with a division
// for every texture coordinate; an upright copy of a kept turned picture goes through its
// blitters instead, several times faster. Spinning particles turn through the same few angles
// over and over, so a kept picture is drawn many times.
class TTurnedPictures final
{
public:
    // A whole turn is cut into this many angles; a picture turns to the nearest of them.
    static constexpr int kSteps = 256;
    // Beyond this many kept pictures the oldest angles are rarely drawn again: all are let go.
    static constexpr size_t kMaxKept = 1024;

    TTurnedPictures() = default;
    ~TTurnedPictures();
    TTurnedPictures(const TTurnedPictures&) = delete;
    TTurnedPictures& operator=(const TTurnedPictures&) = delete;

    // The kept picture for `key`, or null.
    const TTurnedCopy* Find(const TTurnedKey& key) const;
    // Keeps `key` turned about the centre of a square texture of `side` pixels, which `draw`
    // draws there (the texture is the current target, cleared to transparent). A null texture
    // when the renderer cannot make it.
    TTurnedCopy Make(SDL_Renderer& renderer, const TTurnedKey& key, int side,
                     const std::function<void()>& draw);
    size_t Kept() const { return Pictures.size(); }
    // The pictures' textures may be gone or changed: every kept picture is let go.
    void Release();
    // The renderer is gone, and the kept textures with it.
    void Forget() { Pictures.clear(); }

private:
    struct TKeyHash {
        size_t operator()(const TTurnedKey& key) const;
    };

    std::unordered_map<TTurnedKey, TTurnedCopy, TKeyHash> Pictures;
};
