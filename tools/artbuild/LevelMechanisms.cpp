/*
 * Paints the level's moving parts and props with cairo and registers each as a picture job in a
 * TPictureRegistry. Every painter draws in fixed pixel coordinates that assume the width and
 * height given for it at registration, so a size change must be made in both places. Animated
 * painters turn a frame index and frame count into a phase or a 0..1 progress, and the drawing
 * follows from that value. RegisterLevelMechanisms is the entry point: it adds the still jobs, the
 * looping jobs through AddAnimated, the springboards through a squash table, and a hazard and
 * boulder job for each theme.
 */
#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/WorldShapes.h"

#include <algorithm>
#include <array>

namespace
{

// Gives the frame's share of a full loop. For frame 2 of 8 it returns 0.25, and the last frame
// gives 7/8, never 1, so a sine of 2π·Phase joins the last frame smoothly back to the first.
// frames must be positive.
double Phase(int frame, int frames)
{
    return static_cast<double>(frame) / frames;
}

// Fills a rounded board shaded from a lighter to a darker tint of the wood, then draws one faint
// grain line across its middle, 5 px in from each end.
void WoodPlank(cairo_t* cr, double x, double y, double w, double h, TColor wood, double radius = 3)
{
    RoundedRectPath(cr, x, y, w, h, radius);
    FillShaded(cr, wood.Lighter(0.2), wood.Darker(0.12));
    cairo_move_to(cr, x + 5, y + h * 0.5);
    cairo_line_to(cr, x + w - 5, y + h * 0.5);
    StrokeLine(cr, 1.2, wood.Darker(0.3).WithAlpha(0.5));
}

void Bolt(cairo_t* cr, double x, double y)
{
    DrawBall(cr, {x, y}, 2.2, Palette::kSteel, 1.2);
}

// Springboard: a cushion on two coiled springs over a wooden base. `squash` > 0 presses the
// cushion down, < 0 throws it up.
void PaintTrampoline(cairo_t* cr, double squash)
{
    // The canvas is 100 wide, to match the 100x40 springboard jobs; the base plank's top at y 30
    // is where the springs stand.
    constexpr double kW = 100;
    WoodPlank(cr, 4, 30, kW - 8, 9, Palette::kWood);
    // Squash 0 puts the cushion top at 9, full squash (1) at 18, and the rebound (-0.7) at 2.7.
    double top = 9 + 9 * squash;
    for (double x : {24.0, 76.0}) {
        double coilTop = top + 6;
        int turns = 4;
        // The coil runs from the plank (30) up to 6 below the cushion, split into four turns; at
        // rest coilTop is 15, so each turn is 3.75 tall.
        double step = (30 - coilTop) / turns;
        // The same zig-zag is stroked twice, first wide in ink and then thinner in steel, so the
        // spring gets a dark outline.
        cairo_move_to(cr, x - 8, 30);
        for (int i = 0; i < turns; ++i) {
            // Each turn goes right at y and then back left half a step higher.
            double y = 30 - step * (i + 0.5);
            cairo_line_to(cr, x + 8, y);
            cairo_line_to(cr, x - 8, y - step / 2);
        }
        cairo_line_to(cr, x, coilTop);
        StrokeLine(cr, 4.5, Palette::kInk);
        cairo_move_to(cr, x - 8, 30);
        for (int i = 0; i < turns; ++i) {
            double y = 30 - step * (i + 0.5);
            cairo_line_to(cr, x + 8, y);
            cairo_line_to(cr, x - 8, y - step / 2);
        }
        cairo_line_to(cr, x, coilTop);
        StrokeLine(cr, 2.2, Palette::kSteelLight);
    }
    RoundedRectPath(cr, 3, top - 6, kW - 6, 13, 6.5);
    FillShaded(cr, Palette::kVelvetLight, Palette::kVelvet);
    // Tufts sit every 18 px from x 14, which gives five of them (14 to 86). Each new_path clears
    // the path, so a tuft is not filled again with the next one.
    for (double x = 14; x < kW - 8; x += 18) {
        RoundedRectPath(cr, x, top - 5, 8, 11, 3);
        FillPreserve(cr, Palette::kWhite.WithAlpha(0.85));
        cairo_new_path(cr);
    }
    Gloss(cr, kW / 2, top, 40, 6, 0.5);
}

// A big bouncy toadstool that squashes when jumped on.
void PaintMushroomBounce(cairo_t* cr, double squash)
{
    constexpr double kW = 100;
    // Squash moves the cap: at 1 the top drops to 12, the bottom to 29, and it widens by 8%; at
    // -0.7 it rises and narrows.
    double capTop = 4 + 8 * squash;
    double capBottom = 26 + 3 * squash;
    double spread = 1 + 0.08 * squash;
    // The stem starts 4 above the cap's lower edge, and its height makes it always end at y 38,
    // whatever the squash.
    RoundedRectPath(cr, 36, capBottom - 4, 28, 40 - capBottom + 2, 8);
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark);
    // A new sub-path keeps the cap outline from joining the stem's last point.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kW / 2 - 48 * spread, capBottom);
    // The upper curve forms the dome from the left edge to the right; the lower one comes back
    // with a 5 px bulge under the cap.
    cairo_curve_to(cr, kW / 2 - 46 * spread, capTop - 2, kW / 2 + 46 * spread, capTop - 2,
                   kW / 2 + 48 * spread, capBottom);
    cairo_curve_to(cr, kW / 2 + 20, capBottom + 5, kW / 2 - 20, capBottom + 5, kW / 2 - 48 * spread,
                   capBottom);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet);
    // Each spot moves out from the centre with the cap's spread and sinks 6 px per unit of squash,
    // so the spots follow the cap.
    for (auto [x, y, r] :
         std::array<std::array<double, 3>, 4>{{{30, 14, 5}, {52, 10, 6}, {72, 15, 4.5}, {16, 20, 3}}}) {
        EllipsePath(cr, kW / 2 + (x - kW / 2) * spread, y + squash * 6, r * spread, r * 0.8);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 1.4);
    }
    Gloss(cr, kW / 2, capTop + 8, 34, 6, 0.35);
}

