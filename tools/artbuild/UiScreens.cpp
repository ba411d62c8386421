// Full-screen and title pictures: the studio splash, the start-up logo, the title in each
// language, the main-menu backdrop, the shared sky, and the game-over and game-end pictures.

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiKit.h"
#include "tools/artbuild/UiPictures.h"
#include "tools/artbuild/UiScenery.h"

#include <cmath>

namespace
{

// ---- Title and crest -----------------------------------------------------------------------

// One title picture per language the game ships a catalogue for.
struct TTitleText {
    // The catalogue code that goes into the picture name game_title_<Language>.image.
    const char* Language;
    // The text shown on the ribbon under the title; Ribbon shrinks long text to fit.
    const char* Subtitle;
};

// One title picture is registered for each entry, in this order.
const TTitleText kTitles[] = {
    {"en", "Quest of the Seven Lands"},
    {"pl", "Wyprawa przez Siedem Krain"},
    {"de", "Die Reise durch die Sieben Länder"},
    {"fr", "La Quête des Sept Terres"},
    {"es", "La Gesta de las Siete Tierras"},
    {"it", "L'Impresa delle Sette Terre"},
    {"pt_BR", "A Jornada das Sete Terras"},
};

// Used both as the registered picture size and to centre the title drawing.
constexpr double kTitleWidth = 620;
constexpr double kTitleHeight = 170;

// Draws the banner back to front: the folded tails first, so the band covers their inner ends,
// then the band, then its text.
void Ribbon(cairo_t* cr, double cx, double cy, double width, double height, const char* text, double textSize)
{
    double half = width / 2;
    // Folded tails behind the band.
    for (int side : {-1, 1}) {
        double x = cx + side * half;
        PolygonPath(cr, {{x - side * 20, cy - height / 2 + 8},
                         {x + side * 34, cy - height / 2 + 8},
                         {x + side * 20, cy + 8},
                         {x + side * 34, cy + height / 2 + 8},
                         {x - side * 20, cy + height / 2 + 8}});
        FillShaded(cr, Palette::kVelvet, Palette::kVelvetDark, 2.5);
    }
    // The top and bottom edges both have control points 8 px above their ends, so the band arches
    // upward by 6 px at its middle.
    cairo_move_to(cr, cx - half, cy - height / 2);
    cairo_curve_to(cr, cx - half / 2, cy - height / 2 - 8, cx + half / 2, cy - height / 2 - 8, cx + half,
                   cy - height / 2);
    cairo_line_to(cr, cx + half, cy + height / 2);
    cairo_curve_to(cr, cx + half / 2, cy + height / 2 - 8, cx - half / 2, cy + height / 2 - 8, cx - half,
                   cy + height / 2);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, cy - height / 2, 0, cy + height / 2,
                       {{0, Palette::kVelvetLight}, {0.5, Palette::kVelvet}, {1, Palette::kVelvetDark}});
    StrokeOutline(cr, 2.5);
    // Text wider than the band less a 40 px margin is scaled down in proportion. A 500 px advance
    // at size 22 on a 420 band becomes 22 * 380 / 500 = 16.72.
    double width2 = TextAdvance(TFaceStyle::SerifBold, textSize, text);
    double size = width2 > width - 40 ? textSize * (width - 40) / width2 : textSize;
    // The baseline is set 0.35 of the font size below the band's centre line, less 3, which places
    // the letters about the middle of the band.
    TitleText(cr, TFaceStyle::SerifBold, size, text, cx, cy + size * 0.35 - 3, Palette::kParchmentLight,
              Palette::kParchment, 3);
}

