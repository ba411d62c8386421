/*
 * Holds named pictures made from PNG bytes, read from an archive record or given in memory, as SDL
 * textures plus a tile-by-tile record of clear, solid and partial pieces. Decode reads the size
 * from the PNG header first, and only outside sizes-only mode does DecodePixels decode the pixels,
 * measure tile covers and upload the texture. Each picture remembers where its PNG came from, so
 * ReloadTextures and leaving sizes-only mode can decode it again. The canvas is told before
 * Remove, RemoveAll and ReloadTextures free textures.
 */
#include "platform/ImageStore.h"

#include "platform/Archive.h"
#include "platform/Canvas.h"
#include "platform/Screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace
{

// Byte by byte, so only ASCII letters fold: "Hero" matches "HERO". The size test comes first so
// std::equal never reads past the end of b, and the unsigned char casts keep negative chars away
// from std::tolower.
bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct TCovers {
    bool Opaque = true;
    int Columns = 0;
    std::vector<TTileCover> Tiles; // empty when they would not spare any drawing
};

TTileCover PixelCover(uint32_t argb)
{
    // Alpha is the top byte: 0x80FF0000 has alpha 0x80 and counts as Partial, 0xFF000000 as Solid.
    const uint32_t alpha = argb >> 24;
    return alpha == 0 ? TTileCover::Clear : (alpha == 0xFF ? TTileCover::Solid : TTileCover::Partial);
}

// The cover of the tile whose top-left pixel is (left, top), clipped to the surface; stops
// at the first pixel that makes it partial.
TTileCover TileCoverAt(const SDL_Surface& surface, int left, int top)
{
    // Clipping makes the last column and row narrower: on a 70-pixel-wide picture the tile at left
    // 64 spans only 6 pixels.
    const int right = std::min(surface.w, left + TImage::kTileSize);
    const int bottom = std::min(surface.h, top + TImage::kTileSize);
    const auto* bytes = static_cast<const uint8_t*>(surface.pixels);
    std::optional<TTileCover> cover;
    for (int y = top; y < bottom; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(bytes + static_cast<ptrdiff_t>(y) * surface.pitch);
        for (int x = left; x < right; ++x) {
            const TTileCover pixel = PixelCover(row[x]);
            // The first pixel sets the cover; any pixel that differs makes the tile Partial at
            // once, and a tile whose pixels are all Partial stays Partial.
            if (cover && *cover != pixel) {
                return TTileCover::Partial;
            }
            cover = pixel;
        }
    }
    return cover.value_or(TTileCover::Clear);
}

// The cover of every tile of an ARGB8888 surface.
TCovers MeasureCovers(const SDL_Surface& surface)
{
    constexpr int kTile = TImage::kTileSize;
    TCovers covers;
    // Columns round up so a cut-short last column counts: width 70 gives (70 + 31) / 32 = 3; tiles
    // then go in row by row, the order TImage::TileCover indexes as row * Columns + column.
    covers.Columns = (surface.w + kTile - 1) / kTile;
    for (int top = 0; top < surface.h; top += kTile) {
        for (int left = 0; left < surface.w; left += kTile) {
            covers.Tiles.push_back(TileCoverAt(surface, left, top));
        }
    }
    covers.Opaque = std::all_of(covers.Tiles.begin(), covers.Tiles.end(),
                                [](TTileCover tile) { return tile == TTileCover::Solid; });
    // Piecewise drawing pays only when some tile can be skipped or copied, and an opaque
    // picture is copied whole anyway.
    const bool mixed = std::any_of(covers.Tiles.begin(), covers.Tiles.end(),
                                   [](TTileCover tile) { return tile != TTileCover::Partial; });
    // A picture whose tiles are all Partial, or all Solid, ends with no tile list; one with a
    // Clear tile beside Partial ones keeps it.
    if (covers.Opaque || !mixed) {
        covers.Tiles.clear();
    }
    return covers;
}

// The width and height a PNG's header gives, without decoding the rest.
std::optional<std::pair<int, int>> PngSize(const std::vector<uint8_t>& png)
{
    // The 16 bytes checked are the PNG signature and the start of the IHDR chunk the PNG standard
    // puts first; width and height follow as big-endian 32-bit values at offsets 16 and 20, so 24
    // bytes are needed.
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr size_t kHeaderSize = sizeof(kSignature) + 8;
    if (png.size() < kHeaderSize || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin())) {
        return std::nullopt;
    }
    auto bigEndian = [&](size_t at) {
        return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 |
               png[at + 3];
    };
    // PNG allows up to 2^31 - 1 pixels a side; the game's pictures are far smaller.
    constexpr uint32_t kLargestSide = 16384;
    const uint32_t width = bigEndian(sizeof(kSignature));
    const uint32_t height = bigEndian(sizeof(kSignature) + 4);
    // The cap also keeps both sides within int for the cast below; a zero side is refused.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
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

TTileCover TImage::TileCover(int column, int row) const
{
    // Rows come from the list size: 70 by 40 pixels gives 3 columns, 2 rows and 6 entries, and
    // TileCover(3, 0) is Partial as outside. An empty list gives 0 rows, so every tile answers
    // Partial.
    const int rows = TileColumns > 0 ? static_cast<int>(TileCovers.size()) / TileColumns : 0;
    if (column < 0 || column >= TileColumns || row < 0 || row >= rows) {
        return TTileCover::Partial;
    }
    return TileCovers[static_cast<size_t>(row) * TileColumns + column];
}

int TImage::PatternCount() const
{
    if (PatternW <= 0 || PatternH <= 0) {
        return 0;
    }
    // Patterns that do not fit whole are dropped: 100 by 64 with 32 by 32 patterns gives 3 * 2 =
    // 6.
    return (PictureWidth / PatternW) * (PictureHeight / PatternH);
}

TImageStore::TImageStore(SDL_Renderer* renderer) : Renderer(renderer) {}

TImageStore::~TImageStore() = default;

void TImageStore::TellCanvasTexturesGo() const
{
    if (Canvas != nullptr) {
        Canvas->TexturesChanging();
    }
}

TImage* TImageStore::Find(std::string_view name) const
{
    // A linear search, so with duplicate names the one added first is found. The pointer stays
    // owned by the store and dies with Remove or RemoveAll.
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
    // The header alone gives the size, so a sizes-only store never decodes pixels; a picture that
    // fails here or in DecodePixels dies with the unique_ptr and is never added.
    const auto size = PngSize(png);
    if (!size) {
        return nullptr;
    }
    auto image = std::make_unique<TImage>(name, size->first, size->second, patternWidth, patternHeight);
    if (!SizesOnly && !DecodePixels(*image, png)) {
        return nullptr;
    }
    return Add(std::move(image));
}

bool TImageStore::DecodePixels(TImage& image, const std::vector<uint8_t>& png)
{
    SDL_Surface* surface = DecodePngSurface(png);
    if (surface == nullptr) {
        return false;
    }
    TCovers covers = MeasureCovers(*surface);
    // Covers are set before the upload, so a failed upload during a reload still leaves them; the
    // surface is freed whether or not the upload worked.
    image.Opaque = covers.Opaque;
    image.TileColumns = covers.Columns;
    image.TileCovers = std::move(covers.Tiles);
    const bool uploaded = Upload(image, surface);
    SDL_FreeSurface(surface);
    return uploaded;
}

bool TImageStore::SourcePng(const TImage& image, std::vector<uint8_t>& png) const
{
    if (image.SourceArchive == nullptr) {
        png = image.Png;
        return true;
    }
    return image.SourceArchive->ReadRecord(image.Name(), png);
}

void TImageStore::SetSizesOnly(bool on)
{
    // Only the change from on to off decodes, and only pictures still lacking a texture; one whose
    // decode fails here stays with its sizes and no texture.
    if (SizesOnly && !on) {
        std::vector<uint8_t> png;
        for (const std::unique_ptr<TImage>& image : Images) {
            if (image->Tex == nullptr && SourcePng(*image, png)) {
                DecodePixels(*image, png);
            }
        }
    }
    SizesOnly = on;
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
    // Only the first match goes; the canvas hears first because erasing destroys the picture and
    // its texture.
    if (found != Images.end()) {
        TellCanvasTexturesGo();
        Images.erase(found);
    }
}

void TImageStore::RemoveAll()
{
    TellCanvasTexturesGo();
    Images.clear();
}

void TImageStore::ReloadTextures()
{
    TellCanvasTexturesGo();
    std::vector<uint8_t> png;
    for (const std::unique_ptr<TImage>& image : Images) {
        // Every old texture is destroyed even in sizes-only mode, where no new one is made.
        if (image->Tex != nullptr) {
            SDL_DestroyTexture(image->Tex);
            image->Tex = nullptr;
        }
        if (!SizesOnly && SourcePng(*image, png)) {
            DecodePixels(*image, png);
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
    // Only the starting filter: the canvas sets one at every draw, from its antialias switch.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    image.Tex = texture;
    return true;
}