void PaintDrawbridge(cairo_t* cr)
{
    // Matches the 200x24 drawbridge job.
    constexpr double kW = 200;
    constexpr double kH = 24;
    // Boards are 28 wide from x 2, which gives seven boards ending at 198; the min cuts a last
    // board short if kW stops being a multiple.
    for (double x = 2; x < kW - 2; x += 28) {
        WoodPlank(cr, x, 2, std::min(28.0, kW - 2 - x), kH - 4, Palette::kWoodLight, 2);
    }
    // Two steel straps, 30 px in from each end, each held by two bolts.
    for (double x : {30.0, kW - 30.0}) {
        cairo_rectangle(cr, x - 5, 1.5, 10, kH - 3);
        FillShaded(cr, Palette::kSteel, Palette::kSteelDark, 1.8);
        Bolt(cr, x, 7);
        Bolt(cr, x, kH - 7);
    }
    // Chain rings at the free end: the top once the bridge stands raised (turned a quarter clockwise).
    CirclePath(cr, 9, kH / 2, 5);
    StrokeLine(cr, 4.5, Palette::kInk);
    CirclePath(cr, 9, kH / 2, 5);
    StrokeLine(cr, 2.2, Palette::kSteelLight);
}

// The button the lance strikes: a bullseye on a bracket, glowing softly to ask for a hit.
void PaintButton(cairo_t* cr, int frame, int frames)
{
    // Centre of the 48x48 canvas.
    constexpr double kC = 24;
    // pulse runs 0..1 over the loop; with 8 frames it starts at 0.5 and peaks at frame 2. It
    // drives both the glow and the stud's brightness.
    double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * Phase(frame, frames));
    Glow(cr, kC, kC, 24, Palette::kYellow.WithAlpha(0.35 + 0.35 * pulse));
    CirclePath(cr, kC, kC, 17);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    const TColor rings[] = {Palette::kWhite, Palette::kRed, Palette::kWhite, Palette::kRed};
    // Radii 14, 10.6, 7.2 and 3.8 are filled from the largest down, so each smaller ring paints
    // over the one before it.
    for (int i = 0; i < 4; ++i) {
        CirclePath(cr, kC, kC, 14 - i * 3.4);
        FillPreserve(cr, rings[i]);
        cairo_new_path(cr);
    }
    CirclePath(cr, kC, kC, 14);
    StrokeOutline(cr, 1.8);
    DrawBall(cr, {kC, kC}, 3.4, Palette::kGold.Lighter(0.3 * pulse), 1.4);
    Gloss(cr, kC, kC - 4, 12, 8, 0.4);
}

