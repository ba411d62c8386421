/*
 * Builds the GUI fonts as glyph sheets plus XML descriptions, using FreeType for the glyphs and
 * cairo for the sheet. For each style, BuildFont opens the face, renders every code of
 * CharacterSet into padded float coverage, and derives a dark rim layer from that coverage with
 * MakeRim. PackGlyphs then places all fill layers and after them all rim layers on one
 * shelf-packed sheet. PaintLayer writes both layers straight into the surface's pixels. Describe
 * lists each glyph's two sheet positions, its metrics and the non-zero kerning pairs. The charset
 * argument only names the files; the glyph set is the same for every charset.
 */
#include "tools/artbuild/Fonts.h"

#include "tools/artbuild/Paint.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace
{

// One GUI font: which face, at what pixel size, how wide its sheet is and how heavy the dark
// rim drawn behind every glyph (the texts stand on skies, maps and wood alike).
struct TFontStyle {
    // Used before the charset in both file names.
    const char* Prefix;
    TFaceStyle Face;
    // The face's pixel height; it also goes into the description's size attribute.
    int PixelSize;
    // The sheet's fixed width; its height comes from packing.
    int SheetWidth;
    // Radius in pixels of the dark rim around each glyph; MakeRim and the glyph padding both
    // depend on it.
    double OutlineRadius;
    // Offset of the shadow copy, toward +x and +y, that MakeRim merges into the rim.
    double ShadowX;
    double ShadowY;
};

constexpr std::array<TFontStyle, 2> kFontStyles = {{
    {"GUI_Big_", TFaceStyle::SansBold, 20, 1024, 1.6, 1.0, 2.0},
    {"GUI_Small_", TFaceStyle::Sans, 14, 1024, 1.1, 0.8, 1.2},
}};

// Opacity of the rim layer when it is painted in ink.
constexpr double kOutlineAlpha = 0.85;

// The upper halves of the Central and the Western European code pages, as Unicode (0 marks an
// unused position): between them every letter of the languages the game speaks, and of any name
// typed in those scripts. The Western page's upper quarter is Latin-1 itself (U+00A0..U+00FF).
constexpr std::array<char32_t, 128> kCentralEuropeanHigh = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr std::array<char32_t, 32> kWesternEuropeanHighFirstQuarter = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Collects the printable ASCII codes, both tables, and U+00A0..U+00FF, then removes the zero
// markers and the soft hyphen. Sorting before std::unique is required, because codes repeat across
// the tables and the Latin-1 range and unique only removes adjacent duplicates. The result is
// ascending, and that order carries through packing and the XML.
std::vector<char32_t> CharacterSet()
{
    std::vector<char32_t> codes;
    for (char32_t code = 0x20; code <= 0x7E; ++code) {
        codes.push_back(code);
    }
    codes.insert(codes.end(), kCentralEuropeanHigh.begin(), kCentralEuropeanHigh.end());
    codes.insert(codes.end(), kWesternEuropeanHighFirstQuarter.begin(),
                 kWesternEuropeanHighFirstQuarter.end());
    for (char32_t code = 0xA0; code <= 0xFF; ++code) {
        codes.push_back(code);
    }
    // The unused positions, and the soft hyphen, which is never drawn.
    std::erase_if(codes, [](char32_t code) { return code == 0 || code == 0x00AD; });
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// A glyph's coverage, already padded for the rim.
struct TGlyphBitmap {
    // Fill and Rim are row-major arrays of Width × Height floats in 0..1.
    char32_t Code = 0;
    int Width = 0;
    int Height = 0;
    int Left = 0; // from the pen position to the bitmap's left edge
    int Top = 0;  // from the line's top to the bitmap's top edge
    // Pen advance in whole pixels, rounded from FreeType's 26.6 fixed point.
    int Advance = 0;
    std::vector<float> Fill;
    std::vector<float> Rim;
    // Top-left corner of the fill layer on the sheet.
    int SheetX = 0;
    int SheetY = 0;
    // Top-left corner of the rim layer on the sheet; both layers have the glyph's size.
    int RimX = 0;
    int RimY = 0;
};

// Owns one FreeType library and one face, and releases both together. Copying is deleted so that
// no two objects free the same handles.
class TFreeTypeFace final
{
public:
    TFreeTypeFace(const std::string& file, int pixelSize)
    {
        if (FT_Init_FreeType(&Library) != 0) {
            throw std::runtime_error("FreeType does not start");
        }
        if (FT_New_Face(Library, file.c_str(), 0, &Face) != 0) {
            // The constructor throws before the object exists, so the destructor will not run; the
            // library must be released here.
            FT_Done_FreeType(Library);
            throw std::runtime_error("cannot open font " + file);
        }
        // A width of 0 tells FreeType to use the same value as the height.
        FT_Set_Pixel_Sizes(Face, 0, static_cast<FT_UInt>(pixelSize));
    }
    ~TFreeTypeFace()
    {
        FT_Done_Face(Face);
        FT_Done_FreeType(Library);
    }
    TFreeTypeFace(const TFreeTypeFace&) = delete;
    TFreeTypeFace& operator=(const TFreeTypeFace&) = delete;

    FT_Face Get() const { return Face; }

private:
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
};

// Grows the coverage into a soft round rim and a drop shadow, both as one dark layer.
std::vector<float> MakeRim(const std::vector<float>& fill, int width, int height, const TFontStyle& style)
{
    std::vector<float> rim(fill.size(), 0.0f);
    // The scan must reach past the radius plus the larger shadow offset. For the big style that is
    // ceil(1.6 + 2.0) + 1 = 5, a square of 11 × 11 source pixels for each target pixel.
    int reach = static_cast<int>(std::ceil(style.OutlineRadius + std::max(style.ShadowX, style.ShadowY))) + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    int sx = x + dx;
                    int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) {
                        continue;
                    }
                    // Pixels without coverage cannot add to the rim, so they are skipped.
                    float coverage = fill[sy * width + sx];
                    if (coverage <= 0) {
                        continue;
                    }
                    // Distance to the source pixel, also measured from its shadowed copy.
                    double plain = std::hypot(dx, dy);
                    // The source pixel lies at offset (dx, dy). Adding the shadow offset makes
                    // this distance 0 for targets that sit (ShadowX, ShadowY) below and right of
                    // the source, which draws the shadow.
                    double shadowed = std::hypot(dx + style.ShadowX, dy + style.ShadowY);
                    double distance = std::min(plain, shadowed);
                    // Full weight within the radius, then a linear fall to zero over one pixel.
                    // For the big style, distance 1.0 gives weight 1, 1.9 gives 0.2, and 2.1 or
                    // more gives 0.
                    double weight = std::clamp(style.OutlineRadius + 0.5 - distance, 0.0, 1.0);
                    // The strongest contribution wins, so overlapping strokes do not darken the
                    // rim beyond full coverage.
                    best = std::max(best, static_cast<float>(coverage * weight));
                }
            }
            rim[y * width + x] = best;
        }
    }
    return rim;
}

