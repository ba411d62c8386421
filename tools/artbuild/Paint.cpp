/*
 * Implements the shared cairo helpers: path builders that append a sub-path to the context, fills
 * that paint the current path, strokes that consume it, FreeType-backed text, a seeded generator
 * and PNG output. Gradient fills go through AddStops and FillWithPattern. TextPath and TextAdvance
 * both go through SelectFace and OpenFace, which load a new FreeType face on each call from the
 * folder held by FontFolder. Gloss and Glow set their own source inside TSaved and clear the path,
 * so the caller's context state comes back unchanged.
 */
#include "tools/artbuild/Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{

std::string& FontFolder()
{
    // A function-local static, so the default exists before any SetFontFolder call and FontFile
    // reads whatever was set last.
    static std::string folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}

void AddStops(cairo_pattern_t* pattern, std::initializer_list<TGradientStop> stops)
{
    for (const TGradientStop& stop : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, stop.Offset, stop.Color.R, stop.Color.G, stop.Color.B,
                                          stop.Color.A);
    }
}

void FillWithPattern(cairo_t* cr, cairo_pattern_t* pattern)
{
    cairo_set_source(cr, pattern);
    // The path stays for a following stroke; the pattern can be destroyed at once because
    // cairo_set_source keeps its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

// Catmull-Rom control points for the segment from points[i] to points[i + 1].
void CurveSegment(cairo_t* cr, TPoint before, TPoint from, TPoint to, TPoint after, double tension)
{
    // Each control point lies one sixth of the chord between the segment's outer neighbours away
    // from its endpoint, scaled by tension. With before (0,0), from (10,0), to (20,0) and tension
    // 1, the first control is at x = 10 + 20/6 ≈ 13.3. Tension 0 puts both controls on the
    // endpoints, which gives a straight line.
    double k = tension / 6.0;
    cairo_curve_to(cr, from.X + (to.X - before.X) * k, from.Y + (to.Y - before.Y) * k,
                   to.X - (after.X - from.X) * k, to.Y - (after.Y - from.Y) * k, to.X, to.Y);
}

// A FreeType face that lives exactly as long as cairo keeps its font face: each face has its
// own library, so faces made on different threads never share FreeType state.
struct TOwnedFace {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
};

void ReleaseOwnedFace(void* data)
{
    auto* owned = static_cast<TOwnedFace*>(data);
    // Called by cairo when the font face's last reference goes; the face is released before the
    // library that made it.
    FT_Done_Face(owned->Face);
    FT_Done_FreeType(owned->Library);
    delete owned;
}

cairo_font_face_t* OpenFace(TFaceStyle style)
{
    auto* owned = new TOwnedFace;
    std::string file = FontFile(style);
    if (FT_Init_FreeType(&owned->Library) != 0 ||
        FT_New_Face(owned->Library, file.c_str(), 0, &owned->Face) != 0) {
        // FT_New_Face can fail after the library was created, so the library is freed only when it
        // exists.
        if (owned->Library != nullptr) {
            FT_Done_FreeType(owned->Library);
        }
        delete owned;
        throw std::runtime_error("cannot open font " + file);
    }
    // The FT_Face has to outlive the cairo face; the user data attached below ties both the face
    // and its library to the cairo face's lifetime through ReleaseOwnedFace.
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(owned->Face, 0);
    static cairo_user_data_key_t key;
    cairo_font_face_set_user_data(face, &key, owned, ReleaseOwnedFace);
    return face;
}

void SelectFace(cairo_t* cr, TFaceStyle style, double size)
{
    cairo_font_face_t* face = OpenFace(style);
    cairo_set_font_face(cr, face);
    cairo_font_face_destroy(face); // the context holds it now
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // With metric and outline hinting off, advances and glyph shapes scale exactly with size
    // instead of snapping to pixels, so TextAdvance measures the same shapes that TextPath draws.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // The radius is clamped to half the shorter side: a 10 × 4 box asked for radius 5 gets 2, so
    // its short ends become half-circles.
    radius = std::min({radius, width / 2, height / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero or negative radius would make the scale below singular, so nothing is added.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_new_sub_path(cr);
    // The unit circle is drawn under a scaled matrix. The path is kept in device space, so
    // restoring the matrix keeps the ellipse and undoes the scale for later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius)
{
    EllipsePath(cr, cx, cy, radius, radius);
}

void SmoothClosedPath(cairo_t* cr, const std::vector<TPoint>& points, double tension)
{
    size_t n = points.size();
    // Fewer than three points cannot form a closed curve, so they go to PolygonPath, which adds
    // nothing for an empty list.
    if (n < 3) {
        PolygonPath(cr, points);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].X, points[0].Y);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap: with n = 4 and i = 3, the segment runs from point 3 to point 0 with points
        // 2 and 1 as its neighbours, so the loop closes on a curve.
        CurveSegment(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n],
                     tension);
    }
    cairo_close_path(cr);
}

void SmoothOpenPath(cairo_t* cr, const std::vector<TPoint>& points, double tension)
{
    size_t n = points.size();
    if (n < 2) {
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].X, points[0].Y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // At each end the missing neighbour is the endpoint itself; unlike the closed version, the
        // path is left open.
        TPoint before = i == 0 ? points[0] : points[i - 1];
        TPoint after = i + 2 < n ? points[i + 2] : points[n - 1];
        CurveSegment(cr, before, points[i], points[i + 1], after, tension);
    }
}

