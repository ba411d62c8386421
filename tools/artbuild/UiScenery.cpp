/*
 * Draws reusable landscape pieces in an 800 by 600 screen space, each painting straight onto the
 * caller's cairo context. Every function builds and paints its own paths, so a scene is composed
 * by calling them back to front, with later pieces covering earlier ones. Pieces that take a
 * TRandom advance the caller's generator by however many values they draw, so the order of calls
 * fixes the whole layout. Cloud and RoundTree render through a cairo group, so overlapping lumps
 * share a single outline and, for clouds, a single alpha.
 */
#include "tools/artbuild/UiScenery.h"

#include "tools/artbuild/UiKit.h"

#include <cmath>
#include <utility>
#include <vector>

// Covers the whole screen but maps the stops only from y 0 to `bottom`, so they fit the sky above
// the horizon the caller picks, for example 380 for the menu.
void SkyGradient(cairo_t* cr, double bottom, std::initializer_list<TGradientStop> stops)
{
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    FillLinearPreserve(cr, 0, 0, 0, bottom, stops);
    cairo_new_path(cr);
}

void Cloud(cairo_t* cr, double cx, double baseY, double width, TRandom& random, double alpha, TColor light,
           TColor shade)
{
    TSaved saved(cr);
    // Uses four lumps plus random.Below(3) more. Each lump is centred in its own equal slice of
    // the width, so with 4 lumps t is 0.125, 0.375, 0.625 and 0.875.
    int lumps = 4 + random.Below(3);
    std::vector<std::pair<TPoint, double>> parts;
    for (int i = 0; i < lumps; ++i) {
        double t = (i + 0.5) / lumps;
        // Lumps shrink toward the ends because the factor 1 - |t - 0.5| * 0.9 is 0.6625 at t 0.125
        // and 0.8875 at t 0.375, which gives the cloud a domed top.
        double radius = width * random.Uniform(0.13, 0.2) * (1 - std::abs(t - 0.5) * 0.9);
        double x = cx - width / 2 + t * width;
        // Each lump is raised by 0.6 to 1.0 of its radius, so its bottom reaches at most 0.4 of a
        // radius below baseY.
        parts.push_back({{x, baseY - radius * random.Uniform(0.6, 1.0)}, radius});
    }
    // All lumps and the base bar go into one group that is painted once. Where lumps overlap, the
    // alpha is not applied twice, and only the outer edge of their union shows the ink line.
    cairo_push_group(cr);
    for (auto& [center, radius] : parts) {
        CirclePath(cr, center.X, center.Y, radius);
    }
    RoundedRectPath(cr, cx - width / 2, baseY - width * 0.1, width, width * 0.1, width * 0.05);
    cairo_set_line_width(cr, 5);
    SetColor(cr, Palette::kInk);
    // Stroking before filling lets the fill hide the inner half of the 5 px line. That leaves a
    // 2.5 px outline outside the shape and no lines where lumps cross.
    cairo_stroke_preserve(cr);
    FillLinearPreserve(cr, 0, baseY - width * 0.35, 0, baseY, {{0, light}, {0.6, light}, {1, shade}});
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    // The group, now the source, is composited at the caller's alpha scaled by 0.95.
    cairo_paint_with_alpha(cr, alpha * 0.95);
}

void StarrySky(cairo_t* cr, TRandom& random, double bottom, int count)
{
    for (int i = 0; i < count; ++i) {
        double x = random.Uniform(0, kScreenWidth);
        double y = random.Uniform(0, bottom);
        double size = random.Uniform(0.8, 2.2);
        // Stars fade toward the horizon: alpha is 0.35 + 0.6 * fade, which is 0.95 at the top and
        // 0.35 at `bottom`.
        double fade = 1 - y / bottom;
        // With a 0.15 chance a star becomes a four-pointed twinkle whose outer radius is 2.6 times
        // its size; otherwise it is a small dot.
        if (random.Chance(0.15)) {
            StarPath(cr, x, y, size * 2.6, size * 0.7, 4, 0);
        } else {
            CirclePath(cr, x, y, size * 0.8);
        }
        FillPreserve(cr, Palette::kWhite.WithAlpha(0.35 + 0.6 * fade));
        cairo_new_path(cr);
    }
}

