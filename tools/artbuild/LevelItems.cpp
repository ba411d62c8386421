/*
 * Paints the still pickups, plants and special pictures of the levels, and registers them along
 * with two animated ones. Each Paint function draws in a box whose top-left is the origin and
 * whose size comes from its arguments, so a caller can place one by translating first, as
 * PaintBasket and PaintCrest do. kItems pairs each picture name with a pixel size and a
 * single-frame painter. RegisterLevelItems adds those rows in table order, then adds the bubbling
 * pitch and the beating butterfly as multi-frame jobs whose painters receive the frame index.
 */
#include "tools/artbuild/HorseSkeleton.h"
#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/WorldShapes.h"

#include <array>

namespace
{

// Four-pointed white star whose inner radius is 0.28 of the outer, so size 6 reaches 6 px at the
// points and 1.68 px at the notches. The path is cleared after the fill so it does not join the
// caller's next shape.
void Sparkle(cairo_t* cr, double x, double y, double size)
{
    StarPath(cr, x, y, size, size * 0.28, 4);
    FillPreserve(cr, Palette::kWhite);
    cairo_new_path(cr);
}

// size is both width and height, and c is the centre. For size 32 the rim radius is 14, the inner
// ring radius 9.5 and the font size 15.36.
void PaintCoin(cairo_t* cr, double size, TColor light, TColor base, TColor dark, const char* mark)
{
    double c = size / 2;
    CirclePath(cr, c, c, c - 2);
    FillLinearPreserve(cr, 0, 0, size, size, {{0, light}, {0.5, base}, {1, dark}});
    StrokeOutline(cr);
    CirclePath(cr, c, c, c - 6.5);
    StrokeLine(cr, 1.6, dark);
    double fontSize = size * 0.48;
    // The text is centred by starting half its advance left of c. The baseline sits 0.36 of the
    // font size below c, about 21.5 for size 32, which puts the digits near the vertical centre.
    double advance = TextAdvance(TFaceStyle::SerifBold, fontSize, mark);
    TextPath(cr, TFaceStyle::SerifBold, fontSize, mark, c - advance / 2, c + fontSize * 0.36);
    FillPreserve(cr, dark);
    cairo_new_path(cr);
    Gloss(cr, c, c - 2, c * 0.8, c * 0.7, 0.5);
    Sparkle(cr, size * 0.72, size * 0.28, size * 0.16);
}

// (x, y) is where the leaves meet the root, and angle tilts the whole carrot in degrees. Before
// rotation the root hangs down along +y for length px, and the three leaves fan upward at −30, 0
// and 30 degrees. TSaved scopes restore the transform after each leaf and at return, so callers
// keep their own.
void PaintCarrot(cairo_t* cr, double x, double y, double length, double angle)
{
    TSaved saved(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle * kDegrees);
    for (double a : {-30.0, 0.0, 30.0}) {
        TSaved leaf(cr);
        cairo_rotate(cr, a * kDegrees);
        SmoothClosedPath(cr, {{0, 0}, {-4, -8}, {0, -16}, {4, -8}}, 0.8);
        FillShaded(cr, Palette::kGrassLight, Palette::kGrassDark, 1.8);
    }
    SmoothClosedPath(cr, {{-7, 0}, {7, 0}, {3, length * 0.6}, {0, length}, {-3, length * 0.6}}, 0.6);
    FillLinearPreserve(cr, -7, 0, 7, 0,
                       {{0, Palette::kOrange.Lighter(0.3)}, {1, Palette::kOrange.Darker(0.15)}});
    StrokeOutline(cr);
    // Ring marks at 30, 50 and 70 % of the length, each slanting slightly downward across the
    // root.
    for (double t : {0.3, 0.5, 0.7}) {
        cairo_move_to(cr, -5 + t * 3, length * t);
        cairo_line_to(cr, 1 - t * 2, length * t + 1);
        StrokeLine(cr, 1.3, Palette::kOrange.Darker(0.35));
    }
}

// All points are fractions of w and h, so the same outline fits any box. Rough stones use seven
// points, a smoothing factor of 0.5 instead of 0.9, and a crack line.
void PaintPebble(cairo_t* cr, double w, double h, TColor color, bool rough)
{
    std::vector<TPoint> shape =
        rough ? std::vector<TPoint>{{w * 0.08, h * 0.55}, {w * 0.2, h * 0.15}, {w * 0.55, h * 0.06},
                                    {w * 0.9, h * 0.3},   {w * 0.94, h * 0.7}, {w * 0.6, h * 0.94},
                                    {w * 0.22, h * 0.9}}
              : std::vector<TPoint>{{w * 0.06, h * 0.6},  {w * 0.3, h * 0.12}, {w * 0.75, h * 0.1},
                                    {w * 0.95, h * 0.55}, {w * 0.7, h * 0.92}, {w * 0.25, h * 0.92}};
    SmoothClosedPath(cr, shape, rough ? 0.5 : 0.9);
    FillShaded(cr, color.Lighter(0.3), color.Darker(0.25));
    Gloss(cr, w * 0.45, h * 0.45, w * 0.3, h * 0.3, 0.45);
    if (rough) {
        cairo_move_to(cr, w * 0.5, h * 0.35);
        cairo_line_to(cr, w * 0.62, h * 0.6);
        cairo_line_to(cr, w * 0.55, h * 0.8);
        StrokeLine(cr, 1.6, color.Darker(0.45));
    }
}

// The arc runs clockwise from 0.72π to 2.28π, about 280 degrees, leaving the gap at the bottom
// around π/2 (straight down in y-down coordinates). Its radius is 0.34·w around (w/2, h/2).
void PaintHorseshoe(cairo_t* cr, double w, double h)
{
    TSaved saved(cr);
    Glow(cr, w / 2, h / 2, w / 2, Palette::kYellow.WithAlpha(0.45));
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, h * 0.5, w * 0.34, M_PI * 0.72, M_PI * 2.28);
    // The first stroke is wider by twice kOutlineWidth and drawn in ink. stroke_preserve keeps the
    // arc, so the narrower gold stroke lands on the same path and the ink remains as a border.
    cairo_set_line_width(cr, w * 0.18 + kOutlineWidth * 2);
    // Round caps give the two open ends rounded tips; the width and cap changes end with the
    // TSaved scope.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.18);
    // The gold gradient runs diagonally across the whole w × h box. It is set as the source and
    // released with cairo_pattern_destroy once the stroke has used it.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(gold, 0, Palette::kGoldLight.R, Palette::kGoldLight.G,
                                     Palette::kGoldLight.B);
    cairo_pattern_add_color_stop_rgb(gold, 0.6, Palette::kGold.R, Palette::kGold.G, Palette::kGold.B);
    cairo_pattern_add_color_stop_rgb(gold, 1, Palette::kGoldDark.R, Palette::kGoldDark.G,
                                     Palette::kGoldDark.B);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    for (int i = 0; i < 6; ++i) {
        // Six nail holes from 0.86π to 2.14π in steps of 1.28π/5, just inside both ends of the arc
        // and on its centre line.
        double a = M_PI * (0.86 + i * (1.28 / 5.0));
        CirclePath(cr, w / 2 + std::cos(a) * w * 0.34, h * 0.5 + std::sin(a) * w * 0.34, 1.7);
        FillPreserve(cr, Palette::kGoldDark);
        cairo_new_path(cr);
    }
    Sparkle(cr, w * 0.78, h * 0.2, 6);
}