void PolygonPath(cairo_t* cr, const std::vector<TPoint>& points)
{
    if (points.empty()) {
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr, points[i].X, points[i].Y);
    }
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    std::vector<TPoint> corners;
    // The 2 × points corners alternate between the outer and inner radius, each π/points apart,
    // starting straight up (−π/2) plus rotation. A five-point star has ten corners 36° apart; a
    // non-positive count gives no corners and so no path.
    for (int i = 0; i < points * 2; ++i) {
        double angle = rotation - M_PI / 2 + i * M_PI / points;
        double radius = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + std::cos(angle) * radius, cy + std::sin(angle) * radius});
    }
    PolygonPath(cr, corners);
}

void HeartPath(cairo_t* cr, double cx, double cy, double size)
{
    // s is half the width; the tip sits at cy + 0.95 s, and the right two curves mirror the left
    // two across cx.
    double s = size / 2;
    double top = cy - s * 0.8;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s, cy + s * 0.25, cx - s, top + s * 0.45);
    cairo_curve_to(cr, cx - s, top - s * 0.1, cx - s * 0.25, top - s * 0.25, cx, top + s * 0.25);
    cairo_curve_to(cr, cx + s * 0.25, top - s * 0.25, cx + s, top - s * 0.1, cx + s, top + s * 0.45);
    cairo_curve_to(cr, cx + s, cy + s * 0.25, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void SetColor(cairo_t* cr, TColor color)
{
    cairo_set_source_rgba(cr, color.R, color.G, color.B, color.A);
}

void FillPreserve(cairo_t* cr, TColor color)
{
    SetColor(cr, color);
    cairo_fill_preserve(cr);
}

void FillLinearPreserve(cairo_t* cr, double x0, double y0, double x1, double y1,
                        std::initializer_list<TGradientStop> stops)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    FillWithPattern(cr, pattern);
}

void FillVerticalPreserve(cairo_t* cr, double top, double bottom, TColor topColor, TColor bottomColor)
{
    FillLinearPreserve(cr, 0, top, 0, bottom, {{0, topColor}, {1, bottomColor}});
}

void FillRadialPreserve(cairo_t* cr, double cx, double cy, double radius,
                        std::initializer_list<TGradientStop> stops)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStops(pattern, stops);
    FillWithPattern(cr, pattern);
}

void StrokeOutline(cairo_t* cr, double width, TColor color)
{
    StrokeLine(cr, width, color);
}

void StrokeLine(cairo_t* cr, double width, TColor color)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, color);
    cairo_stroke(cr);
}