TGlyphBitmap RenderGlyph(FT_Face face, char32_t code, int baseline, int padding, const TFontStyle& style)
{
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        throw std::runtime_error("glyph U+" + std::to_string(static_cast<uint32_t>(code)) +
                                 " does not render");
    }
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    TGlyphBitmap glyph;
    glyph.Code = code;
    // slot->advance.x is in 26.6 fixed point, hence the division by 64.
    glyph.Advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    glyph.Width = static_cast<int>(bitmap.width) + 2 * padding;
    glyph.Height = static_cast<int>(bitmap.rows) + 2 * padding;
    glyph.Left = slot->bitmap_left - padding;
    // Top is measured down from the line's top, not up from the baseline. With baseline 19,
    // bitmap_top 14 and padding 4, Top is 1.
    glyph.Top = baseline - slot->bitmap_top - padding;
    glyph.Fill.assign(static_cast<size_t>(glyph.Width) * glyph.Height, 0.0f);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            // Rows are stepped by the bitmap's pitch, which can be larger than its width.
            uint8_t value = bitmap.buffer[row * bitmap.pitch + column];
            // FreeType's coverage is copied inside a border of padding pixels, which leaves
            // MakeRim room to grow outward.
            glyph.Fill[(row + padding) * glyph.Width + column + padding] = value / 255.0f;
        }
    }
    glyph.Rim = MakeRim(glyph.Fill, glyph.Width, glyph.Height, style);
    return glyph;
}

