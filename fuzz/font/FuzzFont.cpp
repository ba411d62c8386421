// Reads arbitrary bytes as a font description over a glyph sheet and measures text with the font
// it makes. Measuring touches every glyph and kerning pair the description managed to add.
#include "platform/Canvas.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // No renderer: the sheet is only its size here, and nothing is drawn.
    TImageStore images(nullptr);
    images.Add(std::make_unique<TImage>("font.sheet", 256, 256, 256, 256));
    TCanvas canvas(nullptr);
    TFontStore fonts(images, canvas);

    std::string error;
    const int font = fonts.Add("font.sheet", std::vector<uint8_t>(data, data + size), error);
    if ((font < 0) == error.empty()) {
        std::abort(); // a refusal always says why, and a font is never added with a complaint
    }
    for (const char* text :
         {"", "Lanceheart", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xFF\xFE broken \xE2\x82", "a\nb"}) {
        const float width = fonts.TextWidth(font, text, 1.5f);
        const float height = fonts.TextHeight(font, text, 1.5f);
        if (!std::isfinite(width) || !std::isfinite(height)) {
            std::abort();
        }
    }
    return 0;
}
