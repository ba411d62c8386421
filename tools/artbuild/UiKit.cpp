/*
 * Provides the shared painting pieces the picture files combine, including wooden boards, gold
 * bands and studs, recessed fields, parchment, corner curls, gems, outlined title text, arrows,
 * small figures and key caps. Most pieces draw inside a TSaved scope with their own path, and
 * several stroke one path a few times from wide and dark to thin and light to get an outline. The
 * pieces that take a TRandom draw from it as they go, so the number and order of their calls
 * decide the values each one gets. The figure and icon helpers are designed in a fixed unit box
 * and scaled to the size asked for.
 */
#include "tools/artbuild/UiKit.h"

#include <cmath>
#include <cstring>

namespace
{

// Gives the three stops of a board's vertical shading, from its top to its bottom.
struct TWoodColors {
    TColor Light;
    TColor Mid;
    TColor Dark;
};

// Each tone moves one step along the same row of wood colours. For example, the Light tone's
// darkest colour is the Medium tone's middle one.
TWoodColors WoodColors(TWoodTone tone)
{
    switch (tone) {
    case TWoodTone::Light:
        return {Palette::kWoodLight.Lighter(0.15), Palette::kWoodLight, Palette::kWood};
    case TWoodTone::Medium:
        return {Palette::kWoodLight, Palette::kWood, Palette::kWoodDark};
    case TWoodTone::Dark:
        return {Palette::kWood, Palette::kWoodDark, Palette::kWoodDark.Darker(0.3)};
    }
    // This is reached only for a value outside the three tones and yields default colours.
    return {};
}

} // namespace

// Paints a shaded board with grain, knots, a bevel and an outline. How many values it draws from
// the TRandom depends on the board's size, so resizing a board changes what any later caller gets
// from the same TRandom.
void WoodPlate(cairo_t* cr, TRect rect, double radius, TWoodTone tone, TRandom& random)
{
    TWoodColors colors = WoodColors(tone);
    TSaved saved(cr);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    // The gradient follows the board's own top and bottom, so every board is lit the same way
    // whatever its position.
    FillLinearPreserve(cr, 0, rect.Y, 0, rect.Bottom(),
                       {{0, colors.Light}, {0.45, colors.Mid}, {1, colors.Dark}});
    // The board's shape becomes the clip, and the path is cleared. The grain, knots and bevel then
    // cannot spill past the rounded edges.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);

    // Grain: long, gently waving strokes along the board.
    int lines = std::max(3, static_cast<int>(rect.Height / 7));
    // There is one grain line per 7 px of height, with a minimum of three. A 48‑px button plate
    // gets 6 lines and a 95‑px strip gets 13. Each line sits at a random depth within its own
    // band.
    for (int i = 0; i < lines; ++i) {
        // The 0.2–0.8 range keeps each line away from the edges of its band, so neighbouring lines
        // never meet.
        double y = rect.Y + (i + random.Uniform(0.2, 0.8)) * rect.Height / lines;
        double wave = random.Uniform(1, 3.5);
        double phase = random.Uniform(0, 6.28);
        cairo_move_to(cr, rect.X - 5, y);
        for (double x = rect.X; x <= rect.Right() + 5; x += 8) {
            // A fresh wavelength between 40 and 70 is drawn at every 8‑px step. The wave is
            // therefore uneven along the line, and a wider board makes more draws.
            cairo_line_to(cr, x, y + std::sin(phase + x / random.Uniform(40, 70)) * wave);
        }
        StrokeLine(cr, random.Uniform(0.8, 1.8), Palette::kWoodGrain.WithAlpha(random.Uniform(0.25, 0.5)));
    }
    // A couple of knots.
    for (int i = 0; i < static_cast<int>(rect.Width * rect.Height / 40000) + 1; ++i) {
        // There is one knot per 40000 px² of area, plus one. A 218×48 button gets 1, the 820×95
        // strip gets 2 and the 512×430 form board gets 6.
        double kx = random.Uniform(rect.X + 10, rect.Right() - 10);
        double ky = random.Uniform(rect.Y + 6, rect.Bottom() - 6);
        EllipsePath(cr, kx, ky, random.Uniform(4, 8), random.Uniform(2, 3.5));
        StrokeLine(cr, 1.2, Palette::kWoodGrain.WithAlpha(0.45));
    }
    // Lit upper edge and shaded lower edge: the bevel of a carved board.
    RoundedRectPath(cr, rect.X + 2, rect.Y + 2, rect.Width - 4, rect.Height - 4, std::max(radius - 2, 0.0));
    // The bevel is inset 2 px with a radius 2 smaller, clamped at 0 for square boards. White fades
    // out over the top 18%, and black fades in over the bottom 20%.
    FillLinearPreserve(cr, 0, rect.Y, 0, rect.Bottom(),
                       {{0, Palette::kWhite.WithAlpha(0.22)},
                        {0.18, Palette::kWhite.WithAlpha(0)},
                        {0.8, Palette::kBlack.WithAlpha(0)},
                        {1, Palette::kBlack.WithAlpha(0.25)}});
    cairo_new_path(cr);
    // The clip is dropped before the outline, so the 3‑px stroke is not cut in half at the board's
    // edge.
    cairo_reset_clip(cr);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    StrokeOutline(cr, 3);
}

