#include "platform/ImageStore.h"

#include "platform/Archive.h"
#include "platform/Screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether every pixel of an ARGB8888 surface has full alpha.
bool EveryPixelOpaque(const SDL_Surface& surface)
{
    const auto* bytes = static_cast<const uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(bytes + static_cast<ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TImage::TImage(std::string name, int width, int height, int patternWidth, int patternHeight)
    : ImageName(std::move(name)), PictureWidth(width), PictureHeight(height), PatternW(patternWidth),
      PatternH(patternHeight)
{
}

TImage::~TImage()
{
    if (Tex != nullptr) {
        SDL_DestroyTexture(Tex);
    }
}

int TImage::PatternCount() const
{
    if (PatternW <= 0 || PatternH <= 0) {
        return 0;
    }
    return (PictureWidth / PatternW) * (PictureHeight / PatternH);
}

TImageStore::TImageStore(SDL_Renderer* renderer) : Renderer(renderer) {}

TImageStore::~TImageStore() = default;

TImage* TImageStore::Find(std::string_view name) const
{
    auto found = std::find_if(Images.begin(), Images.end(), [&](const std::unique_ptr<TImage>& image) {
        return SameNameIgnoringCase(image->Name(), name);
    });
    return found == Images.end() ? nullptr : found->get();
}

bool TImageStore::LoadFromArchive(TArchive& archive, const std::string& name)
{
    const TArchiveRecord* record = archive.FindRecord(name);
    if (record == nullptr || record->Type != TRecordType::Image) {
        return false;
    }
    std::vector<uint8_t> png;
    if (!archive.ReadRecord(name, png)) {
        return false;
    }
    TImage* image = Decode(name, png, record->PatternWidth, record->PatternHeight);
    if (image == nullptr) {
        return false;
    }
    image->SourceArchive = &archive;
    return true;
}

bool TImageStore::LoadFromMemory(const std::string& name, const std::vector<uint8_t>& png, int patternWidth,
                                 int patternHeight)
{
    TImage* image = Decode(name, png, patternWidth, patternHeight);
    if (image == nullptr) {
        return false;
    }
    image->Png = png;
    return true;
}

TImage* TImageStore::Decode(const std::string& name, const std::vector<uint8_t>& png, int patternWidth,
                            int patternHeight)
{
    SDL_Surface* surface = DecodePngSurface(png);
    if (surface == nullptr) {
        return nullptr;
    }
    auto image = std::make_unique<TImage>(name, surface->w, surface->h, patternWidth, patternHeight);
    image->Opaque = EveryPixelOpaque(*surface);
    const bool uploaded = Upload(*image, surface);
    SDL_FreeSurface(surface);
    return uploaded ? Add(std::move(image)) : nullptr;
}

TImage* TImageStore::Add(std::unique_ptr<TImage> image)
{
    Images.push_back(std::move(image));
    return Images.back().get();
}

void TImageStore::Remove(std::string_view name)
{
    auto found = std::find_if(Images.begin(), Images.end(), [&](const std::unique_ptr<TImage>& image) {
        return SameNameIgnoringCase(image->Name(), name);
    });
    if (found != Images.end()) {
        Images.erase(found);
    }
}

void TImageStore::RemoveAll()
{
    Images.clear();
}

void TImageStore::ReloadTextures()
{
    for (const std::unique_ptr<TImage>& image : Images) {
        if (image->Tex != nullptr) {
            SDL_DestroyTexture(image->Tex);
            image->Tex = nullptr;
        }
        std::vector<uint8_t> archived;
        if (image->SourceArchive != nullptr && !image->SourceArchive->ReadRecord(image->Name(), archived)) {
            continue;
        }
        if (SDL_Surface* surface =
                DecodePngSurface(image->SourceArchive != nullptr ? archived : image->Png)) {
            Upload(*image, surface);
            SDL_FreeSurface(surface);
        }
    }
}

bool TImageStore::Upload(TImage& image, SDL_Surface* surface)
{
    if (Renderer == nullptr) {
        // No device yet (tools, tests of the archive side): the picture keeps its sizes and
        // draws nothing until a reload gives it a texture.
        return true;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(Renderer, surface);
    if (texture == nullptr) {
        std::fprintf(stderr, "Picture \"%s\" could not be uploaded: %s\n", image.Name().c_str(),
                     SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    image.Tex = texture;
    return true;
}