// Composes a title picture: the lance behind, the fixed title word, a heart over it, and the
// language's subtitle on a ribbon at y 138.
void DrawTitle(cairo_t* cr, const TTitleText& title)
{
    const double cx = kTitleWidth / 2;
    // The lance lies behind the letters, pennant at the back, point at the front.
    {
        // The lance is drawn in its own frame at (cx, 74), tilted by -0.06 rad, painting the
        // shaft, steel point, gold grip and pennant in that order.
        TSaved lance(cr);
        cairo_translate(cr, cx, 74);
        cairo_rotate(cr, -0.06);
        RoundedRectPath(cr, -285, -5, 520, 10, 5);
        FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2.5);
        PolygonPath(cr, {{230, -11}, {300, 0}, {230, 11}});
        FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2.5);
        RoundedRectPath(cr, 205, -13, 18, 26, 5);
        FillShaded(cr, Palette::kGoldLight, Palette::kGoldDark, 2);
        cairo_move_to(cr, -270, -4);
        cairo_curve_to(cr, -250, -40, -210, -10, -190, -36);
        cairo_line_to(cr, -200, -4);
        cairo_close_path(cr);
        FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet, 2);
    }
    TitleText(cr, TFaceStyle::SerifBold, 92, "Lanceheart", cx, 104, Palette::kGoldLight.Lighter(0.3),
              Palette::kGold, 7);
    // A small heart over the middle of the word.
    HeartPath(cr, cx + 6, 20, 26);
    FillShaded(cr, Palette::kRed.Lighter(0.2), Palette::kVelvet, 2.5);
    Gloss(cr, cx + 1, 17, 6, 6, 0.6);
    Ribbon(cr, cx, 138, 420, 38, title.Subtitle, 22);
}

// The crest is centred at x 210, half the 420 px logo width, with the name ribbon below it at y
// 286.
void DrawLogo(cairo_t* cr)
{
    Crest(cr, 210, 150, 1.0);
    Ribbon(cr, 210, 286, 330, 44, "LANCEHEART", 30);
}

void DrawSplash(cairo_t* cr)
{
    // The studio card: a hollow old tree by a moonlit fen, and the studio's name.
    TRandom random("hollowfen.splash");
    const double w = 520;
    const double h = 360;
    // The card is a rounded rectangle inset 4 px. Its path is also kept as the clip, so the stars,
    // moon, water and tree stay inside the rounded corners until the clip is reset.
    RoundedRectPath(cr, 4, 4, w - 8, h - 8, 30);
    FillLinearPreserve(cr, 0, 0, 0, h, {{0, Palette::kNight}, {0.7, Rgb(0x2E4A6A)}, {1, Rgb(0x35606A)}});
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Fifty stars in the upper 200 px, each with a random size and alpha.
    for (int i = 0; i < 50; ++i) {
        CirclePath(cr, random.Uniform(0, w), random.Uniform(0, 200), random.Uniform(0.5, 1.6));
        FillPreserve(cr, Palette::kWhite.WithAlpha(random.Uniform(0.4, 0.9)));
        cairo_new_path(cr);
    }
    // The moon is a glow of radius 80 painted first, then a 30 px disc over it.
    Glow(cr, 380, 90, 80, Rgb(0xFFF4C8, 0.4));
    CirclePath(cr, 380, 90, 30);
    FillShaded(cr, Rgb(0xFFF8DC), Rgb(0xF2DE9E), 2.5);
    // The fen: still water with reeds.
    cairo_rectangle(cr, 0, 238, w, 60);
    FillLinearPreserve(cr, 0, 238, 0, 300, {{0, Rgb(0x4C7F98)}, {1, Rgb(0x2B5068)}});
    cairo_new_path(cr);
    // Five short light streaks, stepping right and down, form the moon's reflection on the water.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 300 + i * 30, 250 + i * 8);
        cairo_line_to(cr, 340 + i * 30, 250 + i * 8);
        StrokeLine(cr, 2, Rgb(0xFFF4C8, 0.5));
    }
    cairo_move_to(cr, -10, 250);
    cairo_curve_to(cr, 80, 226, 160, 236, 230, 248);
    cairo_line_to(cr, 230, 300);
    cairo_line_to(cr, -10, 300);
    cairo_close_path(cr);
    FillShaded(cr, Rgb(0x3F6B45), Rgb(0x24452C), 2.5);
    // The hollow tree.
    cairo_move_to(cr, 70, 250);
    cairo_curve_to(cr, 84, 200, 78, 150, 60, 110);
    cairo_curve_to(cr, 50, 90, 70, 80, 84, 96);
    cairo_curve_to(cr, 96, 70, 120, 64, 128, 88);
    cairo_curve_to(cr, 150, 76, 166, 96, 150, 112);
    cairo_curve_to(cr, 136, 150, 134, 200, 150, 248);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWood, Palette::kWoodDark, 3);
    EllipsePath(cr, 109, 190, 15, 24);
    FillPreserve(cr, Rgb(0x1A1008));
    StrokeOutline(cr, 2.5);
    for (double ex : {103.0, 115.0}) {
        CirclePath(cr, ex, 186, 3);
        FillPreserve(cr, Palette::kYellow);
        cairo_new_path(cr);
    }
    // Seven reeds stand 9 px apart, with tips that vary by i % 3 and end at y 210, 216 or 222.
    for (int i = 0; i < 7; ++i) {
        double x = 180 + i * 9;
        cairo_move_to(cr, x, 262);
        cairo_curve_to(cr, x + 2, 240, x - 2, 226, x + 3, 210 + (i % 3) * 6);
        StrokeLine(cr, 2.2, Rgb(0x6A9A4A));
    }
    // Eight small glows are scattered over the lower middle of the card.
    for (int i = 0; i < 8; ++i) {
        Glow(cr, random.Uniform(160, 480), random.Uniform(150, 240), random.Uniform(5, 8),
             Rgb(0xFFF07A, 0.85));
    }
    // The clip is dropped before the name board and the frame so they are not cut by it.
    cairo_reset_clip(cr);
    // The name board.
    cairo_rectangle(cr, 4, 290, w - 8, h - 298);
    FillPreserve(cr, Rgb(0x20140C, 0.75));
    cairo_new_path(cr);
    TitleText(cr, TFaceStyle::SerifBold, 40, "Hollowfen", w / 2, 338, Palette::kParchmentLight,
              Palette::kParchmentDark, 4);
    RoundedRectPath(cr, 4, 4, w - 8, h - 8, 30);
    StrokeLine(cr, 8, Palette::kInk);
    RoundedRectPath(cr, 7, 7, w - 14, h - 14, 27);
    StrokeLine(cr, 3, Palette::kGold);
}

