/*
 * Paints the level scenery with cairo and adds it to a picture registry: each land's decorations
 * (trees, plants, landmarks), one sky gradient and one wide background per land, plus an animated
 * torch and flag shared by all lands. RegisterLevelScenery is the entry point. It walks the
 * themes, looks up each land's table in Decorations, and queues one job per picture whose lambda
 * calls the matching painter with the theme and the picture size. Every painter draws in a w by h
 * box with y growing downward, so shapes drawn later cover earlier ones. Painters that scatter
 * details seed a TRandom with the land name plus a fixed suffix, which keeps one picture's scatter
 * apart from another's.
 */
#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/WorldShapes.h"

#include <array>
#include <functional>

namespace
{

using TPainter = std::function<void(cairo_t*, const TLevelTheme&, double, double)>;

// Chooses the snow caps that pines, rocks and bushes add; a snowy bush gets a cap in place of its
// berries.
bool Snowy(const TLevelTheme& theme)
{
    return theme.Style == TSurfaceStyle::Snow;
}

// Draws a tapered trunk standing on bottom. Its half-width narrows from 0.75 × width at the ground
// to 0.3 × width at the top along curved flanks, and a gradient from x − width to x + width shades
// it light on the left and dark on the right. For PaintRoundTree at w = 200 the width is 24, so
// the foot spans 36 px and the top 14.4 px.
void Trunk(cairo_t* cr, double x, double bottom, double top, double width, TColor color)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - width * 0.75, bottom);
    cairo_curve_to(cr, x - width * 0.45, bottom - 8, x - width * 0.4, top + 10, x - width * 0.3, top);
    cairo_line_to(cr, x + width * 0.3, top);
    cairo_curve_to(cr, x + width * 0.4, top + 10, x + width * 0.45, bottom - 8, x + width * 0.75, bottom);
    cairo_close_path(cr);
    FillLinearPreserve(cr, x - width, 0, x + width, 0,
                       {{0, color.Lighter(0.2)}, {0.5, color}, {1, color.Darker(0.25)}});
    StrokeOutline(cr);
}

// A cloud of leaves made of overlapping balls, lit from the upper left.
void Canopy(cairo_t* cr, double cx, double cy, double rx, double ry, TColor dark, TColor light,
            const std::string& seed)
{
    // Ball placement comes from a generator seeded with the caller's string, which the painters
    // build from the land name and the picture kind.
    TRandom random(seed);
    std::vector<std::array<double, 3>> balls;
    // Nine balls ring the centre at even 40-degree steps, each jittered by up to ±0.2 rad and set
    // 0.55 rx and 0.5 ry out. Their radii are 45–60 % of the smaller semi-axis: for the meadow
    // tree (rx 92, ry 81.6) that is about 36.7 to 49.
    for (int i = 0; i < 9; ++i) {
        double a = 2 * M_PI * i / 9 + random.Uniform(-0.2, 0.2);
        balls.push_back({cx + std::cos(a) * rx * 0.55, cy + std::sin(a) * ry * 0.5,
                         std::min(rx, ry) * random.Uniform(0.45, 0.6)});
    }
    // A tenth ball fills the middle so the ring leaves no hole.
    balls.push_back({cx, cy, std::min(rx, ry) * 0.6});
    // Uses two passes: every ball is first filled in ink, grown by half the outline width, and
    // then every ball is filled with its gradient, shrunk by the same amount. Because all ink goes
    // down before any colour, ink shows only as a rim around the outside of the union.
    // Interleaving the passes would leave ink seams where balls overlap.
    for (const auto& ball : balls) {
        CirclePath(cr, ball[0], ball[1], ball[2] + kOutlineWidth / 2);
        FillPreserve(cr, Palette::kInk);
        // FillPreserve keeps the path, so it is cleared here; otherwise the next fill would take
        // in this circle again.
        cairo_new_path(cr);
    }
    for (const auto& ball : balls) {
        CirclePath(cr, ball[0], ball[1], ball[2] - kOutlineWidth / 2);
        // Each ball's highlight sits up and left of its middle by 0.4 and 0.5 of its radius and
        // spreads over 1.6 radii, which lights the canopy from the upper left.
        FillRadialPreserve(cr, ball[0] - ball[2] * 0.4, ball[1] - ball[2] * 0.5, ball[2] * 1.6,
                           {{0, light}, {0.55, dark.Mix(light, 0.35)}, {1, dark}});
        cairo_new_path(cr);
    }
}

// Draws a lumpy white cap whose top edge runs from top + 8 at the left through top − 2 to top + 6
// at the right, while its underside sags to top + 12. Callers pass the y of the surface it rests
// on and a half-width to fit it.
void SnowCap(cairo_t* cr, double cx, double top, double halfWidth)
{
    SmoothClosedPath(cr,
                     {{cx - halfWidth, top + 8},
                      {cx - halfWidth * 0.5, top},
                      {cx + halfWidth * 0.4, top - 2},
                      {cx + halfWidth, top + 6},
                      {cx + halfWidth * 0.3, top + 10},
                      {cx - halfWidth * 0.3, top + 12}},
                     0.8);
    FillShaded(cr, Palette::kWhite, Palette::kSnow, 2);
}

// The trunk is drawn first and the canopy over it. The trunk top at 0.45 h lies inside the canopy,
// which is centred at 0.38 h with ry 0.34 h.
void PaintRoundTree(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    Trunk(cr, w / 2, h - 2, h * 0.45, w * 0.12, Palette::kWood);
    Canopy(cr, w / 2, h * 0.38, w * 0.46, h * 0.34, theme.Foliage, theme.FoliageLight, theme.Name + "tree");
    // Fruit appears only when the accent's red channel is above 0.8: five balls of radius 4.5
    // scattered over the middle of the canopy.
    if (theme.Accent.R > 0.8) {
        TRandom random(theme.Name + "fruit");
        for (int i = 0; i < 5; ++i) {
            DrawBall(cr, {random.Uniform(w * 0.25, w * 0.75), random.Uniform(h * 0.2, h * 0.55)}, 4.5,
                     theme.Accent, 1.6);
        }
    }
}

// Two curved branches fork from 0.55 h towards the sides, and the accent colour, not the foliage,
// fills the canopy.
void PaintBlossomTree(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    Trunk(cr, w / 2, h - 2, h * 0.4, w * 0.1, Palette::kWoodDark);
    // Each branch is stroked twice along the same curve, 7 wide in ink and then 4 wide in wood,
    // which leaves a 1.5 px ink border on each side. The other painters outline their strokes with
    // the same wide-ink-then-narrow-colour pattern, rebuilding the path before the second stroke.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, w / 2, h * 0.55);
        cairo_curve_to(cr, w / 2 + side * w * 0.1, h * 0.45, w / 2 + side * w * 0.25, h * 0.4,
                       w / 2 + side * w * 0.35, h * 0.35);
        StrokeLine(cr, 7, Palette::kInk);
        cairo_move_to(cr, w / 2, h * 0.55);
        cairo_curve_to(cr, w / 2 + side * w * 0.1, h * 0.45, w / 2 + side * w * 0.25, h * 0.4,
                       w / 2 + side * w * 0.35, h * 0.35);
        StrokeLine(cr, 4, Palette::kWoodDark);
    }
    Canopy(cr, w / 2, h * 0.32, w * 0.48, h * 0.28, theme.Accent.Darker(0.1), theme.Accent.Lighter(0.5),
           theme.Name + "blossom");
}

