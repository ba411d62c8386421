/*
 * Paints the terrain pictures for level themes with cairo and registers them by name.
 * RegisterLevelTerrain pairs a fixed table of roles and pixel sizes with painter functions, and
 * for each theme adds one picture job per role plus an eight-frame breakable wall. Each painter
 * seeds its own TRandom from the picture name it is given. The painters share helpers: SurfacePath
 * and WaveUnder shape the top layer, FillSurface and SurfaceDetail fill and texture it,
 * SurfaceUnderline and HangingFringe dress its wavy edge, and SoilDetail adds strata and pebbles
 * below it.
 */
#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/WorldShapes.h"

#include <algorithm>
#include <functional>

namespace
{

// The walkable top layer: from y `top` down to a wavy underside about `depth` deep, across
// [0, width]. The wave repeats a whole number of times so that tiles meet seamlessly.
double WaveUnder(double x, double width, double depth)
{
    // The wave count is rounded to a whole number near one per 26 px, so the period divides width
    // exactly: width 200 gives 200/26 = 7.69, rounded to 8, period 25; width 400 gives 15 waves,
    // period 26.67. The max keeps the count at one or more for widths under 13, so the divisor
    // never reaches zero.
    double period = width / std::max(1.0, std::round(width / 26.0));
    // The result runs from depth - 7 up to depth; at x = 0 and x = width the cosine is 1, so both
    // sides sit at full depth and neighbouring tiles meet.
    return depth - 3.5 + 3.5 * std::cos(2 * M_PI * x / period);
}

// Builds a closed band: straight along the top from left to right, then back along the wavy
// underside from right to left in 2 px steps.
void SurfacePath(cairo_t* cr, double width, double top, double depth)
{
    // A new sub-path keeps the band from being joined to any current point already in the path.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, width, top);
    for (double x = width; x >= 0; x -= 2) {
        cairo_line_to(cr, x, top + WaveUnder(x, width, depth));
    }
    cairo_close_path(cr);
}

// Builds the path only; callers stroke it. It samples the same 2 px steps as SurfacePath, so the
// stroke lies on the band's filled edge.
void SurfaceUnderline(cairo_t* cr, double width, double top, double depth)
{
    cairo_move_to(cr, 0, top + WaveUnder(0, width, depth));
    for (double x = 2; x <= width; x += 2) {
        cairo_line_to(cr, x, top + WaveUnder(x, width, depth));
    }
}

// Texture of the top layer by the land's style, inside [margin, width - margin].
void SurfaceDetail(cairo_t* cr, const TLevelTheme& theme, double width, double top, double depth,
                   double margin, TRandom& random)
{
    TSaved saved(cr);
    SurfacePath(cr, width, top, depth);
    // Clipping to the band keeps marks that land near the wavy underside from spilling onto the
    // soil.
    cairo_clip(cr);
    cairo_new_path(cr);
    // About one mark per 9 px of width: width 200 gives 22 marks.
    int count = static_cast<int>(width / 9);
    for (int i = 0; i < count; ++i) {
        double x = random.Uniform(margin, width - margin);
        // Marks fall 4 px inside the nominal depth; any that land below the actual wavy underside
        // are clipped away.
        double y = top + random.Uniform(4, depth - 4);
        switch (theme.Style) {
        case TSurfaceStyle::Grass:
        case TSurfaceStyle::Moss:
            cairo_move_to(cr, x, y + 3);
            cairo_line_to(cr, x + random.Uniform(-2, 2), y - 3);
            StrokeLine(cr, 1.6, theme.SurfaceLight.WithAlpha(0.85));
            break;
        case TSurfaceStyle::Needles:
            cairo_move_to(cr, x - 3, y);
            cairo_line_to(cr, x + 3, y + random.Uniform(-2, 2));
            // Every third needle is drawn in the earth colour to break up the layer.
            StrokeLine(cr, 1.4, (i % 3 == 0 ? Palette::kEarth : theme.SurfaceLight).WithAlpha(0.8));
            break;
        case TSurfaceStyle::Snow:
            CirclePath(cr, x, y, random.Uniform(0.8, 1.6));
            FillPreserve(cr, Palette::kIce.WithAlpha(0.6));
            // FillPreserve keeps the circle's path, so it is dropped here to stop dots piling into
            // one path that would be filled again.
            cairo_new_path(cr);
            break;
        case TSurfaceStyle::Sand:
            cairo_move_to(cr, x - 5, y);
            cairo_curve_to(cr, x - 2, y - 2, x + 2, y - 2, x + 5, y);
            StrokeLine(cr, 1.3, theme.Soil.WithAlpha(0.6));
            break;
        case TSurfaceStyle::Dust:
            CirclePath(cr, x, y, random.Uniform(0.8, 1.8));
            FillPreserve(cr, theme.SoilDark.WithAlpha(0.5));
            cairo_new_path(cr);
            break;
        }
    }
    // A soft shine along the top edge.
    cairo_rectangle(cr, 0, top, width, 4);
    // The fade runs over 5 px but the rectangle is 4 tall, so the shine never reaches full
    // transparency within it; the band's clip still trims it.
    FillLinearPreserve(cr, 0, top, 0, top + 5,
                       {{0, Palette::kWhite.WithAlpha(0.35)}, {1, Palette::kWhite.WithAlpha(0)}});
    cairo_new_path(cr);
}

void FillSurface(cairo_t* cr, const TLevelTheme& theme, double width, double top, double depth)
{
    SurfacePath(cr, width, top, depth);
    // Shades from the light surface colour at the top edge to the plain surface colour at full
    // depth.
    FillVerticalPreserve(cr, top, top + depth, theme.SurfaceLight, theme.Surface);
    cairo_new_path(cr);
}

// What hangs below the top layer's edge: grass strands, icicles or moss.
void HangingFringe(cairo_t* cr, const TLevelTheme& theme, double width, double top, double depth,
                   double margin, TRandom& random)
{
    // One strand per 45 px of width, so widths under 45 get none; width 200 gives 4.
    int count = static_cast<int>(width / 45);
    for (int i = 0; i < count; ++i) {
        // Each strand gets its own equal slot and is jittered to 20–80% across it, so strands
        // never bunch: width 200 and margin 12 give 44 px slots, and the first strand lands
        // between x = 20.8 and 47.2.
        double x = margin + (width - 2 * margin) * (i + random.Uniform(0.2, 0.8)) / count;
        // Lifting by 1 px tucks the strand's root into the band's edge.
        double y = top + WaveUnder(x, width, depth) - 1;
        double length = random.Uniform(6, 12);
        if (theme.Style == TSurfaceStyle::Snow) {
            PolygonPath(cr, {{x - 3, y}, {x + 3, y}, {x, y + length}});
            FillShaded(cr, Palette::kWhite, Palette::kIce, 1.6);
        } else if (theme.Style == TSurfaceStyle::Grass || theme.Style == TSurfaceStyle::Moss ||
                   theme.Style == TSurfaceStyle::Needles) {
            // The same curve is stroked twice, 4 px in ink and then 2 px in the surface colour,
            // leaving a 1 px dark outline on each side. Sand and Dust styles get no fringe at all.
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 2, y + length * 0.5, x - 2, y + length * 0.7, x + 1, y + length);
            StrokeLine(cr, 4, Palette::kInk);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 2, y + length * 0.5, x - 2, y + length * 0.7, x + 1, y + length);
            StrokeLine(cr, 2, theme.Surface);
        }
    }
}

