/*
 * Draws the looping walk cycles of the level creatures and registers one animated picture per
 * creature for each level theme that lists it. kCreatures pairs a theme and name with a body plan
 * and two colours. RegisterLevelCreatures copies each matching row into a painter lambda, which
 * the registry calls once per frame index. PaintCreature turns that index into a phase angle,
 * paints the ground shadow and dispatches on the body plan to one Paint function. Each Paint
 * function derives every moving offset (bob, swing, lift, squash) from that single phase, and
 * because each offset is periodic in it, the cycle loops without a jump.
 */
#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/WorldShapes.h"

#include <array>

namespace
{

// Every creature faces right (the way it walks when not mirrored), stands on y 60 of an
// 80 x 64 frame and loops its walk over kWalkFrames patterns.
constexpr int kFrameWidth = 80;
constexpr int kFrameHeight = 64;
// Frame f maps to phase 2π·f/8, so consecutive frames are 45 degrees apart in the walk cycle.
constexpr int kWalkFrames = 8;
constexpr double kGround = 60;

// Picks the Paint function in PaintCreature; Scorpion reuses the beetle painter with its tail and
// claws switched on.
enum class TBodyPlan { Beetle, Scorpion, Snail, Mushroom, Hedgehog, Frog, Penguin, Blob, Golem, Lizard };

// One creature row. Theme is compared with a level theme's Name during registration, and Name is
// combined with that theme into the picture name. Plan picks the painter, while Main and Second
// are the body and accent colours, which each painter uses in its own way (spots, foot, stem,
// belly, feet, moss, sting).
struct TCreature {
    const char* Theme;
    const char* Name;
    TBodyPlan Plan;
    TColor Main;
    TColor Second;
};

// A name may appear under two themes, as lizard does for desert and outback; each row is only
// matched against its own theme, so each theme gets its own colouring.
const TCreature kCreatures[] = {
    {"meadow", "ladybug", TBodyPlan::Beetle, Palette::kRed, Palette::kInk},
    {"meadow", "snail", TBodyPlan::Snail, Palette::kGold, Palette::kSand},
    {"forest", "mushroom", TBodyPlan::Mushroom, Palette::kVelvetLight, Palette::kParchmentLight},
    {"forest", "hedgehog", TBodyPlan::Hedgehog, Palette::kWood, Palette::kSand},
    {"jungle", "frog", TBodyPlan::Frog, Palette::kGreen, Palette::kYellow},
    {"jungle", "beetle", TBodyPlan::Beetle, Rgb(0x2FA88A), Rgb(0x2FA88A)},
    {"ice", "penguin", TBodyPlan::Penguin, Rgb(0x2E3A5C), Palette::kOrange},
    {"ice", "blob", TBodyPlan::Blob, Palette::kIce, Palette::kWhite},
    {"desert", "scorpion", TBodyPlan::Scorpion, Palette::kOrange, Palette::kSandDark},
    {"desert", "lizard", TBodyPlan::Lizard, Palette::kSandDark, Palette::kSand},
    {"temple", "golem", TBodyPlan::Golem, Palette::kStone, Palette::kGreen},
    {"temple", "spirit", TBodyPlan::Blob, Palette::kPurple, Palette::kPink},
    {"outback", "lizard", TBodyPlan::Lizard, Palette::kOutbackRed, Palette::kOrange},
    {"outback", "echidna", TBodyPlan::Hedgehog, Palette::kWoodDark, Palette::kParchment},
};

// A walking leg of a small creature: from the hip, swinging `swing` degrees, foot lifted
// while it swings forward.
void SmallLeg(cairo_t* cr, TPoint hip, double length, double swing, double lift, TColor color,
              double width = 3)
{
    // Swing 0 points the leg straight down, and positive swing moves the foot toward +x. With
    // length 14 and swing 30, the foot sits 7 px right and about 12.1 px below the hip before the
    // lift is subtracted.
    TPoint foot =
        hip + TPoint{std::sin(swing * kDegrees) * length, std::cos(swing * kDegrees) * length - lift};
    DrawLimb(cr, hip, foot, width, width * 0.85, color, 2);
}

// Lift of a foot at walk phase `phase` (radians): off the ground while it moves forward.
double Lift(double phase, double height)
{
    // Only the positive half of the sine counts, so the foot is raised for half the cycle and flat
    // for the other half: Lift(π/2, 4) is 4, Lift(3π/2, 4) is 0.
    return std::max(0.0, std::sin(phase)) * height;
}
// cos gives +degrees at phase 0 and −degrees at π, so the foot is at its extremes where Lift is
// zero and passes the middle at full lift (phase π/2).
double Swing(double phase, double degrees)
{
    return std::cos(phase) * degrees;
}

void PaintBeetle(cairo_t* cr, const TCreature& creature, double phase, bool scorpion)
{
    // abs(sin) peaks twice per cycle, so the body dips by up to 1.5 px on each step. cy is the
    // body centre that legs, tail, head and eyes all follow.
    double bob = std::abs(std::sin(phase)) * 1.5;
    const double cy = 40 - bob;
    // Tripod gait: legs 0, 2 of one side move with leg 1 of the other.
    for (int side = 0; side < 2; ++side) {
        TColor leg = side == 0 ? Palette::kInk.Lighter(0.2) : Palette::kInk;
        for (int i = 0; i < 3; ++i) {
            // The shift is π when i + side is odd: side 0 puts leg 1 out of phase, and side 1 puts
            // legs 0 and 2 out of phase.
            double legPhase = phase + ((i + side) % 2) * M_PI;
            // Hips are spaced 12 px apart along the body (x 28, 40, 52 from rear to front), with
            // the second side shifted 2 px right.
            TPoint hip{28.0 + i * 12 + side * 2, cy + 6};
            // Negating the swing makes the foot travel toward +x while it is lifted (phase 0 to
            // π), matching the right-facing walk. (i − 1)·15 splays the rear leg by −15 and the
            // front leg by +15 degrees.
            SmallLeg(cr, hip, 14, -Swing(legPhase, 25) + (i - 1) * 15, Lift(legPhase, 4), leg, 2.2);
        }
        // The tail is painted after the first row of legs and before the second row and the body,
        // so the body ellipse covers its root at (16, cy).
        if (side == 0 && scorpion) {
            // The tail arches over the back, its sting ahead.
            SmoothOpenPath(cr, {{16, cy}, {6, cy - 10}, {8, cy - 26}, {22, cy - 34 + bob}, {34, cy - 30}},
                           0.8);
            // The same tail path is stroked twice, 9.5 px in ink and then 6 px in the main colour,
            // which leaves a 1.75 px ink border on each side.
            StrokeLine(cr, 9.5, Palette::kInk);
            SmoothOpenPath(cr, {{16, cy}, {6, cy - 10}, {8, cy - 26}, {22, cy - 34 + bob}, {34, cy - 30}},
                           0.8);
            StrokeLine(cr, 6, creature.Main);
            PolygonPath(cr, {{32, cy - 34}, {42, cy - 28}, {33, cy - 25}});
            FillShaded(cr, creature.Second, creature.Second.Darker(0.3), 1.8);
        }
    }
    // Body ellipse of 48 × 34 px around (40, cy); everything after it (seam, spots, arcs, claws,
    // head) lies on top.
    EllipsePath(cr, 40, cy, 24, 17);
    FillRadialPreserve(
        cr, 34, cy - 8, 30,
        {{0, creature.Main.Lighter(0.35)}, {0.6, creature.Main}, {1, creature.Main.Darker(0.3)}});
    StrokeOutline(cr);
    // Only plain beetles get the wing seam and spots; the scorpion gets segment arcs and claws
    // instead.
    if (!scorpion) {
        cairo_move_to(cr, 42, cy - 17);
        cairo_curve_to(cr, 40, cy - 5, 40, cy + 5, 42, cy + 16);
        StrokeLine(cr, 2, Palette::kInk);
        // Spots are drawn only when the second colour's red channel is below 0.5, so a row
        // controls them through its choice of Second.
        if (creature.Second.R < 0.5) {
            for (auto [x, y, r] :
                 std::array<std::array<double, 3>, 4>{{{30, -6, 4}, {50, -7, 4}, {32, 7, 3.5}, {52, 6, 3}}}) {
                CirclePath(cr, x, cy + y, r);
                FillPreserve(cr, creature.Second);
                cairo_new_path(cr);
            }
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            // Three arcs of radius 10, 15 and 20 between −2.3 and −0.8 radians mark segments on
            // the upper back.
            cairo_arc(cr, 40, cy, 10 + i * 5, -2.3, -0.8);
            StrokeLine(cr, 1.5, creature.Main.Darker(0.35));
        }
        // Claws held forward.
        for (double dy : {-4.0, 6.0}) {
            // Claws sit at cy − 4 and cy + 6. Each is a short arm from x 60 to 70 ending in a
            // pincer that reaches x 78, just inside the 80 px frame.
            DrawLimb(cr, {60, cy + dy}, {70, cy + dy - 4}, 3, 3, creature.Main, 2);
            SmoothClosedPath(
                cr, {{68, cy + dy - 9}, {78, cy + dy - 7}, {72, cy + dy - 3}, {78, cy + dy}, {68, cy + dy}},
                0.5);
            FillShaded(cr, creature.Main.Lighter(0.2), creature.Main.Darker(0.2), 1.8);
        }
    }
    Gloss(cr, 36, cy - 4, 14, 9, 0.45);
    // The head circle overlaps the front of the body. The eye white at x 67 and the pupil at 68.5
    // sit right of its centre, so the creature looks where it walks.
    CirclePath(cr, 64, cy + 2, 9);
    FillShaded(cr, Palette::kInk.Lighter(0.25), Palette::kInk);
    if (!scorpion) {
        // Two antennae, the second shifted 5 px right, each curving up and forward from the head;
        // scorpions get none.
        for (double dx : {0.0, 5.0}) {
            SmoothOpenPath(cr, {{64 + dx, cy - 5}, {68 + dx, cy - 14}, {74 + dx, cy - 17}}, 0.8);
            StrokeLine(cr, 1.6, Palette::kInk);
        }
    }
    CirclePath(cr, 67, cy, 4);
    FillPreserve(cr, Palette::kWhite);
    cairo_new_path(cr);
    DrawEye(cr, {68.5, cy}, 2.4);
}

void PaintSnail(cairo_t* cr, const TCreature& creature, double phase)
{
    // The head end of the foot slides up to 4 px forward and back with sin(phase), while the tail
    // end moves half as far the other way, giving a stretch-and-pull crawl instead of legs.
    double stretch = std::sin(phase) * 4;
    // Soft foot.
    SmoothClosedPath(cr,
                     {{8 - stretch * 0.5, kGround},
                      {20, kGround - 10},
                      {54, kGround - 14},
                      {66 + stretch, kGround - 24},
                      {74 + stretch, kGround - 18},
                      {72 + stretch, kGround - 6},
                      {62 + stretch, kGround}},
                     0.7);
    FillShaded(cr, Palette::kSkin.Mix(creature.Second, 0.5), Palette::kSkinShade);
    // Eye stalk tips differ by dx 0 and 6, but their bases move only 0.4·dx, so the stalks fan
    // out. Each tip bobs by cos(phase + dx)·1.5, which puts the two out of step.
    for (double dx : {0.0, 6.0}) {
        TPoint base{66 + stretch + dx * 0.4, kGround - 22};
        TPoint eye{68 + stretch + dx, kGround - 40 + std::cos(phase + dx) * 1.5};
        DrawLimb(cr, base, eye, 2, 1.6, Palette::kSkinShade, 1.8);
        CirclePath(cr, eye.X, eye.Y, 4);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 1.6);
        DrawEye(cr, eye + TPoint{1, 0}, 2.2);
    }
    // Smile at the head end; it follows the stretch.
    cairo_arc(cr, 71 + stretch, kGround - 14, 3, 0.2, M_PI - 0.4);
    StrokeLine(cr, 1.4, Palette::kInk);
    // Spiral shell, rocking a little.
    double rock = std::sin(phase) * 4;
    // The saved state is restored only at return, so the translate and rotate below apply to the
    // shell, spiral and gloss together, with (0, 0) as the shell centre.
    TSaved saved(cr);
    cairo_translate(cr, 34, kGround - 24);
    cairo_rotate(cr, rock * kDegrees);
    CirclePath(cr, 0, 0, 19);
    FillRadialPreserve(
        cr, -6, -8, 26,
        {{0, creature.Main.Lighter(0.4)}, {0.6, creature.Main}, {1, creature.Main.Darker(0.3)}});
    StrokeOutline(cr);
    cairo_move_to(cr, 0, 0);
    // The spiral grows 1.35 px per radian over two turns. It ends at a = 12.4 with r ≈ 16.7,
    // inside the shell radius of 19.
    for (double a = 0; a < 4 * M_PI; a += 0.2) {
        double r = a * 1.35;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    StrokeLine(cr, 2.2, creature.Main.Darker(0.45));
    Gloss(cr, -4, -6, 10, 7, 0.5);
}

void PaintMushroom(cairo_t* cr, const TCreature& creature, double phase)
{
    // Two bobs per cycle of up to 2.5 px; every body part below subtracts bob, so the figure rises
    // as one.
    double bob = std::abs(std::sin(phase)) * 2.5;
    for (int side = 0; side < 2; ++side) {
        // The legs are π apart, so one foot lifts while the other is planted. Each foot swings ±6
        // px around its hip. Legs are painted before the stem so the stem covers the hips.
        double legPhase = phase + side * M_PI;
        TPoint hip{36.0 + side * 8, kGround - 14 - bob};
        TPoint foot{hip.X + std::cos(legPhase) * 6, kGround - Lift(legPhase, 5)};
        DrawLimb(cr, hip, foot, 3.2, 3, side == 0 ? Palette::kSkinShade : Palette::kSkin, 2);
        EllipsePath(cr, foot.X + 2, foot.Y - 1, 5, 3);
        FillShaded(cr, Palette::kWood, Palette::kWoodDark, 1.8);
    }
    // The stem doubles as the face: a 24 × 24 rounded block gets its eyes, mouth and brows before
    // the cap is drawn over its top.
    RoundedRectPath(cr, 28, kGround - 34 - bob, 24, 24, 9);
    FillShaded(cr, creature.Second, Palette::kParchmentDark);
    DrawEye(cr, {45, kGround - 24 - bob}, 2.8);
    DrawEye(cr, {37, kGround - 24 - bob}, 2.8);
    cairo_move_to(cr, 36, kGround - 18 - bob);
    cairo_line_to(cr, 46, kGround - 17 - bob);
    StrokeLine(cr, 1.6, Palette::kInk);
    // Angry brows.
    cairo_move_to(cr, 33, kGround - 31 - bob);
    cairo_line_to(cr, 39, kGround - 28 - bob);
    cairo_move_to(cr, 49, kGround - 31 - bob);
    cairo_line_to(cr, 43, kGround - 28 - bob);
    StrokeLine(cr, 1.8, Palette::kInk);
    // capY is the stem top. The cap's upper curve peaks about 22 px above it, and its lower curve
    // sags about 5.75 px below it, hiding the stem top.
    double capY = kGround - 34 - bob;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 12, capY + 2);
    cairo_curve_to(cr, 12, capY - 30, 70, capY - 30, 70, capY + 2);
    cairo_curve_to(cr, 56, capY + 7, 26, capY + 7, 12, capY + 2);
    cairo_close_path(cr);
    FillShaded(cr, creature.Main.Lighter(0.2), creature.Main.Darker(0.2));
    // Spot offsets are relative to capY, so they ride with the bob; each spot is an ellipse 0.8 as
    // tall as it is wide.
    for (auto [x, y, r] :
         std::array<std::array<double, 3>, 4>{{{26, -10, 4}, {42, -17, 5}, {56, -9, 3.5}, {36, -4, 2.5}}}) {
        EllipsePath(cr, x, capY + y, r, r * 0.8);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 1.3);
    }
    Gloss(cr, 38, capY - 10, 18, 7, 0.35);
}