// The trunk top at 0.75 h stays hidden under the lower tiers, which are drawn after it.
void PaintPine(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    Trunk(cr, w / 2, h - 2, h * 0.75, w * 0.1, Palette::kWoodDark);
    // Draws four tiers from the top down, each lower, wider and painted over the one above: top =
    // h(0.02 + 0.17 tier), bottom = h(0.3 + 0.16 tier), half-width = w(0.2 + 0.09 tier). In the
    // forest (140 × 260), tier 0 spans y 5.2–78 with half-width 28, and tier 3 spans 137.8–202.8
    // with half-width 65.8. The point at bottom − 6 pulls each hem up in the middle.
    for (int tier = 0; tier < 4; ++tier) {
        double top = h * (0.02 + tier * 0.17);
        double bottom = h * (0.3 + tier * 0.16);
        double half = w * (0.2 + tier * 0.09);
        SmoothClosedPath(cr,
                         {{w / 2, top},
                          {w / 2 + half * 0.6, (top + bottom) / 2},
                          {w / 2 + half, bottom},
                          {w / 2, bottom - 6},
                          {w / 2 - half, bottom},
                          {w / 2 - half * 0.6, (top + bottom) / 2}},
                         0.35);
        FillLinearPreserve(cr, w / 2 - half, 0, w / 2 + half, 0,
                           {{0, theme.FoliageLight}, {0.55, theme.Foliage}, {1, theme.Foliage.Darker(0.3)}});
        StrokeOutline(cr);
        // On snowy lands each tier gets a cap slightly left of centre, a third of the way down the
        // tier, before the next tier covers its foot.
        if (Snowy(theme)) {
            SnowCap(cr, w / 2 - half * 0.15, top + (bottom - top) * 0.35, half * 0.55);
        }
    }
}

void PaintPalm(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    // The trunk is one curve from the foot at 0.45 w to the crown at (0.55 w, 0.22 h), stroked 16
    // wide in ink and then 11 wide in sand.
    cairo_move_to(cr, w * 0.45, h - 2);
    cairo_curve_to(cr, w * 0.4, h * 0.7, w * 0.62, h * 0.45, w * 0.55, h * 0.22);
    StrokeLine(cr, 16, Palette::kInk);
    cairo_move_to(cr, w * 0.45, h - 2);
    cairo_curve_to(cr, w * 0.4, h * 0.7, w * 0.62, h * 0.45, w * 0.55, h * 0.22);
    StrokeLine(cr, 11, Palette::kSandDark);
    // Ring marks at t = 0.3, 0.4 … 0.9 follow the straight line between foot and crown, nudged
    // sideways by sin(3t) × 6 so they sit near the curve. Each mark is a 10 px tick tilted up 2
    // px.
    for (double t = 0.3; t < 0.95; t += 0.1) {
        TPoint p{w * 0.45 + (w * 0.55 - w * 0.45) * t + std::sin(t * 3) * 6, h - 2 - (h - 2 - h * 0.22) * t};
        cairo_move_to(cr, p.X - 5, p.Y);
        cairo_line_to(cr, p.X + 5, p.Y - 2);
        StrokeLine(cr, 1.5, Palette::kWood);
    }
    TPoint crown{w * 0.55, h * 0.22};
    // Draws seven fronds at the listed angles. The direction d is stretched by 0.45 w and 0.2 h to
    // reach the tip, and the extra 0.12 h pushes each tip down so the fronds droop. n is d turned
    // a quarter turn and scaled by 7, giving the leaf its width on both sides of mid.
    for (double a : {-160.0, -120.0, -70.0, -25.0, 15.0, 160.0, 195.0}) {
        TPoint d = Direction(a);
        TPoint tip = crown + TPoint{d.X * w * 0.45, d.Y * h * 0.2 + h * 0.12};
        TPoint mid = crown + TPoint{d.X * w * 0.25, d.Y * h * 0.18 - h * 0.02};
        TPoint n{-d.Y * 7, d.X * 7};
        SmoothClosedPath(cr, {crown, mid + n, tip, mid - n}, 0.7);
        FillShaded(cr, theme.FoliageLight, theme.Foliage.Darker(0.15));
    }
    // Two coconuts hang under the crown, drawn last so they sit over the fronds.
    for (double dx : {-6.0, 4.0}) {
        DrawBall(cr, crown + TPoint{dx, 8}, 5, Palette::kWoodDark, 1.8);
    }
}

// Draws a parchment-coloured trunk with seven dark bark dashes at random heights between 0.3 h and
// h − 10. The canopy's dark shade is the foliage mixed with yellow by 0.2.
void PaintBirch(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    Trunk(cr, w / 2, h - 2, h * 0.25, w * 0.1, Palette::kParchmentLight);
    TRandom random(theme.Name + "birch");
    for (int i = 0; i < 7; ++i) {
        double y = random.Uniform(h * 0.3, h - 10);
        cairo_move_to(cr, w / 2 - w * 0.05, y);
        cairo_line_to(cr, w / 2 + random.Uniform(-2, w * 0.04), y + 2);
        StrokeLine(cr, 2.4, Palette::kInk);
    }
    Canopy(cr, w / 2, h * 0.28, w * 0.4, h * 0.26, theme.Foliage.Mix(Palette::kYellow, 0.2),
           theme.FoliageLight, theme.Name + "birchleaves");
}

// Two limbs run from the foot to (0.5 ± 0.3) w at 0.32 h. A flat, wide crown between 0.1 h and
// 0.38 h is then drawn over their ends.
void PaintAcacia(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, w / 2, h - 2);
        cairo_curve_to(cr, w / 2, h * 0.6, w / 2 + side * w * 0.2, h * 0.5, w / 2 + side * w * 0.3, h * 0.32);
        StrokeLine(cr, 12, Palette::kInk);
        cairo_move_to(cr, w / 2, h - 2);
        cairo_curve_to(cr, w / 2, h * 0.6, w / 2 + side * w * 0.2, h * 0.5, w / 2 + side * w * 0.3, h * 0.32);
        StrokeLine(cr, 7, Palette::kWood);
    }
    SmoothClosedPath(cr,
                     {{w * 0.04, h * 0.34},
                      {w * 0.2, h * 0.16},
                      {w * 0.5, h * 0.1},
                      {w * 0.8, h * 0.15},
                      {w * 0.96, h * 0.32},
                      {w * 0.5, h * 0.38}},
                     0.8);
    FillShaded(cr, theme.FoliageLight, theme.Foliage.Darker(0.2));
}

// Ignores the theme. branch strokes one segment 4.5 wider in ink and then in stone. The trunk goes
// first at width 10, then two limbs of 5 and two twigs of 3, so thinner parts lie over thicker
// ones.
void PaintDeadTree(cairo_t* cr, const TLevelTheme&, double w, double h)
{
    auto branch = [&](TPoint a, TPoint b, double width) {
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
        StrokeLine(cr, width + 4.5, Palette::kInk);
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
        StrokeLine(cr, width, Palette::kStone);
    };
    branch({w / 2, h - 2}, {w / 2 + 4, h * 0.35}, 10);
    branch({w / 2 + 3, h * 0.55}, {w * 0.15, h * 0.25}, 5);
    branch({w / 2 + 4, h * 0.42}, {w * 0.85, h * 0.15}, 5);
    branch({w * 0.3, h * 0.38}, {w * 0.22, h * 0.08}, 3);
    branch({w * 0.72, h * 0.28}, {w * 0.9, h * 0.34}, 3);
}

