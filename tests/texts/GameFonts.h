#pragma once

#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "platform/Screenshot.h"
#include "platform/VideoSystem.h"

#include <memory>
#include <string>
#include <string_view>

// The game's two GUI fonts from the built images archive, drawn on the headless device the
// way the windows and scenes draw their texts.
class TGameFonts final
{
public:
    TGameFonts();
    ~TGameFonts();

    // Empty when the device started and both fonts loaded; otherwise what went wrong.
    const std::string& Error() const { return Problem; }

    int Big() const { return BigFont; }
    int Small() const { return SmallFont; }
    float Width(int font, std::string_view text) const { return Store->TextWidth(font, text); }

    // One frame of the logical screen, black but for the label, drawn in the windows' text
    // colours at full opacity with its top-left corner at (x, y).
    TPixels DrawLabel(int font, std::string_view text, float x, float y);

private:
    int LoadFont(const std::string& name);

    std::unique_ptr<TVideoSystem> Video;
    std::unique_ptr<TDevice> Device;
    std::unique_ptr<TImageStore> Images;
    std::unique_ptr<TCanvas> Canvas;
    std::unique_ptr<TFontStore> Store;
    int BigFont = -1;
    int SmallFont = -1;
    std::string Problem;
};