// ---- Backdrops -----------------------------------------------------------------------------

void DrawSky(cairo_t* cr)
{
    TRandom random("sky.sky");
    // The gradient spans the full 600 px height, since nothing is drawn in front of this sky
    // except clouds.
    SkyGradient(cr, kScreenHeight, {{0, Palette::kSkyTop}, {0.55, Palette::kSky}, {1, Palette::kSkyHorizon}});
    // Each row is {centre x, base y, width} for one Cloud, and all are drawn at alpha 0.75.
    const double clouds[][3] = {{120, 150, 200}, {460, 90, 240}, {700, 210, 180}, {280, 330, 160},
                                {620, 420, 220}, {90, 500, 190}, {420, 560, 260}};
    for (const auto& cloud : clouds) {
        Cloud(cr, cloud[0], cloud[1], cloud[2], random, 0.75);
    }
}

// Layers are drawn back to front: sky, sun, clouds, mountains, far hills, castle, nearer hills,
// road, trees, front hills, grass and flowers. Moving a call changes what covers what.
void DrawMenuBackdrop(cairo_t* cr)
{
    TRandom random("game_menu.menu");
    SkyGradient(cr, 380, {{0, Palette::kSkyTop}, {0.6, Palette::kSky}, {1, Palette::kSkyHorizon}});
    Sun(cr, 700, 80, 36, 12);
    Cloud(cr, 110, 110, 190, random, 0.9);
    Cloud(cr, 560, 60, 150, random, 0.85);
    Cloud(cr, 300, 250, 130, random, 0.8);
    Mountains(cr, 330, 150, 1.3, Rgb(0x9DB8E0), Rgb(0xC6D8EE), true);
    RollingHills(cr, 330, 26, 0.6, Rgb(0x9FD46A), Rgb(0x5FA83E));
    // Standing at y 318, the castle's foot rests on the far hills drawn just before it, whose edge
    // ranges about 330 plus or minus 34.
    Castle(cr, 640, 318, 0.95, false, Palette::kStoneLight, Palette::kGoldLight);
    RollingHills(cr, 390, 22, 2.4, Palette::kGrassLight, Palette::kGrass);
    // A winding road toward the castle.
    cairo_move_to(cr, 330, 600);
    cairo_curve_to(cr, 360, 520, 520, 470, 470, 420);
    cairo_curve_to(cr, 440, 390, 560, 360, 620, 330);
    cairo_line_to(cr, 640, 332);
    cairo_curve_to(cr, 590, 362, 478, 392, 504, 420);
    cairo_curve_to(cr, 560, 480, 430, 530, 450, 600);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kSand, Palette::kSandDark, 2.5);
    for (double x : {60.0, 150.0, 740.0}) {
        // The sin and cos of x give each tree a fixed ground offset of up to 8 px and a height of
        // 120 plus or minus 18, without drawing on the random generator.
        RoundTree(cr, x, 430 + std::sin(x) * 8, 120 + std::cos(x) * 18, Palette::kLeaf);
    }
    PineTree(cr, 230, 412, 110, Palette::kGrassDark);
    RollingHills(cr, 480, 14, 4.2, Palette::kGrass, Palette::kGrassDark);
    GrassTufts(cr, random, 490, 600, 160, Palette::kGrassDark.Darker(0.2));
    const TColor petals[] = {Palette::kPink, Palette::kYellow, Palette::kWhite, Palette::kRed,
                             Palette::kPurple};
    for (int i = 0; i < 40; ++i) {
        double x = random.Uniform(10, 790);
        double y = random.Uniform(470, 590);
        // A skipped flower has already used two random values for x and y. The road check
        // therefore both lowers the count below 40 and shifts which values later draws receive.
        if (x > 320 && x < 470 && y > 480) {
            continue; // keep the road clear
        }
        Flower(cr, x, y, random.Uniform(4, 7), petals[random.Below(5)]);
    }
}