// The canopy fills the lower part of the box (centre 0.6 h, ry 0.45 h). Snowy lands get a cap near
// its top instead of the four berries.
void PaintBush(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    Canopy(cr, w / 2, h * 0.6, w * 0.5, h * 0.45, theme.Foliage, theme.FoliageLight, theme.Name + "bush");
    if (Snowy(theme)) {
        SnowCap(cr, w * 0.45, h * 0.18, w * 0.3);
    } else {
        TRandom random(theme.Name + "berries");
        for (int i = 0; i < 4; ++i) {
            DrawBall(cr, {random.Uniform(w * 0.2, w * 0.8), random.Uniform(h * 0.35, h * 0.75)}, 3.2,
                     theme.Accent, 1.3);
        }
    }
}

// Draws three rocks, each given as centre x, peak y, half-width and height in fractions of the
// box, all standing on 0.98 h. The largest goes first and the small rock at (0.5, 0.8) last, so it
// overlaps the others.
void PaintRocks(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (auto [x, y, rx, ry] : std::array<std::array<double, 4>, 3>{
             {{0.62, 0.58, 0.34, 0.4}, {0.32, 0.62, 0.3, 0.36}, {0.5, 0.8, 0.22, 0.18}}}) {
        SmoothClosedPath(cr,
                         {{w * (x - rx), h * 0.98},
                          {w * (x - rx * 0.8), h * (y - ry * 0.4)},
                          {w * (x - rx * 0.1), h * (y - ry)},
                          {w * (x + rx * 0.7), h * (y - ry * 0.6)},
                          {w * (x + rx), h * 0.98}},
                         0.7);
        FillShaded(cr, theme.Stone.Lighter(0.15), theme.StoneDark);
        if (Snowy(theme)) {
            SnowCap(cr, w * (x - rx * 0.1), h * (y - ry) + 2, w * rx * 0.6);
        }
    }
    // Only moss and grass lands add a green patch, on the left rock.
    if (theme.Style == TSurfaceStyle::Moss || theme.Style == TSurfaceStyle::Grass) {
        EllipsePath(cr, w * 0.3, h * 0.4, w * 0.12, h * 0.06);
        FillShaded(cr, theme.SurfaceLight, theme.Surface, 1.6);
    }
}

// Places six stems 0.15 w apart starting at 0.12 w, each nudged by up to 3 px; at w = 90 they sit
// near 10.8, 24.3, 37.8, 51.3, 64.8 and 78.3. Even stems get accent petals and odd ones white.
void PaintFlowerPatch(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    TRandom random(theme.Name + "flowers");
    for (int i = 0; i < 6; ++i) {
        double x = w * (0.12 + 0.15 * i) + random.Uniform(-3, 3);
        double top = random.Uniform(h * 0.2, h * 0.5);
        cairo_move_to(cr, x, h - 2);
        cairo_curve_to(cr, x - 3, h * 0.8, x + 3, top + 10, x, top);
        StrokeLine(cr, 4.5, Palette::kInk);
        cairo_move_to(cr, x, h - 2);
        cairo_curve_to(cr, x - 3, h * 0.8, x + 3, top + 10, x, top);
        StrokeLine(cr, 2.2, theme.Foliage.Lighter(0.2));
        TColor petals = i % 2 == 0 ? theme.Accent : Palette::kWhite;
        // Five petals sit on a ring of radius 4.5 around the flower head, then a yellow centre
        // ball is drawn over them.
        for (int p = 0; p < 5; ++p) {
            double a = 2 * M_PI * p / 5;
            CirclePath(cr, x + std::cos(a) * 4.5, top + std::sin(a) * 4.5, 3.6);
            FillShaded(cr, petals.Lighter(0.3), petals, 1.4);
        }
        DrawBall(cr, {x, top}, 2.6, Palette::kYellow, 1.2);
    }
    // The ground strip is drawn last, hiding the stem feet along the bottom edge.
    EllipsePath(cr, w / 2, h - 3, w * 0.46, 4);
    FillShaded(cr, theme.SurfaceLight, theme.Surface, 2);
}

// Draws nine blades with feet spread evenly from 0.2 w to 0.8 w (steps of 6 px at w = 80). Each
// leans by up to ±0.3 w and reaches a random top between 0.05 h and 0.4 h.
void PaintTuft(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    TRandom random(theme.Name + "tuft");
    for (int i = 0; i < 9; ++i) {
        double base = w * (0.2 + 0.6 * i / 8);
        double lean = random.Uniform(-w * 0.3, w * 0.3);
        double top = random.Uniform(h * 0.05, h * 0.4);
        SmoothClosedPath(cr, {{base - 2.5, h - 1}, {base + lean, top}, {base + 2.5, h - 1}}, 0.5);
        FillShaded(cr, theme.FoliageLight.Mix(theme.SurfaceLight, 0.3), theme.Foliage, 1.8);
    }
}

// Draws two rails first, then pickets over them every 28 px from x = 8 while x < w − 8. At w = 120
// that gives pickets at 8, 36, 64 and 92, each 12 wide with a pointed top.
void PaintFence(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (double y : {h * 0.35, h * 0.68}) {
        RoundedRectPath(cr, 2, y, w - 4, 8, 3);
        FillShaded(cr, theme.Plank.Lighter(0.15), theme.PlankDark, 2);
    }
    for (double x = 8; x < w - 8; x += 28) {
        PolygonPath(cr, {{x, h - 2}, {x, 8}, {x + 6, 2}, {x + 12, 8}, {x + 12, h - 2}});
        FillShaded(cr, theme.Plank.Lighter(0.25), theme.Plank.Darker(0.1));
    }
}

// Builds a stone body from 0.18 w to 0.82 w, then mortar lines, battlements, a cone roof with pole
// and pennant, a window and a door, each drawn over the last.
void PaintTower(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    double left = w * 0.18;
    double right = w * 0.82;
    RoundedRectPath(cr, left, h * 0.3, right - left, h * 0.7 - 2, 3);
    FillLinearPreserve(cr, left, 0, right, 0,
                       {{0, theme.Stone.Lighter(0.2)}, {0.6, theme.Stone}, {1, theme.StoneDark}});
    StrokeOutline(cr);
    // Mortar lines start at 0.36 h, 16 px apart, and stop before h − 8, so none crosses the foot.
    for (double y = h * 0.36; y < h - 8; y += 16) {
        cairo_move_to(cr, left + 2, y);
        cairo_line_to(cr, right - 2, y);
        StrokeLine(cr, 1.3, theme.StoneDark.WithAlpha(0.7));
    }
    // The battlement row spans from left − 4 to right + 4 and is split into four equal slots. Each
    // battlement is 5 px narrower than its slot to leave gaps: at w = 140 the slot is 24.4 and a
    // battlement 19.4.
    for (int i = 0; i < 4; ++i) {
        double x = left - 4 + i * (right - left + 8) / 4;
        RoundedRectPath(cr, x, h * 0.24, (right - left + 8) / 4 - 5, h * 0.08, 2);
        FillShaded(cr, theme.Stone.Lighter(0.2), theme.Stone);
    }
    // The roof triangle sits on the battlements at 0.24 h with its apex at 0.04 h. The pole rises
    // from the apex to y = 2, and the pennant points right from it.
    PolygonPath(cr, {{left + 4, h * 0.24}, {w / 2, h * 0.04}, {right - 4, h * 0.24}});
    FillShaded(cr, Palette::kVelvetLight, Palette::kVelvet);
    cairo_move_to(cr, w / 2, h * 0.04);
    cairo_line_to(cr, w / 2, 2);
    StrokeLine(cr, 2.4, Palette::kInk);
    PolygonPath(cr, {{w / 2, 2}, {w / 2 + 14, 6}, {w / 2, 10}});
    FillShaded(cr, Palette::kYellow, Palette::kGold, 1.6);
    // The window is an upper half circle of radius 9 at 0.5 h on top of a rectangle down to 0.58
    // h. The door below is a half circle of radius 14 at 0.86 h whose sides drop to the bottom
    // edge.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w / 2 - 9, h * 0.5);
    cairo_arc(cr, w / 2, h * 0.5, 9, M_PI, 2 * M_PI);
    cairo_line_to(cr, w / 2 + 9, h * 0.58);
    cairo_line_to(cr, w / 2 - 9, h * 0.58);
    cairo_close_path(cr);
    FillShaded(cr, Rgb(0x3A2A40), Rgb(0x1E1624), 2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w / 2 - 14, h - 2);
    cairo_arc(cr, w / 2, h * 0.86, 14, M_PI, 2 * M_PI);
    cairo_line_to(cr, w / 2 + 14, h - 2);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
}

