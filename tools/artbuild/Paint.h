#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Drawing helpers shared by every picture of the game: one palette, the dark warm outline,
// rounded shapes, soft gradients, text set in DejaVu, deterministic randomness and PNG output.

struct TColor {
    double R = 0;
    double G = 0;
    double B = 0;
    double A = 1;

    TColor WithAlpha(double alpha) const { return {R, G, B, alpha}; }
    // Linear mix toward `other`; t = 0 keeps this colour, 1 gives `other` (alpha mixes too).
    TColor Mix(TColor other, double t) const
    {
        return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t, A + (other.A - A) * t};
    }
    TColor Lighter(double t) const { return Mix({1, 1, 1, A}, t); }
    TColor Darker(double t) const { return Mix({0, 0, 0, A}, t); }
};

constexpr TColor Rgb(uint32_t rgb, double alpha = 1.0)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// The shared palette. Pictures pick from here so that the whole game reads as one book.
namespace Palette
{
inline constexpr TColor kInk = Rgb(0x3B2416); // the outline of everything
inline constexpr TColor kInkSoft = Rgb(0x5A3A22);
inline constexpr TColor kWhite = Rgb(0xFFFFFF);
inline constexpr TColor kBlack = Rgb(0x000000);

inline constexpr TColor kWoodDark = Rgb(0x5C3719);
inline constexpr TColor kWood = Rgb(0x8A5A2E);
inline constexpr TColor kWoodLight = Rgb(0xB47E45);
inline constexpr TColor kWoodGrain = Rgb(0x6B4323);

inline constexpr TColor kParchmentLight = Rgb(0xFCF2D4);
inline constexpr TColor kParchment = Rgb(0xF0DCA8);
inline constexpr TColor kParchmentDark = Rgb(0xD6B87C);

inline constexpr TColor kGoldLight = Rgb(0xFFE98F);
inline constexpr TColor kGold = Rgb(0xF2BA3C);
inline constexpr TColor kGoldDark = Rgb(0xB57A1E);

inline constexpr TColor kVelvetLight = Rgb(0xDB4656);
inline constexpr TColor kVelvet = Rgb(0xA81F36);
inline constexpr TColor kVelvetDark = Rgb(0x661022);

inline constexpr TColor kSkyTop = Rgb(0x4F9FE3);
inline constexpr TColor kSky = Rgb(0x86C7F2);
inline constexpr TColor kSkyHorizon = Rgb(0xD4F0FC);
inline constexpr TColor kCloud = Rgb(0xFFFFFF);
inline constexpr TColor kCloudShade = Rgb(0xD9E9F5);
inline constexpr TColor kNight = Rgb(0x1F2450);
inline constexpr TColor kDusk = Rgb(0x6A4A8C);

inline constexpr TColor kGrassLight = Rgb(0xA4D95E);
inline constexpr TColor kGrass = Rgb(0x62B23E);
inline constexpr TColor kGrassDark = Rgb(0x367D2B);
inline constexpr TColor kLeaf = Rgb(0x4E9A3A);
inline constexpr TColor kEarthLight = Rgb(0xC98A52);
inline constexpr TColor kEarth = Rgb(0xA3673A);
inline constexpr TColor kEarthDark = Rgb(0x6D4223);
inline constexpr TColor kSand = Rgb(0xF2D58E);
inline constexpr TColor kSandDark = Rgb(0xD6AE5E);
inline constexpr TColor kSnow = Rgb(0xF5FBFF);
inline constexpr TColor kIce = Rgb(0xA9DDF2);
inline constexpr TColor kIceDark = Rgb(0x5FA9CF);
inline constexpr TColor kOutbackRed = Rgb(0xC65A2E);

inline constexpr TColor kStoneLight = Rgb(0xCBC6BD);
inline constexpr TColor kStone = Rgb(0x9C968D);
inline constexpr TColor kStoneDark = Rgb(0x67615A);

inline constexpr TColor kSeaLight = Rgb(0x86D3DE);
inline constexpr TColor kSea = Rgb(0x45A3BC);
inline constexpr TColor kSeaDark = Rgb(0x246C8A);

inline constexpr TColor kSteelLight = Rgb(0xE6ECF2);
inline constexpr TColor kSteel = Rgb(0xA3AFBD);
inline constexpr TColor kSteelDark = Rgb(0x5E6978);

inline constexpr TColor kRed = Rgb(0xE2453A);
inline constexpr TColor kOrange = Rgb(0xF39027);
inline constexpr TColor kYellow = Rgb(0xFFD94A);
inline constexpr TColor kGreen = Rgb(0x6CC04A);
inline constexpr TColor kBlue = Rgb(0x3F8FE0);
inline constexpr TColor kPurple = Rgb(0x9159C9);
inline constexpr TColor kPink = Rgb(0xF28DB2);
inline constexpr TColor kSkin = Rgb(0xF6C9A0);
inline constexpr TColor kSkinShade = Rgb(0xDDA27A);
} // namespace Palette

