#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

// A picture in memory, 32-bit ARGB (alpha in the top byte), rows top to bottom.
struct TPixels {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Argb;

    TPixels() = default;
    TPixels(int width, int height, uint32_t fill = 0)
        : Width(width), Height(height), Argb(static_cast<size_t>(width) * height, fill)
    {
    }
    uint32_t At(int x, int y) const { return Argb[static_cast<size_t>(y) * Width + x]; }
    uint32_t& At(int x, int y) { return Argb[static_cast<size_t>(y) * Width + x]; }
};

// PNG bytes of a picture; empty when encoding fails.
std::vector<uint8_t> EncodePng(const TPixels& pixels);
// A new ARGB8888 surface (the caller frees it), or null when the bytes are not a PNG picture.
SDL_Surface* DecodePngSurface(const std::vector<uint8_t>& png);
// False when the bytes are not a PNG picture.
bool DecodePng(const std::vector<uint8_t>& png, TPixels& pixels);
// Writes the picture as a PNG file; false (and `error`) when the file cannot be written.
bool SavePng(const TPixels& pixels, const std::string& path, std::string& error);
