// The trophy coins (won at 3000 … 50000 points) and the halo they are shown on. Coins are
// at most 70 px wide: the map lines them up 70 px apart.

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiKit.h"
#include "tools/artbuild/UiPictures.h"

#include <cmath>
#include <string>

namespace
{

// Every coin is drawn on a 62 px square, inside the 70 px spacing of the map; DrawCoin derives all
// its coordinates from half of this, 31.
constexpr int kCoinSize = 62;

// Three shades of one metal: Light tops the gradients and Dark bottoms them and colours the rim
// lines.
struct TMetal {
    TColor Light;
    TColor Mid;
    TColor Dark;
};

const TMetal kBronze = {Rgb(0xF4C08A), Rgb(0xC9844A), Rgb(0x8A5128)};
const TMetal kSilver = {Rgb(0xFFFFFF), Rgb(0xC8D2DC), Rgb(0x7D8894)};
// Gold reuses the palette's gold shades, with the light one lightened further for the highlight.
const TMetal kGold = {Palette::kGoldLight.Lighter(0.4), Palette::kGold, Palette::kGoldDark};
const TMetal kRoseGold = {Rgb(0xFFD6C8), Rgb(0xE8967E), Rgb(0xA2584A)};
const TMetal kPlatinum = {Rgb(0xF4FBFF), Rgb(0xB4DDF0), Rgb(0x5E9AB8)};

enum class TEmblem { Heart, Horseshoe, Star, Shield, Crown, Castle, Lances, Sun };

// One entry per trophy; its table position gives the picture number.
struct TTrophyCoin {
    TMetal Metal;
    TEmblem Emblem;
};

// Coin n of the table is "coin" + n + ".trophy", the metal rising with the points it takes.
const TTrophyCoin kCoins[] = {
    {kBronze, TEmblem::Heart},    {kBronze, TEmblem::Horseshoe}, {kSilver, TEmblem::Star},
    {kSilver, TEmblem::Shield},   {kGold, TEmblem::Crown},       {kGold, TEmblem::Castle},
    {kRoseGold, TEmblem::Lances}, {kPlatinum, TEmblem::Sun},
};

// Adds the emblem's outline to the current path without filling it; (cx, cy) is the centre and
// size scales every offset, so the shapes reach about half of size from the centre. The caller
// fills and strokes.
void EmblemPath(cairo_t* cr, TEmblem emblem, double cx, double cy, double size)
{
    switch (emblem) {
    case TEmblem::Heart:
        HeartPath(cr, cx, cy + size * 0.05, size * 0.95);
        break;
    case TEmblem::Horseshoe:
        // An outer arc from 0.8π to 2.2π and an inner arc back over the same angles close into a
        // band whose gap is at the bottom, around π/2; the new sub-path keeps it from joining any
        // earlier point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - size * 0.05, size * 0.42, M_PI * 0.8, M_PI * 2.2);
        cairo_arc_negative(cr, cx, cy - size * 0.05, size * 0.22, M_PI * 2.2, M_PI * 0.8);
        cairo_close_path(cr);
        break;
    case TEmblem::Star:
        StarPath(cr, cx, cy + size * 0.04, size * 0.52, size * 0.22, 5);
        break;
    case TEmblem::Shield:
        // A flat top edge, then two mirrored curves that meet in a point at cy + 0.5 size.
        cairo_move_to(cr, cx - size * 0.4, cy - size * 0.42);
        cairo_line_to(cr, cx + size * 0.4, cy - size * 0.42);
        cairo_curve_to(cr, cx + size * 0.42, cy + size * 0.1, cx + size * 0.25, cy + size * 0.35, cx,
                       cy + size * 0.5);
        cairo_curve_to(cr, cx - size * 0.25, cy + size * 0.35, cx - size * 0.42, cy + size * 0.1,
                       cx - size * 0.4, cy - size * 0.42);
        cairo_close_path(cr);
        break;
    case TEmblem::Crown:
        PolygonPath(cr, {{cx - size * 0.45, cy + size * 0.3},
                         {cx - size * 0.5, cy - size * 0.3},
                         {cx - size * 0.22, cy - size * 0.02},
                         {cx, cy - size * 0.42},
                         {cx + size * 0.22, cy - size * 0.02},
                         {cx + size * 0.5, cy - size * 0.3},
                         {cx + size * 0.45, cy + size * 0.3}});
        break;
    case TEmblem::Castle:
        PolygonPath(cr, {{cx - size * 0.45, cy + size * 0.4},
                         {cx - size * 0.45, cy - size * 0.4},
                         {cx - size * 0.28, cy - size * 0.4},
                         {cx - size * 0.28, cy - size * 0.22},
                         {cx - size * 0.1, cy - size * 0.22},
                         {cx - size * 0.1, cy - size * 0.45},
                         {cx + size * 0.1, cy - size * 0.45},
                         {cx + size * 0.1, cy - size * 0.22},
                         {cx + size * 0.28, cy - size * 0.22},
                         {cx + size * 0.28, cy - size * 0.4},
                         {cx + size * 0.45, cy - size * 0.4},
                         {cx + size * 0.45, cy + size * 0.4}});
        break;
    case TEmblem::Lances:
        // Each lance is a shaft plus a triangular tip, turned ±45° about the centre; the points
        // already added to the path keep their place when TSaved restores the transform, so both
        // lances end up in one path.
        for (int side : {-1, 1}) {
            TSaved lance(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, side * M_PI / 4);
            cairo_rectangle(cr, -size * 0.06, -size * 0.3, size * 0.12, size * 0.8);
            PolygonPath(cr, {{-size * 0.14, -size * 0.3}, {0, -size * 0.58}, {size * 0.14, -size * 0.3}});
        }
        break;
    case TEmblem::Sun:
        // Sun reuses StarPath with 12 points instead of 5 and radii closer together.
        StarPath(cr, cx, cy, size * 0.5, size * 0.32, 12);
        break;
    }
}

// Paints back to front: drop shadow, metal disc, raised inner face, 24 notches, emblem, gloss and
// a small sparkle.
void DrawCoin(cairo_t* cr, const TTrophyCoin& coin)
{
    const double c = kCoinSize / 2.0;
    // The shadow disc is offset 1.5 px right and 2.5 px down; radius c - 3 = 28 leaves a 3 px
    // margin.
    CirclePath(cr, c + 1.5, c + 2.5, c - 3);
    FillPreserve(cr, Palette::kBlack.WithAlpha(0.3));
    // FillPreserve keeps the path, so it is cleared here; otherwise the next gradient fill would
    // cover the shadow circle too.
    cairo_new_path(cr);
    CirclePath(cr, c, c, c - 3);
    FillLinearPreserve(cr, 0, 3, 0, kCoinSize - 3,
                       {{0, coin.Metal.Light}, {0.5, coin.Metal.Mid}, {1, coin.Metal.Dark}});
    StrokeOutline(cr, 2.5);
    // Raised rim with notches.
    CirclePath(cr, c, c, c - 9);
    FillLinearPreserve(cr, 0, 9, 0, kCoinSize - 9, {{0, coin.Metal.Dark}, {1, coin.Metal.Light}});
    StrokeLine(cr, 1.5, coin.Metal.Dark.Darker(0.3));
    // 24 notches every π/12 (15°), short radial strokes from radius 23.5 to 26.5, in the band
    // between the inner face (22) and the disc edge (28).
    for (int i = 0; i < 24; ++i) {
        double a = i * M_PI / 12;
        cairo_move_to(cr, c + std::cos(a) * (c - 7.5), c + std::sin(a) * (c - 7.5));
        cairo_line_to(cr, c + std::cos(a) * (c - 4.5), c + std::sin(a) * (c - 4.5));
    }
    StrokeLine(cr, 1.2, coin.Metal.Dark.WithAlpha(0.7));
    // Size c * 0.95 = 29.45 keeps the emblem about 15 px from the centre, inside the inner face.
    EmblemPath(cr, coin.Emblem, c, c, c * 0.95);
    FillLinearPreserve(cr, 0, c * 0.5, 0, c * 1.5, {{0, coin.Metal.Light}, {1, coin.Metal.Mid}});
    StrokeOutline(cr, 2);
    Gloss(cr, c - 4, c - 8, c * 0.6, c * 0.5, 0.45);
    // A tiny four-point sparkle at the upper right, at about (48, 14).
    StarPath(cr, c + c * 0.55, c - c * 0.55, 5, 1.4, 4);
    FillPreserve(cr, Palette::kWhite);
    // Clears the preserved sparkle path so it is not carried into the next drawing on this
    // context.
    cairo_new_path(cr);
}

void DrawCoinBack(cairo_t* cr)
{
    // The backdrop is 150 px square, so its centre is at 75.
    constexpr double c = 75;
    // Rays of light, then a laurel ring the coin sits in.
    for (int i = 0; i < 16; ++i) {
        TSaved ray(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * M_PI / 8);
        PolygonPath(cr, {{0, -8}, {72, -4}, {72, 4}, {0, 8}});
        FillLinearPreserve(cr, 0, 0, 72, 0,
                           {{0, Palette::kGoldLight.WithAlpha(0.9)}, {1, Palette::kGoldLight.WithAlpha(0)}});
        cairo_new_path(cr);
    }
    Glow(cr, c, c, 60, Palette::kGoldLight.WithAlpha(0.7));
    for (int side : {-1, 1}) {
        for (int i = 0; i < 8; ++i) {
            // Eight leaves per side, starting 0.45 rad from straight down (π/2) and stepping 0.32
            // rad, so each side spans 0.45 to 2.69 rad on a ring of radius 44.
            double a = M_PI / 2 + side * (0.45 + i * 0.32);
            TSaved leaf(cr);
            cairo_translate(cr, c + std::cos(a) * 44, c + std::sin(a) * 44);
            // Each leaf lies along the ring, tilted a further 0.5 rad, mirrored by side.
            cairo_rotate(cr, a + side * M_PI / 2 + side * 0.5);
            EllipsePath(cr, 0, 0, 11, 5);
            FillShaded(cr, Palette::kGrassLight, Palette::kGrassDark, 1.8);
        }
    }
    // A ribbon under the wreath.
    cairo_move_to(cr, c - 22, c + 44);
    cairo_curve_to(cr, c - 10, c + 52, c + 10, c + 52, c + 22, c + 44);
    cairo_line_to(cr, c + 30, c + 62);
    cairo_line_to(cr, c + 14, c + 56);
    cairo_line_to(cr, c - 14, c + 56);
    cairo_line_to(cr, c - 30, c + 62);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kVelvetLight, Palette::kVelvet, 2);
}

} // namespace

// Registers the backdrop, then one picture per kCoins entry, numbered from 1 in table order:
// coin1.trophy to coin8.trophy.
void RegisterTrophyPictures(TPictureRegistry& registry)
{
    registry.Add("coinback.trophy", 150, 150, DrawCoinBack);
    int number = 1;
    for (const TTrophyCoin& coin : kCoins) {
        registry.Add("coin" + std::to_string(number++) + ".trophy", kCoinSize, kCoinSize,
                     [coin](cairo_t* cr) { DrawCoin(cr, coin); });
    }
}
