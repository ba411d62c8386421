// The world map of the progress scene and its overlays: the continent highlights (each drawn
// centred on its place on the map), the two routes with their empty stops, and the dot of a
// reached stop. Continent outlines and the route come from assets/art/ui/world-map.txt.

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiKit.h"
#include "tools/artbuild/UiPictures.h"
#include "tools/artbuild/UiScenery.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace
{

struct TIsland {
    TPoint Center;
    double RadiusX = 0;
    double RadiusY = 0;
};

struct TContinent {
    std::string Picture;
    TPoint Center;
    TColor Land;
    std::vector<TPoint> Outline;
    std::vector<TIsland> Islands;
};

struct TDecoration {
    std::string Kind;
    TPoint Place;
    double Size = 0;
};

struct TWorldMap {
    std::vector<TContinent> Continents;
    std::vector<TDecoration> Decorations;
    std::map<int, TPoint> Dots;
};

// The two routes of the campaign: path 1 visits dots 1–42, path 2 dots 43–85.
constexpr int kPathOneFirst = 1;
constexpr int kPathOneLast = 42;
constexpr int kPathTwoFirst = 43;
constexpr int kPathTwoLast = 85;

// Reads the map file line by line: text after '#' is dropped, blank lines are skipped, and the
// first word picks the kind of line. Any first word other than the four keywords starts a line of
// outline coordinates for the most recent continent. Every error message carries the file path and
// line number.
TWorldMap ReadWorldMap(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    TWorldMap map;
    std::string line;
    int lineNumber = 0;
    // fail always throws, so code after a failed check in the same branch never runs. For example,
    // found->Islands is never reached with the end iterator.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // When the line has no '#', find returns npos and substr(0, npos) keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) {
            continue;
        }
        if (keyword == "continent") {
            TContinent continent;
            std::string color;
            std::string decoration;
            if (!(words >> continent.Picture >> continent.Center.X >> continent.Center.Y >> color)) {
                fail("continent needs a picture name, a centre and a colour");
            }
            // The colour word is read as hexadecimal digits and handed to Rgb as one packed
            // number.
            continent.Land = Rgb(static_cast<uint32_t>(std::stoul(color, nullptr, 16)));
            // The continent is stored before its islands and outline are known. Later "island"
            // lines and outline lines attach to the stored copy, so they must come after their
            // "continent" line.
            map.Continents.push_back(continent);
        } else if (keyword == "island") {
            std::string owner;
            TIsland island;
            if (!(words >> owner >> island.Center.X >> island.Center.Y >> island.RadiusX >> island.RadiusY)) {
                fail("island needs a continent, a centre and two radii");
            }
            // Islands find their owner by picture name. If two continents share a name, the first
            // one gets the island.
            auto found = std::find_if(map.Continents.begin(), map.Continents.end(),
                                      [&](const TContinent& c) { return c.Picture == owner; });
            if (found == map.Continents.end()) {
                fail("island of an unknown continent " + owner);
            }
            found->Islands.push_back(island);
        } else if (keyword == "decoration") {
            TDecoration decoration;
            if (!(words >> decoration.Kind >> decoration.Place.X >> decoration.Place.Y >> decoration.Size)) {
                fail("decoration needs a kind, a place and a size");
            }
            map.Decorations.push_back(decoration);
        } else if (keyword == "dot") {
            int number = 0;
            TPoint place;
            if (!(words >> number >> place.X >> place.Y)) {
                fail("dot needs a number and a place");
            }
            // A repeated dot number replaces the earlier place, because operator[] overwrites the
            // entry.
            map.Dots[number] = place;
        } else {
            // Outline points continue the last continent.
            if (map.Continents.empty()) {
                fail("outline points before any continent");
            }
            // The line is parsed again from its start, so the first word, which was taken as the
            // keyword, becomes the first X coordinate. Each X Y pair is appended to the outline in
            // file order.
            std::istringstream numbers(line);
            TPoint point;
            while (numbers >> point.X >> point.Y) {
                map.Continents.back().Outline.push_back(point);
            }
            // Reading stops either at the end of the line, which sets eof and is accepted, or at a
            // word that is not a number, which is reported.
            if (!numbers.eof()) {
                fail("outline points must be numbers");
            }
        }
    }
    return map;
}

