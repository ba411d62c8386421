#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
class TArchive;
class TCanvas;

// How much of one square tile of a picture shows.
enum class TTileCover : uint8_t {
    Clear,   // every pixel fully transparent: drawing it changes nothing
    Solid,   // every pixel fully opaque
    Partial, // anything else
};

// One picture: a grid of equal patterns (frames), read left to right, top to bottom.
class TImage final
{
public:
    // A picture with no texture yet (or none at all: it then draws nothing but still has its
    // sizes). The store uploads the texture.
    TImage(std::string name, int width, int height, int patternWidth, int patternHeight);
    ~TImage();
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    const std::string& Name() const { return ImageName; }
    int Width() const { return PictureWidth; }
    int Height() const { return PictureHeight; }
    int PatternWidth() const { return PatternW; }
    int PatternHeight() const { return PatternH; }
    int PatternCount() const;

    SDL_Texture* Texture() const { return Tex; }
    // Every pixel has full alpha: drawn unfaded, the picture may simply replace what lies under
    // it, which the software renderer does several times faster than blending.
    bool FullyOpaque() const { return Opaque; }

    // Pictures are also known tile by tile, kTileSize pixels square (the last row and column
    // may be cut short), when some tiles are clear or solid and others not: a large picture
    // with see-through parts is then drawn piece by piece, skipping what would not show.
    static constexpr int kTileSize = 32;
    bool HasTileCovers() const { return !TileCovers.empty(); }
    // Partial for a picture not known by tiles, and for a tile outside the picture.
    TTileCover TileCover(int column, int row) const;

private:
    friend class TImageStore;
    std::string ImageName;
    int PictureWidth;
    int PictureHeight;
    int PatternW;
    int PatternH;
    SDL_Texture* Tex = nullptr;
    bool Opaque = false;
    int TileColumns = 0;
    std::vector<TTileCover> TileCovers; // row by row
    // Where the texture comes from again after a device reset: a picture read from an archive
    // reads its record again (the archive must stay open as long as the store); one made in
    // memory keeps its PNG bytes.
    TArchive* SourceArchive = nullptr;
    std::vector<uint8_t> Png;
};

// Pictures by name. Names are compared without regard to letter case; the first picture of a
// name wins. Loading the same name twice is not guarded (callers remove first).
class TImageStore final
{
public:
    explicit TImageStore(SDL_Renderer* renderer);
    ~TImageStore();

    TImage* Find(std::string_view name) const;
    int Count() const { return static_cast<int>(Images.size()); }
    TImage* Item(int index) const { return Images.at(index).get(); }

    // Loads an image record of the archive under its record name; false when the record is
    // missing, not an image, or its PNG does not decode. The archive must outlive the store.
    bool LoadFromArchive(TArchive& archive, const std::string& name);
    // Decodes PNG bytes into a picture with the given pattern size.
    bool LoadFromMemory(const std::string& name, const std::vector<uint8_t>& png, int patternWidth,
                        int patternHeight);
    // Adds a picture made elsewhere (tests, generated pictures).
    TImage* Add(std::unique_ptr<TImage> image);
    void Remove(std::string_view name);
    void RemoveAll();
    // Re-creates every texture after the renderer lost them, keeping names and order.
    void ReloadTextures();

    void SetRenderer(SDL_Renderer* renderer) { Renderer = renderer; }
    // The canvas that draws these pictures: quads it holds back are drawn before a texture
    // they use is freed, and it keeps nothing drawn from a freed texture.
    void SetCanvas(TCanvas* canvas) { Canvas = canvas; }

    // A store of sizes only reads each picture's size from its PNG header and makes no texture:
    // for runs that draw nothing (stage replays, the stage solver), where decoding every picture
    // would be most of their start. Turned off, it decodes the pictures it holds.
    void SetSizesOnly(bool on);

private:
    void TellCanvasTexturesGo() const;

    // The new picture, or null when the PNG does not decode or upload.
    TImage* Decode(const std::string& name, const std::vector<uint8_t>& png, int patternWidth,
                   int patternHeight);
    // Decodes the picture's pixels into its texture and tile covers; false when they do not
    // decode or upload.
    bool DecodePixels(TImage& image, const std::vector<uint8_t>& png);
    bool Upload(TImage& image, SDL_Surface* surface);
    // The PNG bytes a picture was made from, read again from its archive when it came from one.
    bool SourcePng(const TImage& image, std::vector<uint8_t>& png) const;

    SDL_Renderer* Renderer;
    TCanvas* Canvas = nullptr;
    bool SizesOnly = false;
    std::vector<std::unique_ptr<TImage>> Images;
};