// The lower box is painted first. The domed lid, one curve over the top closed back along y
// 0.44·h, overlaps the box's top edge. Straps, lock and sparkle come after so they lie across
// both.
void PaintChest(cairo_t* cr, double w, double h)
{
    RoundedRectPath(cr, 3, h * 0.42, w - 6, h * 0.55, 4);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 3, h * 0.44);
    cairo_curve_to(cr, 3, 2, w - 3, 2, w - 3, h * 0.44);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWoodLight.Lighter(0.15), Palette::kWood);
    // Each strap is stroked twice, 7 px in ink and then 4 px in gold, leaving a 1.5 px dark edge
    // on each side.
    for (double x : {w * 0.2, w * 0.8}) {
        cairo_move_to(cr, x, h * 0.12);
        cairo_line_to(cr, x, h - 3);
        StrokeLine(cr, 7, Palette::kInk);
        cairo_move_to(cr, x, h * 0.12);
        cairo_line_to(cr, x, h - 3);
        StrokeLine(cr, 4, Palette::kGold);
    }
    RoundedRectPath(cr, w / 2 - 6, h * 0.36, 12, 14, 3);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.8);
    CirclePath(cr, w / 2, h * 0.36 + 6, 2);
    FillPreserve(cr, Palette::kInk);
    cairo_new_path(cr);
    Sparkle(cr, w * 0.85, h * 0.25, 5);
}