void RollingHills(cairo_t* cr, double baseY, double amplitude, double phase, TColor top, TColor bottom,
                  double outline)
{
    // The outline starts and ends 10 px beyond the screen sides and below the bottom edge, so the
    // stroke never shows along those edges.
    cairo_move_to(cr, -10, kScreenHeight + 10);
    // Samples every 8 px from x -10 to 806. A slow wave with a period of about 609 px is added to
    // a faster wave of 0.3 amplitude with a period of about 258 px. Together they keep y within
    // baseY plus or minus 1.3 times the amplitude.
    for (double x = -10; x <= kScreenWidth + 10; x += 8) {
        double y =
            baseY + std::sin(x / 97 + phase) * amplitude + std::sin(x / 41 + phase * 2) * amplitude * 0.3;
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kScreenWidth + 10, kScreenHeight + 10);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, baseY - amplitude, 0, kScreenHeight, {{0, top}, {1, bottom}});
    // With an outline of 0 or less the path is discarded instead of stroked, which suits soft
    // background bands.
    if (outline > 0) {
        StrokeOutline(cr, outline);
    } else {
        cairo_new_path(cr);
    }
}

void Mountains(cairo_t* cr, double baseY, double height, double phase, TColor top, TColor bottom, bool snow)
{
    std::vector<TPoint> peaks;
    // Places a summit every 90 px from x -60 to 840, 11 in all. The product of the two sines keeps
    // h between 0.2 and 1.0 times `height`.
    for (double x = -60; x <= kScreenWidth + 60; x += 90) {
        double h = height * (0.6 + 0.4 * std::sin(x / 53 + phase) * std::sin(x / 131 + phase * 3));
        // Summits and the lower saddles 45 px to their right alternate, so even indices of `peaks`
        // are summits and odd indices are saddles; the snow loop relies on this.
        peaks.push_back({x, baseY - std::abs(h)});
        peaks.push_back({x + 45, baseY - std::abs(h) * 0.45});
    }
    cairo_move_to(cr, -60, kScreenHeight);
    for (const TPoint& point : peaks) {
        cairo_line_to(cr, point.X, point.Y);
    }
    cairo_line_to(cr, kScreenWidth + 60, kScreenHeight);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, baseY - height, 0, baseY + 60, {{0, top}, {1, bottom}});
    StrokeOutline(cr, 2.2);
    if (!snow) {
        return;
    }
    // Only summits get caps. Depth is a quarter of the summit's height, so summits under 48 px
    // tall are skipped, while a 150 px summit gets a cap 37.5 px deep.
    for (size_t i = 0; i < peaks.size(); i += 2) {
        const TPoint& peak = peaks[i];
        double depth = (baseY - peak.Y) * 0.25;
        if (depth < 12) {
            continue;
        }
        // A six-point cap hangs from the summit with a jagged lower edge that reaches 1.1 times
        // the depth in the middle.
        PolygonPath(cr, {{peak.X, peak.Y},
                         {peak.X + depth * 0.9, peak.Y + depth},
                         {peak.X + depth * 0.3, peak.Y + depth * 0.8},
                         {peak.X, peak.Y + depth * 1.1},
                         {peak.X - depth * 0.35, peak.Y + depth * 0.8},
                         {peak.X - depth * 0.9, peak.Y + depth}});
        FillPreserve(cr, Palette::kSnow);
        StrokeOutline(cr, 1.8);
    }
}