// Declared ahead so CheckDotsOnLand can build the land shape before LandPath's definition.
void LandPath(cairo_t* cr, const TContinent& continent);

// Every stop of both routes must stand on land, or the map would show a dot in the sea.
void CheckDotsOnLand(const TWorldMap& map, const std::string& path)
{
    // The 1×1 surface exists only to hold a cairo context. cairo_in_fill tests the path's geometry
    // in user space, so the surface size does not limit where dots can be tested.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    // Every continent is appended to one path without clearing it, so a dot passes if it falls
    // inside the combined fill of all outlines and islands.
    for (const TContinent& continent : map.Continents) {
        LandPath(cr, continent);
    }
    std::string error;
    // The loop stops at the first problem, so only one missing or sea-bound dot is reported per
    // run. Dots 1 to 85 are checked as one range because path two starts right after path one.
    for (int dot = kPathOneFirst; dot <= kPathTwoLast && error.empty(); ++dot) {
        auto found = map.Dots.find(dot);
        if (found == map.Dots.end()) {
            error = path + ": dot " + std::to_string(dot) + " is missing";
        } else if (!cairo_in_fill(cr, found->second.X, found->second.Y)) {
            error = path + ": dot " + std::to_string(dot) + " lies in the sea";
        }
    }
    // The context and surface are released before the throw, so an error leaves nothing allocated.
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    if (!error.empty()) {
        throw std::runtime_error(error);
    }
}

// Adds subpaths without clearing the current path. The caller fills or strokes the result, which
// consumes it, so each use needs a fresh call.
void LandPath(cairo_t* cr, const TContinent& continent)
{
    SmoothClosedPath(cr, continent.Outline, 0.9);
    // Island ellipses become extra closed subpaths next to the smoothed outline, so they fill,
    // stroke and hit-test together with it.
    for (const TIsland& island : continent.Islands) {
        EllipsePath(cr, island.Center.X, island.Center.Y, island.RadiusX, island.RadiusY);
    }
}

// ---- Decorations drawn on the land -----------------------------------------------------------

