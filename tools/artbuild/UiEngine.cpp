// The ".engine" pictures: pointer, loading screen, border, fader, curtains and every GUI piece.
// Sizes follow the window layouts: buttons sit 240 px apart in the question panels, bar buttons
// 257 px apart on their plates, sliders 50 px apart in the large form.

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiKit.h"
#include "tools/artbuild/UiPictures.h"
#include "tools/artbuild/UiScenery.h"

#include <cmath>
#include <string>

namespace
{

// ---- Pointer ------------------------------------------------------------------------------

// The arrow's hot spot is the picture's top-left corner, so its tip sits there.
std::vector<TPoint> PointerShape(double squeeze)
{
    return {{3, 3},
            {3, 26 - squeeze},
            {9.5, 20.5 - squeeze},
            {14, 29 - squeeze},
            {18.5, 27 - squeeze},
            {14, 18.5 - squeeze},
            {22.5 - squeeze * 0.5, 18.5 - squeeze}};
}

// Draws the arrow twice, first as a shadow shifted 2 px right and down at 30% black, then as the
// gold arrow itself with an outline and a white highlight stroke down its left edge. The pressed
// frame is the same drawing with a shorter shape and a spark.
void DrawPointer(cairo_t* cr, bool pressed)
{
    // The squeeze lifts every point except the tip (3, 3) by 2 px, so the pressed arrow looks
    // shorter while its tip stays on the hot spot. For example, the bottom point moves from y 29
    // to 27 and the right wing's x moves from 22.5 to 21.5.
    double squeeze = pressed ? 2 : 0;
    {
        TSaved shadow(cr);
        // The offset applies only to the shadow pass, and cairo_new_path below drops that path so
        // the real arrow is built from scratch.
        cairo_translate(cr, 2, 2);
        PolygonPath(cr, PointerShape(squeeze));
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.3));
        cairo_new_path(cr);
    }
    PolygonPath(cr, PointerShape(squeeze));
    if (pressed) {
        // The gradient ends at y 27, which matches the pressed shape's lowest point (29 − 2), so
        // the whole gradient lands on the shorter arrow.
        FillLinearPreserve(cr, 0, 3, 0, 27, {{0, Palette::kWhite}, {1, Palette::kGoldLight}});
    } else {
        FillLinearPreserve(cr, 0, 3, 0, 29,
                           {{0, Palette::kGoldLight}, {0.55, Palette::kGold}, {1, Palette::kGoldDark}});
    }
    StrokeOutline(cr, 2);
    cairo_move_to(cr, 5.5, 7);
    // The highlight shortens by the same squeeze, so it stays inside the arrow in both frames.
    cairo_line_to(cr, 5.5, 19 - squeeze);
    StrokeLine(cr, 1.4, Palette::kWhite.WithAlpha(0.7));
    if (pressed) {
        // A little spark at the tip while the button is held.
        StarPath(cr, 4, 4, 4.5, 1.6, 4, 0.4);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 1);
    }
}

// ---- Full-screen pieces --------------------------------------------------------------------

void DrawLoadingScreen(cairo_t* cr)
{
    // One TRandom feeds the stars, the fireflies and the wood grain in that order. Moving, adding
    // or removing any of those calls changes the values every later call gets.
    TRandom random("screen_loading");
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    // The gradient stops at y 470, so everything below that is filled with its last colour. That
    // area is covered by hills and the wooden strip anyway.
    FillLinearPreserve(
        cr, 0, 0, 0, 470,
        {{0, Palette::kNight}, {0.45, Palette::kDusk}, {0.8, Rgb(0xE98A6A)}, {1, Rgb(0xFFD08A)}});
    cairo_new_path(cr);
    StarrySky(cr, random, 300, 120);
    // Moon.
    Glow(cr, 640, 110, 90, Rgb(0xFFF4C8, 0.35));
    CirclePath(cr, 640, 110, 34);
    FillShaded(cr, Rgb(0xFFF8DC), Rgb(0xF2DE9E), 2.5);
    CirclePath(cr, 628, 102, 7);
    CirclePath(cr, 650, 124, 5);
    FillPreserve(cr, Rgb(0xE8D08A, 0.7));
    cairo_new_path(cr);

    // Layers are painted back to front: far hills, the castle, then two nearer hill bands. Each
    // later band hides the foot of what came before.
    RollingHills(cr, 400, 22, 0.3, Rgb(0x8A5A9C), Rgb(0x5A3A7A));
    Castle(cr, 270, 392, 1.1, true, Rgb(0x4A3366), Rgb(0xFFD87A));
    RollingHills(cr, 450, 18, 2.1, Rgb(0x4E4A86), Rgb(0x30305E));
    RollingHills(cr, 495, 14, 4.0, Rgb(0x2F5A5A), Rgb(0x1E3A40));
    // Fireflies over the meadow.
    for (int i = 0; i < 26; ++i) {
        // The fireflies are kept between y 420 and 515, above the wooden strip that starts at y
        // 520.
        double x = random.Uniform(20, 780);
        double y = random.Uniform(420, 515);
        Glow(cr, x, y, random.Uniform(6, 10), Rgb(0xFFF07A, 0.8));
    }
    // The wooden strip that carries "Loading..." (y 545) and the white bar (y 572..576).
    WoodPlate(cr, {-10, 520, kScreenWidth + 20, 95}, 0, TWoodTone::Dark, random);
    GoldBand(cr, {-20, 526, kScreenWidth + 40, 200}, 0, 4);
    InsetField(cr, {44, 565, 712, 18}, 9);
}