// Palisade of sharpened stakes with a pennant fluttering on top.
void PaintBlocker(cairo_t* cr, int frame, int frames)
{
    // Matches the 60x120 blocker job.
    constexpr double kW = 60;
    constexpr double kH = 120;
    // flutter swings -1..1 once per loop; points further from the pole move more (2 then 3 px).
    double flutter = std::sin(2 * M_PI * Phase(frame, frames));
    // Pennant pole and flag first, the stakes stand in front of the pole's foot.
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 30, 3);
    StrokeLine(cr, 4.5, Palette::kInk);
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 30, 3);
    StrokeLine(cr, 2.2, Palette::kWoodLight);
    SmoothClosedPath(
        cr, {{31, 4}, {44, 6 + flutter * 2}, {56, 9 + flutter * 3}, {44, 13 + flutter * 2}, {31, 16}}, 0.4);
    FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet, 2);
    for (int i = 0; i < 4; ++i) {
        // Four stakes, each 13 wide, stand side by side from x 3; every second one starts 8 px
        // lower, so the tips alternate between heights 24 and 32.
        double x = 3 + i * 13.5;
        double top = 24 + (i % 2) * 8;
        PolygonPath(cr, {{x, kH - 2}, {x, top + 8}, {x + 6.5, top}, {x + 13, top + 8}, {x + 13, kH - 2}});
        FillAcross(cr, {x, top}, {x + 13, top}, 7, Palette::kWood, kOutlineWidth);
    }
    // Two crossbeams at y 50 and 94, each with a bolt near either end.
    for (double y : {50.0, 94.0}) {
        RoundedRectPath(cr, 1, y, kW - 2, 9, 3);
        FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 2);
        Bolt(cr, 8, y + 4.5);
        Bolt(cr, kW - 8, y + 4.5);
    }
}

// Straw training dummy that spins round once when struck (at rest at both ends).
void PaintDummy(cairo_t* cr, int frame, int frames)
{
    constexpr double kC = 30;
    // Dividing by frames-1 makes the first and last frames both face forward (0 and 2π), so the
    // spin starts and ends at rest; with 12 frames each step is 2π/11. A single frame stays at 0.
    double turn = frames > 1 ? 2 * M_PI * frame / (frames - 1) : 0;
    double face = std::cos(turn); // 1 facing us, -1 turned away
    RoundedRectPath(cr, kC - 4, 60, 8, 48, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    RoundedRectPath(cr, kC - 14, 102, 28, 6, 3);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2);
    // The arm beam turns with the body: shorter when seen end-on.
    double reach = 26 * std::abs(face) + 5;
    RoundedRectPath(cr, kC - reach, 34, reach * 2, 8, 4);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood);
    EllipsePath(cr, kC, 52, 16, 20);
    FillShaded(cr, Palette::kSand, Palette::kSandDark);
    for (double y : {40.0, 62.0}) {
        cairo_move_to(cr, kC - 14, y);
        cairo_line_to(cr, kC + 14, y);
        StrokeLine(cr, 2.4, Palette::kWoodDark);
    }
    CirclePath(cr, kC, 18, 12);
    FillShaded(cr, Palette::kSand.Lighter(0.2), Palette::kSandDark);
    // The face shows until the head has turned a little past side-on. shift slides the features
    // sideways with the turn, and the eye radius never drops below 0.36.
    if (face > -0.2) {
        double shift = std::sin(turn) * 6;
        for (double dx : {-4.0, 4.0}) {
            CirclePath(cr, kC + dx + shift, 16, 1.8 * std::max(face, 0.2));
            FillPreserve(cr, Palette::kInk);
            cairo_new_path(cr);
        }
        cairo_arc(cr, kC + shift, 20, 4, 0.2, M_PI - 0.2);
        StrokeLine(cr, 1.4, Palette::kInk);
    }
    // A red target on its chest.
    if (face > 0) {
        // Only drawn while the front faces us; its width shrinks by cos(turn) as the dummy turns.
        EllipsePath(cr, kC + std::sin(turn) * 8, 52, 7 * face, 7);
        FillPreserve(cr, Palette::kRed);
        StrokeOutline(cr, 1.5);
    }
}