// Draws a flared body from the foot up to 0.3 h, the cut face as an ellipse at that height, two
// growth rings inside it, and a moss patch on the left side.
void PaintStump(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w * 0.1, h - 2);
    cairo_curve_to(cr, w * 0.2, h * 0.7, w * 0.2, h * 0.4, w * 0.22, h * 0.3);
    cairo_line_to(cr, w * 0.78, h * 0.3);
    cairo_curve_to(cr, w * 0.8, h * 0.4, w * 0.8, h * 0.7, w * 0.9, h - 2);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark);
    EllipsePath(cr, w / 2, h * 0.3, w * 0.28, h * 0.12);
    FillShaded(cr, Palette::kSand, Palette::kWoodLight);
    for (double r : {0.08, 0.16}) {
        EllipsePath(cr, w / 2, h * 0.3, w * r * 1.6, h * r * 0.7);
        StrokeLine(cr, 1.2, Palette::kWood);
    }
    EllipsePath(cr, w * 0.28, h * 0.62, w * 0.1, h * 0.07);
    FillShaded(cr, theme.SurfaceLight, theme.Surface, 1.5);
}

// Draws three mushrooms, each given as centre x, size and cap colour; the middle one is full size
// in the accent colour. The stem top is h(1 − 0.55 size), so at h = 44 a size-1 stem starts at
// 19.8 and the size-0.6 one at 29.48. The cap spans 13 size each side and peaks about 10.5 size −
// 0.75 above the stem top, covering it.
void PaintMushrooms(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (auto [x, size, color] : std::array<std::tuple<double, double, TColor>, 3>{
             {{0.3, 0.8, Palette::kOrange}, {0.62, 1.0, theme.Accent}, {0.82, 0.6, Palette::kOrange}}}) {
        double stemTop = h * (1 - 0.55 * size);
        RoundedRectPath(cr, w * x - 4 * size, stemTop, 8 * size, h - stemTop - 1, 3);
        FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark, 1.8);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, w * x - 13 * size, stemTop + 3);
        cairo_curve_to(cr, w * x - 12 * size, stemTop - 14 * size, w * x + 12 * size, stemTop - 14 * size,
                       w * x + 13 * size, stemTop + 3);
        cairo_close_path(cr);
        FillShaded(cr, color.Lighter(0.25), color.Darker(0.2), 2);
    }
}

// Six fronds fan out from the foot between −150 and −30 degrees. Each tip is the direction
// stretched by 0.5 w and 0.9 h, and mid is the halfway point lifted 0.1 h so the frond arches. n
// widens the leaf by 9 on each side, and a darker vein is stroked through base, mid and tip.
void PaintFern(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (double a : {-150.0, -125.0, -100.0, -80.0, -55.0, -30.0}) {
        TPoint base{w / 2, h - 2};
        TPoint d = Direction(a);
        TPoint tip = base + TPoint{d.X * w * 0.5, d.Y * h * 0.9};
        TPoint mid = Lerp(base, tip, 0.5) + TPoint{0, -h * 0.1};
        TPoint n{-d.Y * 9, d.X * 9};
        SmoothClosedPath(cr, {base, mid + n, tip, mid - n}, 0.7);
        FillShaded(cr, theme.FoliageLight, theme.Foliage.Darker(0.15));
        cairo_move_to(cr, base.X, base.Y);
        cairo_curve_to(cr, mid.X, mid.Y, mid.X, mid.Y, tip.X, tip.Y);
        StrokeLine(cr, 1.3, theme.Foliage.Darker(0.35));
    }
}

// Draws three stalks, each given as an x fraction and a top fraction. Segments are 30 px tall from
// the top down, and the last is cut to the room left above h − 2. At h = 220 the stalk with top
// 0.1 starts at 22, and its seventh segment, at 202, is 16 tall.
void PaintBamboo(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (auto [x, top] : std::array<std::array<double, 2>, 3>{{{0.3, 0.1}, {0.55, 0.02}, {0.78, 0.2}}}) {
        double cx = w * x;
        for (double y = h * top; y < h - 2; y += 30) {
            RoundedRectPath(cr, cx - 5, y, 10, std::min(30.0, h - 2 - y), 3);
            FillLinearPreserve(cr, cx - 5, 0, cx + 5, 0,
                               {{0, theme.FoliageLight.Lighter(0.2)}, {1, theme.Foliage}});
            StrokeOutline(cr, 2);
        }
        // A pair of leaves sticks out left and right 20 px below each stalk's top.
        for (double side : {-1.0, 1.0}) {
            TPoint base{cx, h * top + 20};
            SmoothClosedPath(cr,
                             {base, base + TPoint{side * 10, -6}, base + TPoint{side * 22, -2},
                              base + TPoint{side * 10, 2}},
                             0.7);
            FillShaded(cr, theme.FoliageLight, theme.Foliage, 1.6);
        }
    }
}

// Ignores the theme. The balls go from bottom to top so each upper ball covers the one below; a
// ball's radius is w × r × 1.35, e.g. 25.92 for the base at w = 80. Eyes, a carrot nose pointing
// right, a scarf band at 0.3 h and two buttons follow.
void PaintSnowman(cairo_t* cr, const TLevelTheme&, double w, double h)
{
    for (auto [y, r] : std::array<std::array<double, 2>, 3>{{{0.74, 0.24}, {0.44, 0.18}, {0.2, 0.13}}}) {
        CirclePath(cr, w / 2, h * y, w * r * 1.35);
        FillRadialPreserve(cr, w * 0.4, h * y - w * r * 0.5, w * r * 2.4,
                           {{0, Palette::kWhite}, {0.6, Palette::kSnow}, {1, Palette::kIce}});
        StrokeOutline(cr);
    }
    DrawEye(cr, {w * 0.44, h * 0.18}, 2.4);
    DrawEye(cr, {w * 0.58, h * 0.18}, 2.4);
    PolygonPath(cr, {{w * 0.52, h * 0.21}, {w * 0.78, h * 0.23}, {w * 0.52, h * 0.25}});
    FillShaded(cr, Palette::kOrange.Lighter(0.2), Palette::kOrange, 1.6);
    RoundedRectPath(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.06, 3);
    FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet, 2);
    for (double y : {0.4, 0.48}) {
        DrawBall(cr, {w / 2, h * y}, 2.4, Palette::kInk.Lighter(0.2), 1);
    }
}