void DrawDecoration(cairo_t* cr, const TDecoration& decoration)
{
    // Place is the middle of the figure and Size its scale. Most figures reach about s/2 below
    // Place, where the ground line sits.
    const double x = decoration.Place.X;
    const double y = decoration.Place.Y;
    const double s = decoration.Size;
    if (decoration.Kind == "castle") {
        Castle(cr, x, y + s / 2, s / 130, false, Palette::kStoneLight, Palette::kGoldLight);
    } else if (decoration.Kind == "pine") {
        PineTree(cr, x, y + s / 2, s, Palette::kGrassDark);
    } else if (decoration.Kind == "palm") {
        // The trunk curve is stroked twice, first wide in ink and then narrow in light wood, which
        // leaves a dark edge around the trunk.
        cairo_move_to(cr, x, y + s / 2);
        cairo_curve_to(cr, x + s * 0.1, y, x - s * 0.05, y - s * 0.2, x + s * 0.05, y - s * 0.35);
        StrokeLine(cr, 4, Palette::kInk);
        cairo_move_to(cr, x, y + s / 2);
        cairo_curve_to(cr, x + s * 0.1, y, x - s * 0.05, y - s * 0.2, x + s * 0.05, y - s * 0.35);
        StrokeLine(cr, 2, Palette::kWoodLight);
        // Five leaves fan out in radians from the crown at the top of the trunk. Each ellipse is
        // centred 0.28·s along its rotated x axis, so it starts near the crown. TSaved undoes each
        // leaf's rotation.
        for (double a : {-2.6, -1.9, -1.2, -0.5, 0.2}) {
            TSaved leaf(cr);
            cairo_translate(cr, x + s * 0.05, y - s * 0.35);
            cairo_rotate(cr, a);
            EllipsePath(cr, s * 0.28, 0, s * 0.3, s * 0.09);
            FillShaded(cr, Palette::kGrassLight, Palette::kGrassDark, 1.5);
        }
    } else if (decoration.Kind == "peaks") {
        PolygonPath(cr, {{x - s * 0.7, y + s * 0.4},
                         {x - s * 0.15, y - s * 0.45},
                         {x + s * 0.1, y - s * 0.1},
                         {x + s * 0.3, y - s * 0.3},
                         {x + s * 0.75, y + s * 0.4}});
        FillShaded(cr, Palette::kStoneLight, Palette::kStone, 1.8);
        // The snow cap shares the main peak's top vertex at (x − 0.15s, y − 0.45s), so it sits
        // exactly on the summit.
        PolygonPath(cr, {{x - s * 0.15, y - s * 0.45},
                         {x + s * 0.02, y - s * 0.2},
                         {x - s * 0.12, y - s * 0.25},
                         {x - s * 0.3, y - s * 0.18}});
        FillPreserve(cr, Palette::kSnow);
        StrokeOutline(cr, 1.2);
    } else if (decoration.Kind == "pyramid") {
        PolygonPath(cr, {{x - s * 0.6, y + s * 0.35}, {x, y - s * 0.45}, {x + s * 0.6, y + s * 0.35}});
        FillShaded(cr, Palette::kSand, Palette::kSandDark, 1.8);
        cairo_move_to(cr, x, y - s * 0.45);
        cairo_line_to(cr, x + s * 0.15, y + s * 0.35);
        StrokeLine(cr, 1.2, Palette::kEarth);
    } else if (decoration.Kind == "acacia") {
        cairo_move_to(cr, x, y + s * 0.45);
        cairo_line_to(cr, x, y - s * 0.1);
        StrokeLine(cr, 3, Palette::kWoodDark);
        EllipsePath(cr, x, y - s * 0.2, s * 0.55, s * 0.18);
        FillShaded(cr, Palette::kGrassLight, Palette::kGrass, 1.8);
    } else if (decoration.Kind == "temple") {
        // The temple has three tiers that narrow and rise. For s = 40 the widths are 36, 27.2 and
        // 18.4, and the tier bases ty sit at y+12, y+0.8 and y−10.4.
        for (int tier = 0; tier < 3; ++tier) {
            double w = s * (0.9 - tier * 0.22);
            double ty = y + s * 0.3 - tier * s * 0.28;
            PolygonPath(cr, {{x - w / 2 - 3, ty},
                             {x + w / 2 + 3, ty},
                             {x + w / 2 - 2, ty - s * 0.1},
                             {x - w / 2 + 2, ty - s * 0.1}});
            FillShaded(cr, Palette::kRed, Palette::kVelvet, 1.5);
            cairo_rectangle(cr, x - w / 2 + 3, ty, w - 6, s * 0.18);
            FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.2);
        }
    } else if (decoration.Kind == "rock") {
        cairo_move_to(cr, x - s * 0.8, y + s * 0.3);
        cairo_curve_to(cr, x - s * 0.7, y - s * 0.3, x + s * 0.6, y - s * 0.35, x + s * 0.8, y + s * 0.3);
        cairo_close_path(cr);
        FillShaded(cr, Palette::kOrange, Palette::kOutbackRed, 1.8);
    } else {
        // An unknown kind is only caught when the map picture is drawn, not while the file is
        // read.
        throw std::runtime_error("unknown map decoration " + decoration.Kind);
    }
}

// ---- The map picture -----------------------------------------------------------------------

void SeaWaves(cairo_t* cr, TRandom& random)
{
    // Seventy wave strokes are placed at random below the header band, which ends around y 100,
    // and kept 20 px inside the sides.
    for (int i = 0; i < 70; ++i) {
        double x = random.Uniform(20, 780);
        double y = random.Uniform(110, 580);
        cairo_move_to(cr, x - 8, y);
        cairo_curve_to(cr, x - 5, y - 4, x - 2, y - 4, x, y);
        cairo_curve_to(cr, x + 2, y + 4, x + 5, y + 4, x + 8, y);
        StrokeLine(cr, 1.6, Palette::kWhite.WithAlpha(0.45));
    }
}