// Bell in a little wooden gallows; swings out and back when struck.
void PaintBell(cairo_t* cr, int frame, int frames)
{
    // t runs 0..1 with both ends included. The swing in degrees makes one and a half oscillations,
    // fading linearly to 0 at the end. With 12 frames, frame 2 gives t≈0.18 and a swing of about
    // 27.6°.
    double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0;
    double swing = 34 * std::sin(t * 3 * M_PI) * (1 - t);
    RoundedRectPath(cr, 6, 10, 6, 88, 2);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 2);
    RoundedRectPath(cr, 58, 10, 6, 88, 2);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 2);
    RoundedRectPath(cr, 2, 4, 66, 9, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2);
    {
        // TSaved scopes the pivot at the crossbeam (35,12) and the rotation to this block, so the
        // ringing lines below are drawn unrotated.
        TSaved saved(cr);
        cairo_translate(cr, 35, 12);
        cairo_rotate(cr, swing * kDegrees);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 10);
        StrokeLine(cr, 3, Palette::kInk);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -16, 48);
        cairo_curve_to(cr, -14, 40, -13, 30, -11, 20);
        cairo_curve_to(cr, -9, 6, 9, 6, 11, 20);
        cairo_curve_to(cr, 13, 30, 14, 40, 16, 48);
        cairo_curve_to(cr, 8, 51, -8, 51, -16, 48);
        cairo_close_path(cr);
        FillLinearPreserve(cr, -16, 0, 16, 0,
                           {{0, Palette::kGoldLight}, {0.4, Palette::kGold}, {1, Palette::kGoldDark}});
        StrokeOutline(cr);
        // The clapper lags a little against the swing, by a tenth of the angle in px.
        DrawBall(cr, {-swing * 0.1, 50}, 4.5, Palette::kGoldDark, 1.8);
    }
    // The lines only show while the bell swings more than 8 degrees.
    if (std::abs(swing) > 8) {
        // Ringing lines.
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 2; ++i) {
                // Arcs at 24 and 30 px from the bell's axis, with radii 6 and 9, open outward:
                // ±0.8 rad around 0 on the right and around π on the left.
                cairo_arc(cr, 35 + side * (24 + i * 6), 40, 6 + i * 3, side > 0 ? -0.8 : M_PI - 0.8,
                          side > 0 ? 0.8 : M_PI + 0.8);
                StrokeLine(cr, 2, Palette::kInk.WithAlpha(0.6));
            }
        }
    }
}

void PaintSpikes(cairo_t* cr, double width)
{
    constexpr double kH = 32;
    // Spikes get about 12.5 px each: width 100 gives 8 spikes 12 px apart, and width 50 gives 4
    // spikes 11.5 px apart.
    int count = static_cast<int>(width / 12.5);
    double step = (width - 4) / count;
    for (int i = 0; i < count; ++i) {
        double x = 2 + i * step;
        // Each triangle is inset 1 px inside its step, with its tip at y 2 and its base at 24. The
        // plank drawn after it, from 22 to 31, covers the bases.
        PolygonPath(cr, {{x + 1, kH - 8}, {x + step / 2, 2}, {x + step - 1, kH - 8}});
        FillLinearPreserve(cr, x, 0, x + step, 0,
                           {{0, Palette::kSteelLight}, {0.5, Palette::kSteel}, {1, Palette::kSteelDark}});
        StrokeOutline(cr, 2);
    }
    RoundedRectPath(cr, 1, kH - 10, width - 2, 9, 3);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2);
}

// Campfire: logs and three layers of flame licking up.
void PaintFire(cairo_t* cr, int frame, int frames)
{
    // One full turn per loop; the flames use it and twice it, so both repeat exactly.
    double t = 2 * M_PI * Phase(frame, frames);
    // Two logs crossed at ±18° about (30,60).
    for (double tilt : {-18.0, 18.0}) {
        TSaved saved(cr);
        cairo_translate(cr, 30, 60);
        cairo_rotate(cr, tilt * kDegrees);
        RoundedRectPath(cr, -26, -5, 52, 10, 5);
        FillShaded(cr, Palette::kWood, Palette::kWoodDark, 2);
    }
    const std::array<TColor, 3> colors{Palette::kRed, Palette::kOrange, Palette::kYellow};
    for (int layer = 0; layer < 3; ++layer) {
        // Layer scales 1, 0.73 and 0.46: the later layers are smaller and yellower and are drawn
        // over the red one.
        double scale = 1 - layer * 0.27;
        // Each layer's sway is offset by 1.7 rad so the layers do not move together. The lick runs
        // at double speed for a quicker flicker.
        double sway = std::sin(t + layer * 1.7) * 4 * scale;
        double lick = std::cos(t * 2 + layer) * 4;
        SmoothClosedPath(cr,
                         {{30 - 22 * scale, 58},
                          {30 - 18 * scale + sway, 38},
                          {30 - 8 * scale + sway * 1.5, 30 + lick},
                          {30 + sway * 2, 58 - 56 * scale - lick},
                          {30 + 10 * scale + sway, 34 - lick},
                          {30 + 18 * scale + sway * 0.5, 40},
                          {30 + 22 * scale, 58}},
                         0.8);
        FillLinearPreserve(cr, 0, 58 - 56 * scale, 0, 58,
                           {{0, colors[layer].Lighter(0.3)}, {1, colors[layer]}});
        // Only the outer flame is outlined; the inner ones just have their path cleared.
        if (layer == 0) {
            StrokeOutline(cr, 2.2, Palette::kVelvetDark);
        } else {
            cairo_new_path(cr);
        }
    }
}