// Draws four crystals, each given as foot x, height fraction and lean in degrees. Each is drawn
// inside its own TSaved scope, in a frame moved to its foot at h − 2 and rotated by lean ×
// kDegrees (cairo_rotate takes radians). This lets the five-sided shape be written upright around
// x = 0, growing along negative y.
void PaintCrystals(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    for (auto [x, height, lean] : std::array<std::array<double, 3>, 4>{
             {{0.3, 0.7, -14}, {0.5, 0.95, 0}, {0.68, 0.6, 16}, {0.82, 0.4, 28}}}) {
        TSaved saved(cr);
        cairo_translate(cr, w * x, h - 2);
        cairo_rotate(cr, lean * kDegrees);
        double half = w * 0.09;
        PolygonPath(
            cr,
            {{-half, 0}, {-half, -h * height * 0.8}, {0, -h * height}, {half, -h * height * 0.8}, {half, 0}});
        FillLinearPreserve(cr, -half, 0, half, 0,
                           {{0, Palette::kWhite}, {0.45, theme.Soil}, {1, theme.SoilDark}});
        StrokeOutline(cr);
    }
}

// The dome is one curve between the bottom corners whose control points lie at −0.2 h, above the
// box. At its middle the curve reaches y = 0.1 h − 0.5, which is 8.5 for h = 90. Block lines run
// every 0.2 h from 0.35 h while above h − 4, and the entrance is a half circle at (0.74 w, 0.7 h)
// closed down to the bottom edge.
void PaintIgloo(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 3, h - 2);
    cairo_curve_to(cr, 3, -h * 0.2, w - 3, -h * 0.2, w - 3, h - 2);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWhite, theme.Soil);
    for (double y = h * 0.35; y < h - 4; y += h * 0.2) {
        cairo_move_to(cr, 8, y);
        cairo_line_to(cr, w - 8, y);
        StrokeLine(cr, 1.4, theme.SoilDark.WithAlpha(0.6));
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w * 0.62, h - 2);
    cairo_arc(cr, w * 0.74, h * 0.7, w * 0.12, M_PI, 2 * M_PI);
    cairo_line_to(cr, w * 0.86, h - 2);
    cairo_close_path(cr);
    FillShaded(cr, Rgb(0x3A4A6A), Rgb(0x1E2840));
}

// arm draws an elbowed branch: both control points sit at (x1, y0), so it runs level out of the
// body and then bends up to (x1, y1). It is stroked 5 wider in ink and then in foliage at w × 0.2.
void PaintCactus(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    auto arm = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y0, x1, y0, x1, y1);
        StrokeLine(cr, w * 0.2 + 5, Palette::kInk);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y0, x1, y0, x1, y1);
        StrokeLine(cr, w * 0.2, theme.Foliage);
    };
    arm(w / 2, h * 0.6, w * 0.16, h * 0.32);
    arm(w / 2, h * 0.48, w * 0.84, h * 0.22);
    // The corner radius 0.14 w is half the 0.28 w width, which rounds the top and bottom fully.
    // The body comes after the arms so it covers their roots.
    RoundedRectPath(cr, w * 0.36, h * 0.06, w * 0.28, h * 0.94 - 2, w * 0.14);
    FillLinearPreserve(cr, w * 0.36, 0, w * 0.64, 0,
                       {{0, theme.FoliageLight}, {0.5, theme.Foliage}, {1, theme.Foliage.Darker(0.3)}});
    StrokeOutline(cr);
    cairo_move_to(cr, w / 2, h * 0.12);
    cairo_line_to(cr, w / 2, h - 6);
    StrokeLine(cr, 1.5, theme.Foliage.Darker(0.35));
    StarPath(cr, w / 2, h * 0.07, 6, 2.5, 5);
    FillShaded(cr, Palette::kPink, theme.Accent, 1.4);
}

// Ignores the theme. Draws a blob-shaped head, two ink sockets at 0.55 w and 0.78 w, and tooth
// lines from 0.55 w in steps of 0.1 w while below 0.9 w, which gives four.
void PaintSkull(cairo_t* cr, const TLevelTheme&, double w, double h)
{
    SmoothClosedPath(cr,
                     {{w * 0.1, h * 0.5},
                      {w * 0.25, h * 0.1},
                      {w * 0.65, h * 0.08},
                      {w * 0.92, h * 0.4},
                      {w * 0.9, h * 0.9},
                      {w * 0.4, h * 0.95}},
                     0.8);
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark);
    for (double x : {0.55, 0.78}) {
        EllipsePath(cr, w * x, h * 0.45, w * 0.08, h * 0.12);
        FillPreserve(cr, Palette::kInk);
        cairo_new_path(cr);
    }
    for (double x = 0.55; x < 0.9; x += 0.1) {
        cairo_move_to(cr, w * x, h * 0.78);
        cairo_line_to(cr, w * x, h * 0.92);
        StrokeLine(cr, 1.4, Palette::kInk);
    }
}

// Builds the lantern bottom to top: post, base plate, yellow glow, the lit box with two dark bars
// at 0.36 w and 0.64 w, and a plank roof. The glow comes before the box so the box stays crisp
// over it.
void PaintLantern(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    RoundedRectPath(cr, w * 0.4, h * 0.55, w * 0.2, h * 0.45 - 2, 3);
    FillShaded(cr, theme.Stone, theme.StoneDark);
    RoundedRectPath(cr, w * 0.15, h * 0.48, w * 0.7, h * 0.08, 3);
    FillShaded(cr, theme.Stone, theme.StoneDark);
    Glow(cr, w / 2, h * 0.35, w * 0.5, Palette::kYellow.WithAlpha(0.5));
    RoundedRectPath(cr, w * 0.22, h * 0.22, w * 0.56, h * 0.26, 4);
    FillShaded(cr, Palette::kYellow.Lighter(0.4), Palette::kOrange);
    cairo_move_to(cr, w * 0.36, h * 0.22);
    cairo_line_to(cr, w * 0.36, h * 0.48);
    cairo_move_to(cr, w * 0.64, h * 0.22);
    cairo_line_to(cr, w * 0.64, h * 0.48);
    StrokeLine(cr, 1.8, Palette::kInk);
    PolygonPath(cr, {{w * 0.04, h * 0.22}, {w / 2, h * 0.04}, {w * 0.96, h * 0.22}});
    FillShaded(cr, theme.Plank.Lighter(0.2), theme.PlankDark);
}