// Only strokes the rounded outline; the inside stays as the caller painted it.
void GoldBand(cairo_t* cr, TRect rect, double radius, double width)
{
    TSaved saved(cr);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    // The ink pass is 2 px wider than the gold, which leaves a 1‑px dark edge on each side.
    cairo_set_line_width(cr, width + 2);
    SetColor(cr, Palette::kInk.WithAlpha(0.85));
    cairo_stroke_preserve(cr);
    // The gold runs from light at the top to dark at the bottom of the rect.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, rect.Y, 0, rect.Bottom());
    cairo_pattern_add_color_stop_rgb(gold, 0, Palette::kGoldLight.R, Palette::kGoldLight.G,
                                     Palette::kGoldLight.B);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, Palette::kGold.R, Palette::kGold.G, Palette::kGold.B);
    cairo_pattern_add_color_stop_rgb(gold, 1, Palette::kGoldDark.R, Palette::kGoldDark.G,
                                     Palette::kGoldDark.B);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(gold);
    // A thin highlight line along the band.
    cairo_set_line_width(cr, std::max(width * 0.25, 0.8));
    // The highlight is a quarter of the band width, but at least 0.8 px. A 3‑px band gets 0.8 px
    // and a 4‑px band gets 1 px.
    SetColor(cr, Palette::kWhite.WithAlpha(0.35));
    cairo_stroke(cr);
}

// Draws a round gold stud lit from the upper left.
void GoldStud(cairo_t* cr, double cx, double cy, double radius)
{
    TSaved saved(cr);
    CirclePath(cr, cx, cy, radius);
    FillRadialPreserve(
        cr, cx - radius * 0.3, cy - radius * 0.35, radius * 1.4,
        {{0, Palette::kGoldLight.Lighter(0.5)}, {0.45, Palette::kGold}, {1, Palette::kGoldDark}});
    // The outline grows with the radius but stops at 2 px. A radius of 4 gives 1.8 px, and a
    // radius of 7 gives 2 px.
    StrokeOutline(cr, std::min(2.0, radius * 0.45));
}

// Paints a dark recess that is darkest at the top, with a shadow inside its top edge, a dark
// outline and a faint light lip below.
void InsetField(cairo_t* cr, TRect rect, double radius)
{
    TSaved saved(cr);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    // The fill goes from darkest and most opaque at the top to lighter at the bottom.
    FillLinearPreserve(cr, 0, rect.Y, 0, rect.Bottom(),
                       {{0, Rgb(0x2A180C, 0.92)}, {0.25, Rgb(0x3A2414, 0.88)}, {1, Rgb(0x4A2E1A, 0.85)}});
    // The clip keeps the 6‑px inner-shadow stroke inside the recess.
    cairo_clip_preserve(cr);
    // Inner shadow along the top edge.
    cairo_set_line_width(cr, 6);
    cairo_translate(cr, 0, 2.5);
    SetColor(cr, Palette::kBlack.WithAlpha(0.35));
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    cairo_translate(cr, 0, -2.5);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    StrokeOutline(cr, 2);
    // Lit lower lip.
    cairo_move_to(cr, rect.X + radius, rect.Bottom() + 1.5);
    // The lip runs 1.5 px below the field and stops a radius short of each end, so it stays clear
    // of the curved corners.
    cairo_line_to(cr, rect.Right() - radius, rect.Bottom() + 1.5);
    StrokeLine(cr, 1.2, Palette::kWhite.WithAlpha(0.18));
}