// The outline has its point at the bottom, the girdle at 0.42·s and a flat top from 0.28·s to
// 0.72·s. The trapezoid from the top edge down to the girdle is washed with white at 35 % alpha.
// The lines trace the girdle and the two facets that meet at the bottom point.
void PaintGem(cairo_t* cr, double s, TColor color)
{
    Glow(cr, s / 2, s / 2, s / 2, color.Lighter(0.5).WithAlpha(0.5));
    std::vector<TPoint> outline{{s * 0.5, s * 0.92},
                                {s * 0.1, s * 0.42},
                                {s * 0.28, s * 0.16},
                                {s * 0.72, s * 0.16},
                                {s * 0.9, s * 0.42}};
    PolygonPath(cr, outline);
    FillLinearPreserve(cr, 0, 0, s, s, {{0, color.Lighter(0.5)}, {0.5, color}, {1, color.Darker(0.35)}});
    StrokeOutline(cr);
    PolygonPath(cr, {{s * 0.28, s * 0.16}, {s * 0.38, s * 0.42}, {s * 0.62, s * 0.42}, {s * 0.72, s * 0.16}});
    FillPreserve(cr, Palette::kWhite.WithAlpha(0.35));
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.1, s * 0.42);
    cairo_line_to(cr, s * 0.9, s * 0.42);
    cairo_move_to(cr, s * 0.38, s * 0.42);
    cairo_line_to(cr, s * 0.5, s * 0.92);
    cairo_line_to(cr, s * 0.62, s * 0.42);
    StrokeLine(cr, 1.3, color.Darker(0.45));
    Sparkle(cr, s * 0.3, s * 0.3, s * 0.12);
}

// Seven points give three peaks: the outer tips at 0.3·h, the middle tip at y 4, and two valleys
// at 0.55·h between them. A band and three coloured jewels sit along the bottom.
void PaintCrown(cairo_t* cr, double w, double h)
{
    Glow(cr, w / 2, h / 2, w / 2, Palette::kYellow.WithAlpha(0.4));
    PolygonPath(cr, {{4, h - 5},
                     {3, h * 0.3},
                     {w * 0.27, h * 0.55},
                     {w * 0.5, 4},
                     {w * 0.73, h * 0.55},
                     {w - 3, h * 0.3},
                     {w - 4, h - 5}});
    FillLinearPreserve(cr, 0, 0, 0, h,
                       {{0, Palette::kGoldLight}, {0.6, Palette::kGold}, {1, Palette::kGoldDark}});
    StrokeOutline(cr);
    RoundedRectPath(cr, 3, h - 12, w - 6, 9, 3);
    FillShaded(cr, Palette::kGoldLight, Palette::kGoldDark, 2);
    for (auto [x, color] : std::array<std::pair<double, TColor>, 3>{
             {{w * 0.25, Palette::kBlue}, {w * 0.5, Palette::kRed}, {w * 0.75, Palette::kGreen}}}) {
        DrawBall(cr, {x, h - 7.5}, 3, color, 1.3);
    }
    // White balls cap the three tips. The middle x is compared with w·0.5, the same expression
    // used in the list, which gives it y 4 and the outer two 0.3·h.
    for (double x : {3.0, w * 0.5, w - 3}) {
        DrawBall(cr, {x, x == w * 0.5 ? 4.0 : h * 0.3}, 3, Palette::kWhite, 1.4);
    }
}

// The body is four curves joining the top dimple at (w/2, 0.3·h) and the bottom dimple at (w/2,
// 0.88·h) through the widest points near x 0 and w. The stem then rises from the top dimple, and a
// leaf sits to its right.
void PaintApple(cairo_t* cr, double w, double h, TColor color)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w / 2, h * 0.3);
    cairo_curve_to(cr, w * 0.2, h * 0.1, 0, h * 0.45, w * 0.2, h * 0.8);
    cairo_curve_to(cr, w * 0.32, h * 0.98, w * 0.45, h * 0.92, w / 2, h * 0.88);
    cairo_curve_to(cr, w * 0.55, h * 0.92, w * 0.68, h * 0.98, w * 0.8, h * 0.8);
    cairo_curve_to(cr, w, h * 0.45, w * 0.8, h * 0.1, w / 2, h * 0.3);
    cairo_close_path(cr);
    FillRadialPreserve(cr, w * 0.35, h * 0.45, w * 0.8,
                       {{0, color.Lighter(0.4)}, {0.6, color}, {1, color.Darker(0.3)}});
    StrokeOutline(cr);
    cairo_move_to(cr, w / 2, h * 0.3);
    cairo_curve_to(cr, w / 2, h * 0.18, w * 0.52, h * 0.1, w * 0.56, h * 0.04);
    StrokeLine(cr, 2.4, Palette::kWoodDark);
    SmoothClosedPath(
        cr, {{w * 0.54, h * 0.16}, {w * 0.7, h * 0.02}, {w * 0.9, h * 0.08}, {w * 0.72, h * 0.2}}, 0.8);
    FillShaded(cr, Palette::kGrassLight, Palette::kGrass, 1.6);
    Gloss(cr, w * 0.35, h * 0.5, w * 0.15, h * 0.2, 0.6);
}

