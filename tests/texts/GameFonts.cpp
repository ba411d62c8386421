/*
 * Loads the game's big and small GUI fonts from the built images archive onto a headless device.
 * The constructor brings up the video system, the device, an image store and a canvas on its
 * renderer, and a font store over both, stopping at the first failure with Problem set and the
 * font indices left at -1. DrawLabel renders one frame with a single text and captures it.
 */
#include "tests/texts/GameFonts.h"

#include "platform/Archive.h"

#include <stdexcept>

namespace
{

const std::string kImagesArchive = std::string(LH_BUILD_DIR) + "/data/images.vndb";
// The fonts of the configured "EastEurope" character set, which carries the letters of every
// language the game speaks.
const std::string kCharset = "EastEurope";

} // namespace

TGameFonts::TGameFonts()
{
    // A failure here leaves every other member null and both fonts at -1.
    try {
        Video = std::make_unique<TVideoSystem>(true);
    } catch (const std::runtime_error& error) {
        Problem = error.what();
        return;
    }
    Device = std::make_unique<TDevice>(true);
    if (!Device->Initialize()) {
        Problem = Device->LastError();
        return;
    }
    Images = std::make_unique<TImageStore>(Device->RendererHandle());
    Canvas = std::make_unique<TCanvas>(Device->RendererHandle());
    Device->SetCanvas(Canvas.get());
    Store = std::make_unique<TFontStore>(*Images, *Canvas);
    BigFont = LoadFont("GUI_Big_" + kCharset);
    SmallFont = LoadFont("GUI_Small_" + kCharset);
}

TGameFonts::~TGameFonts()
{
    // The font store goes before the canvas and images it refers to, and the device last of these;
    // Video, declared first, is destroyed after them all.
    Store.reset();
    Canvas.reset();
    Images.reset();
    Device.reset();
}

int TGameFonts::LoadFont(const std::string& name)
{
    TArchive archive;
    std::vector<uint8_t> description;
    // Short-circuits, so the description is read only after the picture loaded; each font opens
    // the archive anew.
    if (!archive.Open(kImagesArchive) || !Images->LoadFromArchive(archive, name + ".font") ||
        !archive.ReadRecord(name + ".xml", description)) {
        Problem = name + " is not in " + kImagesArchive + " " + archive.LastError();
        return -1;
    }
    std::string error;
    const int font = Store->Add(name + ".font", description, error);
    // A negative index is still returned, so Big() or Small() then gives it.
    if (font < 0)
        Problem = name + ": " + error;
    return font;
}

TPixels TGameFonts::DrawLabel(int font, std::string_view text, float x, float y)
{
    Device->Render(0xFF000000, [&] { Store->TextOut(font, text, x, y, 1.0f, {0xFFFFF5E6, 0xFFB9AFA0}); });
    TPixels frame;
    Device->CaptureFrame(frame);
    return frame;
}