void PaintCrate(cairo_t* cr, double size)
{
    RoundedRectPath(cr, 1.5, 1.5, size - 3, size - 3, 4);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood);
    // The frame is 16% of the size: 8 px for the 50 crate, 12.8 for the 80 one.
    double inset = size * 0.16;
    for (int i = 1; i < 3; ++i) {
        // Two plank seams, at one and two thirds of the height.
        double y = 1.5 + (size - 3) * i / 3;
        cairo_move_to(cr, inset, y);
        cairo_line_to(cr, size - inset, y);
        StrokeLine(cr, 1.4, Palette::kWoodDark.WithAlpha(0.6));
    }
    // A diagonal brace 4 px across, from the top-left to the bottom-right corner of the inner
    // panel.
    PolygonPath(cr, {{inset, inset + 4},
                     {inset + 4, inset},
                     {size - inset, size - inset - 4},
                     {size - inset - 4, size - inset}});
    FillShaded(cr, Palette::kWoodLight.Lighter(0.1), Palette::kWood, 1.8);
    // Adding the outer and inner rectangles and filling them even-odd paints only the ring between
    // them: the frame, drawn over the brace ends.
    RoundedRectPath(cr, 1.5, 1.5, size - 3, size - 3, 4);
    RoundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillShaded(cr, Palette::kWoodLight.Lighter(0.15), Palette::kWoodDark);
    // The fill rule stays set on the context, so it is put back to winding for the fills that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // One bolt in the middle of each frame corner.
    for (double x : {inset / 2 + 1, size - inset / 2 - 1}) {
        for (double y : {inset / 2 + 1, size - inset / 2 - 1}) {
            Bolt(cr, x, y);
        }
    }
}

void PaintBarrel(cairo_t* cr)
{
    // Matches the 50x60 barrel job; the curves bulge the sides out to x 1 between flat ends.
    constexpr double kW = 50;
    constexpr double kH = 60;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 8, 3);
    cairo_curve_to(cr, 1, 20, 1, 40, 8, kH - 3);
    cairo_line_to(cr, kW - 8, kH - 3);
    cairo_curve_to(cr, kW - 1, 40, kW - 1, 20, kW - 8, 3);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, 0, kW, 0,
                       {{0, Palette::kWood}, {0.35, Palette::kWoodLight}, {1, Palette::kWoodDark}});
    StrokeOutline(cr);
    for (double x : {17.0, 25.0, 33.0}) {
        cairo_move_to(cr, x, 4);
        cairo_curve_to(cr, x + (x - 25) * 0.4, 24, x + (x - 25) * 0.4, 36, x, kH - 4);
        StrokeLine(cr, 1.2, Palette::kWoodDark.WithAlpha(0.6));
    }
    // Hoops at y 12 and 48 sag 3 px, stroked in ink and then steel for an outline.
    for (double y : {12.0, kH - 12.0}) {
        cairo_move_to(cr, 5, y);
        cairo_curve_to(cr, 15, y + 3, 35, y + 3, kW - 5, y);
        StrokeLine(cr, 5.5, Palette::kInk);
        cairo_move_to(cr, 5, y);
        cairo_curve_to(cr, 15, y + 3, 35, y + 3, kW - 5, y);
        StrokeLine(cr, 3, Palette::kSteel);
    }
}

void PaintLog(cairo_t* cr)
{
    constexpr double kW = 120;
    constexpr double kH = 30;
    // The body stops at 108.5 so the end-grain oval, centred at 109 with radius 9, covers its end.
    RoundedRectPath(cr, 1.5, 2, kW - 12, kH - 4, 10);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark);
    for (double y : {10.0, 18.0}) {
        cairo_move_to(cr, 10, y);
        cairo_curve_to(cr, 40, y - 2, 70, y + 2, kW - 20, y);
        StrokeLine(cr, 1.3, Palette::kWoodDark.Darker(0.2).WithAlpha(0.6));
    }
    EllipsePath(cr, kW - 11, kH / 2, 9, kH / 2 - 2);
    FillShaded(cr, Palette::kSand, Palette::kWoodLight);
    for (double r : {3.0, 6.0}) {
        EllipsePath(cr, kW - 11, kH / 2, r * 0.7, r);
        StrokeLine(cr, 1.2, Palette::kWood);
    }
}