// Paints an 11‑px wooden frame around the screen, then a gold band just inside it, curls in the
// four corners and a gem at the middle of each side.
void DrawScreenBorder(cairo_t* cr)
{
    TRandom random("screen_border");
    constexpr double kBand = 11;
    // Four boards around the screen; the middle stays clear.
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    // With the even-odd rule, the two rectangles leave only the 11‑px ring between them as the
    // clip. The oversized board below can then only show in that ring.
    cairo_rectangle(cr, kBand, kBand, kScreenWidth - 2 * kBand, kScreenHeight - 2 * kBand);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    WoodPlate(cr, {-6, -6, kScreenWidth + 12, kScreenHeight + 12}, 0, TWoodTone::Dark, random);
    cairo_reset_clip(cr);
    // The band sits 2 px inside the ring's inner edge: x 9 to 791 and y 9 to 591 on an 800×600
    // screen.
    GoldBand(cr, {kBand - 2, kBand - 2, kScreenWidth - 2 * kBand + 4, kScreenHeight - 2 * kBand + 4}, 10, 3);
    // The two flip flags mirror the same curl into each corner, so all four share one drawing.
    CornerCurl(cr, 6, 6, 46, false, false);
    CornerCurl(cr, kScreenWidth - 6, 6, 46, true, false);
    CornerCurl(cr, 6, kScreenHeight - 6, 46, false, true);
    CornerCurl(cr, kScreenWidth - 6, kScreenHeight - 6, 46, true, true);
    Gem(cr, kScreenWidth / 2, 6, 9, Palette::kRed);
    Gem(cr, kScreenWidth / 2, kScreenHeight - 6, 9, Palette::kRed);
    Gem(cr, 6, kScreenHeight / 2, 9, Palette::kBlue);
    Gem(cr, kScreenWidth - 6, kScreenHeight / 2, 9, Palette::kBlue);
}

// Fills the small 80×60 picture with a translucent near-black that is a little denser toward the
// corners.
void DrawFader(cairo_t* cr)
{
    // Drawn ten and a half times larger over the whole screen; a slightly darker rim frames the dialog.
    cairo_rectangle(cr, 0, 0, 80, 60);
    // The radius 52 reaches just past the corners, which are 50 px from the centre. The corners
    // therefore get about 96% of the way to the outer stop, an alpha of about 0.67 against 0.5 in
    // the middle.
    FillRadialPreserve(cr, 40, 30, 52, {{0, Rgb(0x100806, 0.5)}, {1, Rgb(0x100806, 0.68)}});
    cairo_new_path(cr);
}

// ---- Curtains ------------------------------------------------------------------------------

constexpr double kDrapeWidth = 420;

