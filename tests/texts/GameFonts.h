#pragma once

#include "platform/Canvas.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

// The game's two GUI fonts from the built images archive, drawing into an 800 × 600 picture
// in memory, as the windows and scenes draw their texts.
class TGameFonts final
{
public:
    TGameFonts();
    ~TGameFonts();

    // Empty when both fonts loaded; otherwise what went wrong.
    const std::string& Error() const { return Problem; }

    int Big() const { return BigFont; }
    int Small() const { return SmallFont; }
    TFontStore& Fonts() { return *Store; }

    void Clear();
    // The label drawn as the windows draw theirs: white-to-parchment gradient, full opacity.
    void DrawLabel(int font, std::string_view text, float x, float y);
    // Every pixel of the picture, ARGB, row by row.
    std::vector<uint32_t> Pixels() const;
    bool SavePng(const std::string& path) const;

    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

private:
    int LoadFont(const std::string& name);

    SDL_Surface* Target = nullptr;
    SDL_Renderer* Renderer = nullptr;
    std::unique_ptr<TImageStore> Images;
    std::unique_ptr<TCanvas> Canvas;
    std::unique_ptr<TFontStore> Store;
    int BigFont = -1;
    int SmallFont = -1;
    std::string Problem;
};
