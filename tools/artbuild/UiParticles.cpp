// The ".particle" pictures: small white and grey sprites that the game tints, spins and
// fades, so each is a soft shape with alpha and no colour of its own.

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiPictures.h"

#include <cmath>

namespace
{

// Every sprite uses only white or grey with varying alpha, so the game's tint decides the final
// colour; kWhite is the base for all the WithAlpha stops.
const TColor kWhite = Palette::kWhite;

// Fills a circle with a radial fade that is opaque at the centre, 0.85 alpha out to `core` and
// transparent at the rim. `core` is a fraction of `radius`, so 0.25 of 8 is 2 px. The path is
// cleared afterwards so the next shape starts from nothing.
void SoftDisc(cairo_t* cr, double cx, double cy, double radius, double core)
{
    CirclePath(cr, cx, cy, radius);
    FillRadialPreserve(cr, cx, cy, radius,
                       {{0, kWhite}, {core, kWhite.WithAlpha(0.85)}, {1, kWhite.WithAlpha(0)}});
    cairo_new_path(cr);
}

// Fills a `points`-pointed star whose alpha falls from 1 at the centre to 0.4 at the tips, so the
// tips stay visible over a SoftDisc drawn first.
void Sparkle(cairo_t* cr, double cx, double cy, double outer, double inner, int points)
{
    StarPath(cr, cx, cy, outer, inner, points);
    FillRadialPreserve(cr, cx, cy, outer,
                       {{0, kWhite}, {0.6, kWhite.WithAlpha(0.9)}, {1, kWhite.WithAlpha(0.4)}});
    cairo_new_path(cr);
}

void DrawDust(cairo_t* cr)
{
    // A puff of three soft lumps, greyer underneath.
    const TPoint lumps[] = {{12, 18}, {20, 14}, {17, 21}};
    const double radii[] = {9, 10, 8};
    for (int i = 0; i < 3; ++i) {
        CirclePath(cr, lumps[i].X, lumps[i].Y, radii[i]);
        // Each gradient is centred 2 px left and 3 px above its lump and reaches 1.3 times the
        // radius, so the lumps look lit from the upper left. All three lumps fit the 32 px canvas:
        // the (20,14) lump of radius 10 spans x 10 to 30.
        FillRadialPreserve(cr, lumps[i].X - 2, lumps[i].Y - 3, radii[i] * 1.3,
                           {{0, kWhite.WithAlpha(0.95)}, {0.55, Rgb(0xE4E4E4, 0.75)}, {1, Rgb(0xC8C8C8, 0)}});
        cairo_new_path(cr);
    }
}

void DrawFirework(cairo_t* cr)
{
    SoftDisc(cr, 8, 8, 8, 0.25);
    Sparkle(cr, 8, 8, 7.5, 1.6, 4);
}

void DrawHitEnemy(cairo_t* cr)
{
    StarPath(cr, 12, 12, 11.5, 4.5, 8, 0.2);
    FillRadialPreserve(cr, 12, 12, 12, {{0, kWhite}, {0.5, kWhite.WithAlpha(0.9)}, {1, Rgb(0xDDDDDD, 0.6)}});
    StrokeLine(cr, 1.2, Rgb(0x9A9A9A, 0.8));
    SoftDisc(cr, 12, 12, 6, 0.5);
}

void DrawButtonsSparkle(cairo_t* cr)
{
    SoftDisc(cr, 8, 8, 6, 0.2);
    Sparkle(cr, 8, 8, 8, 1.3, 4);
}

void DrawBubble(cairo_t* cr)
{
    CirclePath(cr, 10, 10, 8.5);
    // Alpha rises from 0.08 at the centre to 0.7 at the rim, the reverse of the other sprites, so
    // the bubble reads as a thin shell and not a solid ball.
    FillRadialPreserve(
        cr, 10, 10, 8.5,
        {{0, kWhite.WithAlpha(0.08)}, {0.75, kWhite.WithAlpha(0.25)}, {1, kWhite.WithAlpha(0.7)}});
    StrokeLine(cr, 1.5, Rgb(0xEEEEEE, 0.9));
    // A small ellipse up and to the left of the centre is the bubble's highlight.
    EllipsePath(cr, 7, 6.5, 3, 2);
    FillPreserve(cr, kWhite.WithAlpha(0.95));
    cairo_new_path(cr);
}

void DrawFire(cairo_t* cr)
{
    // A tongue of flame: a teardrop, bright at its root.
    cairo_move_to(cr, 12, 1.5);
    cairo_curve_to(cr, 15, 8, 21, 11, 20, 16);
    cairo_curve_to(cr, 19.5, 21, 16, 23, 12, 23);
    cairo_curve_to(cr, 8, 23, 4.5, 21, 4, 16);
    cairo_curve_to(cr, 3.5, 11, 9, 8, 12, 1.5);
    cairo_close_path(cr);
    // The gradient is centred low at (12,17) so the root is brightest. The tip at y 1.5 lies
    // beyond the 12 px gradient radius, in the faintest stop.
    FillRadialPreserve(cr, 12, 17, 12, {{0, kWhite}, {0.5, Rgb(0xEDEDED, 0.85)}, {1, Rgb(0xBBBBBB, 0.15)}});
    cairo_new_path(cr);
}

void DrawEditStar(cairo_t* cr)
{
    StarPath(cr, 6, 6.5, 5.8, 2.4, 5);
    FillPreserve(cr, kWhite);
    StrokeLine(cr, 0.8, Rgb(0xB0B0B0));
}

void DrawPoints(cairo_t* cr)
{
    SoftDisc(cr, 8, 8, 8, 0.3);
    CirclePath(cr, 8, 8, 3.5);
    FillPreserve(cr, kWhite);
    cairo_new_path(cr);
}

void DrawEnergy(cairo_t* cr)
{
    // A small leaf-shaped drop.
    cairo_move_to(cr, 8, 1.5);
    cairo_curve_to(cr, 14, 6, 14.5, 11, 8, 14.5);
    cairo_curve_to(cr, 1.5, 11, 2, 6, 8, 1.5);
    cairo_close_path(cr);
    FillRadialPreserve(cr, 7, 7, 8, {{0, kWhite}, {0.7, Rgb(0xE8E8E8, 0.85)}, {1, Rgb(0xCCCCCC, 0.5)}});
    cairo_new_path(cr);
}

void DrawBonusAddons(cairo_t* cr)
{
    // A pebble with a glint.
    EllipsePath(cr, 8, 9, 6.5, 5.5);
    FillRadialPreserve(cr, 6.5, 7, 8, {{0, kWhite}, {0.6, Rgb(0xD8D8D8)}, {1, Rgb(0xA8A8A8, 0.9)}});
    StrokeLine(cr, 1, Rgb(0x888888, 0.8));
    SoftDisc(cr, 6, 6.5, 3, 0.3);
}

void DrawLife(cairo_t* cr)
{
    HeartPath(cr, 8, 8.5, 14);
    FillRadialPreserve(cr, 6, 6, 10, {{0, kWhite}, {0.7, Rgb(0xEEEEEE)}, {1, Rgb(0xC4C4C4)}});
    StrokeLine(cr, 1, Rgb(0x9A9A9A, 0.9));
}

void DrawProgress(cairo_t* cr)
{
    SoftDisc(cr, 8, 8, 7, 0.3);
    Sparkle(cr, 8, 8, 8, 2.2, 5);
}

void DrawProgress2(cairo_t* cr)
{
    SoftDisc(cr, 6, 6, 4, 0.3);
    Sparkle(cr, 6, 6, 6, 1, 4);
}

void DrawMenuSparkle(cairo_t* cr)
{
    SoftDisc(cr, 8, 8, 7, 0.2);
    CirclePath(cr, 8, 8, 5.5);
    StrokeLine(cr, 1, kWhite.WithAlpha(0.6));
    Sparkle(cr, 8, 8, 7, 1.2, 4);
}

struct TParticleEntry {
    const char* Name;
    int Size;
    void (*Draw)(cairo_t*);
};

// Each row gives a picture name, its square edge in pixels and its painter;
// RegisterParticlePictures adds them in this order.
const TParticleEntry kParticlePictures[] = {
    {"dust.particle", 32, DrawDust},           {"firework.particle", 16, DrawFirework},
    {"hitenemy.particle", 24, DrawHitEnemy},   {"buttons.particle", 16, DrawButtonsSparkle},
    {"bubble.particle", 20, DrawBubble},       {"fire.particle", 24, DrawFire},
    {"edit.particle", 12, DrawEditStar},       {"points.particle", 16, DrawPoints},
    {"energy.particle", 16, DrawEnergy},       {"bonusaddons.particle", 16, DrawBonusAddons},
    {"life.particle", 16, DrawLife},           {"progress.particle", 16, DrawProgress},
    {"progress2.particle", 12, DrawProgress2}, {"menu.particle", 16, DrawMenuSparkle},
};

} // namespace

// Each entry becomes a square picture, with Size passed as both its width and its height.
void RegisterParticlePictures(TPictureRegistry& registry)
{
    for (const TParticleEntry& entry : kParticlePictures) {
        registry.Add(entry.Name, entry.Size, entry.Size, entry.Draw);
    }
}