void PaintHedgehog(cairo_t* cr, const TCreature& creature, double phase)
{
    // abs(sin(2·phase)) repeats every quarter cycle, so the body bobs four times per loop, by at
    // most 1.2 px.
    double bob = std::abs(std::sin(phase * 2)) * 1.2;
    double cy = 40 - bob;
    for (int i = 0; i < 4; ++i) {
        // Legs alternate by index parity rather than by side; even legs are drawn darker.
        double legPhase = phase + (i % 2) * M_PI;
        TPoint hip{24.0 + i * 10, cy + 10};
        TPoint foot{hip.X + std::cos(legPhase) * 4, kGround - Lift(legPhase, 3)};
        DrawLimb(cr, hip, foot, 3.4, 3, i % 2 == 0 ? creature.Second.Darker(0.2) : creature.Second, 2);
    }
    // Spines all over the back.
    for (int i = 0; i < 15; ++i) {
        // Fifteen spines cover angles 0.95π to 1.80π in steps of 0.85π/14. In y-down coordinates
        // this runs from the tail side over the back to above the face. Bases lie on a 20 × 15
        // ellipse and tips on a 34 × 26 ellipse around the body centre. Each tip jitters by
        // sin(2·phase + i), so neighbouring spines move out of step.
        double a = M_PI * (0.95 + i * 0.85 / 14);
        TPoint base{38 + std::cos(a) * 20, cy + 2 + std::sin(a) * 15};
        TPoint tip{38 + std::cos(a) * 34, cy + 2 + std::sin(a) * 26 + std::sin(phase * 2 + i) * 1};
        // The offset is perpendicular to the spine direction and 4 px long, giving each spine an 8
        // px wide base.
        TPoint side{-std::sin(a) * 4, std::cos(a) * 4};
        PolygonPath(cr, {base + side, tip, base - side});
        FillShaded(cr, creature.Main.Lighter(0.2), creature.Main.Darker(0.35), 1.6);
    }
    // The body ellipse is painted after the spines, so only their outer parts show.
    EllipsePath(cr, 38, cy + 2, 24, 16);
    FillShaded(cr, creature.Main, creature.Main.Darker(0.2));
    // Face and snout.
    SmoothClosedPath(cr, {{50, cy - 8}, {62, cy - 6}, {74, cy + 3}, {62, cy + 12}, {48, cy + 12}}, 0.7);
    FillShaded(cr, creature.Second.Lighter(0.2), creature.Second.Darker(0.1));
    // The nose ball sits at (74, cy + 3), the rightmost point of the face path.
    DrawBall(cr, {74, cy + 3}, 3.2, Palette::kInk, 1.4);
    DrawEye(cr, {59, cy}, 3);
    cairo_arc(cr, 64, cy + 6, 3, 0.3, M_PI - 0.6);
    StrokeLine(cr, 1.4, Palette::kInk);
}