// Pebbles and strata in soil, in the rectangle given.
void SoilDetail(cairo_t* cr, const TLevelTheme& theme, double x0, double y0, double x1, double y1,
                double width, TRandom& random)
{
    // Two strata at 45% and 75% of the rectangle's height; the phase offset fraction * 7 keeps the
    // two lines from running parallel. The lines span the full picture width, not just x0..x1.
    for (double fraction : {0.45, 0.75}) {
        double y = y0 + (y1 - y0) * fraction;
        // As in WaveUnder, the period divides width, so strata line up at tile seams: width 200
        // gives 3 waves of 66.67 px.
        double period = width / std::max(1.0, std::round(width / 60.0));
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= width; x += 3) {
            cairo_line_to(cr, x, y + 3 * std::sin(2 * M_PI * x / period + fraction * 7));
        }
        StrokeLine(cr, 2, theme.SoilDark.WithAlpha(0.35));
    }
    // One pebble per 900 square px, but at least one: ground at 200 × 76 gives 16.
    int count = std::max(1, static_cast<int>((x1 - x0) * (y1 - y0) / 900));
    for (int i = 0; i < count; ++i) {
        // The 10 px and 8 px insets keep pebbles clear of the rectangle's edges.
        double x = random.Uniform(x0 + 10, x1 - 10);
        double y = random.Uniform(y0 + 8, y1 - 8);
        double r = random.Uniform(2.5, 5.5);
        EllipsePath(cr, x, y, r * 1.3, r);
        FillPreserve(cr, (i % 2 == 0 ? theme.Soil.Lighter(0.25) : theme.SoilDark).WithAlpha(0.7));
        StrokeOutline(cr, 1.3, theme.SoilDark.Darker(0.2).WithAlpha(0.7));
    }
}

