#pragma once

#include "tools/artbuild/Paint.h"

#include <cairo.h>

// The building blocks of the interface: carved wood, gold trim, parchment, and the few little
// figures (knight, creature, mouse, keys) the tutorial and title pictures are drawn from.

struct TRect {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return X + Width; }
    double Bottom() const { return Y + Height; }
    double CenterX() const { return X + Width / 2; }
    double CenterY() const { return Y + Height / 2; }
    TRect Inset(double by) const { return {X + by, Y + by, Width - 2 * by, Height - 2 * by}; }
};

// How a wooden plate is stained: the board plates of the forms are darker than the buttons.
enum class TWoodTone { Light, Medium, Dark };

// A rounded board with grain, a lit upper bevel and the outline.
void WoodPlate(cairo_t* cr, TRect rect, double radius, TWoodTone tone, TRandom& random);
// A gold band along the inside of a rounded rectangle (lit from above).
void GoldBand(cairo_t* cr, TRect rect, double radius, double width);
// A round gold rivet.
void GoldStud(cairo_t* cr, double cx, double cy, double radius);
// A recessed dark field where light text reads well.
void InsetField(cairo_t* cr, TRect rect, double radius);
// Aged paper: warm gradient, darker rim, a few soft stains; no outline.
void ParchmentFill(cairo_t* cr, TRect rect, double radius, TRandom& random);
// A gold curl in the corner of a frame; `flipX`/`flipY` choose the corner.
void CornerCurl(cairo_t* cr, double x, double y, double size, bool flipX, bool flipY);
// A gold diamond with a red gem, the ornament at the middle of frame edges.
void Gem(cairo_t* cr, double cx, double cy, double size, TColor stone);

// Text set in the shared style: gold-to-amber fill, dark outline, soft drop shadow.
void TitleText(cairo_t* cr, TFaceStyle style, double size, const char* utf8, double centerX, double baselineY,
               TColor top = Palette::kGoldLight, TColor bottom = Palette::kGold, double outline = 5);

// A fat arrow pointing along +x from (0, 0), `length` long; drawn under the current transform.
void ArrowPath(cairo_t* cr, double length, double thickness, double headWidth, double headLength);

// Little storybook figures for the tutorial, title and logo pictures (not the game sprites).
void LittleKnight(cairo_t* cr, double cx, double feetY, double height, bool facingLeft = false);
void LittleCreature(cairo_t* cr, double cx, double feetY, double height);
void LittleCatapult(cairo_t* cr, double cx, double groundY, double width);
// A computer mouse seen from above with its left button lit.
void MouseIcon(cairo_t* cr, double cx, double cy, double height);
// A key cap; `label` is drawn on it (may be empty), `symbolAngle` draws an arrow instead when >= 0.
void KeyCap(cairo_t* cr, TRect rect, const char* label, double symbolAngle = -1);