// About 2.5 px at 800 × 600, the weight of every outline.
inline constexpr double kOutlineWidth = 2.5;

struct TPoint {
    double X = 0;
    double Y = 0;
};

struct TGradientStop {
    double Offset = 0;
    TColor Color;
};

// cairo_save / cairo_restore for one scope.
class TSaved final
{
public:
    explicit TSaved(cairo_t* cr) : Cr(cr) { cairo_save(cr); }
    ~TSaved() { cairo_restore(Cr); }
    TSaved(const TSaved&) = delete;
    TSaved& operator=(const TSaved&) = delete;

private:
    cairo_t* Cr;
};

// Paths (each starts a new sub-path and leaves it on the context).
void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void CirclePath(cairo_t* cr, double cx, double cy, double radius);
// A closed curve through every point (Catmull-Rom turned into Béziers); `tension` 0 gives
// straight lines, 1 the fullest curve.
void SmoothClosedPath(cairo_t* cr, const std::vector<TPoint>& points, double tension = 1.0);
void SmoothOpenPath(cairo_t* cr, const std::vector<TPoint>& points, double tension = 1.0);
void PolygonPath(cairo_t* cr, const std::vector<TPoint>& points);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A heart whose bounding box is centred on (cx, cy), `size` wide.
void HeartPath(cairo_t* cr, double cx, double cy, double size);

// Paint the current path and keep it.
void SetColor(cairo_t* cr, TColor color);
void FillPreserve(cairo_t* cr, TColor color);
void FillLinearPreserve(cairo_t* cr, double x0, double y0, double x1, double y1,
                        std::initializer_list<TGradientStop> stops);
void FillVerticalPreserve(cairo_t* cr, double top, double bottom, TColor topColor, TColor bottomColor);
void FillRadialPreserve(cairo_t* cr, double cx, double cy, double radius,
                        std::initializer_list<TGradientStop> stops);
// Strokes the current path with the dark warm outline (round joins and caps) and clears it.
void StrokeOutline(cairo_t* cr, double width = kOutlineWidth, TColor color = Palette::kInk);
void StrokeLine(cairo_t* cr, double width, TColor color);
// Fills the current path with a vertical gradient over its extents, then outlines it.
void FillShaded(cairo_t* cr, TColor top, TColor bottom, double outline = kOutlineWidth);
// A soft white sheen in the upper part of the ellipse/rect given (the flat-shaded gloss).
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.45);
// A blurred round glow (radial fade to transparent).
void Glow(cairo_t* cr, double cx, double cy, double radius, TColor color);

// Text set in the DejaVu faces, as a path (so it can be filled with gradients and outlined).
enum class TFaceStyle { Sans, SansBold, SerifBold, SerifBoldItalic };
void TextPath(cairo_t* cr, TFaceStyle style, double size, std::string_view utf8, double x, double baselineY);
// Width of the text's advance at that size.
double TextAdvance(TFaceStyle style, double size, std::string_view utf8);
// Where the DejaVu font files live (the build passes the Debian folder).
void SetFontFolder(std::string folder);
std::string FontFile(TFaceStyle style);

// A small deterministic generator: the same seed always draws the same picture.
class TRandom final
{
public:
    explicit TRandom(std::string_view seed);
    uint32_t Next();
    double Uniform(double lo, double hi);
    int Below(int n);
    bool Chance(double probability) { return Uniform(0, 1) < probability; }

private:
    uint64_t State;
};

// PNG bytes of an ARGB32 surface.
std::vector<uint8_t> EncodePng(cairo_surface_t* surface);