// Paints parchment: a diagonal light-to-plain fill, ten random soft stains, and darkened edges.
// All of it is clipped to the rounded rect.
void ParchmentFill(cairo_t* cr, TRect rect, double radius, TRandom& random)
{
    TSaved saved(cr);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    // The gradient runs from the top left corner to a point 30% of the way across the bottom edge,
    // so the light side falls toward the upper left.
    FillLinearPreserve(cr, rect.X, rect.Y, rect.Right() * 0.3 + rect.X * 0.7, rect.Bottom(),
                       {{0, Palette::kParchmentLight}, {1, Palette::kParchment}});
    // Because of this clip, the stains and the edge strokes affect only the inside of the shape.
    cairo_clip(cr);
    // This draws ten stains at random positions and sizes, each one taking four values from the
    // TRandom.
    for (int i = 0; i < 10; ++i) {
        double sx = random.Uniform(rect.X, rect.Right());
        double sy = random.Uniform(rect.Y, rect.Bottom());
        Glow(cr, sx, sy, random.Uniform(20, 70),
             Palette::kParchmentDark.WithAlpha(random.Uniform(0.1, 0.25)));
    }
    // Burnt-in edges.
    double reach = std::min(rect.Width, rect.Height) * 0.18;
    // The edge strokes are centred on the outline, so the clip leaves only their inner half. A
    // 300×200 rect gives reach 36, which darkens an 18‑px band inside the edge.
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    cairo_set_line_width(cr, reach);
    SetColor(cr, Palette::kParchmentDark.WithAlpha(0.35));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, reach * 0.35);
    SetColor(cr, Palette::kEarth.WithAlpha(0.3));
    cairo_stroke(cr);
}

// Draws one gold corner bracket with its corner at (x, y), reaching size pixels along each arm.
// The two flags mirror it to fit any corner.
void CornerCurl(cairo_t* cr, double x, double y, double size, bool flipX, bool flipY)
{
    TSaved saved(cr);
    cairo_translate(cr, x, y);
    // The curl is drawn in a 40‑unit box, and negative scales mirror it around (x, y). The line
    // widths scale as well: at size 46 the 8‑unit outline becomes 9.2 px.
    cairo_scale(cr, flipX ? -size / 40 : size / 40, flipY ? -size / 40 : size / 40);
    // An L-shaped bracket with two rolled ends, in gold with the dark outline.
    cairo_move_to(cr, 0, 38);
    // The path holds four open pieces: the L, a rolled end on each arm, and a short inner sweep.
    // All four are stroked together below.
    cairo_curve_to(cr, 0, 16, 2, 2, 16, 0);
    cairo_curve_to(cr, 24, -1, 34, 0, 38, 0);
    cairo_move_to(cr, 38, 0);
    cairo_curve_to(cr, 44, 0, 46, 8, 40, 10);
    cairo_curve_to(cr, 35, 11, 33, 6, 36, 4);
    cairo_move_to(cr, 0, 38);
    cairo_curve_to(cr, 0, 44, 8, 46, 10, 40);
    cairo_curve_to(cr, 11, 35, 6, 33, 4, 36);
    cairo_move_to(cr, 8, 22);
    cairo_curve_to(cr, 10, 12, 14, 9, 22, 8);
    // Round caps and joins keep the open ends and sharp turns of the curl from showing square
    // corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // These are three passes on the same path, ink, gold, then light gold, each narrower than the
    // one before.
    cairo_set_line_width(cr, 8);
    SetColor(cr, Palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    SetColor(cr, Palette::kGold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, Palette::kGoldLight);
    cairo_stroke(cr);
    // The stud marks the bend and is drawn in the scaled space, so it mirrors with the curl.
    GoldStud(cr, 10, 10, 5);
}

// Draws a gold diamond setting 2·size tall and 1.6·size wide, with an oval stone in the middle.
void Gem(cairo_t* cr, double cx, double cy, double size, TColor stone)
{
    TSaved saved(cr);
    PolygonPath(cr, {{cx, cy - size}, {cx + size * 0.8, cy}, {cx, cy + size}, {cx - size * 0.8, cy}});
    FillLinearPreserve(cr, 0, cy - size, 0, cy + size, {{0, Palette::kGoldLight}, {1, Palette::kGoldDark}});
    StrokeOutline(cr, 2);
    // The stone is 0.84·size wide and size tall, and it is lit from slightly above and left of
    // centre.
    EllipsePath(cr, cx, cy, size * 0.42, size * 0.5);
    FillRadialPreserve(cr, cx - size * 0.15, cy - size * 0.2, size * 0.6,
                       {{0, stone.Lighter(0.6)}, {0.5, stone}, {1, stone.Darker(0.4)}});
    StrokeOutline(cr, 1.2);
}

// Draws a line of text centred on centerX, with a shadow and an ink outline, filled with a
// two-tone gradient from top to bottom.
void TitleText(cairo_t* cr, TFaceStyle style, double size, const char* utf8, double centerX, double baselineY,
               TColor top, TColor bottom, double outline)
{
    // The text is measured first, so the left edge comes out at half its width to the left of
    // centerX.
    double width = TextAdvance(style, size, utf8);
    double x = centerX - width / 2;
    TSaved saved(cr);
    // Soft drop shadow.
    TextPath(cr, style, size, utf8, x + 2, baselineY + 4);
    // The shadow is both stroked and filled, so it is as wide as the outlined text, shifted 2 px
    // right and 4 px down.
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Palette::kBlack.WithAlpha(0.3));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // The real text is outlined first and filled after, so the fill covers the inner half of the
    // outline.
    TextPath(cr, style, size, utf8, x, baselineY);
    cairo_set_line_width(cr, outline);
    SetColor(cr, Palette::kInk);
    cairo_stroke_preserve(cr);
    // The gradient spans from 0.75·size above the baseline down to the baseline. The jump between
    // 0.5 and 0.55 gives a clear split between the two colours.
    FillLinearPreserve(cr, 0, baselineY - size * 0.75, 0, baselineY,
                       {{0, top}, {0.5, top.Mix(bottom, 0.5)}, {0.55, bottom}, {1, bottom.Darker(0.15)}});
    cairo_new_path(cr);
}