// The fruit is painted first at a fixed 22 × 24 size, so the handle and basket drawn later cover
// its lower part. The green apple is shifted to x w − 26 inside its own saved scope.
void PaintBasket(cairo_t* cr, double w, double h)
{
    PaintApple(cr, 22, 24, Palette::kRed);
    {
        TSaved saved(cr);
        cairo_translate(cr, w - 26, 2);
        PaintApple(cr, 22, 24, Palette::kGreen);
    }
    PaintCarrot(cr, w / 2, h * 0.28, 18, 15);
    // The handle is the upper half-circle (angles π to 2π) of radius 0.36·w around (w/2, h/2),
    // stroked twice for an ink border.
    cairo_arc(cr, w / 2, h * 0.5, w * 0.36, M_PI, 2 * M_PI);
    StrokeLine(cr, 6, Palette::kInk);
    cairo_arc(cr, w / 2, h * 0.5, w * 0.36, M_PI, 2 * M_PI);
    StrokeLine(cr, 3, Palette::kWoodLight);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 3, h * 0.45);
    cairo_line_to(cr, w - 3, h * 0.45);
    cairo_line_to(cr, w - 9, h - 3);
    cairo_line_to(cr, 9, h - 3);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood);
    // Slats are spaced 6 px apart from 0.55·h while y stays below h − 4; for h 44 that gives y
    // 24.2, 30.2 and 36.2.
    for (double y = h * 0.55; y < h - 4; y += 6) {
        cairo_move_to(cr, 7, y);
        cairo_line_to(cr, w - 7, y);
        StrokeLine(cr, 1.3, Palette::kWoodDark);
    }
}

// The stem comes first, then the cap, whose lower curve reaches about 0.60·s at the middle and
// covers the top of the stem. The spots are fractions of s, so they scale with the box.
void PaintToadstool(cairo_t* cr, double s)
{
    RoundedRectPath(cr, s * 0.38, s * 0.45, s * 0.24, s * 0.5, 5);
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 3, s * 0.55);
    cairo_curve_to(cr, 2, 0, s - 2, 0, s - 3, s * 0.55);
    cairo_curve_to(cr, s * 0.7, s * 0.62, s * 0.3, s * 0.62, 3, s * 0.55);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kPurple.Lighter(0.25), Palette::kPurple.Darker(0.2));
    for (auto [x, y, r] : std::array<std::array<double, 3>, 4>{
             {{0.3, 0.3, 0.07}, {0.55, 0.18, 0.08}, {0.72, 0.38, 0.06}, {0.18, 0.45, 0.05}}}) {
        CirclePath(cr, s * x, s * y, s * r);
        FillPreserve(cr, Palette::kGreen.Lighter(0.3));
        StrokeOutline(cr, 1.2);
    }
    // A grumpy face warns it is not food.
    for (double x : {0.43, 0.57}) {
        // The face sits on the stem below the cap: eyes at 0.68·s, with the frown arc beneath
        // them.
        CirclePath(cr, s * x, s * 0.68, 1.6);
        FillPreserve(cr, Palette::kInk);
        cairo_new_path(cr);
    }
    cairo_arc(cr, s / 2, s * 0.82, 3, M_PI * 1.2, M_PI * 1.8);
    StrokeLine(cr, 1.3, Palette::kInk);
}