void PaintFrog(cairo_t* cr, const TCreature& creature, double phase)
{
    // One hop per loop: crouch, leap, land.
    double hop = std::max(0.0, std::sin(phase));
    // hop is the positive half of sin(phase) and crouch the negative half, so they never act
    // together. At phase π/2, cy = 42 − 12 = 30 (top of the leap); at 3π/2, cy = 42 + 3 = 45
    // (crouched).
    double crouch = std::max(0.0, -std::sin(phase));
    double cy = 42 - hop * 12 + crouch * 3;
    // Up to 10 px; it moves the hind foot back and down during the leap only.
    double legExtend = hop * 10;
    // Hind leg folded under, kicking back in the leap.
    SmoothClosedPath(cr,
                     {{22, cy + 2},
                      {12 - legExtend, cy + 14 + legExtend * 0.5},
                      {18 - legExtend * 0.5, cy + 18},
                      {34, cy + 14}},
                     0.7);
    FillShaded(cr, creature.Main.Darker(0.1), creature.Main.Darker(0.3));
    EllipsePath(cr, 40, cy, 22, 15);
    FillRadialPreserve(
        cr, 36, cy - 8, 28,
        {{0, creature.Main.Lighter(0.35)}, {0.6, creature.Main}, {1, creature.Main.Darker(0.3)}});
    StrokeOutline(cr);
    // Belly patch in Second at 85 % alpha over the lower front of the body.
    EllipsePath(cr, 44, cy + 7, 14, 6);
    FillPreserve(cr, creature.Second.WithAlpha(0.85));
    cairo_new_path(cr);
    for (auto [x, y] : std::array<std::array<double, 2>, 3>{{{30, -8}, {38, -11}, {26, 0}}}) {
        CirclePath(cr, x, cy + y, 2.5);
        FillPreserve(cr, creature.Main.Darker(0.3));
        cairo_new_path(cr);
    }
    // Front leg.
    DrawLimb(cr, {54, cy + 8}, {58 + hop * 4, cy + 18 + hop * 2}, 3.4, 3, creature.Main.Darker(0.05), 2);
    // Big eyes on top.
    for (double x : {50.0, 60.0}) {
        CirclePath(cr, x, cy - 13, 7);
        FillShaded(cr, creature.Main.Lighter(0.2), creature.Main);
        CirclePath(cr, x + 1, cy - 13, 4.5);
        FillPreserve(cr, Palette::kWhite);
        cairo_new_path(cr);
        DrawEye(cr, {x + 2, cy - 13}, 2.8);
    }
    cairo_arc(cr, 58, cy + 1, 8, 0.1, M_PI * 0.55);
    StrokeLine(cr, 1.6, Palette::kInk);
}