// Builds an arrow along the +x axis from 0 to length, centred on y 0. The caller positions and
// rotates it.
void ArrowPath(cairo_t* cr, double length, double thickness, double headWidth, double headLength)
{
    // The shaft ends where the head begins. For example, length 27.6 with a head of 12.4 leaves a
    // 15.2 shaft.
    double shaft = length - headLength;
    PolygonPath(cr, {{0, -thickness / 2},
                     {shaft, -thickness / 2},
                     {shaft, -headWidth / 2},
                     {length, 0},
                     {shaft, headWidth / 2},
                     {shaft, thickness / 2},
                     {0, thickness / 2}});
}

// Draws a knight standing with its feet at feetY, centred on cx. It is designed 100 units tall
// with y 0 at the feet, and painted from the back layers to the front, starting with the lance.
void LittleKnight(cairo_t* cr, double cx, double feetY, double height, bool facingLeft)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, feetY);
    double s = height / 100.0;
    // A negative x scale mirrors the whole figure, lance included, so it faces left.
    cairo_scale(cr, facingLeft ? -s : s, s);
    // Lance, held level, behind the body.
    cairo_move_to(cr, -8, -50);
    // The lance is drawn first so the body covers its back end. It is stroked twice, wide and dark
    // then narrow and light, for an outline.
    cairo_line_to(cr, 62, -56);
    StrokeLine(cr, 7, Palette::kInk);
    cairo_move_to(cr, -8, -50);
    cairo_line_to(cr, 62, -56);
    StrokeLine(cr, 3.5, Palette::kWoodLight);
    PolygonPath(cr, {{56, -60}, {78, -57}, {57, -51}});
    FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2);
    // Legs.
    RoundedRectPath(cr, -14, -30, 11, 30, 4);
    RoundedRectPath(cr, 3, -30, 11, 30, 4);
    FillShaded(cr, Palette::kSteel, Palette::kSteelDark, 2.5);
    RoundedRectPath(cr, -17, -6, 15, 7, 3);
    RoundedRectPath(cr, 1, -6, 16, 7, 3);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2);
    // Body: breastplate and blue tabard.
    RoundedRectPath(cr, -18, -66, 36, 40, 12);
    FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2.5);
    PolygonPath(cr, {{-14, -56}, {14, -56}, {16, -28}, {-16, -28}});
    FillShaded(cr, Palette::kBlue.Lighter(0.2), Palette::kBlue.Darker(0.2), 2);
    HeartPath(cr, 0, -43, 12);
    FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kRed, 1.5);
    // Arm with gauntlet holding the lance.
    RoundedRectPath(cr, -2, -60, 22, 10, 5);
    FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2);
    // Helmet with visor and plume.
    cairo_move_to(cr, -4, -86);
    cairo_curve_to(cr, -22, -104, -34, -90, -30, -74);
    cairo_curve_to(cr, -24, -82, -16, -86, -6, -80);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kRed.Lighter(0.25), Palette::kVelvet, 2.5);
    EllipsePath(cr, 0, -78, 16, 16);
    FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2.5);
    RoundedRectPath(cr, 2, -82, 14, 5, 2);
    FillPreserve(cr, Palette::kInk);
    cairo_new_path(cr);
    Gloss(cr, -4, -80, 10, 12, 0.5);
}