void DrawGameOver(cairo_t* cr)
{
    TRandom random("game_over.image");
    SkyGradient(cr, 420, {{0, Rgb(0x1E1A34)}, {0.6, Rgb(0x4A3A62)}, {1, Rgb(0x8A6A7A)}});
    // Five clouds at random places, darkened through the optional colour arguments.
    for (int i = 0; i < 5; ++i) {
        Cloud(cr, random.Uniform(40, 760), random.Uniform(80, 260), random.Uniform(180, 280), random, 0.8,
              Rgb(0x6A6482), Rgb(0x4A4464));
    }
    // Rain.
    for (int i = 0; i < 160; ++i) {
        // x runs to 820, past the right edge, because each streak slants 6 px left as it falls 18
        // px, so streaks starting just off-screen still enter the picture.
        double x = random.Uniform(0, 820);
        double y = random.Uniform(0, 560);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 6, y + 18);
        StrokeLine(cr, 1.2, Rgb(0xBFD4F0, 0.35));
    }
    RollingHills(cr, 330, 20, 1.0, Rgb(0x4E5A70), Rgb(0x36405A));
    // The castle is drawn as a silhouette, so only its lit windows and their glows stand out.
    Castle(cr, 150, 330, 0.6, true, Rgb(0x2A2840), Rgb(0x6A6A8A));
    RollingHills(cr, 400, 26, 2.7, Rgb(0x4A6A4A), Rgb(0x2E462E));
    RollingHills(cr, 470, 10, 4.4, Rgb(0x3A563A), Rgb(0x223622));
    GrassTufts(cr, random, 470, 600, 110, Rgb(0x1E301E));
    // The board rectangle, 440 by 82 at (180, 376), is the same one used on the game-end picture.
    SignBoard(cr, 180, 376, 440, 82, random);
    // A velvet curl sits beside the helmet; the helmet itself is a steel ellipse with a dark slit
    // and a gloss highlight.
    cairo_move_to(cr, 135, 490);
    cairo_curve_to(cr, 110, 478, 88, 496, 94, 524);
    cairo_curve_to(cr, 104, 508, 118, 504, 132, 506);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kVelvet, Palette::kVelvetDark, 2.2);
    EllipsePath(cr, 160, 508, 34, 28);
    FillShaded(cr, Palette::kSteel, Palette::kSteelDark, 3);
    RoundedRectPath(cr, 160, 498, 30, 7, 3);
    FillPreserve(cr, Palette::kInk);
    cairo_new_path(cr);
    Gloss(cr, 150, 500, 20, 16, 0.35);
    // The lost lance lies broken beside his helmet.
    {
        TSaved lance(cr);
        cairo_translate(cr, 700, 478);
        cairo_rotate(cr, -1.25);
        RoundedRectPath(cr, -4, -6, 120, 12, 5);
        FillShaded(cr, Palette::kWoodLight.Darker(0.2), Palette::kWoodDark, 2.5);
        PolygonPath(cr, {{116, -10}, {124, -4}, {118, 2}, {126, 8}, {114, 10}});
        FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2);
    }
    {
        TSaved piece(cr);
        cairo_translate(cr, 628, 500);
        cairo_rotate(cr, 0.12);
        RoundedRectPath(cr, 0, -5, 90, 10, 5);
        FillShaded(cr, Palette::kWoodLight.Darker(0.2), Palette::kWoodDark, 2.5);
        PolygonPath(cr, {{88, -11}, {136, 0}, {88, 11}});
        FillShaded(cr, Palette::kSteel, Palette::kSteelDark, 2.5);
    }
}