void Castle(cairo_t* cr, double cx, double groundY, double scale, bool silhouette, TColor wall,
            TColor windowLight)
{
    // Everything below is drawn in castle space, with the origin at the middle of the ground line,
    // y growing more negative upward, and lengths scaled by `scale`.
    TSaved saved(cr);
    cairo_translate(cr, cx, groundY);
    cairo_scale(cr, scale, scale);
    TColor roof = silhouette ? wall : Palette::kVelvet;
    // Fills the current path with the wall colour, flat for a silhouette, or otherwise as a
    // left-to-right gradient across the path's own extents, and then outlines it. Outline widths
    // are divided by scale so they look the same on screen; at scale 0.6, 2.5 becomes about 4.17
    // units.
    auto fillWall = [&] {
        if (silhouette) {
            FillPreserve(cr, wall);
        } else {
            double x0, y0, x1, y1;
            cairo_path_extents(cr, &x0, &y0, &x1, &y1);
            FillLinearPreserve(cr, x0, 0, x1, 0,
                               {{0, wall.Lighter(0.15)}, {0.7, wall}, {1, wall.Darker(0.2)}});
        }
        StrokeOutline(cr, 2.5 / scale);
    };
    auto tower = [&](double x, double width, double height) {
        cairo_rectangle(cr, x - width / 2, -height, width, height);
        fillWall();
        // Merlons start at the tower's left edge and step by a third of its width while staying
        // more than 2 short of the right edge. A width-18 tower gets three merlons, each 4 wide
        // and 7 tall.
        for (double bx = x - width / 2; bx < x + width / 2 - 2; bx += width / 3) {
            cairo_rectangle(cr, bx, -height - 7, width / 6 + 1, 7);
        }
        fillWall();
        // The roof overhangs the body by 5 on each side. Its apex sits 1.2 times the width above
        // the top, and topY repeats that value so the 16-unit pole and its pennant stand on the
        // peak.
        PolygonPath(
            cr,
            {{x - width / 2 - 5, -height - 6}, {x, -height - width * 1.2}, {x + width / 2 + 5, -height - 6}});
        if (silhouette) {
            FillPreserve(cr, roof);
            StrokeOutline(cr, 2.5 / scale);
        } else {
            FillShaded(cr, roof.Lighter(0.2), roof.Darker(0.2), 2.5 / scale);
        }
        double topY = -height - width * 1.2;
        cairo_move_to(cr, x, topY);
        cairo_line_to(cr, x, topY - 16);
        StrokeLine(cr, 2 / scale + 0.5, Palette::kInk);
        PolygonPath(cr, {{x, topY - 16}, {x + 17, topY - 12}, {x, topY - 8}});
        FillPreserve(cr, silhouette ? Palette::kRed.Darker(0.2) : Palette::kYellow);
        StrokeOutline(cr, 1.5 / scale);
    };
    // The curtain wall is 120 wide and 50 tall, with merlons every 16 units. It is drawn before
    // the towers so they cover its ends.
    cairo_rectangle(cr, -60, -50, 120, 50);
    fillWall();
    for (double x = -60; x < 60; x += 16) {
        cairo_rectangle(cr, x, -58, 9, 9);
    }
    fillWall();
    // Order matters here: the inner towers come first, the corner towers cover them, and the
    // 118-tall middle tower is painted last, in front.
    tower(-28, 18, 70);
    tower(30, 18, 74);
    tower(-60, 26, 86);
    tower(60, 26, 86);
    tower(0, 34, 118);
    // Gate.
    cairo_move_to(cr, -12, 0);
    cairo_line_to(cr, -12, -22);
    cairo_arc(cr, 0, -22, 12, M_PI, 2 * M_PI);
    cairo_line_to(cr, 12, 0);
    cairo_close_path(cr);
    FillPreserve(cr, silhouette ? wall.Darker(0.5) : Palette::kWoodDark);
    StrokeOutline(cr, 2 / scale);
    // Window centres line up under the towers at x -60, 60, -28 and 30, and the middle tower gets
    // two windows. In silhouette mode each window also gets a glow.
    const std::pair<double, double> windows[] = {{-60, -66}, {60, -66},  {0, -96},
                                                 {0, -70},   {-28, -50}, {30, -52}};
    for (auto [x, y] : windows) {
        RoundedRectPath(cr, x - 3.5, y - 6, 7, 12, 3.5);
        FillPreserve(cr, windowLight);
        StrokeOutline(cr, 1.2 / scale);
        if (silhouette) {
            Glow(cr, x, y, 12, windowLight.WithAlpha(0.35));
        }
    }
}

