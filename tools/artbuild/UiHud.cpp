// The head-up display: the layer under the gauges (their empty tubes), the two gauge fills
// (drawn from x 10 and from x 790 − width, scaled upward from y 588) and the layer over them
// (the top plates the game writes its numbers on, and the glass of the tubes).

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiKit.h"
#include "tools/artbuild/UiPictures.h"

#include <cmath>

namespace
{

// Every gauge position below is derived from these five values, so the under-layer, the fills and
// the glass stay lined up.
constexpr double kGaugeWidth = 24;
constexpr double kGaugeTop = 74;
constexpr double kGaugeBottom = 588; // the fills' full height is 514
constexpr double kLeftGaugeX = 10;
// The right gauge is placed so its right edge sits at x 790, mirroring the left gauge's 10‑px
// margin.
constexpr double kRightGaugeX = 790 - kGaugeWidth;

// The tube is the gauge grown by 4 px on each side and 6 px at top and bottom. For the left gauge
// that is (6, 68), 32 wide and 526 tall. DrawHudDown and TubeGlass both use it, so the dark tube
// and its glass coincide.
TRect TubeRect(double gaugeX)
{
    return {gaugeX - 4, kGaugeTop - 6, kGaugeWidth + 8, kGaugeBottom - kGaugeTop + 12};
}

void DrawHudDown(cairo_t* cr)
{
    // The same dark, horizontally shaded tube is drawn under each of the two gauges.
    for (double x : {kLeftGaugeX, kRightGaugeX}) {
        TRect tube = TubeRect(x);
        RoundedRectPath(cr, tube.X, tube.Y, tube.Width, tube.Height, tube.Width / 2);
        FillLinearPreserve(cr, tube.X, 0, tube.Right(), 0,
                           {{0, Rgb(0x10141E, 0.75)}, {0.5, Rgb(0x283040, 0.7)}, {1, Rgb(0x10141E, 0.75)}});
        cairo_new_path(cr);
    }
}

// Draws one gauge's liquid at its full size, 24×514. The light and dark colours and the seed are
// the only things the two fills differ in.
void DrawGaugeFill(cairo_t* cr, TColor light, TColor dark, const char* seed)
{
    TRandom random(seed);
    const double height = kGaugeBottom - kGaugeTop;
    // The rounded body is 1 px narrower on each side than the gauge, with radius 9.
    RoundedRectPath(cr, 1, 0, kGaugeWidth - 2, height, 9);
    FillLinearPreserve(cr, 0, 0, kGaugeWidth, 0,
                       {{0, dark}, {0.35, light}, {0.7, light.Mix(dark, 0.4)}, {1, dark.Darker(0.2)}});
    // This clip keeps the bubbles and the highlight stripe inside the rounded liquid.
    cairo_clip(cr);
    // Rising bubbles in the liquid.
    for (int i = 0; i < 40; ++i) {
        // The 40 bubbles keep a 5‑px margin at the sides and 6 px at the ends, so the rounded
        // corners do not cut them.
        double x = random.Uniform(5, kGaugeWidth - 5);
        double y = random.Uniform(6, height - 6);
        CirclePath(cr, x, y, random.Uniform(1.2, 3));
        StrokeLine(cr, 1, Palette::kWhite.WithAlpha(0.5));
    }
    // This 4‑px light stripe near the left side runs the full height, like a reflection on the
    // liquid.
    cairo_rectangle(cr, 5, 0, 4, height);
    FillPreserve(cr, Palette::kWhite.WithAlpha(0.35));
    cairo_new_path(cr);
}

// A plate of the top band, in carved wood with gold trim.
void TopPlate(cairo_t* cr, TRect rect, const char* seed)
{
    // Each plate gets its own seed, so the three top plates do not share a grain pattern.
    TRandom random(seed);
    {
        TSaved shadow(cr);
        // The shadow falls 2 px right and 4 px down.
        RoundedRectPath(cr, rect.X + 2, rect.Y + 4, rect.Width, rect.Height, 16);
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.3));
        cairo_new_path(cr);
    }
    WoodPlate(cr, rect, 16, TWoodTone::Medium, random);
    GoldBand(cr, rect.Inset(5), 12, 3);
}