// A cauldron of bubbling black pitch.
void PaintPitch(cairo_t* cr, int frame, int frames)
{
    constexpr double kW = 60;
    constexpr double kH = 44;
    // t runs from 0 toward 1 across the frames. Each bubble uses t shifted by i/3 and wrapped by
    // fmod, so the three rise, grow and fade in turn. With 6 frames, frame 3 gives t 0.5: bubble 0
    // has local 0.5 (radius 4.5, centre y 11), bubble 1 about 0.83 and bubble 2 about 0.17. Frame
    // 6 would reproduce frame 0.
    double t = static_cast<double>(frame) / frames;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 4, 14);
    cairo_curve_to(cr, 2, 34, 14, kH - 2, kW / 2, kH - 2);
    cairo_curve_to(cr, kW - 14, kH - 2, kW - 2, 34, kW - 4, 14);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kSteelDark.Lighter(0.1), Palette::kSteelDark.Darker(0.4));
    // The pitch surface is an ellipse across the pot mouth at y 14, where every bubble starts.
    EllipsePath(cr, kW / 2, 14, kW / 2 - 4, 7);
    FillRadialPreserve(cr, kW / 2 - 6, 12, 26, {{0, Rgb(0x4A3A5A)}, {1, Rgb(0x1A1420)}});
    StrokeOutline(cr);
    for (int i = 0; i < 3; ++i) {
        double local = std::fmod(t + i / 3.0, 1.0);
        double x = 16 + i * 14;
        double r = 2 + local * 5;
        CirclePath(cr, x, 14 - local * 6, r);
        FillPreserve(cr, Rgb(0x3A2E48).WithAlpha(1 - local * 0.6));
        StrokeOutline(cr, 1.4, Palette::kInk.WithAlpha(1 - local * 0.7));
        CirclePath(cr, x - r * 0.3, 14 - local * 6 - r * 0.3, r * 0.3);
        FillPreserve(cr, Palette::kWhite.WithAlpha(0.5 * (1 - local)));
        cairo_new_path(cr);
    }
    // The rim is painted last, over the bubbles' starting point and the top of the surface.
    RoundedRectPath(cr, 2, 10, kW - 4, 6, 3);
    FillShaded(cr, Palette::kSteel, Palette::kSteelDark, 2);
}

// One closed path traces cup, stem and foot, symmetric about s/2; the gradient runs from left to
// right.
void PaintChalice(cairo_t* cr, double s)
{
    Glow(cr, s / 2, s / 2, s / 2, Palette::kYellow.WithAlpha(0.5));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, s * 0.18, s * 0.12);
    cairo_line_to(cr, s * 0.82, s * 0.12);
    cairo_curve_to(cr, s * 0.82, s * 0.45, s * 0.62, s * 0.55, s * 0.55, s * 0.58);
    cairo_line_to(cr, s * 0.55, s * 0.78);
    cairo_line_to(cr, s * 0.72, s * 0.9);
    cairo_line_to(cr, s * 0.28, s * 0.9);
    cairo_line_to(cr, s * 0.45, s * 0.78);
    cairo_line_to(cr, s * 0.45, s * 0.58);
    cairo_curve_to(cr, s * 0.38, s * 0.55, s * 0.18, s * 0.45, s * 0.18, s * 0.12);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, 0, s, 0,
                       {{0, Palette::kGoldLight}, {0.4, Palette::kGold}, {1, Palette::kGoldDark}});
    StrokeOutline(cr);
    DrawBall(cr, {s * 0.5, s * 0.3}, s * 0.08, Palette::kRed, 1.4);
    Sparkle(cr, s * 0.3, s * 0.22, s * 0.12);
}

void PaintAmulet(cairo_t* cr, double s)
{
    Glow(cr, s / 2, s / 2, s / 2, Palette::kPink.WithAlpha(0.5));
    // Five-pointed star centred 2 px below the middle, with an inner radius of 0.2·s against an
    // outer radius of 0.44·s.
    StarPath(cr, s / 2, s / 2 + 2, s * 0.44, s * 0.2, 5);
    FillLinearPreserve(cr, 0, 0, s, s,
                       {{0, Palette::kPink.Lighter(0.4)}, {0.5, Palette::kPink}, {1, Palette::kPurple}});
    StrokeOutline(cr);
    DrawBall(cr, {s / 2, s / 2 + 2}, s * 0.1, Palette::kWhite, 1.4);
    Sparkle(cr, s * 0.78, s * 0.2, s * 0.12);
}

void PaintOrb(cairo_t* cr, double s)
{
    Glow(cr, s / 2, s / 2, s / 2, Palette::kSeaLight.WithAlpha(0.6));
    // The stand is painted before the sphere, so the sphere overlaps its top.
    RoundedRectPath(cr, s * 0.25, s * 0.74, s * 0.5, s * 0.16, 3);
    FillShaded(cr, Palette::kGoldLight, Palette::kGoldDark, 2);
    CirclePath(cr, s / 2, s * 0.44, s * 0.32);
    FillRadialPreserve(cr, s * 0.4, s * 0.34, s * 0.45,
                       {{0, Palette::kWhite}, {0.35, Palette::kSeaLight}, {1, Palette::kSeaDark}});
    StrokeOutline(cr);
    Sparkle(cr, s * 0.38, s * 0.32, s * 0.1);
    Sparkle(cr, s * 0.58, s * 0.52, s * 0.06);
}