void PaintBoulder(cairo_t* cr, const TLevelTheme& theme, double size)
{
    // c is both centre and radius; the seven points lie at 0.9 to about 0.93 c, which makes an
    // uneven rounded stone that scales with size.
    double c = size / 2;
    SmoothClosedPath(cr,
                     {{c - c * 0.9, c + c * 0.3},
                      {c - c * 0.7, c - c * 0.6},
                      {c + c * 0.1, c - c * 0.92},
                      {c + c * 0.8, c - c * 0.5},
                      {c + c * 0.92, c + c * 0.35},
                      {c + c * 0.3, c + c * 0.9},
                      {c - c * 0.5, c + c * 0.88}},
                     0.9);
    FillShaded(cr, theme.Stone.Lighter(0.15), theme.StoneDark);
    Gloss(cr, c - c * 0.2, c - c * 0.2, c * 0.5, c * 0.35, 0.4);
    cairo_move_to(cr, c + c * 0.2, c - c * 0.2);
    cairo_line_to(cr, c + c * 0.45, c + c * 0.15);
    cairo_line_to(cr, c + c * 0.35, c + c * 0.45);
    StrokeLine(cr, 1.6, theme.StoneDark.Darker(0.3));
}

// The land's own hazard: thorns, icicles, a cactus, a snapping plant.
void PaintHazard(cairo_t* cr, const TLevelTheme& theme)
{
    constexpr double kS = 60;
    // The seed string joins the theme's name and "hazard". Every Uniform call below takes the next
    // value from it, so reordering calls changes the picture.
    TRandom random(theme.Name + "hazard");
    switch (theme.Style) {
    case TSurfaceStyle::Snow:
        // Five icicles 11 apart from x 8, each 30–54 tall with its tip nudged ±3.
        for (int i = 0; i < 5; ++i) {
            double x = 8 + i * 11;
            double h = random.Uniform(30, 54);
            PolygonPath(cr, {{x - 7, kS - 2}, {x + random.Uniform(-3, 3), kS - h}, {x + 7, kS - 2}});
            FillLinearPreserve(cr, x - 7, 0, x + 7, 0,
                               {{0, Palette::kWhite}, {0.5, Palette::kIce}, {1, Palette::kIceDark}});
            StrokeOutline(cr, 2);
        }
        break;
    case TSurfaceStyle::Sand:
    // Sand and dust styles share the cactus.
    case TSurfaceStyle::Dust: {
        // Round cactus with a pink flower.
        EllipsePath(cr, kS / 2, kS / 2 + 4, 24, 25);
        FillLinearPreserve(cr, 6, 0, 54, 0,
                           {{0, theme.FoliageLight}, {0.5, theme.Foliage}, {1, theme.Foliage.Darker(0.25)}});
        StrokeOutline(cr);
        for (double x : {18.0, 30.0, 42.0}) {
            cairo_move_to(cr, x, 12);
            cairo_curve_to(cr, x + (x - 30) * 0.3, 30, x + (x - 30) * 0.3, 44, x, 54);
            StrokeLine(cr, 1.4, theme.Foliage.Darker(0.3));
        }
        // Fourteen spines start on the cactus edge (radii 23 by 24) at random angles and point 6
        // px outward.
        for (int i = 0; i < 14; ++i) {
            double a = random.Uniform(0, 2 * M_PI);
            TPoint p{kS / 2 + std::cos(a) * 23, kS / 2 + 4 + std::sin(a) * 24};
            cairo_move_to(cr, p.X, p.Y);
            cairo_line_to(cr, p.X + std::cos(a) * 6, p.Y + std::sin(a) * 6);
            StrokeLine(cr, 1.3, Palette::kParchmentLight);
        }
        StarPath(cr, kS / 2, 9, 7, 3, 5);
        FillShaded(cr, Palette::kPink, theme.Accent, 1.6);
        break;
    }
    // Every other style gets the thorn bush.
    default: {
        // Thorn bush: dark tangled leaves bristling with spikes.
        for (int i = 0; i < 22; ++i) {
            double a = random.Uniform(0, 2 * M_PI);
            double r = random.Uniform(18, 26);
            TPoint base{kS / 2 + std::cos(a) * r * 0.8, kS / 2 + 6 + std::sin(a) * r * 0.7};
            TPoint tip = base + TPoint{std::cos(a), std::sin(a)} * 9;
            PolygonPath(cr, {base + TPoint{-std::sin(a), std::cos(a)} * 3, tip,
                             base - TPoint{-std::sin(a), std::cos(a)} * 3});
            FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark, 1.4);
        }
        // Five overlapping clumps, each shaded from a highlight up and to the left of its centre.
        for (auto [x, y, r] : std::array<std::array<double, 3>, 5>{
                 {{20, 38, 14}, {40, 38, 14}, {30, 28, 15}, {18, 24, 10}, {42, 24, 10}}}) {
            CirclePath(cr, x, y + 6, r);
            FillRadialPreserve(cr, x - 4, y, r * 1.6,
                               {{0, theme.Foliage.Lighter(0.1)}, {1, theme.Foliage.Darker(0.35)}});
            StrokeOutline(cr, 2);
        }
        for (int i = 0; i < 4; ++i) {
            CirclePath(cr, random.Uniform(14, 46), random.Uniform(22, 48), 2.6);
            FillPreserve(cr, Palette::kVelvet);
            StrokeOutline(cr, 1.1);
        }
        break;
    }
    }
}