void PaintPenguin(cairo_t* cr, const TCreature& creature, double phase)
{
    // The body tilts ±9 degrees with sin(phase) and bobs up to 2 px twice per cycle.
    double waddle = std::sin(phase) * 9;
    double bob = std::abs(std::cos(phase)) * 2;
    for (int side = 0; side < 2; ++side) {
        // The feet lift in turn: side 0 on the positive half of sin(phase), side 1 on the negative
        // half, each by up to 4 px.
        double lift = side == 0 ? std::max(0.0, std::sin(phase)) * 4 : std::max(0.0, -std::sin(phase)) * 4;
        double x = 36 + side * 8;
        EllipsePath(cr, x + 4, kGround - 2 - lift, 8, 3.5);
        FillShaded(cr, creature.Second.Lighter(0.2), creature.Second.Darker(0.2), 1.8);
    }
    // Restored only at return. From here the origin is the base of the body at (40, kGround − 4 −
    // bob), and the rotation pivots body, belly, flipper, eye and beak around it.
    TSaved saved(cr);
    cairo_translate(cr, 40, kGround - 4 - bob);
    cairo_rotate(cr, waddle * kDegrees);
    SmoothClosedPath(cr, {{-14, 0}, {-17, -20}, {-10, -40}, {2, -46}, {13, -38}, {17, -18}, {14, 0}}, 0.9);
    FillShaded(cr, creature.Main.Lighter(0.2), creature.Main);
    SmoothClosedPath(cr, {{-7, -2}, {-9, -18}, {0, -33}, {10, -30}, {11, -14}, {8, -2}}, 0.9);
    FillShaded(cr, Palette::kWhite, Palette::kSnow, 0);
    // Flipper flapping with the waddle.
    SmoothClosedPath(cr, {{-10, -30}, {-20, -18 - waddle * 0.5}, {-16, -14}, {-8, -22}}, 0.7);
    FillShaded(cr, creature.Main.Lighter(0.15), creature.Main.Darker(0.2), 2);
    DrawEye(cr, {7, -36}, 2.8);
    PolygonPath(cr, {{12, -36}, {21, -33}, {12, -30}});
    FillShaded(cr, creature.Second.Lighter(0.2), creature.Second, 1.6);
    // Pink cheek dot at 60 % alpha below the eye.
    CirclePath(cr, 2, -30, 2.6);
    FillPreserve(cr, Palette::kPink.WithAlpha(0.6));
    cairo_new_path(cr);
}

