#include "tests/texts/GameFonts.h"

#include "platform/Archive.h"

#include <SDL.h>
#include <SDL_image.h>

namespace
{

const std::string kImagesArchive = std::string(LH_BUILD_DIR) + "/data/images.vndb";
// The fonts of the "EastEurope" character set, which carries the Polish letters.
const std::string kCharset = "EastEurope";

} // namespace

TGameFonts::TGameFonts()
{
    Target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    Renderer = SDL_CreateSoftwareRenderer(Target);
    if (Renderer == nullptr) {
        Problem = SDL_GetError();
        return;
    }
    Images = std::make_unique<TImageStore>(Renderer);
    Canvas = std::make_unique<TCanvas>(Renderer);
    Store = std::make_unique<TFontStore>(*Images, *Canvas);
    BigFont = LoadFont("GUI_Big_" + kCharset);
    SmallFont = LoadFont("GUI_Small_" + kCharset);
}

TGameFonts::~TGameFonts()
{
    Store.reset();
    Canvas.reset();
    Images.reset();
    if (Renderer != nullptr)
        SDL_DestroyRenderer(Renderer);
    SDL_FreeSurface(Target);
}

int TGameFonts::LoadFont(const std::string& name)
{
    TArchive archive;
    std::vector<uint8_t> description;
    if (!archive.Open(kImagesArchive) || !Images->LoadFromArchive(archive, name + ".font") ||
        !archive.ReadRecord(name + ".xml", description)) {
        Problem = name + " is not in " + kImagesArchive + " " + archive.LastError();
        return -1;
    }
    std::string error;
    const int font = Store->Add(name + ".font", description, error);
    if (font < 0)
        Problem = name + ": " + error;
    return font;
}

void TGameFonts::Clear()
{
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
}

void TGameFonts::DrawLabel(int font, std::string_view text, float x, float y)
{
    Store->TextOut(font, text, x, y, 1.0f, {0xFFFFF5E6, 0xFFB9AFA0});
}

std::vector<uint32_t> TGameFonts::Pixels() const
{
    SDL_RenderFlush(Renderer);
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
}

bool TGameFonts::SavePng(const std::string& path) const
{
    SDL_RenderFlush(Renderer);
    return IMG_SavePNG(Target, path.c_str()) == 0;
}