// Ground that tiles side by side: no outline on its sides.
void PaintGround(cairo_t* cr, const TLevelTheme& theme, double width, double height, const std::string& seed)
{
    TRandom random(seed);
    constexpr double kTop = 2;
    constexpr double kDepth = 22;
    // The soil begins at y = 10, and the band's underside never rises above y = 17, so the band
    // always covers the top of the soil and no gap shows.
    cairo_rectangle(cr, 0, kTop + 8, width, height - kTop - 8);
    FillVerticalPreserve(cr, kTop, height, theme.Soil, theme.SoilDark);
    cairo_new_path(cr);
    // Soil detail starts at y = 24, below the deepest point of the wave. Soil is drawn first so
    // the surface band paints over it.
    SoilDetail(cr, theme, 0, kTop + kDepth, width, height, width, random);
    FillSurface(cr, theme, width, kTop, kDepth);
    SurfaceDetail(cr, theme, width, kTop, kDepth, 4, random);
    SurfaceUnderline(cr, width, kTop, kDepth);
    StrokeLine(cr, 2.2, Palette::kInk);
    // Only the top edge is outlined; the sides stay open so tiles join without seams.
    cairo_move_to(cr, 0, kTop);
    cairo_line_to(cr, width, kTop);
    StrokeLine(cr, kOutlineWidth, Palette::kInk);
    // The fringe is drawn last so strands hang over the underline.
    HangingFringe(cr, theme, width, kTop, kDepth, 12, random);
}

// The earth stacked under a stretch of ground: soil in the dark shade the ground's own picture
// ends on, and no grass of its own, so a camera looking down the stack sees one surface only.
void PaintDeepGround(cairo_t* cr, const TLevelTheme& theme, double width, double height,
                     const std::string& seed)
{
    TRandom random(seed);
    cairo_rectangle(cr, 0, 0, width, height);
    // Both gradient stops are SoilDark, giving a flat fill that matches the bottom of
    // PaintGround's gradient.
    FillVerticalPreserve(cr, 0, height, theme.SoilDark, theme.SoilDark);
    cairo_new_path(cr);
    SoilDetail(cr, theme, 0, 0, width, height, width, random);
}