void PaintBlob(cairo_t* cr, const TCreature& creature, double phase)
{
    // w and h trade 4 px each with squash, so the blob widens as it flattens (w 28, h 18 at phase
    // π/2) and narrows as it stretches (w 20, h 26 at 3π/2).
    double squash = std::sin(phase);
    // The hop lags the squash by 0.6 radians and lifts only on the positive half of the shifted
    // sine, by up to 8 px. cy sits h above the base, which stays at kGround − hop.
    double hop = std::max(0.0, std::sin(phase - 0.6)) * 8;
    double w = 24 + squash * 4;
    double h = 22 - squash * 4;
    double cy = kGround - h - hop;
    SmoothClosedPath(cr,
                     {{40 - w, kGround - hop},
                      {40 - w * 0.95, cy + h * 0.2},
                      {40 - w * 0.3, cy - h * 0.75},
                      {40 + w * 0.4, cy - h * 0.78},
                      {40 + w * 0.95, cy + h * 0.15},
                      {40 + w, kGround - hop}},
                     0.85);
    // The gradient radius scales with w, so the shading spread follows the squash.
    FillRadialPreserve(
        cr, 34, cy - 6, w * 1.9,
        {{0, creature.Second.WithAlpha(0.95)}, {0.45, creature.Main}, {1, creature.Main.Darker(0.3)}});
    StrokeOutline(cr);
    Gloss(cr, 32, cy - 4, w * 0.5, h * 0.5, 0.6);
    DrawEye(cr, {46, cy + 4}, 3.4);
    DrawEye(cr, {56, cy + 4}, 3.4);
    cairo_arc(cr, 52, cy + 10, 4, 0.2, M_PI - 0.2);
    StrokeLine(cr, 1.6, Palette::kInk);
}