void PaintStatue(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    RoundedRectPath(cr, w * 0.1, h * 0.78, w * 0.8, h * 0.22 - 2, 3);
    FillShaded(cr, theme.Stone, theme.StoneDark);
    EllipsePath(cr, w / 2, h * 0.58, w * 0.34, h * 0.22);
    FillShaded(cr, theme.Stone.Lighter(0.15), theme.StoneDark);
    CirclePath(cr, w / 2, h * 0.28, w * 0.24);
    FillShaded(cr, theme.Stone.Lighter(0.2), theme.Stone);
    for (double x : {0.42, 0.58}) {
        cairo_arc(cr, w * x, h * 0.28, 3, 0.2, M_PI - 0.2);
        StrokeLine(cr, 1.6, Palette::kInk);
    }
    cairo_arc(cr, w / 2, h * 0.34, 4, 0.3, M_PI - 0.3);
    StrokeLine(cr, 1.4, Palette::kInk);
    DrawBall(cr, {w / 2, h * 0.12}, w * 0.08, theme.Stone, 2);
    EllipsePath(cr, w * 0.32, h * 0.66, w * 0.1, h * 0.04);
    FillShaded(cr, theme.SurfaceLight, theme.Surface, 1.4);
}

// Draws a lumpy soil heap with two peaks, 0.04 h high at 0.5 w and 0.2 h at 0.72 w, shaded left to
// right. Eight short dark streaks follow at random heights between 0.3 h and 0.9 h.
void PaintMound(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    SmoothClosedPath(cr,
                     {{w * 0.05, h - 2},
                      {w * 0.2, h * 0.5},
                      {w * 0.35, h * 0.1},
                      {w * 0.5, h * 0.04},
                      {w * 0.62, h * 0.25},
                      {w * 0.72, h * 0.2},
                      {w * 0.85, h * 0.55},
                      {w * 0.95, h - 2}},
                     0.6);
    FillLinearPreserve(cr, 0, 0, w, 0,
                       {{0, theme.Soil.Lighter(0.2)}, {0.6, theme.Soil}, {1, theme.SoilDark}});
    StrokeOutline(cr);
    TRandom random(theme.Name + "mound");
    for (int i = 0; i < 8; ++i) {
        double y = random.Uniform(h * 0.3, h * 0.9);
        cairo_move_to(cr, w * 0.5 + random.Uniform(-w * 0.25, w * 0.2), y);
        cairo_line_to(cr, w * 0.5 + random.Uniform(-w * 0.2, w * 0.25), y + 2);
        StrokeLine(cr, 1.4, theme.SoilDark);
    }
}