// A floating slab: a top layer over a rounded underside, outlined all round.
void PaintPlatform(cairo_t* cr, const TLevelTheme& theme, double width, double height,
                   const std::string& seed)
{
    TRandom random(seed);
    // A 40 px slab gives 18, capped at 16.
    const double depth = std::min(16.0, height * 0.45);
    auto outline = [&] {
        // For height 40 the radius is min(14, 18) = 14.
        RoundedRectPath(cr, 1.5, 1.5, width - 3, height - 3, std::min(14.0, height / 2 - 2));
    };
    outline();
    FillVerticalPreserve(cr, 0, height, theme.Soil, theme.SoilDark);
    cairo_new_path(cr);
    {
        // Soil and surface are clipped to the rounded outline so they do not poke past its
        // corners.
        TSaved saved(cr);
        outline();
        cairo_clip(cr);
        cairo_new_path(cr);
        SoilDetail(cr, theme, 0, depth, width, height, width, random);
        FillSurface(cr, theme, width, 1.5, depth);
        SurfaceDetail(cr, theme, width, 1.5, depth, 6, random);
        SurfaceUnderline(cr, width, 1.5, depth);
        StrokeLine(cr, 2, Palette::kInk);
    }
    // The outline is stroked after the clipped block so the border lies over everything inside it.
    outline();
    StrokeOutline(cr);
    // The fringe is drawn outside the clip, so strands can hang below the slab's edge.
    HangingFringe(cr, theme, width, 1.5, depth, 16, random);
}

// Masonry: rows of stones with the land's surface as a lip on top.
void PaintMasonry(cairo_t* cr, const TLevelTheme& theme, double width, double height, double course,
                  const std::string& seed)
{
    TRandom random(seed);
    auto outline = [&] { RoundedRectPath(cr, 1.5, 1.5, width - 3, height - 3, 6); };
    outline();
    FillVerticalPreserve(cr, 0, height, theme.StoneDark.Lighter(0.1), theme.StoneDark.Darker(0.15));
    cairo_new_path(cr);
    {
        TSaved saved(cr);
        outline();
        cairo_clip(cr);
        cairo_new_path(cr);
        int row = 0;
        // Rows start 6 px down and step by course; the last row may run past the bottom and is
        // trimmed by the clip.
        for (double y = 6; y < height; y += course, ++row) {
            // Bricks are 1.9 courses long but no wider than the wall: a 60 px wall with course 25
            // gives min(54, 47.5) = 47.5.
            double brick = std::min(width - 6, course * 1.9);
            // Odd rows start half a brick to the left, giving a running bond.
            for (double x = (row % 2 == 0 ? 3 : 3 - brick / 2); x < width; x += brick) {
                double shade = random.Uniform(-0.08, 0.08);
                // Each stone gets a random tint within ±8% of the theme's stone colour.
                TColor base = shade > 0 ? theme.Stone.Lighter(shade) : theme.Stone.Darker(-shade);
                RoundedRectPath(cr, x + 1.5, y + 1.5, brick - 3, course - 3, 4);
                FillVerticalPreserve(cr, y, y + course, base.Lighter(0.2), base.Darker(0.08));
                StrokeOutline(cr, 1.5, theme.StoneDark.Darker(0.35));
            }
        }
        // The lip is a band 9 deep whose underside waves between 2 and 9 px below its top; it
        // covers the top of the first row of stones.
        FillSurface(cr, theme, width, 1.5, 9);
        SurfaceUnderline(cr, width, 1.5, 9);
        StrokeLine(cr, 1.8, Palette::kInk);
    }
    outline();
    StrokeOutline(cr);
}