void PaintGolem(cairo_t* cr, const TCreature& creature, double phase)
{
    double bob = std::abs(std::sin(phase)) * 2;
    for (int side = 0; side < 2; ++side) {
        double legPhase = phase + side * M_PI;
        // Feet slide ±5 px along x and lift up to 4 px with their leg phase; side 0 is drawn
        // darker.
        double x = 30 + side * 16 + std::cos(legPhase) * 5;
        double lift = Lift(legPhase, 4);
        RoundedRectPath(cr, x - 6, kGround - 14 - lift, 13, 14, 3);
        FillShaded(cr, creature.Main.Darker(side == 0 ? 0.2 : 0), creature.Main.Darker(0.3), 2);
    }
    // The 44 × 32 body block starts at y 16. Its bottom at 48 overlaps the tops of the feet near
    // kGround − 14 = 46.
    RoundedRectPath(cr, 18, 16 - bob, 44, 32, 8);
    FillShaded(cr, creature.Main.Lighter(0.2), creature.Main.Darker(0.15));
    // Moss on its head and cracks in the stone.
    SmoothClosedPath(
        cr, {{20, 22 - bob}, {26, 13 - bob}, {44, 12 - bob}, {60, 16 - bob}, {58, 22 - bob}, {40, 19 - bob}},
        0.6);
    FillShaded(cr, creature.Second.Lighter(0.2), creature.Second.Darker(0.2), 1.8);
    cairo_move_to(cr, 26, 40 - bob);
    cairo_line_to(cr, 31, 34 - bob);
    cairo_line_to(cr, 28, 29 - bob);
    StrokeLine(cr, 1.5, creature.Main.Darker(0.45));
    // The two glowing eyes sit at x 44 and 54, on the right half of the body that faces the
    // walking direction.
    for (double x : {44.0, 54.0}) {
        Glow(cr, x, 30 - bob, 7, Palette::kYellow.WithAlpha(0.8));
        RoundedRectPath(cr, x - 3, 27 - bob, 6, 6, 1.5);
        FillPreserve(cr, Palette::kYellow);
        StrokeOutline(cr, 1.4);
    }
    // Stubby arm swinging.
    double arm = std::cos(phase) * 6;
    // The arm slides ±6 px along x with cos(phase). It is drawn last, so it lies in front of the
    // body.
    RoundedRectPath(cr, 30 + arm, 34 - bob, 10, 16, 4);
    FillShaded(cr, creature.Main.Lighter(0.1), creature.Main.Darker(0.25), 2);
}