// The left drape; the right one is the same cloth mirrored.
void DrawDrape(cairo_t* cr, bool right)
{
    // Drawing both drapes with the same code keeps them identical. Only the mirror transform below
    // differs.
    TSaved saved(cr);
    if (right) {
        // Translating by the width and scaling x by −1 maps x to 420 − x. The braid that runs down
        // the left drape's right edge therefore ends up on the right drape's left edge, so on both
        // drapes it faces the middle of the stage.
        cairo_translate(cr, kDrapeWidth, 0);
        cairo_scale(cr, -1, 1);
    }
    // Folds: light and shadow bands across the cloth, a little wider toward the middle.
    cairo_rectangle(cr, 0, 0, kDrapeWidth - 8, kScreenHeight);
    // The cloth is 8 px narrower than the picture, and the braid covers that last strip.
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, kDrapeWidth - 8, 0);
    int foldCount = 7;
    // The loop makes 29 stops, four per fold for seven folds, so they fall on quarter waves of the
    // cosine. The stops run light, plain velvet, dark, plain velvet, and then light again across
    // the width.
    for (int i = 0; i <= foldCount * 4; ++i) {
        double t = static_cast<double>(i) / (foldCount * 4);
        double wave = std::cos(t * foldCount * 2 * M_PI);
        // The light side is mixed only 85% of the way toward the lighter velvet, while the dark
        // side goes fully to the dark velvet.
        TColor color = wave > 0 ? Palette::kVelvet.Mix(Palette::kVelvetLight, wave * 0.85)
                                : Palette::kVelvet.Mix(Palette::kVelvetDark, -wave);
        cairo_pattern_add_color_stop_rgb(folds, t, color.R, color.G, color.B);
    }
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    // The pattern is destroyed only after cairo_fill has used it.
    cairo_pattern_destroy(folds);
    // Light from above fading downward, and a darker hem.
    cairo_rectangle(cr, 0, 0, kDrapeWidth - 8, kScreenHeight);
    FillLinearPreserve(cr, 0, 0, 0, kScreenHeight,
                       {{0, Palette::kBlack.WithAlpha(0.25)},
                        {0.15, Palette::kWhite.WithAlpha(0.06)},
                        {0.75, Palette::kBlack.WithAlpha(0)},
                        {1, Palette::kBlack.WithAlpha(0.3)}});
    cairo_new_path(cr);
    // Gold braid down the inner edge and along the hem, with tassels.
    cairo_rectangle(cr, kDrapeWidth - 22, -5, 14, kScreenHeight + 10);
    // The gradient runs across the braid's 14‑px width, with its brightest stop at 40%, so the
    // braid reads as round.
    FillLinearPreserve(cr, kDrapeWidth - 22, 0, kDrapeWidth - 8, 0,
                       {{0, Palette::kGoldDark}, {0.4, Palette::kGoldLight}, {1, Palette::kGoldDark}});
    StrokeOutline(cr, 2.5);
    // Diagonal strokes every 14 px from y 6 give the braid its twist, 43 strokes down a 600‑px
    // drape.
    for (double y = 6; y < kScreenHeight; y += 14) {
        cairo_move_to(cr, kDrapeWidth - 21, y);
        cairo_line_to(cr, kDrapeWidth - 9, y + 7);
        StrokeLine(cr, 1.5, Palette::kGoldDark);
    }
    // This hem bar runs from x −5, so its outline on the outer side falls outside the picture.
    cairo_rectangle(cr, -5, kScreenHeight - 26, kDrapeWidth - 3, 12);
    FillLinearPreserve(cr, 0, kScreenHeight - 26, 0, kScreenHeight - 14,
                       {{0, Palette::kGoldLight}, {1, Palette::kGoldDark}});
    StrokeOutline(cr, 2.5);
    // There are 18 tassels, at x 10, 32 and so on up to 384. The condition stops them before the
    // braid at the inner edge.
    for (double x = 10; x < kDrapeWidth - 20; x += 22) {
        PolygonPath(cr, {{x - 5, kScreenHeight - 14},
                         {x + 5, kScreenHeight - 14},
                         {x + 3, kScreenHeight - 2},
                         {x - 3, kScreenHeight - 2}});
        FillShaded(cr, Palette::kGold, Palette::kGoldDark, 1.5);
    }
    // Valance: a scalloped pelmet along the top.
    cairo_move_to(cr, -5, 0);
    // The pelmet outline runs along the top, down the inner edge, and then through scallops back
    // toward x 0.
    cairo_line_to(cr, kDrapeWidth, 0);
    cairo_line_to(cr, kDrapeWidth, 46);
    // Each pass adds one 60‑px scallop dipping to about y 80. Starting at x 420, the seven
    // scallops end exactly at x 0.
    for (double x = kDrapeWidth; x > 0; x -= 60) {
        cairo_curve_to(cr, x - 10, 80, x - 50, 80, x - 60, 46);
    }
    cairo_line_to(cr, -5, 46);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, 0, 0, 70,
                       {{0, Palette::kVelvetDark}, {0.6, Palette::kVelvet}, {1, Palette::kVelvetLight}});
    StrokeOutline(cr, 3);
    // The gold cord follows the same scallops 6 px higher, so it sits along the pelmet's lower
    // edge.
    cairo_move_to(cr, kDrapeWidth, 40);
    for (double x = kDrapeWidth; x > 0; x -= 60) {
        cairo_curve_to(cr, x - 10, 74, x - 50, 74, x - 60, 40);
    }
    StrokeLine(cr, 4, Palette::kGold);
    // The studs at x 390, 330 and so on down to 30 fall at the middle of each scallop.
    for (double x = kDrapeWidth - 30; x > 0; x -= 60) {
        GoldStud(cr, x, 64, 5);
    }
}