// The butterfly of the menu and the ending faces up (its heading 0 is up); wings beat over
// its patterns.
void PaintButterfly(cairo_t* cr, int frame, int frames)
{
    // kC is the centre of the 48 px square. open is 1 at frame 0 and 0.25 at frames/2; with 8
    // frames, frame 2 gives 0.25 + 0.75·cos(π/4) ≈ 0.78. |cos| returns to 1 at frame = frames, so
    // one beat fills the loop.
    constexpr double kC = 24;
    double open = 0.25 + 0.75 * std::abs(std::cos(M_PI * frame / frames));
    for (double side : {-1.0, 1.0}) {
        TSaved saved(cr);
        cairo_translate(cr, kC, kC);
        // Scaling x by side·open mirrors the same wing shapes to the left for side −1 and narrows
        // both pairs as they close. Since y stays 1, the wings keep their length.
        cairo_scale(cr, side * open, 1);
        SmoothClosedPath(cr, {{1, -2}, {10, -16}, {20, -14}, {19, -4}, {6, 0}}, 0.8);
        FillShaded(cr, Palette::kOrange.Lighter(0.3), Palette::kOrange.Darker(0.1), 1.8);
        SmoothClosedPath(cr, {{1, 1}, {14, 4}, {15, 14}, {6, 15}, {1, 6}}, 0.8);
        FillShaded(cr, Palette::kYellow, Palette::kOrange, 1.8);
        CirclePath(cr, 13, -8, 3);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 1.2);
    }
    // Body and antennae are drawn after the wings and outside their scaling, so they never narrow.
    EllipsePath(cr, kC, kC + 1, 2.6, 12);
    FillShaded(cr, Palette::kInk.Lighter(0.3), Palette::kInk, 1.2);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kC, kC - 10);
        cairo_curve_to(cr, kC + side * 2, kC - 16, kC + side * 5, kC - 19, kC + side * 7, kC - 20);
        StrokeLine(cr, 1.3, Palette::kInk);
    }
}

void PaintWeed(cairo_t* cr, double w, double h, TColor color, int blades, const std::string& seed)
{
    // Each blade takes three draws from a TRandom built from seed; the table passes each weed's
    // own name. The base lies within ±15 % of w around the centre, the lean within ±45 % of w, and
    // the top between 5 % and 40 % of h. The lighter shade steps through three values with i % 3.
    TRandom random(seed);
    for (int i = 0; i < blades; ++i) {
        double base = w / 2 + random.Uniform(-w * 0.15, w * 0.15);
        double lean = random.Uniform(-w * 0.45, w * 0.45);
        double top = random.Uniform(h * 0.05, h * 0.4);
        SmoothClosedPath(cr,
                         {{base - 3, h - 2},
                          {base + lean * 0.4 - 2, (h + top) / 2},
                          {base + lean, top},
                          {base + lean * 0.4 + 3, (h + top) / 2},
                          {base + 3, h - 2}},
                         0.8);
        FillShaded(cr, color.Lighter(0.25 + 0.05 * (i % 3)), color.Darker(0.2), 2);
    }
}

void PaintFlower(cairo_t* cr, double w, double h, TColor petals, int count)
{
    double cx = w / 2;
    double head = h * 0.3;
    // The stem is stroked twice along the same curve, 5 px in ink and then 2.6 px in grass colour,
    // from the ground up to the head at 0.3·h.
    cairo_move_to(cr, cx, h - 2);
    cairo_curve_to(cr, cx - 4, h * 0.7, cx + 4, h * 0.5, cx, head);
    StrokeLine(cr, 5, Palette::kInk);
    cairo_move_to(cr, cx, h - 2);
    cairo_curve_to(cr, cx - 4, h * 0.7, cx + 4, h * 0.5, cx, head);
    StrokeLine(cr, 2.6, Palette::kGrass);
    for (double side : {-1.0, 1.0}) {
        SmoothClosedPath(cr,
                         {{cx, h * 0.75},
                          {cx + side * w * 0.3, h * 0.6},
                          {cx + side * w * 0.42, h * 0.66},
                          {cx + side * w * 0.2, h * 0.78}},
                         0.8);
        FillShaded(cr, Palette::kGrassLight, Palette::kGrass, 1.8);
    }
    // The head size is the smaller of 0.42·w and 0.28·h; for 44 × 56 that is min(18.48, 15.68) =
    // 15.68.
    double radius = std::min(w * 0.42, h * 0.28);
    // Petals are spaced 2π/count apart. Each ellipse is centred 0.55·radius out along its rotated
    // x axis, so the petals radiate from the head; count 0 draws none.
    for (int i = 0; i < count; ++i) {
        double a = 2 * M_PI * i / count;
        TSaved saved(cr);
        cairo_translate(cr, cx, head);
        cairo_rotate(cr, a);
        EllipsePath(cr, radius * 0.55, 0, radius * 0.5, radius * 0.3);
        FillShaded(cr, petals.Lighter(0.3), petals, 1.8);
    }
    // The centre ball is drawn over the inner ends of the petals.
    DrawBall(cr, {cx, head}, radius * 0.32, Palette::kYellow, 1.8);
}

