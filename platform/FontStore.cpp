#include "platform/FontStore.h"

#include "platform/Canvas.h"
#include "platform/ImageStore.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

// One glyph of a sheet: where it lies on the picture, where it stands relative to the pen
// (left) and to the top of the line (top), and how far the pen moves on. A font may carry a
// dark rim layer of the same size, drawn under every glyph of a text before the glyphs. The
// store's fonts hold glyphs, so the type cannot live in the file's anonymous namespace.
struct TFontGlyph {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    float Left = 0;
    float Top = 0;
    float Advance = 0;
    float RimX = 0;
    float RimY = 0;
    bool HasRim = false;
};

namespace
{

constexpr char32_t kReplacement = U'?';

uint64_t PairKey(char32_t first, char32_t second)
{
    return static_cast<uint64_t>(first) << 32 | second;
}

// Next code point of a UTF-8 text; a byte that does not start a well-formed sequence counts
// as one unknown character (U+FFFD), so damaged text still lays out and draws.
char32_t NextCodePoint(std::string_view text, size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, code = lead & 0x07, smallest = 0x10000;
    } else {
        return 0xFFFD;
    }
    if (pos + length > text.size()) {
        return 0xFFFD;
    }
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        code = code << 6 | (next & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0xFFFD;
    }
    pos += length;
    return code;
}

bool IsControl(char32_t code)
{
    return code < 0x20 || code == 0x7F;
}

uint32_t ScaleAlpha(uint32_t argb, float factor)
{
    const float alpha = static_cast<float>(argb >> 24) * std::clamp(factor, 0.0f, 1.0f);
    return static_cast<uint32_t>(std::lround(alpha)) << 24 | (argb & 0x00FFFFFF);
}

// The colour `t` of the way down from `top` to `bottom` (t in 0..1), channel by channel.
uint32_t Blend(uint32_t top, uint32_t bottom, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((top >> shift) & 0xFF);
        const float b = static_cast<float>((bottom >> shift) & 0xFF);
        result |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    return result;
}

} // namespace

struct TFontStore::TFont {
    std::string ImageName;
    float LineHeight = 0;
    std::unordered_map<char32_t, TFontGlyph> Glyphs;
    std::unordered_map<uint64_t, float> Kerning;

    // The glyph drawn for a code point: its own, else the question mark; none for control
    // characters (they take no room) or when the font lacks both.
    const TFontGlyph* Find(char32_t code) const
    {
        if (IsControl(code)) {
            return nullptr;
        }
        auto found = Glyphs.find(code);
        if (found == Glyphs.end()) {
            found = Glyphs.find(kReplacement);
        }
        return found == Glyphs.end() ? nullptr : &found->second;
    }

    float Kern(char32_t first, char32_t second) const
    {
        auto found = Kerning.find(PairKey(first, second));
        return found == Kerning.end() ? 0.0f : found->second;
    }

    // Calls place(glyph, penX) for every drawable glyph of the text at scale 1; returns the width.
    template <typename Place> float Layout(std::string_view text, Place&& place) const
    {
        float pen = 0;
        char32_t previous = 0;
        for (size_t pos = 0; pos < text.size();) {
            const char32_t code = NextCodePoint(text, pos);
            const TFontGlyph* glyph = Find(code);
            if (glyph == nullptr) {
                continue;
            }
            if (previous != 0) {
                pen += Kern(previous, code);
            }
            place(*glyph, pen);
            pen += glyph->Advance;
            previous = code;
        }
        return pen;
    }
};

namespace
{

bool ReadGlyph(const pugi::xml_node& node, const TImage& sheet, char32_t& code, TFontGlyph& glyph,
               std::string& error)
{
    const long long rawCode = node.attribute("code").as_llong(-1);
    if (rawCode < 0 || rawCode > 0x10FFFF) {
        error = "glyph with a missing or invalid code";
        return false;
    }
    code = static_cast<char32_t>(rawCode);
    glyph.X = node.attribute("x").as_float(-1);
    glyph.Y = node.attribute("y").as_float(-1);
    glyph.Width = node.attribute("w").as_float(-1);
    glyph.Height = node.attribute("h").as_float(-1);
    glyph.Left = node.attribute("left").as_float(0);
    glyph.Top = node.attribute("top").as_float(0);
    glyph.Advance = node.attribute("advance").as_float(glyph.Width);
    auto inside = [&](float x, float y) {
        return std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x + glyph.Width <= sheet.Width() &&
               y + glyph.Height <= sheet.Height();
    };
    if (!(glyph.Width >= 0 && glyph.Height >= 0) || !inside(glyph.X, glyph.Y) || !std::isfinite(glyph.Left) ||
        !std::isfinite(glyph.Top) || !std::isfinite(glyph.Advance)) {
        error = "glyph " + std::to_string(rawCode) + " lies outside its sheet";
        return false;
    }
    glyph.HasRim = node.attribute("rimX") && node.attribute("rimY");
    if (glyph.HasRim) {
        glyph.RimX = node.attribute("rimX").as_float(-1);
        glyph.RimY = node.attribute("rimY").as_float(-1);
        if (!inside(glyph.RimX, glyph.RimY)) {
            error = "rim of glyph " + std::to_string(rawCode) + " lies outside its sheet";
            return false;
        }
    }
    return true;
}

} // namespace