// Builds the round emblem shown between the drapes, working from the outside in: glow, gold ring,
// velvet disc, laurel, shield, heart, lance and sparkles. Each later layer covers part of the
// earlier ones.
void DrawCurtainCentre(cairo_t* cr)
{
    // c is both the centre and half the size of the 420×420 picture, so every radius here must
    // stay under 210 to avoid clipping. The ring's 196 leaves room for its 3‑px outline.
    constexpr double c = 210;
    TRandom random("curtain_centre");
    Glow(cr, c, c, 210, Palette::kGoldLight.WithAlpha(0.35));
    // Outer gold ring with studs.
    CirclePath(cr, c, c, 196);
    FillRadialPreserve(cr, c - 40, c - 60, 260,
                       {{0, Palette::kGoldLight}, {0.6, Palette::kGold}, {1, Palette::kGoldDark}});
    StrokeOutline(cr, 3);
    // There are 24 studs, 15° apart, on radius 183, which lies between the ring's edge at 196 and
    // the velvet's edge at 170.
    for (int i = 0; i < 24; ++i) {
        double a = i * 2 * M_PI / 24;
        GoldStud(cr, c + std::cos(a) * 183, c + std::sin(a) * 183, 5);
    }
    // Velvet disc.
    CirclePath(cr, c, c, 170);
    FillRadialPreserve(cr, c - 30, c - 50, 220,
                       {{0, Palette::kVelvetLight}, {0.55, Palette::kVelvet}, {1, Palette::kVelvetDark}});
    StrokeOutline(cr, 3);
    // Laurel around the crest.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 9; ++i) {
            // The angle starts at π/2, which points down because cairo's y grows downward. Leaves
            // are laid out from 0.35 to 2.43 rad to each side, which leaves a small gap at the
            // bottom and a wider gap at the top, above the shield.
            double a = M_PI / 2 + side * (0.35 + i * 0.26);
            double lx = c + std::cos(a) * 132;
            double ly = c + std::sin(a) * 132;
            TSaved leaf(cr);
            cairo_translate(cr, lx, ly);
            // Each leaf is turned to lie along the circle and then tilted a further 0.5 rad, in
            // mirrored directions on the two sides.
            cairo_rotate(cr, a + side * M_PI / 2 + side * 0.5);
            EllipsePath(cr, 0, 0, 16, 7);
            FillShaded(cr, Palette::kGrassLight, Palette::kGrassDark, 2);
        }
    }
    // Shield with a golden heart and the lance across it.
    cairo_move_to(cr, c - 78, c - 92);
    // The shield's flat top spans 156 px, and two curves meet at its point at c + 108.
    cairo_line_to(cr, c + 78, c - 92);
    cairo_curve_to(cr, c + 82, c + 10, c + 50, c + 74, c, c + 108);
    cairo_curve_to(cr, c - 50, c + 74, c - 82, c + 10, c - 78, c - 92);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, c - 92, 0, c + 108,
                       {{0, Palette::kBlue.Lighter(0.3)}, {1, Palette::kBlue.Darker(0.35)}});
    StrokeOutline(cr, 3);
    // The inner gold line repeats the shield's outline about 8 px further in.
    cairo_move_to(cr, c - 70, c - 84);
    cairo_line_to(cr, c + 70, c - 84);
    cairo_curve_to(cr, c + 73, c + 6, c + 44, c + 64, c, c + 97);
    cairo_curve_to(cr, c - 44, c + 64, c - 73, c + 6, c - 70, c - 84);
    cairo_close_path(cr);
    StrokeLine(cr, 4, Palette::kGold);
    HeartPath(cr, c, c + 2, 96);
    FillLinearPreserve(cr, 0, c - 40, 0, c + 50,
                       {{0, Palette::kGoldLight}, {0.5, Palette::kGold}, {1, Palette::kGoldDark}});
    StrokeOutline(cr, 3);
    Gloss(cr, c - 16, c - 14, 26, 22, 0.5);
    // The lance.
    {
        TSaved lance(cr);
        cairo_translate(cr, c, c);
        // −0.7 rad turns the lance counter-clockwise, so its steel head points up and to the
        // right.
        cairo_rotate(cr, -0.7);
        RoundedRectPath(cr, -150, -6, 250, 12, 6);
        FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2.5);
        // The head starts at x 98, 2 px before the shaft ends at 100, so there is no gap between
        // them.
        PolygonPath(cr, {{98, -14}, {160, 0}, {98, 14}});
        FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2.5);
        cairo_move_to(cr, 60, -6);
        cairo_curve_to(cr, 40, -40, 10, -20, -10, -44);
        cairo_line_to(cr, 0, -6);
        cairo_close_path(cr);
        FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet, 2);
        RoundedRectPath(cr, 70, -12, 16, 24, 4);
        FillShaded(cr, Palette::kGold, Palette::kGoldDark, 2);
    }
    // Little sparkles on the velvet.
    for (int i = 0; i < 14; ++i) {
        // The sparkles land at radii between 115 and 160, inside the velvet disc, which ends at
        // 170.
        double a = random.Uniform(0, 2 * M_PI);
        double r = random.Uniform(115, 160);
        StarPath(cr, c + std::cos(a) * r, c + std::sin(a) * r, 4, 1.3, 4);
        FillPreserve(cr, Palette::kGoldLight.WithAlpha(0.8));
        cairo_new_path(cr);
    }
}