// The level's end: a stone arch with a shimmering golden doorway and a banner on top.
void PaintExit(cairo_t* cr, int frame, int frames)
{
    // Matches the 120x160 exit job.
    constexpr double kW = 120;
    constexpr double kH = 160;
    double t = 2 * M_PI * Phase(frame, frames);
    // Banner pole.
    cairo_move_to(cr, kW / 2, 30);
    cairo_line_to(cr, kW / 2, 3);
    StrokeLine(cr, 5, Palette::kInk);
    cairo_move_to(cr, kW / 2, 30);
    cairo_line_to(cr, kW / 2, 3);
    StrokeLine(cr, 2.6, Palette::kGold);
    std::vector<TPoint> banner;
    // The top edge goes out from the pole and the bottom edge comes back, making one closed
    // outline. The wave grows from 0 at the pole to 2.5 px at the tip, and its phase lags 0.8 per
    // point so it travels outward.
    for (int i = 0; i <= 6; ++i) {
        double x = kW / 2 + 2 + i * 6;
        banner.push_back({x, 5 + std::sin(t - i * 0.8) * 2.5 * i / 6});
    }
    for (int i = 6; i >= 0; --i) {
        double x = kW / 2 + 2 + i * 6;
        // The outer bottom point is raised 4 so the banner narrows at its tip.
        banner.push_back({x, 19 + std::sin(t - i * 0.8) * 2.5 * i / 6 - (i == 6 ? 4 : 0)});
    }
    SmoothClosedPath(cr, banner, 0.3);
    FillShaded(cr, Palette::kBlue.Lighter(0.2), Palette::kBlue.Darker(0.2), 2);
    // The star's phase of 2.4 matches point 3, so it rides the wave there.
    StarPath(cr, kW / 2 + 18, 12 + std::sin(t - 2.4) * 1.2, 4.5, 2, 5);
    FillPreserve(cr, Palette::kGold);
    cairo_new_path(cr);
    // The arch.
    auto archPath = [&](double inset) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 6 + inset, kH - 2);
        cairo_line_to(cr, 6 + inset, 72);
        cairo_arc(cr, kW / 2, 72, kW / 2 - 6 - inset, M_PI, 2 * M_PI);
        cairo_line_to(cr, kW - 6 - inset, kH - 2);
        cairo_close_path(cr);
    };
    archPath(0);
    FillShaded(cr, Palette::kStoneLight, Palette::kStone);
    // Shimmering doorway.
    archPath(16);
    FillLinearPreserve(cr, 0, 40, 0, kH, {{0, Palette::kGoldLight}, {1, Palette::kYellow.WithAlpha(0.9)}});
    StrokeOutline(cr);
    {
        // The rising glows and orbiting stars are clipped to the doorway.
        TSaved saved(cr);
        archPath(16);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (int i = 0; i < 5; ++i) {
            // Each glow climbs 120 px per loop from the bottom (y 160) and wraps at y 40; the five
            // glows are 24 px apart, at x 30, 47, 64, 81 and 38.
            double y = kH - std::fmod(Phase(frame, frames) * 120 + i * 24, 120);
            Glow(cr, 30 + (i * 17) % 60, y, 14, Palette::kWhite.WithAlpha(0.7));
        }
        for (int i = 0; i < 3; ++i) {
            // Three stars 2.1 rad apart circle an 18 by 26 oval around (60,100).
            double a = t + i * 2.1;
            StarPath(cr, kW / 2 + std::cos(a) * 18, 100 + std::sin(a) * 26, 5, 2, 4, a);
            FillPreserve(cr, Palette::kWhite);
            cairo_new_path(cr);
        }
    }
    // Joints of the arch stones.
    for (int i = 0; i <= 6; ++i) {
        double a = M_PI + M_PI * i / 6;
        TPoint inner{kW / 2 + std::cos(a) * (kW / 2 - 22), 72 + std::sin(a) * (kW / 2 - 22)};
        TPoint outer{kW / 2 + std::cos(a) * (kW / 2 - 6), 72 + std::sin(a) * (kW / 2 - 6)};
        cairo_move_to(cr, inner.X, inner.Y);
        cairo_line_to(cr, outer.X, outer.Y);
        StrokeLine(cr, 1.6, Palette::kStoneDark);
    }
    // Mortar lines cross both 16-wide jambs at y 90, 112 and 134.
    for (double y = 90; y < kH - 10; y += 22) {
        for (double x : {6.0, kW - 22}) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 16, y);
            StrokeLine(cr, 1.6, Palette::kStoneDark);
        }
    }
    StarPath(cr, kW / 2, 26, 8, 3.5, 5);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.8);
}