// A wall torch whose flame flickers over its patterns.
void PaintTorch(cairo_t* cr, int frame, int frames)
{
    // kW must match the 40 px width registered for the torch picture.
    constexpr double kW = 40;
    // t goes once round the circle over all frames, so the last frame leads back into frame 0;
    // with 8 frames each step is π/4. The glow radius swings 20 ± 2 at twice that rate.
    double t = 2 * M_PI * frame / frames;
    Glow(cr, kW / 2, 24, 20 + std::sin(t * 2) * 2, Palette::kYellow.WithAlpha(0.45));
    RoundedRectPath(cr, kW / 2 - 4, 36, 8, 52, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    RoundedRectPath(cr, kW / 2 - 8, 32, 16, 8, 3);
    FillShaded(cr, Palette::kSteel, Palette::kSteelDark, 2);
    // Draws two flame layers. Layer 0 is the full orange flame, outlined; layer 1 is a yellow core
    // at 0.55 scale with its sway phase shifted by 1. Both rise from y = 33, inside the steel cup,
    // to 33 − 28 scale − lick.
    for (int layer = 0; layer < 2; ++layer) {
        double scale = layer == 0 ? 1.0 : 0.55;
        double sway = std::sin(t + layer) * 3 * scale;
        double lick = std::cos(t * 2 + layer * 1.3) * 3;
        SmoothClosedPath(cr,
                         {{kW / 2 - 9 * scale, 33},
                          {kW / 2 - 8 * scale + sway, 22},
                          {kW / 2 + sway * 1.6, 33 - 28 * scale - lick},
                          {kW / 2 + 8 * scale + sway, 22},
                          {kW / 2 + 9 * scale, 33}},
                         0.8);
        TColor color = layer == 0 ? Palette::kOrange : Palette::kYellow;
        FillLinearPreserve(cr, 0, 33 - 28 * scale, 0, 33, {{0, color.Lighter(0.3)}, {1, color}});
        if (layer == 0) {
            StrokeOutline(cr, 2, Palette::kVelvetDark);
        } else {
            // The core is not outlined, so its kept path is discarded instead.
            cairo_new_path(cr);
        }
    }
}

// A banner on a pole, waving.
void PaintFlag(cairo_t* cr, int frame, int frames)
{
    // t goes round once over the frames, as in the torch, so the wave loops.
    double t = 2 * M_PI * frame / frames;
    RoundedRectPath(cr, 6, 6, 6, 112, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    DrawBall(cr, {9, 6}, 5, Palette::kGold, 2);
    // The cloth is one closed outline: the top edge from the pole out to x = 72, then the bottom
    // edge back. Each point's wave is sin(t − 0.7 i) scaled by i/8, so the cloth is still at the
    // pole and moves up to 4 px at the free end. The last bottom point is raised 8 px, which
    // slants the free edge.
    std::vector<TPoint> cloth;
    for (int i = 0; i <= 8; ++i) {
        cloth.push_back({12.0 + i * 7.5, 12 + std::sin(t - i * 0.7) * 4 * i / 8});
    }
    for (int i = 8; i >= 0; --i) {
        cloth.push_back({12.0 + i * 7.5, 48 + std::sin(t - i * 0.7) * 4 * i / 8 - (i == 8 ? 8 : 0)});
    }
    SmoothClosedPath(cr, cloth, 0.3);
    FillShaded(cr, Palette::kVelvetLight, Palette::kVelvet);
    // The star's bob uses phase t − 2, so it moves with the cloth around it.
    StarPath(cr, 40, 30 + std::sin(t - 2) * 2, 9, 4, 5);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.6);
}

// One decoration picture: Role becomes part of the themed picture name, and Width and Height are
// both the registered size and the box handed to Paint.
struct TDecoration {
    const char* Role;
    int Width;
    int Height;
    TPainter Paint;
};

// Each land's decorations, its own choice of trees, plants and odd things.
std::vector<TDecoration> Decorations(const TLevelTheme& theme)
{
    // Lands are matched by theme name, and one role can map to different painters or sizes. For
    // example, tree is a round tree in the meadow, a blossom tree in the temple and a birch in the
    // outback, and pine is 260 tall in the forest but 240 on ice.
    const std::vector<std::pair<std::string, std::vector<TDecoration>>> kLands{
        {"meadow",
         {{"tree", 200, 240, PaintRoundTree},
          {"bush", 100, 64, PaintBush},
          {"flowers", 90, 50, PaintFlowerPatch},
          {"fence", 120, 50, PaintFence},
          {"tower", 140, 260, PaintTower},
          {"rocks", 90, 60, PaintRocks}}},
        {"forest",
         {{"pine", 140, 260, PaintPine},
          {"birch", 120, 240, PaintBirch},
          {"stump", 70, 56, PaintStump},
          {"mushrooms", 70, 44, PaintMushrooms},
          {"fern", 100, 64, PaintFern},
          {"bush", 100, 64, PaintBush},
          {"rocks", 90, 60, PaintRocks}}},
        {"jungle",
         {{"palm", 180, 260, PaintPalm},
          {"fern", 110, 70, PaintFern},
          {"bamboo", 70, 220, PaintBamboo},
          {"flowers", 90, 50, PaintFlowerPatch},
          {"bush", 100, 64, PaintBush},
          {"rocks", 90, 60, PaintRocks}}},
        {"ice",
         {{"pine", 140, 240, PaintPine},
          {"snowman", 80, 110, PaintSnowman},
          {"crystals", 80, 80, PaintCrystals},
          {"igloo", 160, 90, PaintIgloo},
          {"bush", 100, 64, PaintBush},
          {"rocks", 90, 60, PaintRocks}}},
        {"desert",
         {{"palm", 160, 240, PaintPalm},
          {"cactus", 70, 110, PaintCactus},
          {"acacia", 220, 200, PaintAcacia},
          {"skull", 50, 34, PaintSkull},
          {"grass", 80, 40, PaintTuft},
          {"bush", 100, 64, PaintBush},
          {"rocks", 90, 60, PaintRocks}}},
        {"temple",
         {{"tree", 200, 220, PaintBlossomTree},
          {"lantern", 50, 110, PaintLantern},
          {"bamboo", 70, 200, PaintBamboo},
          {"statue", 80, 130, PaintStatue},
          {"bush", 100, 64, PaintBush},
          {"rocks", 90, 60, PaintRocks}}},
        {"outback",
         {{"tree", 180, 240, PaintBirch},
          {"mound", 70, 110, PaintMound},
          {"deadtree", 120, 160, PaintDeadTree},
          {"grass", 80, 40, PaintTuft},
          {"bush", 100, 64, PaintBush},
          {"rocks", 90, 60, PaintRocks}}},
    };
    // The first land whose name equals theme.Name wins. A theme with no entry gets an empty list
    // and so registers no decorations.
    for (const auto& [land, decorations] : kLands) {
        if (land == theme.Name) {
            return decorations;
        }
    }
    return {};
}

// A soft gradient that the game scales up tenfold behind a level.
void PaintSky(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    // Draws a vertical gradient from SkyTop to SkyHorizon with an extra stop at 0.7 that mixes the
    // two by 0.7, then a soft white glow at the upper right.
    cairo_rectangle(cr, 0, 0, w, h);
    FillLinearPreserve(
        cr, 0, 0, 0, h,
        {{0, theme.SkyTop}, {0.7, theme.SkyTop.Mix(theme.SkyHorizon, 0.7)}, {1, theme.SkyHorizon}});
    cairo_new_path(cr);
    Glow(cr, w * 0.78, h * 0.3, h * 0.35, Palette::kWhite.WithAlpha(0.35));
}

// The distant land behind a level: hills, the land's own landmarks and clouds, open at the
// top so that the sky shows through.
void PaintBackground(cairo_t* cr, const TLevelTheme& theme, double w, double h)
{
    // One generator feeds every random choice below, in call order: cloud positions, ridge phases,
    // groves and landmark positions. Moving or adding a draw shifts every draw after it.
    TRandom random(theme.Name + "background");
    // A range of hills across the picture; returns the height of its crest along x.
    auto ridge = [&](double base, double amplitude, double wavelength, TColor top, TColor bottom,
                     bool sharp) -> std::function<double(double)> {
        // Takes three random phases per ridge. crest adds a main wave, a second wave at x /
        // wavelength × 4.6 and fine detail at x / wavelength × 15. With sharp set, the main wave
        // becomes 1 − 2|sin|, which is 1 where the sine crosses zero and −1 at its extremes,
        // giving pointed peaks twice per wavelength. The crest stays within base ± 1.2 amplitude.
        double phase = random.Uniform(0, 2 * M_PI);
        double phase2 = random.Uniform(0, 2 * M_PI);
        double phase3 = random.Uniform(0, 2 * M_PI);
        // crest captures by value, so the returned function keeps its own phases, base, amplitude
        // and wavelength and stays valid after ridge returns; grove and the landmark loop call it
        // later.
        auto crest = [=](double x) {
            double wave = std::sin(x / wavelength * 2 * M_PI + phase);
            double shape = sharp ? 1 - std::abs(wave) * 2 : wave;
            double detail =
                0.35 * std::sin(x / wavelength * 4.6 + phase2) + 0.1 * std::sin(x / wavelength * 15 + phase3);
            return base - amplitude * (0.75 * shape + detail);
        };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, h);
        // Samples crest every 6 px from 0 to w, then closes along the bottom corners, so each
        // ridge fills everything below its crest and covers what was drawn before.
        for (double x = 0; x <= w; x += 6) {
            cairo_line_to(cr, x, crest(x));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        // The gradient runs from base − amplitude down to the bottom edge.
        FillVerticalPreserve(cr, base - amplitude, h, top, bottom);
        StrokeOutline(cr, 2, Palette::kInk.WithAlpha(0.35));
        return crest;
    };
    // Small hazy trees of the land along a crest.
    auto grove = [&](const std::function<double(double)>& crest, int count, TColor color) {
        // Each tree stands 4 px below the crest at a random x kept 20 px from the edges, with a
        // scale s between 0.5 and 0.9. Its crown depends on the land's surface style: a triangle
        // for needles and snow, a palm with four leaves for moss and sand, and three balls
        // otherwise.
        for (int i = 0; i < count; ++i) {
            double x = random.Uniform(20, w - 20);
            double s = random.Uniform(0.5, 0.9);
            double y = crest(x) + 4;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - 26 * s);
            StrokeLine(cr, 4 * s + 2, color.Darker(0.3));
            switch (theme.Style) {
            case TSurfaceStyle::Needles:
            case TSurfaceStyle::Snow:
                PolygonPath(cr, {{x - 14 * s, y - 10 * s}, {x, y - 64 * s}, {x + 14 * s, y - 10 * s}});
                break;
            case TSurfaceStyle::Moss:
            case TSurfaceStyle::Sand:
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 3 * s, y - 44 * s);
                StrokeLine(cr, 5 * s + 2, color.Darker(0.3));
                for (double angle : {-160.0, -115.0, -65.0, -20.0}) {
                    // Each leaf is built in a rotated frame. cairo stores path points in device
                    // space as they are added, so the leaves keep that rotation after the frame is
                    // left and are filled below with the rest of the crown.
                    TSaved leaf(cr);
                    cairo_translate(cr, x + 3 * s, y - 44 * s);
                    cairo_rotate(cr, angle * kDegrees);
                    EllipsePath(cr, 16 * s, 3 * s, 18 * s, 6 * s);
                }
                break;
            default:
                CirclePath(cr, x, y - 34 * s, 16 * s);
                CirclePath(cr, x - 10 * s, y - 26 * s, 11 * s);
                CirclePath(cr, x + 10 * s, y - 26 * s, 11 * s);
                break;
            }
            // One fill and outline covers the whole crown path the switch built.
            FillPreserve(cr, color);
            StrokeOutline(cr, 1.6, Palette::kInk.WithAlpha(0.3));
        }
    };
    // Clouds.
    for (int i = 0; i < 5; ++i) {
        // Draws five clouds roughly 0.2 w apart, each four circles in a row with the odd ones
        // raised 14 s and grown 10 s. The union is filled once with a top-to-bottom gradient and
        // no outline, before the ridges, which cover low clouds.
        double cx = w * (0.1 + 0.2 * i) + random.Uniform(-40, 40);
        double cy = random.Uniform(50, h * 0.3);
        double s = random.Uniform(0.7, 1.3);
        for (int k = 0; k < 4; ++k) {
            CirclePath(cr, cx + (k - 1.5) * 30 * s, cy - (k % 2) * 14 * s, (26 + (k % 2) * 10) * s);
        }
        FillVerticalPreserve(cr, cy - 50 * s, cy + 30 * s, Palette::kCloud.WithAlpha(0.9),
                             Palette::kCloudShade.WithAlpha(0.8));
        cairo_new_path(cr);
    }
    // Snow lands and the land named temple get a sharp far ridge. The far ridge is the only one
    // whose crest is not reused.
    bool peaks = theme.Style == TSurfaceStyle::Snow || theme.Name == "temple";
    ridge(h * 0.55, h * 0.16, w / 3.2, theme.Far, theme.FarLow, peaks);
    // Landmarks and groves on the middle ridge.
    auto middle =
        ridge(h * 0.72, h * 0.08, w / 2.3, theme.Near.Lighter(0.35), theme.Near.Lighter(0.1), false);
    // The middle grove's colour blends the land's foliage with the ridge's light tone, so the
    // trees fade into the distance.
    grove(middle, 9, theme.Foliage.Mix(theme.Near.Lighter(0.35), 0.45));
    // Places two landmarks near 0.2 w and 0.7 w, each up to 80 px off; for w = 1200 their centres
    // fall between 160 and 320 and between 760 and 920. Each is set 8 px into the middle ridge and
    // drawn at 0.9 scale in a frame whose origin is its foot, so shapes rise along negative y.
    for (int i = 0; i < 2; ++i) {
        double x = w * (0.2 + 0.5 * i) + random.Uniform(-80, 80);
        double ground = middle(x) + 8;
        TSaved saved(cr);
        cairo_translate(cr, x, ground);
        cairo_scale(cr, 0.9, 0.9);
        TColor silhouette = theme.Near.Lighter(0.2);
        switch (theme.Style) {
        case TSurfaceStyle::Grass:
            // Among grass lands, the name temple picks a three-tier pagoda; other grass lands get
            // a keep with two towers and pointed roofs.
            if (theme.Name == "temple") {
                // Tier t has half-width 50 − 12 t and eaves at −40 − 36 t, giving half-widths of
                // 50, 38 and 26 at −40, −76 and −112.
                for (int tier = 0; tier < 3; ++tier) {
                    double half = 50 - tier * 12;
                    double eaves = -40.0 - tier * 36;
                    RoundedRectPath(cr, -half * 0.6, eaves, half * 1.2, 30, 2);
                    FillShaded(cr, silhouette, silhouette.Darker(0.1), 2);
                    PolygonPath(cr, {{-half, eaves}, {0, eaves - 18}, {half, eaves}});
                    FillShaded(cr, theme.Plank, theme.PlankDark, 2);
                }
            } else {
                RoundedRectPath(cr, -50, -80, 100, 80, 2);
                FillShaded(cr, silhouette, silhouette.Darker(0.1), 2);
                for (double tx : {-56.0, 34.0}) {
                    RoundedRectPath(cr, tx, -120, 22, 120, 2);
                    FillShaded(cr, silhouette.Lighter(0.05), silhouette.Darker(0.1), 2);
                    PolygonPath(cr, {{tx - 4, -120}, {tx + 11, -148}, {tx + 26, -120}});
                    FillShaded(cr, Palette::kVelvetLight.Mix(silhouette, 0.4),
                               Palette::kVelvet.Mix(silhouette, 0.4), 2);
                }
            }
            break;
        case TSurfaceStyle::Needles:
        case TSurfaceStyle::Snow:
            // Four spires 38 apart alternate between 90 and 120 high.
            for (int k = 0; k < 4; ++k) {
                double px = -60 + k * 38;
                double ph = 90 + (k % 2) * 30;
                PolygonPath(cr, {{px - 20, 0}, {px, -ph}, {px + 20, 0}});
                FillShaded(cr, theme.Foliage.Mix(silhouette, 0.5), theme.Foliage.Mix(silhouette, 0.3), 2);
            }
            break;
        case TSurfaceStyle::Moss:
            // Builds a stepped pyramid of four 26-high tiers, each 14 narrower on each side than
            // the one below.
            for (int tier = 0; tier < 4; ++tier) {
                double half = 70 - tier * 14;
                RoundedRectPath(cr, -half, -(tier + 1) * 26, half * 2, 26, 2);
                FillShaded(cr, theme.Stone.Mix(silhouette, 0.5), theme.StoneDark.Mix(silhouette, 0.5), 2);
            }
            break;
        case TSurfaceStyle::Sand:
            // The two stops at 0.5 switch sharply from light to dark stone, lighting only the left
            // face of the pyramid.
            PolygonPath(cr, {{-90, 0}, {0, -110}, {90, 0}});
            FillLinearPreserve(cr, -90, 0, 90, 0,
                               {{0, theme.Stone.Lighter(0.2)},
                                {0.5, theme.Stone},
                                {0.5, theme.StoneDark},
                                {1, theme.StoneDark}});
            StrokeOutline(cr, 2);
            break;
        case TSurfaceStyle::Dust:
            // Dust lands get a broad flat-topped hill in soil colours.
            SmoothClosedPath(cr, {{-120, 0}, {-110, -60}, {-60, -80}, {40, -82}, {100, -62}, {120, 0}}, 0.5);
            FillShaded(cr, theme.Soil.Lighter(0.1), theme.SoilDark, 2);
            break;
        }
    }
    // The near ridge is drawn last and lowest, so where its crest rises above the landmarks it
    // covers their feet; five groves stand along it.
    auto near = ridge(h * 0.86, h * 0.05, w / 1.7, theme.Near, theme.NearDark, false);
    grove(near, 5, theme.Foliage.Mix(theme.Near, 0.3));
}

} // namespace