// ---- GUI plates ----------------------------------------------------------------------------

// A framed board: carved wooden frame, gold band, dark recessed field inside, curls in the
// corners. Forms, panels and the small form differ only in size.
void DrawFormPlate(cairo_t* cr, double width, double height, const char* seed, bool corners)
{
    // The seed sets the grain and knots, so the form, the panel and the small form each get their
    // own wood pattern.
    TRandom random(seed);
    // The outer board leaves 4 px on the left and top, 4 px on the right and 6 px at the bottom,
    // so the shadow offset by (3, 6) fits. For the 520×440 form, the board ends at x 516 and y
    // 434, and the shadow reaches x 519 and y 440.
    TRect outer{4, 4, width - 8, height - 10};
    {
        TSaved shadow(cr);
        RoundedRectPath(cr, outer.X + 3, outer.Y + 6, outer.Width, outer.Height, 24);
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.28));
        cairo_new_path(cr);
    }
    WoodPlate(cr, outer, 24, TWoodTone::Medium, random);
    // The gold band is inset 7 px and the dark field 16 px, which leaves a wooden rim between the
    // band and the field.
    GoldBand(cr, outer.Inset(7), 18, 4);
    InsetField(cr, outer.Inset(16), 12);
    if (corners) {
        CornerCurl(cr, outer.X + 10, outer.Y + 10, 34, false, false);
        CornerCurl(cr, outer.Right() - 10, outer.Y + 10, 34, true, false);
        CornerCurl(cr, outer.X + 10, outer.Bottom() - 10, 34, false, true);
        CornerCurl(cr, outer.Right() - 10, outer.Bottom() - 10, 34, true, true);
    }
    // The top gem sits 8 px below the board's top edge, and the smaller bottom gem sits 8 px above
    // its bottom edge, on the gold band.
    Gem(cr, width / 2, outer.Y + 8, 9, Palette::kRed);
    Gem(cr, width / 2, outer.Bottom() - 8, 7, Palette::kRed);
}