void PaintLizard(cairo_t* cr, const TCreature& creature, double phase)
{
    // Body, tail and spots undulate by ±3 px with sin(phase). Front and hind hips move in opposite
    // directions.
    double wave = std::sin(phase) * 3;
    // Trot: diagonal legs together.
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        bool far = i % 2 == 1;
        // Offsets are front-near 0, front-far π, hind-near π and hind-far 0, so each diagonal pair
        // shares a phase. Example: i = 2 (hind, near) gives (1 + 0) % 2 = 1, so its phase is phase
        // + π.
        double legPhase = phase + ((front ? 0 : 1) + (far ? 1 : 0)) % 2 * M_PI;
        TPoint hip{front ? 54.0 : 28.0, 48 + (front ? -wave : wave) * 0.3};
        // The knee sits 6 px above the hip and up to 6 px ahead of or behind it. The foot reaches
        // 9 px, so the lower leg sweeps further than the thigh.
        TPoint knee = hip + TPoint{std::cos(legPhase) * 6, -6};
        TPoint foot{hip.X + std::cos(legPhase) * 9, kGround - Lift(legPhase, 4)};
        TColor color = far ? creature.Main.Darker(0.25) : creature.Main;
        DrawLimb(cr, hip, knee, 3.2, 3, color, 2);
        DrawLimb(cr, knee, foot, 3, 2.6, color, 2);
    }
    // Legs are painted before this path so the body hides the hips. The outline runs from the tail
    // tip at x 2 along the back to the snout near x 79, then back along the belly.
    SmoothClosedPath(cr,
                     {{2, 46 - wave},
                      {14, 44 + wave * 0.5},
                      {28, 37},
                      {46, 34 - wave * 0.3},
                      {58, 31},
                      {70, 28},
                      {79, 34},
                      {76, 42},
                      {64, 46},
                      {48, 52},
                      {30, 53},
                      {16, 50 + wave * 0.5}},
                     0.75);
    FillShaded(cr, creature.Main.Lighter(0.25), creature.Main.Darker(0.15));
    for (double x : {22.0, 34.0, 46.0}) {
        CirclePath(cr, x, 42 - wave * 0.2, 3.2);
        FillPreserve(cr, creature.Second);
        cairo_new_path(cr);
    }
    DrawEye(cr, {69, 34}, 3.2);
    cairo_move_to(cr, 70, 42);
    cairo_line_to(cr, 77, 40);
    StrokeLine(cr, 1.4, Palette::kInk);
}