void DrawGameEnd(cairo_t* cr)
{
    TRandom random("game_end.image");
    SkyGradient(cr, 420, {{0, Rgb(0x6FB6F0)}, {0.55, Rgb(0xBFE6FA)}, {1, Rgb(0xFFE9B0)}});
    // Centred at (400, 380) with radius 330, the outer arc peaks at y 50. The six bands are 13
    // apart, so the inner one has a radius of 265.
    Rainbow(cr, 400, 380, 330, 13, 0.55);
    Sun(cr, 110, 90, 40, 14);
    Cloud(cr, 620, 90, 180, random, 0.9);
    Cloud(cr, 300, 150, 120, random, 0.8);
    Mountains(cr, 320, 120, 2.2, Rgb(0xA8C4EA), Rgb(0xCFE0F2), true);
    RollingHills(cr, 318, 18, 1.7, Rgb(0xA6DA70), Rgb(0x64AE42));
    // At scale 1.5 the corner towers stand at 400 plus or minus 60 * 1.5, which is x 310 and 490,
    // where the bunting below is hung. Their tops, 86 * 1.5 = 129 high, reach y 183.
    Castle(cr, 400, 312, 1.5, false, Palette::kStoneLight, Palette::kGoldLight);
    // Bunting from tower to tower.
    cairo_move_to(cr, 310, 190);
    cairo_curve_to(cr, 350, 230, 450, 230, 490, 190);
    StrokeLine(cr, 1.5, Palette::kInk);
    const TColor flags[] = {Palette::kRed, Palette::kYellow, Palette::kBlue, Palette::kGreen};
    // Only flags 1 to 11 are drawn, so none sits on a tower end; colours cycle through the four by
    // i % 4.
    for (int i = 1; i < 12; ++i) {
        double t = i / 12.0;
        double x = 310 + 180 * t;
        double y = 190 + std::sin(t * M_PI) * 30;
        PolygonPath(cr, {{x - 6, y}, {x + 6, y}, {x, y + 13}});
        FillPreserve(cr, flags[i % 4]);
        StrokeOutline(cr, 1.5);
    }
    RollingHills(cr, 380, 20, 3.1, Palette::kGrassLight, Palette::kGrass);
    for (double x : {70.0, 720.0}) {
        RoundTree(cr, x, 420, 130, Palette::kLeaf);
    }
    RollingHills(cr, 470, 12, 5.0, Palette::kGrass, Palette::kGrassDark);
    SignBoard(cr, 180, 376, 440, 82, random);
    // Confetti.
    const TColor confetti[] = {Palette::kRed,   Palette::kYellow, Palette::kBlue,
                               Palette::kGreen, Palette::kPink,   Palette::kOrange};
    // Seventy 8 by 4 pieces fill the upper 360 px, each turned by a random angle in its own frame.
    for (int i = 0; i < 70; ++i) {
        double x = random.Uniform(0, 800);
        double y = random.Uniform(0, 360);
        TSaved piece(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, random.Uniform(0, M_PI));
        cairo_rectangle(cr, -4, -2, 8, 4);
        FillPreserve(cr, confetti[random.Below(6)]);
        StrokeOutline(cr, 1);
    }
    GrassTufts(cr, random, 480, 600, 120, Palette::kGrassDark.Darker(0.2));
    // The flowers reuse the confetti colours.
    for (int i = 0; i < 26; ++i) {
        Flower(cr, random.Uniform(10, 790), random.Uniform(480, 590), random.Uniform(4, 7),
               confetti[random.Below(6)]);
    }
}

} // namespace