TFontStore::TFontStore(TImageStore& images, TCanvas& canvas) : Images(images), Canvas(canvas) {}

TFontStore::~TFontStore() = default;

int TFontStore::Add(const std::string& imageName, const std::vector<uint8_t>& xml, std::string& error)
{
    const TImage* sheet = Images.Find(imageName);
    if (sheet == nullptr) {
        error = "font picture \"" + imageName + "\" is not loaded";
        return -1;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("font description does not parse: ") + parsed.description();
        return -1;
    }
    const pugi::xml_node root = document.child("font");
    auto font = std::make_unique<TFont>();
    font->ImageName = imageName;
    font->LineHeight = root.attribute("lineHeight").as_float(0);
    if (!root || !(font->LineHeight > 0) || !std::isfinite(font->LineHeight)) {
        error = "font description has no <font> with a line height";
        return -1;
    }
    for (const pugi::xml_node& node : root.children("glyph")) {
        char32_t code = 0;
        TFontGlyph glyph;
        if (!ReadGlyph(node, *sheet, code, glyph, error)) {
            return -1;
        }
        font->Glyphs.emplace(code, glyph); // the first description of a code wins
    }
    if (font->Glyphs.empty()) {
        error = "font description has no glyphs";
        return -1;
    }
    for (const pugi::xml_node& node : root.children("kern")) {
        const float amount = node.attribute("amount").as_float(0);
        if (std::isfinite(amount)) {
            font->Kerning.emplace(
                PairKey(node.attribute("first").as_uint(), node.attribute("second").as_uint()), amount);
        }
    }
    Fonts.push_back(std::move(font));
    return static_cast<int>(Fonts.size()) - 1;
}

void TFontStore::RemoveAll()
{
    Fonts.clear();
}

int TFontStore::Count() const
{
    return static_cast<int>(Fonts.size());
}

const TFontStore::TFont* TFontStore::Font(int index) const
{
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return Fonts[index].get();
}

float TFontStore::TextWidth(int font, std::string_view text, float scale) const
{
    const TFont* found = Font(font);
    if (found == nullptr) {
        return 0;
    }
    return found->Layout(text, [](const TFontGlyph&, float) {}) * scale;
}

float TFontStore::TextHeight(int font, std::string_view text, float scale) const
{
    const TFont* found = Font(font);
    if (found == nullptr || text.empty()) {
        return 0;
    }
    return found->LineHeight * scale;
}

void TFontStore::TextOut(int font, std::string_view text, float x, float y, float scale, TColorPair colors,
                         int alpha) const
{
    const TFont* found = Font(font);
    if (found == nullptr || text.empty() || !(scale > 0) || alpha <= 0) {
        return;
    }
    const TImage* sheet = Images.Find(found->ImageName);
    if (sheet == nullptr) {
        return;
    }
    if (scale == 1.0f) {
        // Unscaled text sits on whole pixels, so the glyphs stay as crisp as on their sheet.
        x = std::round(x);
        y = std::round(y);
    }
    const float opacity = static_cast<float>(std::min(alpha, 255)) / 255.0f;
    const uint32_t top = ScaleAlpha(colors.Top, opacity);
    const uint32_t bottom = ScaleAlpha(colors.Bottom, opacity);

    auto quadOf = [&](const TFontGlyph& glyph, float pen) {
        const float left = x + (pen + glyph.Left) * scale;
        const float upper = y + glyph.Top * scale;
        const float right = left + glyph.Width * scale;
        const float lower = upper + glyph.Height * scale;
        return TQuad{TPoint2{left, upper}, TPoint2{right, upper}, TPoint2{right, lower},
                     TPoint2{left, lower}};
    };
    // The gradient runs over the line, so every glyph takes the slice of it it covers.
    auto colorsOf = [&](const TFontGlyph& glyph, bool rim) {
        uint32_t upper = Blend(top, bottom, glyph.Top / found->LineHeight);
        uint32_t lower = Blend(top, bottom, (glyph.Top + glyph.Height) / found->LineHeight);
        if (rim) {
            // The rim keeps its own dark colour and only fades with the text.
            upper |= 0x00FFFFFF;
            lower |= 0x00FFFFFF;
        }
        return TCornerColors{upper, upper, lower, lower};
    };

    found->Layout(text, [&](const TFontGlyph& glyph, float pen) {
        if (glyph.HasRim && glyph.Width > 0) {
            Canvas.DrawRegion(*sheet, glyph.RimX, glyph.RimY, glyph.Width, glyph.Height, quadOf(glyph, pen),
                              colorsOf(glyph, true));
        }
    });
    found->Layout(text, [&](const TFontGlyph& glyph, float pen) {
        if (glyph.Width > 0) {
            Canvas.DrawRegion(*sheet, glyph.X, glyph.Y, glyph.Width, glyph.Height, quadOf(glyph, pen),
                              colorsOf(glyph, false));
        }
    });
}