// Where the knight starts: a signpost with a green pennant.
void PaintStart(cairo_t* cr)
{
    // Matches the 60x90 start job: a post, a notched pennant, a gold knob and a grass patch at its
    // foot.
    RoundedRectPath(cr, 26, 10, 8, 78, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    SmoothClosedPath(cr, {{34, 12}, {58, 18}, {48, 25}, {58, 32}, {34, 38}}, 0.2);
    FillShaded(cr, Palette::kGreen.Lighter(0.2), Palette::kGrassDark);
    StarPath(cr, 43, 25, 6, 2.6, 5);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.4);
    DrawBall(cr, {30, 8}, 5, Palette::kGold, 2);
    EllipsePath(cr, 30, 86, 18, 4);
    FillShaded(cr, Palette::kGrassLight, Palette::kGrass, 2);
}

// Adapts a painter that needs the frame count to the registry's per-frame callback. The same count
// is captured for the painter and stored in the job, so Phase and the frames-1 ranges use the
// count the job was made with.
void AddAnimated(TPictureRegistry& registry, const std::string& name, int width, int height, int frames,
                 void (*paint)(cairo_t*, int, int))
{
    registry.Add(TPictureJob{name, width, height, frames,
                             [paint, frames](cairo_t* cr, int frame) { paint(cr, frame, frames); }});
}

} // namespace

void RegisterLevelMechanisms(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes)
{
    // Springs play once per bounce: down, up past rest, and settle.
    constexpr std::array<double, 6> kBounce{0, 1, -0.7, 0.4, -0.15, 0};
    // The frame count is the table's size, so each frame index has exactly one squash entry.
    registry.Add(TPictureJob{"trampoline.level", 100, 40, static_cast<int>(kBounce.size()),
                             [kBounce](cairo_t* cr, int frame) { PaintTrampoline(cr, kBounce[frame]); }});
    registry.Add(TPictureJob{"trampoline_mushroom.level", 100, 40, static_cast<int>(kBounce.size()),
                             [kBounce](cairo_t* cr, int frame) { PaintMushroomBounce(cr, kBounce[frame]); }});
    registry.Add("drawbridge.level", 200, 24, PaintDrawbridge);
    AddAnimated(registry, "button.level", 48, 48, 8, PaintButton);
    AddAnimated(registry, "blocker.level", 60, 120, 6, PaintBlocker);
    AddAnimated(registry, "dummy.level", 60, 110, 12, PaintDummy);
    AddAnimated(registry, "bell.level", 70, 100, 12, PaintBell);
    // Each width given to PaintSpikes equals its canvas width.
    registry.Add("spikes.level", 100, 32, [](cairo_t* cr) { PaintSpikes(cr, 100); });
    registry.Add("spikes_small.level", 50, 32, [](cairo_t* cr) { PaintSpikes(cr, 50); });
    AddAnimated(registry, "fire.level", 60, 70, 6, PaintFire);
    registry.Add("crate.level", 50, 50, [](cairo_t* cr) { PaintCrate(cr, 50); });
    registry.Add("crate_big.level", 80, 80, [](cairo_t* cr) { PaintCrate(cr, 80); });
    registry.Add("barrel.level", 50, 60, PaintBarrel);
    registry.Add("log.level", 120, 30, PaintLog);
    AddAnimated(registry, "exit.level", 120, 160, 8, PaintExit);
    registry.Add("start.level", 60, 90, PaintStart);
    // Each theme gets its own hazard and boulder job under a name built from the theme. The
    // lambdas copy the theme, so each job keeps its own copy.
    for (const TLevelTheme& theme : themes) {
        registry.Add(ThemePictureName(theme, "hazard"), 60, 60,
                     [theme](cairo_t* cr) { PaintHazard(cr, theme); });
        registry.Add(ThemePictureName(theme, "boulder"), 60, 60,
                     [theme](cairo_t* cr) { PaintBoulder(cr, theme, 60); });
    }
}
