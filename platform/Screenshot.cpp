#include "platform/Screenshot.h"

#include "platform/SdlStream.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace
{

// A surface that borrows the pixels; SDL's ARGB8888 is the same word layout as TPixels.
SDL_Surface* WrapPixels(const TPixels& pixels)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.Argb.data()), pixels.Width,
                                              pixels.Height, 32, pixels.Width * 4, SDL_PIXELFORMAT_ARGB8888);
}

// A write-only SDL stream that appends to a byte vector, so PNGs of any size encode in memory.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    auto* bytes = static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    return count;
}

size_t ReadNothing(SDL_RWops*, void*, size_t, size_t)
{
    return 0;
}

Sint64 VectorSize(SDL_RWops* stream)
{
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size());
}

Sint64 VectorSeek(SDL_RWops* stream, Sint64 offset, int whence)
{
    // Only "where am I" is answered; the PNG writer never seeks back.
    return offset == 0 && whence != RW_SEEK_SET ? VectorSize(stream) : -1;
}

int CloseVectorStream(SDL_RWops* stream)
{
    SDL_FreeRW(stream);
    return 0;
}

} // namespace

std::vector<uint8_t> EncodePng(const TPixels& pixels)
{
    std::vector<uint8_t> bytes;
    if (pixels.Width <= 0 || pixels.Height <= 0) {
        return bytes;
    }
    SDL_Surface* surface = WrapPixels(pixels);
    constexpr TSdlStreamCalls kCalls{VectorSize, VectorSeek, ReadNothing, AppendToVector, CloseVectorStream};
    SDL_RWops* stream = NewSdlStream(kCalls, &bytes);
    if (surface == nullptr || stream == nullptr) {
        SDL_FreeSurface(surface);
        if (stream != nullptr) {
            SDL_FreeRW(stream);
        }
        return bytes;
    }
    const bool ok = IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        bytes.clear();
    }
    return bytes;
}

SDL_Surface* DecodePngSurface(const std::vector<uint8_t>& png)
{
    if (png.empty()) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    // SDL_image picks its decoder by the bytes' signature whatever type it is told, so a damaged
    // archive could reach its SVG or XCF readers; the game's pictures are PNG and nothing else.
    SDL_Surface* decoded = IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : nullptr;
    SDL_RWclose(stream);
    if (decoded == nullptr) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    return converted;
}

bool DecodePng(const std::vector<uint8_t>& png, TPixels& pixels)
{
    SDL_Surface* converted = DecodePngSurface(png);
    if (converted == nullptr) {
        return false;
    }
    pixels = TPixels(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(&pixels.At(0, y), static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

bool SavePng(const TPixels& pixels, const std::string& path, std::string& error)
{
    const std::vector<uint8_t> bytes = EncodePng(pixels);
    if (bytes.empty()) {
        error = "cannot encode the picture for " + path;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