void CompassRose(cairo_t* cr, double cx, double cy, double radius)
{
    CirclePath(cr, cx, cy, radius * 0.72);
    FillPreserve(cr, Palette::kParchmentLight.WithAlpha(0.8));
    StrokeOutline(cr, 2);
    for (int i = 0; i < 8; ++i) {
        // i = 0 gives −π/2, so the first point faces up, and that point is filled red. Even points
        // are full length and odd points are 0.6 of the radius.
        double a = i * M_PI / 4 - M_PI / 2;
        double length = i % 2 == 0 ? radius : radius * 0.6;
        TSaved point(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        PolygonPath(cr, {{0, -radius * 0.12}, {length, 0}, {0, radius * 0.12}});
        FillPreserve(cr, i == 0 ? Palette::kRed : (i % 2 == 0 ? Palette::kGold : Palette::kParchmentDark));
        StrokeOutline(cr, 1.5);
    }
    GoldStud(cr, cx, cy, radius * 0.12);
}

// The ship is drawn in a 40-unit frame and scaled. A size of 36 gives a scale of 0.9.
void Ship(cairo_t* cr, double x, double y, double size)
{
    TSaved saved(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 40, size / 40);
    cairo_move_to(cr, -20, 0);
    cairo_line_to(cr, 20, 0);
    cairo_curve_to(cr, 16, 10, -16, 10, -20, 0);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -30);
    StrokeLine(cr, 2, Palette::kInk);
    PolygonPath(cr, {{2, -28}, {18, -6}, {2, -6}});
    // Both sails are collected into one path and filled together with a single shade.
    PolygonPath(cr, {{-2, -26}, {-14, -6}, {-2, -6}});
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark, 1.8);
    PolygonPath(cr, {{0, -30}, {10, -27}, {0, -24}});
    FillPreserve(cr, Palette::kRed);
    StrokeOutline(cr, 1.2);
}

void DrawMap(cairo_t* cr, const TWorldMap& map)
{
    TRandom random("game_progress.image");
    // Old-map sea, lighter in the middle.
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    FillRadialPreserve(cr, 420, 330, 520, {{0, Rgb(0x8FD0D0)}, {0.7, Rgb(0x5FB0BE)}, {1, Rgb(0x3F8AA0)}});
    // FillRadialPreserve keeps the rectangle as the current path, so it is cleared before the
    // waves add their own strokes.
    cairo_new_path(cr);
    SeaWaves(cr, random);
    for (const TContinent& continent : map.Continents) {
        // Shallow water along the coast, then the land.
        LandPath(cr, continent);
        // The coast band is 12 wide. The land filled afterwards covers its inner half, which
        // leaves a 6 px pale rim in the sea.
        cairo_set_line_width(cr, 12);
        SetColor(cr, Rgb(0xB8E8E0, 0.6));
        cairo_stroke(cr);
        LandPath(cr, continent);
        FillLinearPreserve(cr, 0, continent.Center.Y - 110, 0, continent.Center.Y + 110,
                           {{0, continent.Land.Lighter(0.2)}, {1, continent.Land.Darker(0.12)}});
        {
            TSaved texture(cr);
            // Clipping to the land keeps the blotches inside the coast. The clip is undone when
            // the texture block's TSaved ends, and new_path drops the preserved outline so Glow
            // starts from an empty path.
            cairo_clip_preserve(cr);
            cairo_new_path(cr);
            // Each continent has its own generator, so its blotches do not shift when other
            // continents draw more or fewer values from the shared one.
            TRandom blotches(continent.Picture);
            for (int i = 0; i < 8; ++i) {
                // Eight darker spots are placed within ±90 by ±80 of the centre, with radii from
                // 14 to 30.
                Glow(cr, continent.Center.X + blotches.Uniform(-90, 90),
                     continent.Center.Y + blotches.Uniform(-80, 80), blotches.Uniform(14, 30),
                     continent.Land.Darker(0.25).WithAlpha(0.3));
            }
        }
        // The stroke above and the fill consumed the path, so it is rebuilt for the outline.
        LandPath(cr, continent);
        StrokeOutline(cr, 2.5);
    }
    for (const TDecoration& decoration : map.Decorations) {
        DrawDecoration(cr, decoration);
    }
    CompassRose(cr, 100, 370, 44);
    Ship(cr, 350, 280, 36);
    Ship(cr, 600, 420, 30);
    // The header: heading at y 30, score at y 65 and the eight trophy coins at y 65.
    TRandom wood("game_progress.header");
    // The plate and band reach past the picture edges, so only their lower edge shows, with the
    // band's bottom edge at y 100 just above the plate's at y 102.
    WoodPlate(cr, {-10, -10, kScreenWidth + 20, 112}, 0, TWoodTone::Dark, wood);
    GoldBand(cr, {-20, -20, kScreenWidth + 40, 120}, 0, 4);
    for (int coin = 0; coin < 8; ++coin) {
        // The coins sit in two groups of four: 63, 133, 203 and 273, then 523, 593, 663 and 733.
        // This leaves the middle free for the heading and score.
        double x = coin < 4 ? 63 + 70 * coin : 523 + 70 * (coin - 4);
        CirclePath(cr, x, 65, 29);
        FillRadialPreserve(cr, x, 62, 30, {{0, Rgb(0x1A0E06, 0.8)}, {1, Rgb(0x3A2414, 0.7)}});
        StrokeOutline(cr, 2);
        CirclePath(cr, x, 65, 31.5);
        StrokeLine(cr, 2, Palette::kGold.WithAlpha(0.8));
    }
    // Parchment-dark rim around the sea.
    cairo_rectangle(cr, 0, 100, kScreenWidth, kScreenHeight - 100);
    // A black shade fades from 35% at y 100 to clear at y 112, which gives a short shadow under
    // the header.
    FillLinearPreserve(cr, 0, 100, 0, 112,
                       {{0, Palette::kBlack.WithAlpha(0.35)}, {1, Palette::kBlack.WithAlpha(0)}});
    cairo_new_path(cr);
}