// Width and height must match the registered picture size, because the plate is laid out from
// them. The same seed across the button states keeps the grain identical, so only the tone
// changes.
void DrawButton(cairo_t* cr, double width, double height, TWoodTone tone, const char* seed)
{
    TRandom random(seed);
    // For 224×54 the plate is 218×48 at (3, 2). The shadow, shifted by (1, 3), ends at x 222 and y
    // 53, still inside the picture.
    TRect plate{3, 2, width - 6, height - 6};
    {
        TSaved shadow(cr);
        // Every rounded corner here uses the height divided by 2.6, about 18.5 px for the 48‑px
        // plate. This keeps the ends nearly round at any button size.
        RoundedRectPath(cr, plate.X + 1, plate.Y + 3, plate.Width, plate.Height, plate.Height / 2.6);
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.3));
        cairo_new_path(cr);
    }
    WoodPlate(cr, plate, plate.Height / 2.6, tone, random);
    // The band's radius is 4 less than the plate's, to follow the plate's curve at the 4.5‑px
    // inset.
    GoldBand(cr, plate.Inset(4.5), plate.Height / 2.6 - 4, 3);
    // A darker middle behind the caption.
    TRect middle = plate.Inset(9);
    // The darker centre area is inset 9 px. On the standard button that is 200×30, with the
    // shading spread over a radius of 100.
    RoundedRectPath(cr, middle.X, middle.Y, middle.Width, middle.Height, middle.Height / 2.6);
    FillRadialPreserve(cr, middle.CenterX(), middle.CenterY(), middle.Width / 2,
                       {{0, Palette::kBlack.WithAlpha(0.22)}, {1, Palette::kBlack.WithAlpha(0.05)}});
    cairo_new_path(cr);
    // The gloss sits a little above the centre, at 42% of the height.
    Gloss(cr, plate.CenterX(), plate.Y + plate.Height * 0.42, plate.Width * 0.45, plate.Height * 0.5, 0.18);
    // Only buttons wider than 150 px get end studs, so the 224‑px buttons have them and the 112‑px
    // gameplay button does not.
    if (width > 150) {
        GoldStud(cr, plate.X + 14, plate.CenterY(), 4);
        GoldStud(cr, plate.Right() - 14, plate.CenterY(), 4);
    }
}

// A button that cannot act now: the usual button with its colour drained and dimmed.
void DrawInactiveButton(cairo_t* cr)
{
    // The size and seed must match "GUI_button.engine", so the inactive frame lines up exactly
    // with the other three states.
    DrawButton(cr, 224, 54, TWoodTone::Medium, "GUI_button");
    TSaved saved(cr);
    // With the saturation operator, a grey source removes the colour from what is already drawn
    // and keeps its hue and lightness.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 1);
    cairo_paint(cr);
    // ATOP draws the dark wash only where the surface is already covered and leaves that coverage
    // unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0.25, 0.25, 0.25, 0.45);
    cairo_paint(cr);
}

void DrawSmallPanel(cairo_t* cr)
{
    constexpr double w = 256;
    constexpr double h = 74;
    TRandom random("GUI_smallpanel");
    // The plate is 250×66 at (3, 4), leaving 2 px at the sides and 4 px at the bottom for the
    // shadow offset by (2, 4).
    TRect plate{3, 4, w - 6, h - 8};
    {
        TSaved shadow(cr);
        RoundedRectPath(cr, plate.X + 2, plate.Y + 4, plate.Width, plate.Height, 18);
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.3));
        cairo_new_path(cr);
    }
    WoodPlate(cr, plate, 18, TWoodTone::Dark, random);
    GoldBand(cr, plate.Inset(5), 14, 3);
    // The studs sit 12 px in from each end, at mid-height.
    GoldStud(cr, 12, h / 2, 4.5);
    GoldStud(cr, w - 12, h / 2, 4.5);
}

void DrawNilButton(cairo_t* cr)
{
    // Text-only button: just a thin gold flourish under the caption.
    constexpr double w = 190;
    // The flourish is two mirrored curves that meet 8 px short of the middle on each side. That
    // gap at x 95 holds the gem.
    cairo_move_to(cr, 20, 27);
    cairo_curve_to(cr, 60, 24, 80, 29, w / 2 - 8, 27);
    cairo_move_to(cr, w - 20, 27);
    cairo_curve_to(cr, w - 60, 24, w - 80, 29, w / 2 + 8, 27);
    // Both curves are stroked first wide and dark, then redrawn thin and gold on top, which gives
    // the gold line a dark outline.
    StrokeLine(cr, 3.5, Palette::kInk.WithAlpha(0.6));
    cairo_move_to(cr, 20, 27);
    cairo_curve_to(cr, 60, 24, 80, 29, w / 2 - 8, 27);
    cairo_move_to(cr, w - 20, 27);
    cairo_curve_to(cr, w - 60, 24, w - 80, 29, w / 2 + 8, 27);
    StrokeLine(cr, 1.6, Palette::kGold);
    // The gem is centred on the gap between the two curves.
    Gem(cr, w / 2, 27, 4.5, Palette::kRed);
}

