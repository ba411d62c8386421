/*
 * Draws one stage's plan into a cell of a cairo surface. It shows a title, every box the colour
 * table picks out, and the outline of the camera's first view, scaled from a world area fixed by
 * the stage's kind. Draw sets the clip and the world-to-cell transform once, then DrawBox places
 * each box at its centre, rotated by its angle. Each method pairs cairo_save with cairo_restore,
 * so the caller's context comes back unchanged.
 */
#include "tools/levelsheet/StagePlan.h"

#include "engine/VNLevelTables.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr uint32_t kSpriteCatapultBox = 10;

struct TColour {
    double R, G, B;
};

// What each box is drawn as; boxes that only decorate are left out.
bool Colour(const TLevelBox& box, TColour& colour)
{
    // The first matching branch wins, and sprite types are tested before collide codes, so an
    // enemy is magenta whatever its code. A box with no listed code and no body returns false and
    // leaves colour untouched.
    const int code = box.CollideType;
    if (box.SpriteType == kSpritePlayerStart) {
        colour = {0.1, 0.3, 1.0};
    } else if (box.SpriteType == kSpriteMarker && code == kCollideExit) {
        colour = {1.0, 0.8, 0.0};
    } else if (box.SpriteType == kSpriteEnemy) {
        colour = {0.9, 0.1, 0.8};
    } else if (box.SpriteType == kSpriteCatapultBox) {
        // Catapult boxes take one of three colours by their collide code: green for every code but
        // the two named.
        colour = code == 27   ? TColour{0.8, 0.2, 0.2}
                 : code == 32 ? TColour{0.6, 0.35, 0.1}
                              : TColour{0.1, 0.7, 0.2};
    } else if (code == kCollideDeadly) {
        colour = {0.9, 0.0, 0.0};
    } else if (code >= kCollideHarm10 && code <= kCollideHarm40) {
        colour = {1.0, 0.45, 0.0};
    } else if (code == kCollideGround) {
        colour = {0.45, 0.35, 0.2};
    } else if (code == kCollideHangLedge) {
        colour = {0.9, 0.6, 0.3};
    } else if (code == kCollideWall || code == kCollideBlocker || code == kCollideBreakable) {
        colour = {0.4, 0.4, 0.45};
    } else if (code == kCollideTrampoline) {
        colour = {0.0, 0.8, 0.9};
    } else if (code == kCollideDrawbridge || code == kCollideButton) {
        colour = {0.55, 0.25, 0.05};
    } else if (code == kCollideLooseBox) {
        colour = {0.8, 0.65, 0.4};
    } else if (code == kCollidePoison || code == kCollideDimming || code == kCollideHorseshoe) {
        colour = {0.5, 0.0, 0.6};
    } else if (code >= kCollidePoints10 && code <= kCollideStone) {
        colour = {1.0, 0.9, 0.3};
    } else if (code >= kCollideSpecial1 && code <= kCollideSpecial3) {
        colour = {1.0, 0.9, 0.3};
    } else if (box.HasBody()) {
        colour = {0.75, 0.75, 0.75};
    } else {
        return false;
    }
    return true;
}

} // namespace

// Keeps a reference to level, not a copy, so the level must outlive the plan.
TStagePlan::TStagePlan(const TLevelFile& level, int stage, int kind) : Level(level), Stage(stage), Kind(kind)
{
}

void TStagePlan::Draw(cairo_t* cr, double x, double y, double width, double height) const
{
    // Ordinary stages lie along the bottom of the camera's world; the others fill one screen.
    const bool course = Kind == kLevelOrdinary;
    const double areaLeft = 0;
    const double areaTop = course ? 3500 : -40;
    const double areaWidth = course ? 6400 : 800;
    const double areaHeight = course ? 1300 : 640;
    // The 8 and 24 leave 4 px at each side and a 20 px title band above. In a 700 by 190 cell, an
    // ordinary stage scales by min(692/6400, 166/1300) = 0.108 and a one-screen stage by
    // min(692/800, 166/640) = 0.259.
    const double scale = std::min((width - 8) / areaWidth, (height - 24) / areaHeight);

    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_set_source_rgb(cr, 0.93, 0.95, 0.98);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x + 4, y + 14);
    // Kind indexes this list directly, so it must be 0, 1 or 2.
    const char* kinds[] = {"ordinary", "catapult", "falling items"};
    const std::string title = "Stage " + std::to_string(Stage) + " - " + kinds[Kind] + " - " +
                              Level.SkyImage + " - " + std::to_string(Level.Boxes.size()) + " boxes";
    cairo_show_text(cr, title.c_str());

    cairo_rectangle(cr, x + 4, y + 20, areaWidth * scale, areaHeight * scale);
    // The clip keeps boxes outside the area from spilling into the neighbouring cells.
    cairo_clip(cr);
    cairo_translate(cr, x + 4, y + 20);
    cairo_scale(cr, scale, scale);
    // Translate, then scale, then shift by the area's corner, so world point (0, areaTop) lands at
    // (x + 4, y + 20) on the sheet.
    cairo_translate(cr, -areaLeft, -areaTop);
    for (const TLevelBox& box : Level.Boxes) {
        DrawBox(cr, box);
    }
    // What the camera shows at the start.
    cairo_rectangle(cr, Level.CameraX, Level.CameraY, 800, 600);
    cairo_set_source_rgba(cr, 0.1, 0.3, 1.0, 0.6);
    // Divided by scale so the outline is 2 px wide on the sheet at any zoom.
    cairo_set_line_width(cr, 2 / scale);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void TStagePlan::DrawBox(cairo_t* cr, const TLevelBox& box) const
{
    TColour colour{};
    if (!Colour(box, colour)) {
        return;
    }
    // Boxes without a collision size, other than catapult boxes, are drawn 40 by 90.
    const bool sized = box.HasCollisionSize() || box.SpriteType == kSpriteCatapultBox;
    const double w = sized ? box.BodyWidth : 40;
    const double h = sized ? box.BodyHeight : 90;
    // Bridges are drawn lowered, the way they are crossed.
    const double angle = box.CollideType == kCollideDrawbridge ? 0.0 : box.Angle;
    cairo_save(cr);
    // StaticX and StaticY are treated as the box's centre; the rectangle is centred on the origin
    // so the rotation turns it about that centre.
    cairo_translate(cr, box.StaticX, box.StaticY);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    cairo_set_source_rgb(cr, colour.R, colour.G, colour.B);
    cairo_fill(cr);
    cairo_restore(cr);
}