// ---- Overlays ------------------------------------------------------------------------------

struct TBounds {
    // Half sizes are used because the highlight picture extends equally on every side of the
    // continent centre.
    double HalfWidth = 0;
    double HalfHeight = 0;
};

// The highlight must be centred on the continent's centre, so its picture is symmetric around it.
TBounds HighlightBounds(const TContinent& continent)
{
    // The margin leaves room for the 22-wide glow stroke in DrawHighlight, half of which (11) lies
    // outside the outline.
    constexpr double kGlowMargin = 16;
    TBounds bounds;
    auto include = [&](double x, double y) {
        bounds.HalfWidth = std::max(bounds.HalfWidth, std::abs(x - continent.Center.X));
        bounds.HalfHeight = std::max(bounds.HalfHeight, std::abs(y - continent.Center.Y));
    };
    for (const TPoint& point : continent.Outline) {
        include(point.X, point.Y);
    }
    // Each island adds two opposite corners of its bounding box. Because distances are taken as
    // absolute values, this covers its whole extent on both sides.
    for (const TIsland& island : continent.Islands) {
        include(island.Center.X - island.RadiusX, island.Center.Y - island.RadiusY);
        include(island.Center.X + island.RadiusX, island.Center.Y + island.RadiusY);
    }
    // Sizes are rounded up to whole pixels. For example, a farthest point 103.4 from the centre
    // gives 119.4, which becomes 120, for a 240 px wide picture.
    bounds.HalfWidth = std::ceil(bounds.HalfWidth + kGlowMargin);
    bounds.HalfHeight = std::ceil(bounds.HalfHeight + kGlowMargin);
    return bounds;
}

void DrawHighlight(cairo_t* cr, const TContinent& continent, const TBounds& bounds)
{
    // The shift moves the continent centre to the middle of the picture. For a centre at (300,
    // 200) and half sizes of 120 by 90, the shift is (−180, −110).
    cairo_translate(cr, bounds.HalfWidth - continent.Center.X, bounds.HalfHeight - continent.Center.Y);
    LandPath(cr, continent);
    // The glow uses the same path twice: a wide faint stroke, then a narrower, brighter one on
    // top.
    cairo_set_line_width(cr, 22);
    SetColor(cr, Palette::kGoldLight.WithAlpha(0.35));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 12);
    SetColor(cr, Palette::kGoldLight.WithAlpha(0.5));
    cairo_stroke(cr);
    LandPath(cr, continent);
    // The gradient coordinates are in map space and run ±100 around the centre, because the
    // translate above already applies.
    FillLinearPreserve(cr, 0, continent.Center.Y - 100, 0, continent.Center.Y + 100,
                       {{0, continent.Land.Lighter(0.45)}, {1, continent.Land.Lighter(0.15)}});
    // A 6 px ink stroke under a 3.5 px gold stroke leaves a dark edge on both sides of the gold
    // line.
    cairo_set_line_width(cr, 6);
    SetColor(cr, Palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    SetColor(cr, Palette::kGold);
    cairo_stroke(cr);
}