void FillShaded(cairo_t* cr, TColor top, TColor bottom, double outline)
{
    double x0, y0, x1, y1;
    // The gradient spans the path's own extents, so the top colour lands on its highest point
    // wherever the path sits.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    FillVerticalPreserve(cr, y0, y1, top, bottom);
    // Both branches leave no current path: the stroke consumes it, or the path is cleared when no
    // outline is wanted.
    if (outline > 0) {
        StrokeOutline(cr, outline);
    } else {
        cairo_new_path(cr);
    }
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength)
{
    TSaved saved(cr);
    // The sheen is an ellipse 75% as wide and 45% as tall, lifted by 0.35 ry. It fades from white
    // at `strength` alpha near cy − 0.8 ry to clear at cy + 0.1 ry.
    EllipsePath(cr, cx, cy - ry * 0.35, rx * 0.75, ry * 0.45);
    FillLinearPreserve(cr, 0, cy - ry * 0.8, 0, cy + ry * 0.1,
                       {{0, Palette::kWhite.WithAlpha(strength)}, {1, Palette::kWhite.WithAlpha(0)}});
    // The path is not part of the saved state, so it is cleared here; the restore brings back the
    // caller's source.
    cairo_new_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, TColor color)
{
    TSaved saved(cr);
    CirclePath(cr, cx, cy, radius);
    FillRadialPreserve(cr, cx, cy, radius,
                       {{0, color}, {0.45, color.WithAlpha(color.A * 0.45)}, {1, color.WithAlpha(0)}});
    cairo_new_path(cr);
}

void SetFontFolder(std::string folder)
{
    FontFolder() = std::move(folder);
}

std::string FontFile(TFaceStyle style)
{
    const char* file = "DejaVuSans.ttf";
    switch (style) {
    case TFaceStyle::Sans:
        file = "DejaVuSans.ttf";
        break;
    case TFaceStyle::SansBold:
        file = "DejaVuSans-Bold.ttf";
        break;
    case TFaceStyle::SerifBold:
        file = "DejaVuSerif-Bold.ttf";
        break;
    case TFaceStyle::SerifBoldItalic:
        file = "DejaVuSerif-BoldItalic.ttf";
        break;
    }
    return FontFolder() + "/" + file;
}

void TextPath(cairo_t* cr, TFaceStyle style, double size, std::string_view utf8, double x, double baselineY)
{
    // The current path is not part of cairo's saved state, so the glyphs stay after the restore.
    TSaved saved(cr);
    SelectFace(cr, style, size);
    std::string text(utf8);
    cairo_move_to(cr, x, baselineY);
    cairo_text_path(cr, text.c_str());
}

double TextAdvance(TFaceStyle style, double size, std::string_view utf8)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    SelectFace(cr, style, size);
    std::string text(utf8);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // x_advance is in user units at `size` and includes the spacing after the last glyph.
    return extents.x_advance;
}

TRandom::TRandom(std::string_view seed) : State(1469598103934665603ull)
{
    // The seed bytes are hashed with 64-bit FNV-1a, so equal seed strings always give equal
    // sequences.
    for (char c : seed) {
        State = (State ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    // An all-zero state would stay zero under xorshift, so a zero hash is moved to 1.
    if (State == 0) {
        State = 1;
    }
}

uint32_t TRandom::Next()
{
    // xorshift64*: fast, and good enough to scatter grass and stars.
    State ^= State >> 12;
    State ^= State << 25;
    State ^= State >> 27;
    return static_cast<uint32_t>((State * 2685821657736338717ull) >> 32);
}

double TRandom::Uniform(double lo, double hi)
{
    // Next() / 2^32 lies in [0, 1), so the result lies in [lo, hi) and never reaches hi.
    return lo + (hi - lo) * (Next() / 4294967296.0);
}

int TRandom::Below(int n)
{
    // Modulo maps the draw into 0..n−1; an n of zero or less returns 0 instead of dividing by
    // zero.
    return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n));
}

std::vector<uint8_t> EncodePng(cairo_surface_t* surface)
{
    std::vector<uint8_t> bytes;
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}