// Draws a small round creature with its feet at feetY, designed 60 units tall with y 0 at the
// ground.
void LittleCreature(cairo_t* cr, double cx, double feetY, double height)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, feetY);
    // A single scale keeps the proportions, so height alone sets the size.
    double s = height / 60.0;
    cairo_scale(cr, s, s);
    // A round purple goblin-bug with little feet, big eyes and a grumpy brow.
    EllipsePath(cr, -14, -3, 9, 5);
    EllipsePath(cr, 14, -3, 9, 5);
    FillShaded(cr, Palette::kOrange, Palette::kOrange.Darker(0.3), 2);
    cairo_move_to(cr, -30, -22);
    cairo_curve_to(cr, -32, -52, 32, -52, 30, -22);
    cairo_curve_to(cr, 30, -6, -30, -6, -30, -22);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kPurple.Lighter(0.25), Palette::kPurple.Darker(0.25), 2.5);
    Gloss(cr, -4, -34, 18, 10, 0.4);
    for (double ex : {-10.0, 10.0}) {
        EllipsePath(cr, ex, -28, 7, 8);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 2);
        CirclePath(cr, ex - 2, -27, 3);
        FillPreserve(cr, Palette::kInk);
        cairo_new_path(cr);
    }
    cairo_move_to(cr, -17, -39);
    cairo_line_to(cr, -4, -35);
    cairo_move_to(cr, 17, -39);
    cairo_line_to(cr, 4, -35);
    StrokeLine(cr, 3, Palette::kInk);
    cairo_move_to(cr, -6, -16);
    cairo_curve_to(cr, -2, -19, 2, -19, 6, -16);
    StrokeLine(cr, 2.2, Palette::kInk);
    // Two small horns.
    PolygonPath(cr, {{-18, -44}, {-24, -56}, {-12, -47}});
    PolygonPath(cr, {{18, -44}, {24, -56}, {12, -47}});
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark, 2);
}

// Draws a catapult standing on groundY, designed 120 units wide and centred on cx.
void LittleCatapult(cairo_t* cr, double cx, double groundY, double width)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, groundY);
    // The arm and its stone are drawn before the frame and wheels, so the frame covers the arm's
    // pivot end.
    double s = width / 120.0;
    cairo_scale(cr, s, s);
    // Throwing arm with its cup, leaning back.
    cairo_move_to(cr, 10, -34);
    cairo_line_to(cr, -44, -78);
    StrokeLine(cr, 10, Palette::kInk);
    cairo_move_to(cr, 10, -34);
    cairo_line_to(cr, -44, -78);
    StrokeLine(cr, 5.5, Palette::kWoodLight);
    EllipsePath(cr, -48, -82, 12, 8);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2.5);
    CirclePath(cr, -48, -90, 8);
    FillShaded(cr, Palette::kStoneLight, Palette::kStoneDark, 2);
    // Frame and upright.
    RoundedRectPath(cr, -50, -34, 100, 14, 5);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2.5);
    PolygonPath(cr, {{6, -34}, {16, -62}, {26, -34}});
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2.5);
    GoldStud(cr, 16, -48, 4);
    // Wheels.
    for (double wx : {-32.0, 32.0}) {
        CirclePath(cr, wx, -16, 16);
        FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 2.5);
        CirclePath(cr, wx, -16, 9);
        StrokeLine(cr, 1.5, Palette::kWoodDark);
        GoldStud(cr, wx, -16, 4);
    }
}