// The credits crest: a shield with the house's star, crossed lances and a horseshoe.
void PaintCrest(cairo_t* cr)
{
    constexpr double kW = 300;
    constexpr double kH = 240;
    // Everything up to cairo_pop_group_to_source is drawn into a group, so the 50 % alpha is
    // applied once to the finished crest rather than to each overlapping shape. The lances are
    // rotated ±0.7 radians about the centre (150, 120) and painted first, so the shield covers
    // their middle.
    cairo_push_group(cr);
    for (double side : {-1.0, 1.0}) {
        TSaved saved(cr);
        cairo_translate(cr, kW / 2, kH / 2);
        cairo_rotate(cr, side * 0.7);
        RoundedRectPath(cr, -4, -118, 8, 236, 4);
        FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark);
        PolygonPath(cr, {{-7, -104}, {0, -126}, {7, -104}});
        FillShaded(cr, Palette::kSteelLight, Palette::kSteel);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kW / 2 - 70, 40);
    cairo_line_to(cr, kW / 2 + 70, 40);
    cairo_curve_to(cr, kW / 2 + 70, 140, kW / 2 + 30, 190, kW / 2, 210);
    cairo_curve_to(cr, kW / 2 - 30, 190, kW / 2 - 70, 140, kW / 2 - 70, 40);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kBlue.Lighter(0.25), Palette::kBlue.Darker(0.2), 3);
    // The inner gold border is 12 px inside the shield edge at the top corners and follows the
    // same curve down to y 196.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kW / 2 - 58, 50);
    cairo_line_to(cr, kW / 2 + 58, 50);
    cairo_curve_to(cr, kW / 2 + 58, 134, kW / 2 + 24, 178, kW / 2, 196);
    cairo_curve_to(cr, kW / 2 - 24, 178, kW / 2 - 58, 134, kW / 2 - 58, 50);
    cairo_close_path(cr);
    StrokeLine(cr, 4, Palette::kGold);
    StarPath(cr, kW / 2, 108, 34, 14, 5);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 2.5);
    {
        TSaved saved(cr);
        // Translating to (126, 150) centres the 48 px horseshoe box on x 150, below the star.
        cairo_translate(cr, kW / 2 - 24, 150);
        PaintHorseshoe(cr, 48, 44);
    }
    cairo_pop_group_to_source(cr);
    // Behind the rolling credits the crest is a watermark.
    cairo_paint_with_alpha(cr, 0.5);
}

// Hint picture for the stage where the horse joins: the saddled horse with a heart.
void PaintHorseHint(cairo_t* cr)
{
    // Starts from the vocabulary's default pose and overrides only Eye and Tail. The horse is
    // drawn at 62 % scale from (100, 62) inside a saved scope, so the heart and sparkle afterwards
    // use unscaled coordinates.
    TPoseVocabulary vocabulary = HorseVocabulary();
    THorsePose horse = HorsePoseFrom(vocabulary, vocabulary.Defaults());
    horse.Eye = 1;
    horse.Tail = 12;
    {
        TSaved saved(cr);
        cairo_translate(cr, 100, 62);
        cairo_scale(cr, 0.62, 0.62);
        DrawHorse(cr, horse, std::nullopt);
    }
    HeartPath(cr, 166, 26, 26);
    FillShaded(cr, Palette::kRed.Lighter(0.25), Palette::kVelvet);
    Sparkle(cr, 178, 14, 6);
}

// One still picture: a name, a pixel size and a painter that takes only the context. Paint is a
// plain function pointer, so every lambda in kItems must capture nothing.
struct TItem {
    const char* Name;
    int Width;
    int Height;
    void (*Paint)(cairo_t*);
};