void DrawRoute(cairo_t* cr, const TWorldMap& map, int first, int last)
{
    std::vector<TPoint> route;
    for (int dot = first; dot <= last; ++dot) {
        // at() would throw for an absent number, but CheckDotsOnLand has already required every
        // dot from 1 to 85.
        route.push_back(map.Dots.at(dot));
    }
    const double dashes[] = {7, 5};
    {
        // A wide pale stroke under the dashed route keeps it readable over both land and sea.
        TSaved shadow(cr);
        SmoothOpenPath(cr, route, 0.8);
        StrokeLine(cr, 5.5, Palette::kParchmentLight.WithAlpha(0.7));
    }
    {
        TSaved dashed(cr);
        // The dash pattern is 7 on and 5 off. TSaved confines it to this block, so the stop
        // circles below are drawn with solid lines.
        cairo_set_dash(cr, dashes, 2, 0);
        SmoothOpenPath(cr, route, 0.8);
        StrokeLine(cr, 2.6, Palette::kVelvetDark);
    }
    // An empty stop at every dot; reached ones are covered by "dot.progress".
    for (const TPoint& stop : route) {
        CirclePath(cr, stop.X, stop.Y, 5);
        FillPreserve(cr, Palette::kParchmentLight);
        StrokeOutline(cr, 2);
    }
}

void DrawReachedDot(cairo_t* cr)
{
    // The glow's radius of 9 fills the 18×18 picture. The red gradient is centred up and to the
    // left at (7, 7), which puts its highlight there.
    Glow(cr, 9, 9, 9, Palette::kGoldLight.WithAlpha(0.6));
    CirclePath(cr, 9, 9, 6.2);
    FillRadialPreserve(cr, 7, 7, 8,
                       {{0, Palette::kRed.Lighter(0.4)}, {0.6, Palette::kRed}, {1, Palette::kVelvet}});
    StrokeOutline(cr, 2);
    CirclePath(cr, 9, 9, 3.5);
    StrokeLine(cr, 1.2, Palette::kGoldLight);
}

} // namespace

void RegisterMapPictures(TPictureRegistry& registry)
{
    const std::string path = registry.ArtFolder() + "/ui/world-map.txt";
    // The parsed map is shared by every registered drawing function, which keeps it alive after
    // this function returns.
    auto map = std::make_shared<const TWorldMap>(ReadWorldMap(path));
    // The check runs before any registration, so a bad map file registers no pictures at all.
    CheckDotsOnLand(*map, path);
    registry.Add("game_progress.image", 800, 600, [map](cairo_t* cr) { DrawMap(cr, *map); });
    for (const TContinent& continent : map->Continents) {
        TBounds bounds = HighlightBounds(continent);
        // Each continent highlight is registered under its own picture name. The bounds are
        // already whole numbers after ceil, so the cast loses nothing.
        registry.Add(continent.Picture, static_cast<int>(bounds.HalfWidth * 2),
                     static_cast<int>(bounds.HalfHeight * 2),
                     [map, continent, bounds](cairo_t* cr) { DrawHighlight(cr, continent, bounds); });
    }
    registry.Add("path.progress", 800, 600,
                 [map](cairo_t* cr) { DrawRoute(cr, *map, kPathOneFirst, kPathOneLast); });
    registry.Add("path2.progress", 800, 600,
                 [map](cairo_t* cr) { DrawRoute(cr, *map, kPathTwoFirst, kPathTwoLast); });
    // The reached dot has its own small picture so it can be laid over any stop, at the same spot
    // as the stop's empty circle.
    registry.Add("dot.progress", 18, 18, DrawReachedDot);
}