// Shelf packing in code order: fills the sheet row by row; returns the height used.
int PackGlyphs(std::vector<TGlyphBitmap>& glyphs, int sheetWidth)
{
    // One empty pixel between neighbours on the sheet.
    constexpr int kSpacing = 1;
    int x = 0;
    int y = 0;
    int shelf = 0;
    auto place = [&](int width, int height, int& outX, int& outY) {
        // Starts a new shelf when the item would pass the sheet's right edge. The next shelf
        // begins one spacing below the tallest item of the current shelf.
        if (x + width > sheetWidth) {
            x = 0;
            y += shelf + kSpacing;
            shelf = 0;
        }
        outX = x;
        outY = y;
        x += width + kSpacing;
        shelf = std::max(shelf, height);
    };
    for (TGlyphBitmap& glyph : glyphs) {
        place(glyph.Width, glyph.Height, glyph.SheetX, glyph.SheetY);
    }
    // Rims are placed after all fills, on the same running shelf, so the rim block follows the
    // fill block on the sheet.
    for (TGlyphBitmap& glyph : glyphs) {
        place(glyph.Width, glyph.Height, glyph.RimX, glyph.RimY);
    }
    // Bottom edge of the last shelf, that is, the sheet height used.
    return y + shelf;
}

void PaintLayer(unsigned char* pixels, int stride, int originX, int originY, const TGlyphBitmap& glyph,
                const std::vector<float>& layer, TColor color)
{
    for (int y = 0; y < glyph.Height; ++y) {
        // stride is in bytes, so the row is found in bytes before switching to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(pixels + (originY + y) * stride) + originX;
        for (int x = 0; x < glyph.Width; ++x) {
            // The layer's coverage times the colour's alpha gives this pixel's opacity.
            double alpha = layer[y * glyph.Width + x] * color.A;
            auto channel = [&](double value) {
                return static_cast<uint32_t>(std::lround(value * alpha * 255));
            };
            // Writes premultiplied ARGB: alpha in the top byte and each colour channel scaled by
            // the same alpha. For example, white at alpha 0.5 gives 0x80808080. The pixel is
            // overwritten rather than blended, since packing gives each layer its own area.
            row[x] = channel(1.0) << 24 | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
        }
    }
}

std::string Attribute(const char* name, long value)
{
    return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

std::string Describe(const std::string& name, const TFontStyle& style, int lineHeight, int baseline,
                     const std::vector<TGlyphBitmap>& glyphs, FT_Face face)
{
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml << "<font name=\"" << name << "\" size=\"" << style.PixelSize << "\" lineHeight=\"" << lineHeight
        << "\" baseline=\"" << baseline << "\" rim=\"1\">\n";
    for (const TGlyphBitmap& glyph : glyphs) {
        xml << "  <glyph" << Attribute("code", static_cast<long>(glyph.Code)) << Attribute("x", glyph.SheetX)
            << Attribute("y", glyph.SheetY) << Attribute("w", glyph.Width) << Attribute("h", glyph.Height)
            << Attribute("left", glyph.Left) << Attribute("top", glyph.Top)
            << Attribute("advance", glyph.Advance) << Attribute("rimX", glyph.RimX)
            << Attribute("rimY", glyph.RimY) << "/>\n";
    }
    // Every ordered pair of glyphs is queried, N² lookups. Pairs whose rounded amount is 0 are
    // left out.
    if (FT_HAS_KERNING(face)) {
        for (const TGlyphBitmap& first : glyphs) {
            FT_UInt left = FT_Get_Char_Index(face, first.Code);
            for (const TGlyphBitmap& second : glyphs) {
                FT_Vector kerning;
                FT_UInt right = FT_Get_Char_Index(face, second.Code);
                if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &kerning) != 0) {
                    continue;
                }
                // Kerning comes in 26.6 fixed point; it is rounded to whole pixels like the
                // advances.
                long amount = std::lround(kerning.x / 64.0);
                if (amount != 0) {
                    xml << "  <kern" << Attribute("first", static_cast<long>(first.Code))
                        << Attribute("second", static_cast<long>(second.Code)) << Attribute("amount", amount)
                        << "/>\n";
                }
            }
        }
    }
    xml << "</font>\n";
    return xml.str();
}