// The dark slot a number is centred in.
void NumberSlot(cairo_t* cr, double cx, double width)
{
    // The slot always spans y 24 to 50. For the lives slot, cx 127 and width 42 give x 106 to 148.
    InsetField(cr, {cx - width / 2, 24, width, 26}, 9);
}

void StoneIcon(cairo_t* cr, double cx, double cy)
{
    cairo_move_to(cr, cx - 13, cy + 4);
    cairo_curve_to(cr, cx - 14, cy - 8, cx - 2, cy - 12, cx + 6, cy - 9);
    cairo_curve_to(cr, cx + 14, cy - 6, cx + 15, cy + 4, cx + 10, cy + 9);
    cairo_curve_to(cr, cx + 2, cy + 12, cx - 12, cy + 11, cx - 13, cy + 4);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kStoneLight, Palette::kStoneDark, 2.2);
    Gloss(cr, cx - 3, cy - 3, 7, 5, 0.5);
}

void CarrotIcon(cairo_t* cr, double cx, double cy)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, cy);
    // The 0.6‑rad turn tilts the whole carrot, leaves included, because the leaves are drawn after
    // this rotation.
    cairo_rotate(cr, 0.6);
    // Three leaves fan out from a point 11 px above the centre, where the carrot's top edge sits.
    for (double a : {-0.5, 0.0, 0.5}) {
        TSaved leaf(cr);
        cairo_translate(cr, 0, -11);
        cairo_rotate(cr, a);
        EllipsePath(cr, 0, -6, 3, 7);
        FillShaded(cr, Palette::kGrassLight, Palette::kGrassDark, 1.6);
    }
    cairo_move_to(cr, -6, -10);
    cairo_curve_to(cr, -6, 0, -2, 10, 0, 15);
    cairo_curve_to(cr, 2, 10, 6, 0, 6, -10);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kOrange.Lighter(0.2), Palette::kOrange.Darker(0.2), 2);
}

void LevelFlagIcon(cairo_t* cr, double cx, double cy)
{
    cairo_move_to(cr, cx - 7, cy + 13);
    cairo_line_to(cr, cx - 7, cy - 13);
    StrokeLine(cr, 4, Palette::kInk);
    cairo_move_to(cr, cx - 7, cy + 13);
    cairo_line_to(cr, cx - 7, cy - 13);
    StrokeLine(cr, 2, Palette::kWoodLight);
    cairo_move_to(cr, cx - 6, cy - 13);
    cairo_curve_to(cr, cx, cy - 16, cx + 6, cy - 8, cx + 13, cy - 10);
    cairo_line_to(cr, cx + 11, cy + 1);
    cairo_curve_to(cr, cx + 4, cy + 3, cx, cy - 4, cx - 6, cy - 1);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet, 2);
}