void RoundTree(cairo_t* cr, double x, double groundY, double height, TColor leaves)
{
    // The crown unit is 0.36 of the height. The trunk fills the lower half, and three overlapping
    // circles form the crown, the middle one largest and highest.
    double crown = height * 0.36;
    RoundedRectPath(cr, x - height * 0.05, groundY - height * 0.5, height * 0.1, height * 0.5, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2.2);
    cairo_new_path(cr);
    CirclePath(cr, x - crown * 0.45, groundY - height + crown * 1.05, crown * 0.7);
    CirclePath(cr, x + crown * 0.5, groundY - height + crown * 1.0, crown * 0.75);
    CirclePath(cr, x, groundY - height + crown * 0.75, crown * 0.85);
    {
        TSaved group(cr);
        // As in Cloud, the three circles are stroked and then filled inside one group, so only the
        // outer edge of their union keeps an ink line.
        cairo_push_group(cr);
        cairo_set_line_width(cr, 5);
        SetColor(cr, Palette::kInk);
        cairo_stroke_preserve(cr);
        FillLinearPreserve(cr, 0, groundY - height, 0, groundY - height + crown * 2,
                           {{0, leaves.Lighter(0.25)}, {1, leaves.Darker(0.25)}});
        cairo_new_path(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    Gloss(cr, x - crown * 0.2, groundY - height + crown * 0.8, crown * 0.6, crown * 0.5, 0.25);
}

void PineTree(cairo_t* cr, double x, double groundY, double height, TColor needles)
{
    cairo_rectangle(cr, x - height * 0.04, groundY - height * 0.18, height * 0.08, height * 0.18);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2);
    // Draws three tiers from the top down, each 0.22 of the height lower and 0.1 of it wider on
    // each side, so every lower tier covers the base of the tier above. The bottom tier ends 0.14
    // of the height above the ground, over the trunk top at 0.18.
    for (int tier = 0; tier < 3; ++tier) {
        double top = groundY - height + tier * height * 0.22;
        double width = height * (0.22 + tier * 0.1);
        double bottom = top + height * 0.42;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + width * 0.3, top + height * 0.15, x + width * 0.6, bottom - 6, x + width,
                       bottom);
        cairo_curve_to(cr, x + width * 0.3, bottom + 4, x - width * 0.3, bottom + 4, x - width, bottom);
        cairo_curve_to(cr, x - width * 0.6, bottom - 6, x - width * 0.3, top + height * 0.15, x, top);
        cairo_close_path(cr);
        FillShaded(cr, needles.Lighter(0.15), needles.Darker(0.25), 2.2);
    }
}

void Flower(cairo_t* cr, double x, double y, double size, TColor petals)
{
    // The stem is drawn first so the petals cover its top.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + size * 1.6);
    // Line widths scale with size but have minimums; size 4 would give a 0.72 stem, which is
    // raised to 1.5.
    StrokeLine(cr, std::max(1.5, size * 0.18), Palette::kGrassDark);
    for (int i = 0; i < 5; ++i) {
        // Five petals sit 72 degrees apart on a ring of radius size * 0.5 and are filled and
        // outlined as one path before the centre disc.
        double a = i * 2 * M_PI / 5;
        CirclePath(cr, x + std::cos(a) * size * 0.5, y + std::sin(a) * size * 0.5, size * 0.42);
    }
    FillPreserve(cr, petals);
    StrokeOutline(cr, std::max(1.0, size * 0.14));
    CirclePath(cr, x, y, size * 0.3);
    FillPreserve(cr, Palette::kYellow);
    StrokeOutline(cr, std::max(0.8, size * 0.1));
}