// Draws a mouse centred on (cx, cy), designed 100 units tall, with its left button highlighted.
void MouseIcon(cairo_t* cr, double cx, double cy, double height)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, cy);
    // The cord is drawn before the body, so the body hides where the cord starts.
    double s = height / 100.0;
    cairo_scale(cr, s, s);
    // The cord.
    cairo_move_to(cr, 0, -50);
    cairo_curve_to(cr, 0, -64, 14, -62, 12, -76);
    StrokeLine(cr, 7, Palette::kInk);
    cairo_move_to(cr, 0, -50);
    cairo_curve_to(cr, 0, -64, 14, -62, 12, -76);
    StrokeLine(cr, 3.5, Palette::kStoneLight);
    RoundedRectPath(cr, -32, -50, 64, 100, 32);
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark, 3);
    // Left button lit.
    cairo_move_to(cr, -2, -50);
    cairo_line_to(cr, -2, -8);
    cairo_line_to(cr, -32, -8);
    cairo_line_to(cr, -32, -18);
    cairo_curve_to(cr, -32, -38, -18, -50, -2, -50);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kGoldLight, Palette::kOrange, 2.5);
    cairo_move_to(cr, 0, -50);
    cairo_line_to(cr, 0, -8);
    cairo_move_to(cr, -32, -8);
    cairo_line_to(cr, 32, -8);
    StrokeLine(cr, 2.5, Palette::kInk);
    Gloss(cr, 8, -20, 18, 26, 0.5);
}

// Draws a key cap with an optional arrow and an optional text label on its lighter top face.
void KeyCap(cairo_t* cr, TRect rect, const char* label, double symbolAngle)
{
    TSaved saved(cr);
    // Key body, then its lighter top face.
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, 10);
    FillShaded(cr, Palette::kStone, Palette::kStoneDark, 3);
    // The top face is inset 6 px at the sides and 4 px at the top, and it stops 10 px above the
    // bottom so the darker body shows as the key's front.
    TRect face{rect.X + 6, rect.Y + 4, rect.Width - 12, rect.Height - 14};
    RoundedRectPath(cr, face.X, face.Y, face.Width, face.Height, 7);
    FillShaded(cr, Palette::kParchmentLight, Palette::kStoneLight, 2);
    // A negative angle means no arrow.
    if (symbolAngle >= 0) {
        TSaved arrow(cr);
        cairo_translate(cr, face.CenterX(), face.CenterY());
        cairo_rotate(cr, symbolAngle);
        // The arrow uses 60% of the face's shorter side. On a 48×46 face that gives 27.6, with a
        // shaft 7.7 thick and a head 20.7 wide and 12.4 long.
        double size = std::min(face.Width, face.Height) * 0.6;
        // After the rotation, shifting by half the length puts the arrow's middle on the face
        // centre at any angle.
        cairo_translate(cr, -size / 2, 0);
        ArrowPath(cr, size, size * 0.28, size * 0.75, size * 0.45);
        FillShaded(cr, Palette::kInkSoft, Palette::kInk, 0);
    }
    // A null or empty label draws no text.
    if (label != nullptr && std::strlen(label) > 0) {
        // The text size starts at 55% of the face height, capped at half its width.
        double size = std::min(face.Height * 0.55, face.Width * 0.5);
        double width = TextAdvance(TFaceStyle::SansBold, size, label);
        // A label wider than 85% of the face is shrunk in proportion and then measured again. For
        // example, a 60‑px label on a 48‑px face is scaled by 40.8/60, to about 0.68.
        if (width > face.Width * 0.85) {
            size *= face.Width * 0.85 / width;
            width = TextAdvance(TFaceStyle::SansBold, size, label);
        }
        // The baseline sits 0.36·size below the face centre, which places the letters roughly in
        // the vertical middle.
        TextPath(cr, TFaceStyle::SansBold, size, label, face.CenterX() - width / 2,
                 face.CenterY() + size * 0.36);
        FillPreserve(cr, Palette::kInk);
        cairo_new_path(cr);
    }
}