// Draws only outlines and highlights over the tube, so the liquid drawn beneath shows through.
void TubeGlass(cairo_t* cr, double gaugeX, TColor cap)
{
    TRect tube = TubeRect(gaugeX);
    // Gold-rimmed glass: rim, highlight streak and a cap on top.
    RoundedRectPath(cr, tube.X, tube.Y, tube.Width, tube.Height, tube.Width / 2);
    // The rim is stroked three times on one path: 7 px ink, 4 px gold, then 1.2 px light gold,
    // giving an outlined gold rim with a bright core.
    cairo_set_line_width(cr, 7);
    SetColor(cr, Palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Palette::kGold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, Palette::kGoldLight);
    cairo_stroke(cr);
    // The highlight streak runs 6 px inside the tube's left edge and stops 12 px short of each
    // end.
    RoundedRectPath(cr, tube.X + 6, tube.Y + 12, 4, tube.Height - 24, 2);
    FillPreserve(cr, Palette::kWhite.WithAlpha(0.4));
    cairo_new_path(cr);
    for (int i = 1; i < 10; ++i) {
        // The nine ticks split the gauge's 514‑px range into tenths, counted up from the bottom.
        // For example, i = 1 gives y 536.6 and i = 9 gives y 125.4.
        double y = kGaugeBottom - (kGaugeBottom - kGaugeTop) * i / 10.0;
        cairo_move_to(cr, tube.Right() - 9, y);
        cairo_line_to(cr, tube.Right() - 4, y);
        StrokeLine(cr, 1.5, Palette::kWhite.WithAlpha(0.5));
    }
    GoldStud(cr, tube.CenterX(), tube.Bottom() - 2, 7);
    // The cap is centred 4 px above the tube's top, at y 64 with radius 11.
    CirclePath(cr, tube.CenterX(), tube.Y - 4, 11);
    FillShaded(cr, cap.Lighter(0.2), cap.Darker(0.2), 2.5);
}

void DrawHudUp(cairo_t* cr)
{
    // The glass is drawn before the top plates, so a plate hides the upper part of each cap. The
    // left plate reaches y 58, and the cap spans y 53 to 75.
    TubeGlass(cr, kLeftGaugeX, Palette::kGreen);
    TubeGlass(cr, kRightGaugeX, Palette::kBlue);
    // Left plate: energy, lives (number at x 127) and stones (x 207).
    TopPlate(cr, {-8, -8, 258, 66}, "hud_left");
    // The icons and slots sit in a row in the plate. The slot centres at x 127 and 207 are where
    // the numbers are centred.
    CarrotIcon(cr, 44, 30);
    HeartPath(cr, 90, 36, 24);
    FillShaded(cr, Palette::kRed.Lighter(0.25), Palette::kVelvet, 2.2);
    Gloss(cr, 86, 32, 6, 6, 0.6);
    NumberSlot(cr, 127, 42);
    StoneIcon(cr, 171, 36);
    NumberSlot(cr, 207, 42);
    // The score scroll in the middle (text at y 24, centred on x 400).
    TopPlate(cr, {262, -8, 276, 64}, "hud_score");
    // The score field spans x 278 to 522, centred on x 400, and the gems at x 270 and 530 sit just
    // outside its ends.
    InsetField(cr, {278, 20, 244, 30}, 11);
    Gem(cr, 270, 34, 6, Palette::kRed);
    Gem(cr, 530, 34, 6, Palette::kRed);
    // Right plate: the level number (x 594) and the menu button (667, 42).
    TopPlate(cr, {550, -8, 258, 66}, "hud_right");
    // The flag sits left of the level slot, which spans x 574 to 614.
    LevelFlagIcon(cr, 564, 37);
    NumberSlot(cr, 594, 40);
}

} // namespace

void RegisterHudPictures(TPictureRegistry& registry)
{
    // Both casts are exact, giving 24 and 514. The fills are registered at the gauge's own size,
    // and the under- and over-layers are registered at the full 800×600 screen.
    const int width = static_cast<int>(kGaugeWidth);
    const int height = static_cast<int>(kGaugeBottom - kGaugeTop);
    registry.Add("hud_down.hud", 800, 600, DrawHudDown);
    // The two fills differ only in colour pair and seed, so their bubbles fall in different
    // places.
    registry.Add("hud_energy.hud", width, height,
                 [](cairo_t* cr) { DrawGaugeFill(cr, Rgb(0xB6F06A), Rgb(0x3E9A2E), "hud_energy"); });
    registry.Add("hud_road.hud", width, height,
                 [](cairo_t* cr) { DrawGaugeFill(cr, Rgb(0x9AD8FF), Rgb(0x2E6AC0), "hud_road"); });
    registry.Add("hud_up.hud", 800, 600, DrawHudUp);
}