// A timber beam to hang from: grain, iron bands and the land's top on it.
void PaintLedge(cairo_t* cr, const TLevelTheme& theme, double width, double height, const std::string& seed)
{
    TRandom random(seed);
    // A radius of height/2 - 2 makes the ends fully round: 10 px for a 24 px ledge.
    RoundedRectPath(cr, 1.5, 2.5, width - 3, height - 4, height / 2 - 2);
    FillVerticalPreserve(cr, 0, height, theme.Plank.Lighter(0.2), theme.PlankDark);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // Grain lines sit at 35%, 55% and 75% of the height.
        double y = height * (0.35 + 0.2 * i);
        cairo_move_to(cr, 8, y);
        cairo_curve_to(cr, width * 0.3, y + random.Uniform(-2, 2), width * 0.6, y + random.Uniform(-2, 2),
                       width - 10, y);
        StrokeLine(cr, 1.3, theme.PlankDark.Darker(0.2).WithAlpha(0.6));
    }
    // Iron bands sit at 22% and 78% of the width, each with a rivet at mid-height.
    for (double x : {width * 0.22, width * 0.78}) {
        cairo_rectangle(cr, x - 3, 2.5, 6, height - 4);
        FillPreserve(cr, Palette::kSteelDark);
        StrokeOutline(cr, 1.4);
        CirclePath(cr, x, height / 2, 1.6);
        FillPreserve(cr, Palette::kSteelLight);
        cairo_new_path(cr);
    }
    // The outline is redrawn after the bands so the border crosses over their ends.
    RoundedRectPath(cr, 1.5, 2.5, width - 3, height - 4, height / 2 - 2);
    StrokeOutline(cr);
    if (theme.Style == TSurfaceStyle::Snow) {
        SmoothClosedPath(cr, {{4, 5}, {width * 0.3, 0.5}, {width * 0.7, 1}, {width - 4, 5}, {width * 0.6, 6}},
                         0.6);
        FillShaded(cr, Palette::kWhite, Palette::kSnow, 1.8);
    }
}

// A breakable wall: whole at frame 0, then its stones tumble into a heap.
void PaintBreakable(cairo_t* cr, const TLevelTheme& theme, double width, double height, int frame, int frames,
                    const std::string& seed)
{
    // X, Y, W, H are the stone's place in the standing wall; ToX and ToY are where it rests; Spin
    // is its total turn in degrees.
    struct TStone {
        double X, Y, W, H;
        double ToX, ToY, Spin;
    };
    TRandom random(seed);
    constexpr double kCourse = 20;
    std::vector<TStone> stones;
    int row = 0;
    // 20 px courses: a 160 px wall gives 8 rows.
    for (double y = 0; y + kCourse <= height; y += kCourse, ++row) {
        double brick = width / 2;
        // Bricks are half the width and clamped to [1, width - 1], so odd rows get half stones at
        // the ends: with width 60, even rows have 1–31 and 31–59, and odd rows have 1–16, 16–46
        // and 46–59, giving 20 stones in all.
        for (double x = (row % 2 == 0 ? 1 : 1 - brick / 2); x < width - 1; x += brick) {
            double left = std::max(1.0, x);
            double right = std::min(width - 1, x + brick);
            stones.push_back({left, y, right - left, kCourse, 0, 0, random.Uniform(-70, 70)});
        }
    }
    // Where each stone comes to rest: a heap at the foot of the wall.
    for (size_t i = 0; i < stones.size(); ++i) {
        stones[i].ToX = random.Uniform(-6, width - stones[i].W + 6);
        // Stones rest on the floor raised by up to 26 px; the lift shrinks with index, so the top
        // stones, pushed first, can pile highest and the last ones lie almost flat.
        stones[i].ToY =
            height - stones[i].H - random.Uniform(0, 26) * (1 - static_cast<double>(i) / stones.size());
    }
    // Progress runs from 0 at frame 0 to 1 at the last frame; with a single frame it stays at 0.
    double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0;
    // Squaring eases the fall in, like gravity.
    double fall = t * t;
    for (size_t i = 0; i < stones.size(); ++i) {
        const TStone& s = stones[i];
        // Top stones let go first.
        double delay = 0.3 * s.Y / height;
        // With 8 frames, frame 4 gives fall = 0.327; the top stone (delay 0) is 32.7% of the way,
        // and the bottom stone (Y = 140, delay 0.2625) is at (0.327 - 0.2625) / 0.7375 ≈ 0.087. At
        // the last frame every stone reaches 1.
        double local = std::clamp((fall - delay) / (1 - delay), 0.0, 1.0);
        double x = s.X + (s.ToX - s.X) * local;
        double y = s.Y + (s.ToY - s.Y) * local;
        TSaved saved(cr);
        // Moving to the stone's centre makes it spin about its middle.
        cairo_translate(cr, x + s.W / 2, y + s.H / 2);
        cairo_rotate(cr, s.Spin * local * kDegrees);
        RoundedRectPath(cr, -s.W / 2 + 1, -s.H / 2 + 1, s.W - 2, s.H - 2, 4);
        FillVerticalPreserve(cr, -s.H / 2, s.H / 2, theme.Stone.Lighter(0.2), theme.Stone.Darker(0.12));
        StrokeOutline(cr, 2);
    }
    // Cracks are drawn only on the intact frame.
    if (frame == 0) {
        // Cracks give away that this wall will not hold.
        SmoothOpenPath(cr,
                       {{width * 0.3, 8},
                        {width * 0.45, height * 0.3},
                        {width * 0.35, height * 0.5},
                        {width * 0.6, height * 0.75},
                        {width * 0.5, height - 6}},
                       0.2);
        StrokeLine(cr, 2, Palette::kInk);
    }
    if (frame > 0) {
        // Dust uses a separate random stream, seeded from the name plus a suffix, so its draws
        // leave the stone layout's stream untouched.
        TRandom dust(seed + "dust");
        for (int i = 0; i < 10; ++i) {
            // Puffs grow with progress while their alpha fades as 1 - t, so on the last frame they
            // are fully transparent.
            double r = (4 + 10 * t) * dust.Uniform(0.6, 1.2);
            Glow(cr, dust.Uniform(0, width), height - dust.Uniform(5, 40), r,
                 theme.Stone.Lighter(0.4).WithAlpha(0.5 * (1 - t)));
        }
    }
}