// nil.level paints nothing into its 8 × 8 box. Where a painter takes a size, the row repeats its
// own Width and Height, so changing one means changing both.
const TItem kItems[] = {
    {"nil.level", 8, 8, [](cairo_t*) {}},
    {"moneta.level", 32, 32,
     [](cairo_t* cr) { PaintCoin(cr, 32, Palette::kGoldLight, Palette::kGold, Palette::kGoldDark, "20"); }},
    {"moneta2.level", 28, 28,
     [](cairo_t* cr) {
         PaintCoin(cr, 28, Palette::kSteelLight, Palette::kSteel, Palette::kSteelDark, "10");
     }},
    {"marchew.level", 40, 40, [](cairo_t* cr) { PaintCarrot(cr, 17, 14, 25, -25); }},
    {"kamien.level", 30, 26, [](cairo_t* cr) { PaintPebble(cr, 30, 26, Palette::kStone, false); }},
    {"stone.level", 40, 36, [](cairo_t* cr) { PaintPebble(cr, 40, 36, Palette::kStoneDark, true); }},
    {"horseshoe.level", 48, 44, [](cairo_t* cr) { PaintHorseshoe(cr, 48, 44); }},
    {"special_item1.level", 48, 48, [](cairo_t* cr) { PaintChalice(cr, 48); }},
    {"special_item2.level", 48, 48, [](cairo_t* cr) { PaintAmulet(cr, 48); }},
    {"special_item3.level", 48, 48, [](cairo_t* cr) { PaintOrb(cr, 48); }},
    {"toadstool.level", 44, 44, [](cairo_t* cr) { PaintToadstool(cr, 44); }},
    {"kufer.level", 64, 50, [](cairo_t* cr) { PaintChest(cr, 64, 50); }},
    {"gem.level", 34, 34, [](cairo_t* cr) { PaintGem(cr, 34, Palette::kRed); }},
    {"crown.level", 44, 36, [](cairo_t* cr) { PaintCrown(cr, 44, 36); }},
    {"heart.level", 40, 36,
     [](cairo_t* cr) {
         // The glow fills the 40 × 36 box before the heart is drawn over it.
         Glow(cr, 20, 18, 20, Palette::kPink.WithAlpha(0.5));
         HeartPath(cr, 20, 19, 32);
         FillShaded(cr, Palette::kRed.Lighter(0.3), Palette::kVelvet);
         Gloss(cr, 14, 14, 6, 5, 0.6);
     }},
    {"apple.level", 34, 36, [](cairo_t* cr) { PaintApple(cr, 34, 36, Palette::kRed); }},
    {"carrots.level", 48, 44,
     [](cairo_t* cr) {
         // Three carrots fan out at −30, 0 and 30 degrees; the middle one, drawn second, sits 2 px
         // higher and is 2 px longer.
         PaintCarrot(cr, 16, 14, 26, -30);
         PaintCarrot(cr, 24, 12, 28, 0);
         PaintCarrot(cr, 32, 14, 26, 30);
     }},
    {"basket.level", 52, 44, [](cairo_t* cr) { PaintBasket(cr, 52, 44); }},
    {"chwast1.level", 60, 70, [](cairo_t* cr) { PaintWeed(cr, 60, 70, Palette::kGrass, 7, "chwast1"); }},
    {"chwast2.level", 70, 60, [](cairo_t* cr) { PaintWeed(cr, 70, 60, Palette::kLeaf, 9, "chwast2"); }},
    {"chwast3.level", 50, 44, [](cairo_t* cr) { PaintWeed(cr, 50, 44, Palette::kGrassLight, 6, "chwast3"); }},
    {"kwiatek19.level", 44, 56, [](cairo_t* cr) { PaintFlower(cr, 44, 56, Palette::kPink, 6); }},
    {"kwiatek20.level", 40, 60, [](cairo_t* cr) { PaintFlower(cr, 40, 60, Palette::kRed, 5); }},
    {"kwiatek1.level", 40, 52, [](cairo_t* cr) { PaintFlower(cr, 40, 52, Palette::kBlue, 5); }},
    {"kwiatek2.level", 40, 52, [](cairo_t* cr) { PaintFlower(cr, 40, 52, Palette::kWhite, 8); }},
    {"kwiatek3.level", 40, 52, [](cairo_t* cr) { PaintFlower(cr, 40, 52, Palette::kPurple, 6); }},
    {"logo.level", 300, 240, PaintCrest},
    {"hint3.level", 200, 130, PaintHorseHint},
};

} // namespace

// Registers the kItems rows in order through the single-frame Add, then pitch.level with 6 frames
// and butterfly.level with 8 through TPictureJob. Each job's frame count must equal the count
// passed to its painter, since PaintPitch and PaintButterfly compute their phase from frame /
// frames.
void RegisterLevelItems(TPictureRegistry& registry)
{
    for (const TItem& item : kItems) {
        registry.Add(item.Name, item.Width, item.Height, item.Paint);
    }
    registry.Add(
        TPictureJob{"pitch.level", 60, 44, 6, [](cairo_t* cr, int frame) { PaintPitch(cr, frame, 6); }});
    registry.Add(TPictureJob{"butterfly.level", 48, 48, 8,
                             [](cairo_t* cr, int frame) { PaintButterfly(cr, frame, 8); }});
}