void GrassTufts(cairo_t* cr, TRandom& random, double y0, double y1, int count, TColor color)
{
    for (int i = 0; i < count; ++i) {
        double x = random.Uniform(0, kScreenWidth);
        double y = random.Uniform(y0, y1);
        // Tufts lower on the screen are taller: the height factor runs from 0.6 at y0 to 1.0 at
        // y1, and max(1, y1 - y0) avoids dividing by zero when y0 equals y1.
        double h = random.Uniform(6, 12) * (0.6 + 0.4 * (y - y0) / std::max(1.0, y1 - y0));
        // Each tuft has three blades 2 px apart. The outer two curve outward by up to 5 px at the
        // tip, the middle one stays straight, and all three are stroked together.
        for (int blade = -1; blade <= 1; ++blade) {
            cairo_move_to(cr, x + blade * 2, y);
            cairo_curve_to(cr, x + blade * 2, y - h * 0.5, x + blade * 4, y - h * 0.8, x + blade * 5, y - h);
        }
        StrokeLine(cr, 1.6, color);
    }
}

void Sun(cairo_t* cr, double cx, double cy, double radius, int rays)
{
    // A glow three times the radius is painted first so the rays and the disc sit over it.
    Glow(cr, cx, cy, radius * 3, Palette::kYellow.WithAlpha(0.45));
    for (int i = 0; i < rays; ++i) {
        double a = i * 2 * M_PI / rays;
        // Each ray is built in a frame rotated about the centre, as a triangle running from 1.15
        // to 1.7 radii.
        TSaved ray(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        PolygonPath(cr, {{radius * 1.15, -radius * 0.18}, {radius * 1.7, 0}, {radius * 1.15, radius * 0.18}});
        FillPreserve(cr, Palette::kYellow);
        StrokeOutline(cr, 2);
    }
    CirclePath(cr, cx, cy, radius);
    // The gradient centre is offset up and to the left by 0.3 of the radius and reaches 1.4 radii,
    // so the disc is lightest toward the upper left.
    FillRadialPreserve(
        cr, cx - radius * 0.3, cy - radius * 0.3, radius * 1.4,
        {{0, Palette::kGoldLight.Lighter(0.5)}, {0.6, Palette::kYellow}, {1, Palette::kOrange}});
    StrokeOutline(cr, 2.5);
}

void Rainbow(cairo_t* cr, double cx, double cy, double radius, double band, double alpha)
{
    const TColor colors[] = {Palette::kRed,   Palette::kOrange, Palette::kYellow,
                             Palette::kGreen, Palette::kBlue,   Palette::kPurple};
    for (int i = 0; i < 6; ++i) {
        // Draws upper half-arcs from pi to 2 pi, each one `band` inside the last. The extra 0.5 on
        // the stroke width overlaps neighbouring bands so no seam shows between them.
        cairo_arc(cr, cx, cy, radius - i * band, M_PI, 2 * M_PI);
        StrokeLine(cr, band + 0.5, colors[i].WithAlpha(alpha));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void SignBoard(cairo_t* cr, double x, double y, double width, double height, TRandom& random)
{
    // Posts stand at 12% and 88% of the width and run 90 tall from 10 above the board's bottom
    // edge. They are drawn first so the board covers their tops.
    for (double px : {x + width * 0.12, x + width * 0.88}) {
        RoundedRectPath(cr, px - 7, y + height - 10, 14, 90, 4);
        FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2.5);
    }
    {
        // A 30% black copy of the board, offset by (3, 6), gives a drop shadow under the plate.
        TSaved shadow(cr);
        RoundedRectPath(cr, x + 3, y + 6, width, height, 14);
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.3));
        cairo_new_path(cr);
    }
    WoodPlate(cr, {x, y, width, height}, 14, TWoodTone::Dark, random);
    // The gold band is inset 6 from the board edge, and the four studs sit 14 in from each corner,
    // inside it.
    GoldBand(cr, {x + 6, y + 6, width - 12, height - 12}, 9, 3);
    GoldStud(cr, x + 14, y + 14, 4);
    GoldStud(cr, x + width - 14, y + 14, 4);
    GoldStud(cr, x + 14, y + height - 14, 4);
    GoldStud(cr, x + width - 14, y + height - 14, 4);
}