void RegisterLevelScenery(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes)
{
    // The torch and flag share 8 frames. The lambdas use kFlickerFrames without capturing it,
    // which a constexpr local read by value allows.
    constexpr int kFlickerFrames = 8;
    // The sizes 40 × 90 and 80 × 120 are the boxes PaintTorch and PaintFlag draw in with fixed
    // coordinates.
    registry.Add(TPictureJob{"torch.level", 40, 90, kFlickerFrames,
                             [](cairo_t* cr, int frame) { PaintTorch(cr, frame, kFlickerFrames); }});
    registry.Add(TPictureJob{"flag.level", 80, 120, kFlickerFrames,
                             [](cairo_t* cr, int frame) { PaintFlag(cr, frame, kFlickerFrames); }});
    for (const TLevelTheme& theme : themes) {
        // Themed decorations take their names from ThemePictureName. The lambda copies theme and
        // decoration, so the job depends neither on the loop variables nor on the themes vector
        // after this call.
        for (const TDecoration& decoration : Decorations(theme)) {
            registry.Add(ThemePictureName(theme, decoration.Role), decoration.Width, decoration.Height,
                         [theme, decoration](cairo_t* cr) {
                             decoration.Paint(cr, theme, decoration.Width, decoration.Height);
                         });
        }
        // The sky and background names are built directly from theme.Name, not by
        // ThemePictureName. The sizes passed to the painters repeat the registered sizes, so the
        // two must change together.
        registry.Add(theme.Name + ".sky", 80, 60, [theme](cairo_t* cr) { PaintSky(cr, theme, 80, 60); });
        registry.Add(theme.Name + "_back.image", 1200, 700,
                     [theme](cairo_t* cr) { PaintBackground(cr, theme, 1200, 700); });
    }
}