// One terrain role: the name suffix, the picture size in pixels, and a painter taking width,
// height and a seed string.
struct TTerrainPiece {
    const char* Role;
    int Width;
    int Height;
    std::function<void(cairo_t*, const TLevelTheme&, double, double, const std::string&)> Paint;
};

} // namespace

std::string ThemePictureName(const TLevelTheme& theme, const std::string& role)
{
    // A theme named "forest" and role "ground" give "forest_ground.level".
    return theme.Name + "_" + role + ".level";
}

void RegisterLevelTerrain(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes)
{
    // Binds a course height and adapts PaintMasonry to the common painter signature.
    auto masonry = [](double course) {
        return [course](cairo_t* cr, const TLevelTheme& theme, double w, double h, const std::string& seed) {
            PaintMasonry(cr, theme, w, h, course, seed);
        };
    };
    const std::vector<TTerrainPiece> pieces{
        {"ground", 200, 100, PaintGround},
        {"ground_wide", 400, 100, PaintGround},
        {"ground_deep", 200, 300, PaintDeepGround},
        {"platform", 200, 40, PaintPlatform},
        {"platform_small", 100, 40, PaintPlatform},
        {"platform_long", 300, 40, PaintPlatform},
        {"wall", 60, 200, masonry(25)},
        {"wall_tall", 60, 400, masonry(25)},
        {"block", 100, 100, masonry(33)},
        {"block_small", 50, 50, masonry(24)},
        {"ledge", 120, 24, PaintLedge},
        {"ledge_short", 60, 24, PaintLedge},
    };
    for (const TLevelTheme& theme : themes) {
        for (const TTerrainPiece& piece : pieces) {
            std::string name = ThemePictureName(theme, piece.Role);
            // Theme and piece are captured by value, so the job stays valid after this loop and
            // the local table are gone; the picture name doubles as the random seed.
            registry.Add(name, piece.Width, piece.Height, [theme, piece, name](cairo_t* cr) {
                piece.Paint(cr, theme, piece.Width, piece.Height, name);
            });
        }
        constexpr int kBreakFrames = 8;
        std::string name = ThemePictureName(theme, "breakable");
        // The breakable wall is added as a frame-taking job with a fixed 60 × 160 size and 8
        // frames.
        registry.Add(TPictureJob{name, 60, 160, kBreakFrames, [theme, name](cairo_t* cr, int frame) {
                                     PaintBreakable(cr, theme, 60, 160, frame, kBreakFrames, name);
                                 }});
    }
}