// Lays out a 220×32 control: a dark caption slot from x 18 to 218, with a parchment box over its
// left end. The tick is added only for the checked state.
void DrawCheckBox(cairo_t* cr, bool checked)
{
    constexpr double w = 220;
    constexpr double h = 32;
    // A dark slot holds the caption; the box sits at its left end.
    RoundedRectPath(cr, 18, 5, w - 20, h - 10, 11);
    // This call fills the slot and keeps its path for the gold outline stroked next.
    FillPreserve(cr, Rgb(0x1E1008, 0.45));
    StrokeLine(cr, 1.5, Palette::kGold.WithAlpha(0.55));
    // The box is drawn after the slot, so it covers the slot's rounded left end.
    RoundedRectPath(cr, 3, 3, 26, 26, 6);
    FillShaded(cr, Palette::kParchmentLight, Palette::kParchmentDark, 2.5);
    RoundedRectPath(cr, 6, 6, 20, 20, 4);
    StrokeLine(cr, 1.5, Palette::kGold);
    if (checked) {
        // The tick's last point (28, 3) reaches the box's top right corner, so the long stroke
        // crosses the box from corner to corner.
        std::vector<TPoint> tick = {{7, 15}, {13, 22}, {28, 3}};
        // The same three points are rebuilt before each stroke. The passes go from a wide ink
        // stroke, to a medium green one, to a thin light one, which gives an outlined tick with a
        // highlight.
        SmoothOpenPath(cr, tick, 0.3);
        StrokeLine(cr, 8, Palette::kInk);
        SmoothOpenPath(cr, tick, 0.3);
        StrokeLine(cr, 4.5, Palette::kGrass);
        SmoothOpenPath(cr, tick, 0.3);
        cairo_translate(cr, -0.5, -1);
        StrokeLine(cr, 1.5, Palette::kGrassLight);
    }
}

void DrawEdit(cairo_t* cr)
{
    constexpr double w = 300;
    constexpr double h = 46;
    TRandom random("GUI_edit");
    // The light wooden frame takes a 2‑px margin, and the dark entry field is inset 7 px more on
    // the sides and 6 px more at the top.
    WoodPlate(cr, {2, 2, w - 4, h - 4}, 12, TWoodTone::Light, random);
    InsetField(cr, {9, 8, w - 18, h - 16}, 8);
}

void DrawListArrow(cairo_t* cr)
{
    constexpr double w = 20;
    constexpr double h = 18;
    RoundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 5);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 2);
    // The triangle points up: its apex is at (10, 4.5) and its base is at y 12.5.
    PolygonPath(cr, {{w / 2, 4.5}, {w - 5, h - 5.5}, {5, h - 5.5}});
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.5);
}

void DrawListThumb(cairo_t* cr)
{
    // The thumb is 15×11 in an 18×14 picture. The single line across its middle at y 7 reads as a
    // grip.
    RoundedRectPath(cr, 1.5, 1.5, 15, 11, 5);
    FillShaded(cr, Palette::kGoldLight, Palette::kGoldDark, 2);
    cairo_move_to(cr, 5, 7);
    cairo_line_to(cr, 13, 7);
    StrokeLine(cr, 1.2, Palette::kInk.WithAlpha(0.6));
}

void DrawTrackBar(cairo_t* cr)
{
    constexpr double w = 300;
    constexpr double h = 16;
    InsetField(cr, {2, 3, w - 4, h - 6}, 5);
    // There are nine ticks, at tenths of the field's 296‑px width. For example, i = 1 gives x 31.6
    // and i = 5 gives x 150.
    for (int i = 1; i < 10; ++i) {
        double x = 2 + (w - 4) * i / 10.0;
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x, h - 6);
        StrokeLine(cr, 1, Palette::kGold.WithAlpha(0.5));
    }
    // The end studs, with radius 5, sit 6 px in from each end, over the field's rounded ends.
    GoldStud(cr, 6, h / 2, 5);
    GoldStud(cr, w - 6, h / 2, 5);
}