TBuiltFont BuildFont(const TFontStyle& style, const std::string& charset)
{
    TFreeTypeFace face(FontFile(style.Face), style.PixelSize);
    const FT_Size_Metrics& metrics = face.Get()->size->metrics;
    // Ascender and descender are 26.6 values, and the descender is negative. Each is rounded up,
    // so an ascender of 18.5 pixels gives baseline 19, and lineHeight is that plus the rounded-up
    // depth below it.
    int baseline = static_cast<int>(std::ceil(metrics.ascender / 64.0));
    int lineHeight = baseline + static_cast<int>(std::ceil(-metrics.descender / 64.0));
    // Must cover the rim's radius plus the larger shadow offset. For the big style that is
    // ceil(1.6 + 2.0) = 4 pixels on each side.
    int padding = static_cast<int>(std::ceil(style.OutlineRadius + std::max(style.ShadowX, style.ShadowY)));

    std::vector<TGlyphBitmap> glyphs;
    for (char32_t code : CharacterSet()) {
        if (code == U' ' || code == 0x00A0) {
            // Blank glyphs span the whole line: the GUI takes "the height of a space" as its row height.
            TGlyphBitmap blank;
            blank.Code = code;
            FT_Load_Char(face.Get(), code, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
            blank.Advance = static_cast<int>(std::lround(face.Get()->glyph->advance.x / 64.0));
            // A blank glyph with no advance still gets a one-pixel-wide cell on the sheet.
            blank.Width = std::max(blank.Advance, 1);
            blank.Height = lineHeight;
            blank.Fill.assign(static_cast<size_t>(blank.Width) * blank.Height, 0.0f);
            // Both layers of a blank are empty, but the blank still takes space for them on the
            // sheet.
            blank.Rim = blank.Fill;
            glyphs.push_back(std::move(blank));
        } else {
            glyphs.push_back(RenderGlyph(face.Get(), code, baseline, padding, style));
        }
    }
    // Rounds the packed height up to a multiple of 4; for example 301 becomes 304.
    int height = (PackGlyphs(glyphs, style.SheetWidth) + 3) / 4 * 4;

    TBuiltFont font;
    std::string name = std::string(style.Prefix) + charset;
    font.SheetName = name + ".font";
    font.DescriptionName = name + ".xml";
    font.Sheet.Name = font.SheetName;
    font.Sheet.PatternWidth = style.SheetWidth;
    font.Sheet.PatternHeight = height;
    font.Sheet.Surface = MakeSurface(style.SheetWidth, height);
    cairo_surface_t* surface = font.Sheet.Surface.get();
    // cairo requires a flush before the pixel data is touched directly, and mark_dirty after it.
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (const TGlyphBitmap& glyph : glyphs) {
        PaintLayer(pixels, stride, glyph.SheetX, glyph.SheetY, glyph, glyph.Fill, Palette::kWhite);
        // The rim is drawn in ink at kOutlineAlpha; the fill is drawn in white.
        PaintLayer(pixels, stride, glyph.RimX, glyph.RimY, glyph, glyph.Rim,
                   Palette::kInk.WithAlpha(kOutlineAlpha));
    }
    cairo_surface_mark_dirty(surface);
    font.Description = Describe(name, style, lineHeight, baseline, glyphs, face.Get());
    return font;
}

} // namespace

// One font per entry of kFontStyles, in the table's order.
std::vector<TBuiltFont> BuildFonts(const std::string& charset)
{
    std::vector<TBuiltFont> fonts;
    for (const TFontStyle& style : kFontStyles) {
        fonts.push_back(BuildFont(style, charset));
    }
    return fonts;
}