void PaintCreature(cairo_t* cr, const TCreature& creature, int frame)
{
    // Frames 0 to 7 map to phases 0 to 7π/4; frame 2 gives π/2, where the lift and hop terms peak.
    // Frame 8 would equal frame 0, so the loop closes.
    double phase = 2 * M_PI * frame / kWalkFrames;
    // The shadow is painted first, so every body plan draws over it.
    DrawGroundShadow(cr, 40, kGround + 1, 26, 3.5, 0.2);
    switch (creature.Plan) {
    case TBodyPlan::Beetle:
        // Beetle and Scorpion share one painter, told apart by its last argument.
        PaintBeetle(cr, creature, phase, false);
        break;
    case TBodyPlan::Scorpion:
        PaintBeetle(cr, creature, phase, true);
        break;
    case TBodyPlan::Snail:
        PaintSnail(cr, creature, phase);
        break;
    case TBodyPlan::Mushroom:
        PaintMushroom(cr, creature, phase);
        break;
    case TBodyPlan::Hedgehog:
        PaintHedgehog(cr, creature, phase);
        break;
    case TBodyPlan::Frog:
        PaintFrog(cr, creature, phase);
        break;
    case TBodyPlan::Penguin:
        PaintPenguin(cr, creature, phase);
        break;
    case TBodyPlan::Blob:
        PaintBlob(cr, creature, phase);
        break;
    case TBodyPlan::Golem:
        PaintGolem(cr, creature, phase);
        break;
    case TBodyPlan::Lizard:
        PaintLizard(cr, creature, phase);
        break;
    }
}

} // namespace

// For each theme, scans the whole kCreatures table and registers every row whose Theme equals the
// theme's Name. Pictures are therefore added in theme order, and in table order within a theme. A
// theme with no matching rows adds nothing.
void RegisterLevelCreatures(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes)
{
    for (const TLevelTheme& theme : themes) {
        for (const TCreature& creature : kCreatures) {
            if (theme.Name != creature.Theme) {
                continue;
            }
            // Each job is 80 × 64 with kWalkFrames frames. The lambda captures its TCreature by
            // value, so it still holds the row's data when the registry later calls it with each
            // frame index.
            registry.Add(
                TPictureJob{ThemePictureName(theme, creature.Name), kFrameWidth, kFrameHeight, kWalkFrames,
                            [creature](cairo_t* cr, int frame) { PaintCreature(cr, creature, frame); }});
        }
    }
}