void DrawTrackThumb(cairo_t* cr)
{
    constexpr double w = 22;
    constexpr double h = 32;
    // The thumb is a shield: straight sides down to y 21, then two curves meeting in a point at
    // (11, 30.5) that marks the position on the track.
    cairo_move_to(cr, 2.5, 3);
    cairo_line_to(cr, w - 2.5, 3);
    cairo_line_to(cr, w - 2.5, h - 11);
    cairo_curve_to(cr, w - 2.5, h - 6, w / 2 + 3, h - 3, w / 2, h - 1.5);
    cairo_curve_to(cr, w / 2 - 3, h - 3, 2.5, h - 6, 2.5, h - 11);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, 0, w, 0,
                       {{0, Palette::kGoldDark}, {0.35, Palette::kGoldLight}, {1, Palette::kGold}});
    StrokeOutline(cr, 2);
    Gem(cr, w / 2, 12, 5, Palette::kRed);
}

// Holds one picture for the table: its archive name, the size of the surface it is drawn into, and
// a function that draws it.
struct TEngineEntry {
    const char* Name;
    int Width;
    int Height;
    // This is a plain function pointer. For that reason, every lambda in the table below captures
    // nothing, and the button sizes and seeds are written out inside each lambda.
    void (*Draw)(cairo_t*);
};

// Archive order of the ".engine" pictures.
const TEngineEntry kEnginePictures[] = {
    {"nil.engine", 8, 8, [](cairo_t*) {}},
    {"cursor_up.engine", 32, 32, [](cairo_t* cr) { DrawPointer(cr, false); }},
    {"cursor_down.engine", 32, 32, [](cairo_t* cr) { DrawPointer(cr, true); }},
    {"screen_loading.engine", 800, 600, DrawLoadingScreen},
    {"screen_border.engine", 800, 600, DrawScreenBorder},
    {"screen_fader.engine", 80, 60, DrawFader},
    {"screen_curtainl.engine", 420, 600, [](cairo_t* cr) { DrawDrape(cr, false); }},
    {"screen_curtainr.engine", 420, 600, [](cairo_t* cr) { DrawDrape(cr, true); }},
    {"screen_curtainc.engine", 420, 420, DrawCurtainCentre},
    {"GUI_button.engine", 224, 54,
     [](cairo_t* cr) { DrawButton(cr, 224, 54, TWoodTone::Medium, "GUI_button"); }},
    // Under the pointer (or the keys' focus) the wood lightens; held down it darkens.
    {"GUI_buttonhover.engine", 224, 54,
     [](cairo_t* cr) { DrawButton(cr, 224, 54, TWoodTone::Light, "GUI_button"); }},
    {"GUI_buttonpressed.engine", 224, 54,
     [](cairo_t* cr) { DrawButton(cr, 224, 54, TWoodTone::Dark, "GUI_button"); }},
    {"GUI_buttoninactive.engine", 224, 54, DrawInactiveButton},
    {"GUI_nilbutton.engine", 190, 32, DrawNilButton},
    {"GUI_gameplaybutton.engine", 112, 36,
     [](cairo_t* cr) { DrawButton(cr, 112, 36, TWoodTone::Light, "GUI_gameplaybutton"); }},
    {"GUI_checkboxtrue.engine", 220, 32, [](cairo_t* cr) { DrawCheckBox(cr, true); }},
    {"GUI_checkboxfalse.engine", 220, 32, [](cairo_t* cr) { DrawCheckBox(cr, false); }},
    {"GUI_form.engine", 520, 440, [](cairo_t* cr) { DrawFormPlate(cr, 520, 440, "GUI_form", true); }},
    {"GUI_panel.engine", 520, 220, [](cairo_t* cr) { DrawFormPlate(cr, 520, 220, "GUI_panel", true); }},
    {"GUI_smallform.engine", 400, 300,
     [](cairo_t* cr) { DrawFormPlate(cr, 400, 300, "GUI_smallform", true); }},
    {"GUI_smallpanel.engine", 256, 74, DrawSmallPanel},
    {"GUI_edit.engine", 300, 46, DrawEdit},
    {"GUI_listboxbutton.engine", 20, 18, DrawListArrow},
    {"GUI_listboxtrackbutton.engine", 18, 14, DrawListThumb},
    {"GUI_trackbar.engine", 300, 16, DrawTrackBar},
    {"GUI_trackbarbutton.engine", 22, 32, DrawTrackThumb},
};

} // namespace

// Entries are added in array order, so registry.Add sees the pictures in the same order as
// kEnginePictures.
void RegisterEnginePictures(TPictureRegistry& registry)
{
    for (const TEngineEntry& entry : kEnginePictures) {
        registry.Add(entry.Name, entry.Width, entry.Height, entry.Draw);
    }
}