// Draws in crest space centred on (cx, cy) and scaled by `scale`: the glow, the wreath, the
// shield, its inner gold line, the heart, and then the lance across it.
void Crest(cairo_t* cr, double cx, double cy, double scale)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    Glow(cr, 0, 0, 150, Palette::kGoldLight.WithAlpha(0.4));
    // Eight leaves on each side sit on a circle of radius 104. Angle pi/2 points straight down, so
    // the leaves start 0.55 rad from the bottom and climb in 0.3 rad steps to 2.65 rad, stopping
    // short of the top.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 8; ++i) {
            double a = M_PI / 2 + side * (0.55 + i * 0.3);
            TSaved leaf(cr);
            cairo_translate(cr, std::cos(a) * 104, std::sin(a) * 104);
            cairo_rotate(cr, a + side * M_PI / 2 + side * 0.5);
            EllipsePath(cr, 0, 0, 18, 8);
            FillShaded(cr, Palette::kGrassLight, Palette::kGrassDark, 2.2);
        }
    }
    cairo_move_to(cr, -70, -84);
    cairo_line_to(cr, 70, -84);
    cairo_curve_to(cr, 74, 8, 46, 66, 0, 96);
    cairo_curve_to(cr, -46, 66, -74, 8, -70, -84);
    cairo_close_path(cr);
    FillLinearPreserve(cr, 0, -84, 0, 96,
                       {{0, Palette::kBlue.Lighter(0.3)}, {1, Palette::kBlue.Darker(0.35)}});
    StrokeOutline(cr, 3);
    // The gold line follows the shield outline 8 units inside it.
    cairo_move_to(cr, -62, -76);
    cairo_line_to(cr, 62, -76);
    cairo_curve_to(cr, 65, 4, 40, 57, 0, 86);
    cairo_curve_to(cr, -40, 57, -65, 4, -62, -76);
    cairo_close_path(cr);
    StrokeLine(cr, 4, Palette::kGold);
    HeartPath(cr, 0, 0, 84);
    FillLinearPreserve(cr, 0, -36, 0, 44,
                       {{0, Palette::kGoldLight}, {0.5, Palette::kGold}, {1, Palette::kGoldDark}});
    StrokeOutline(cr, 3);
    Gloss(cr, -14, -12, 22, 18, 0.5);
    TSaved lance(cr);
    // Rotating by -0.75 rad about the crest centre lays the lance diagonally across the shield and
    // the heart.
    cairo_rotate(cr, -0.75);
    RoundedRectPath(cr, -130, -5, 220, 10, 5);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2.5);
    PolygonPath(cr, {{88, -12}, {142, 0}, {88, 12}});
    FillShaded(cr, Palette::kSteelLight, Palette::kSteel, 2.5);
}

void RegisterScreenPictures(TPictureRegistry& registry)
{
    // These sizes match the drawings: 520 by 360 are the splash card's w and h, and the logo's
    // crest is centred on half of its 420 width.
    registry.Add("hollowfen.splash", 520, 360, DrawSplash);
    registry.Add("logo.image", 420, 320, DrawLogo);
    // The lambda captures each entry by value. Its two pointers refer to string literals in
    // kTitles, so the names come out as game_title_en.image, game_title_pt_BR.image and so on.
    for (const TTitleText& title : kTitles) {
        registry.Add(std::string("game_title_") + title.Language + ".image", static_cast<int>(kTitleWidth),
                     static_cast<int>(kTitleHeight), [title](cairo_t* cr) { DrawTitle(cr, title); });
    }
    registry.Add("game_over.image", 800, 600, DrawGameOver);
    registry.Add("game_end.image", 800, 600, DrawGameEnd);
    registry.Add("game_menu.menu", 800, 600, DrawMenuBackdrop);
    registry.Add("sky.sky", 800, 600, DrawSky);
}
