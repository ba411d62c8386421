#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCanvas;
class TImageStore;

// Two ARGB colours handed together to text drawing: the top and the bottom of a vertical
// gradient across the line.
struct TColorPair {
    uint32_t Top = 0xFFFFFFFF;
    uint32_t Bottom = 0xFFFFFFFF;
};

// Bitmap fonts: a glyph-sheet picture in the image store plus an XML description of every
// glyph (rectangle on the sheet, offsets, advance) and the line height. Text is UTF-8.
// An invalid font index measures 0 and draws nothing.
class TFontStore final {
public:
    TFontStore(TImageStore& images, TCanvas& canvas);
    ~TFontStore();

    // Adds a font drawn from the picture `imageName` (already in the image store) and described
    // by `xml`; returns its index, or −1 (with `error` set) when either is unusable.
    int Add(const std::string& imageName, const std::vector<uint8_t>& xml, std::string& error);
    void RemoveAll();
    int Count() const;

    float TextWidth(int font, std::string_view text, float scale = 1.0f) const;
    float TextHeight(int font, std::string_view text, float scale = 1.0f) const;
    // Draws with the top-left corner of the line at (x, y); `alpha` 0..255 multiplies the colours.
    void TextOut(int font, std::string_view text, float x, float y, float scale, TColorPair colors,
                 int alpha = 255) const;

private:
    struct TFont;
    const TFont* Font(int index) const;

    TImageStore& Images;
    TCanvas& Canvas;
    std::vector<std::unique_ptr<TFont>> Fonts;
};
