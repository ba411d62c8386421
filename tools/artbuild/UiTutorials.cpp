// The three tutorial pictures, drawn over "sky.sky": mouse steering (the game writes WALK,
// JUMP, CROUCH and ATTACK on it at fixed places), the keyboard (no labels, so the picture
// explains itself) and the catapult (MOVE, POWER UP, POWER DOWN, FIRE).

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/UiKit.h"
#include "tools/artbuild/UiPictures.h"
#include "tools/artbuild/UiScenery.h"

#include <cmath>

namespace
{

// A dark pill behind a place where the game writes a label, so the light text reads on the sky.
// Arrows and pointers keep clear of the pills: nothing covers a label.
void LabelPill(cairo_t* cr, double cx, double cy, double width)
{
    RoundedRectPath(cr, cx - width / 2, cy - 16, width, 32, 16);
    FillPreserve(cr, Rgb(0x2A180C, 0.85));
    StrokeLine(cr, 2, Palette::kGold.WithAlpha(0.8));
}

// A label pill whose right end is where right-aligned labels end (x 775).
void RightLabelPill(cairo_t* cr, double cy, double width)
{
    LabelPill(cr, 800 - 25 - width / 2 + 10, cy, width);
}

void DashedBox(cairo_t* cr, TRect rect, double radius)
{
    TSaved saved(cr);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, radius);
    FillPreserve(cr, Palette::kWhite.WithAlpha(0.12));
    const double dashes[] = {10, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    StrokeLine(cr, 2.5, Palette::kWhite.WithAlpha(0.85));
}

// The game's pointer with two click rings, at (x, y).
void ClickMark(cairo_t* cr, double x, double y)
{
    for (double r : {9.0, 15.0}) {
        CirclePath(cr, x, y, r);
        StrokeLine(cr, 2, Palette::kGoldLight.WithAlpha(r < 10 ? 0.9 : 0.55));
    }
    TSaved saved(cr);
    cairo_translate(cr, x - 3, y - 3);
    PolygonPath(cr, {{3, 3}, {3, 26}, {9.5, 20.5}, {14, 29}, {18.5, 27}, {14, 18.5}, {22.5, 18.5}});
    FillLinearPreserve(cr, 0, 3, 0, 29, {{0, Palette::kGoldLight}, {1, Palette::kGold}});
    StrokeOutline(cr, 2);
}

void BigArrow(cairo_t* cr, double x, double y, double angle, double length)
{
    TSaved saved(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    ArrowPath(cr, length, 16, 38, 24);
    FillLinearPreserve(cr, 0, -19, 0, 19, {{0, Palette::kGoldLight}, {1, Palette::kOrange}});
    StrokeOutline(cr, 2.5);
}

void GroundStrip(cairo_t* cr, double top, double x0, double x1)
{
    RoundedRectPath(cr, x0 + 6, top + 8, x1 - x0 - 12, 12, 5);
    FillShaded(cr, Palette::kEarthLight, Palette::kEarth, 2.5);
    RoundedRectPath(cr, x0, top, x1 - x0, 12, 6);
    FillShaded(cr, Palette::kGrassLight, Palette::kGrass, 2.5);
}

void DrawMouseTutorial(cairo_t* cr)
{
    constexpr double kGround = 276;
    constexpr double kHeroX = 314;
    GroundStrip(cr, kGround, 30, 770);
    // The hero and the zones around him: above the head jumps, below the feet crouches,
    // beside him walks.
    DashedBox(cr, {kHeroX - 48, 118, 96, kGround - 118}, 14);
    DashedBox(cr, {kHeroX - 110, 40, 220, 64}, 18);
    DashedBox(cr, {kHeroX - 110, kGround + 20, 220, 44}, 18);
    LittleKnight(cr, kHeroX, kGround, 150);
    // The up and down arrows stand beside the JUMP and CROUCH zones, clear of their labels.
    BigArrow(cr, kHeroX + 150, 112, -M_PI / 2, 64);
    BigArrow(cr, kHeroX + 150, kGround + 10, M_PI / 2, 40);
    BigArrow(cr, kHeroX - 60, 168, M_PI, 110);
    BigArrow(cr, kHeroX + 92, 168, 0, 90);
    // A creature to strike at, between the right WALK and the ATTACK labels.
    LittleCreature(cr, 600, kGround, 62);
    StarPath(cr, 600, 170, 22, 9, 8, 0.2);
    FillShaded(cr, Palette::kYellow, Palette::kOrange, 2);
    DashedBox(cr, {560, 196, 80, 90}, 14);

    LabelPill(cr, 86, 258, 130);
    LabelPill(cr, 488, 258, 130);
    LabelPill(cr, kHeroX, 72, 150);
    LabelPill(cr, kHeroX, 314, 150);
    RightLabelPill(cr, 258, 120);
    ClickMark(cr, 175, 205);
    ClickMark(cr, 440, 205);
    ClickMark(cr, kHeroX + 96, 56);
    ClickMark(cr, kHeroX + 96, 316);
    ClickMark(cr, 655, 190);
}

// One card of the keyboard picture: a parchment plate with the keys on the left and what they
// do on the right.
void KeyCard(cairo_t* cr, TRect rect, const char* seed)
{
    TRandom random(seed);
    {
        TSaved shadow(cr);
        RoundedRectPath(cr, rect.X + 3, rect.Y + 5, rect.Width, rect.Height, 20);
        FillPreserve(cr, Palette::kBlack.WithAlpha(0.25));
        cairo_new_path(cr);
    }
    ParchmentFill(cr, rect, 20, random);
    RoundedRectPath(cr, rect.X, rect.Y, rect.Width, rect.Height, 20);
    StrokeOutline(cr, 3);
    RoundedRectPath(cr, rect.X + 6, rect.Y + 6, rect.Width - 12, rect.Height - 12, 15);
    StrokeLine(cr, 2, Palette::kGold);
    // The "gives" sign between keys and action.
    BigArrow(cr, rect.X + rect.Width * 0.5 - 10, rect.CenterY(), 0, 34);
}

void DrawKeyboardTutorial(cairo_t* cr)
{
    const TRect walk{24, 16, 368, 150};
    const TRect crouch{408, 16, 368, 150};
    const TRect jump{24, 180, 368, 150};
    const TRect attack{408, 180, 368, 150};
    for (const TRect& card : {walk, crouch, jump, attack}) {
        KeyCard(cr, card, "keycard");
    }
    // Walk: the arrow keys (or A and D) move the knight left and right.
    KeyCap(cr, {walk.X + 20, walk.Y + 28, 50, 46}, "", M_PI);
    KeyCap(cr, {walk.X + 74, walk.Y + 28, 50, 46}, "", 0);
    KeyCap(cr, {walk.X + 20, walk.Y + 80, 50, 46}, "A");
    KeyCap(cr, {walk.X + 74, walk.Y + 80, 50, 46}, "D");
    LittleKnight(cr, walk.X + 280, walk.Bottom() - 16, 112);
    BigArrow(cr, walk.X + 232, walk.Bottom() - 30, M_PI, 34);
    BigArrow(cr, walk.X + 324, walk.Bottom() - 30, 0, 34);
    // Crouch: down arrow (or S).
    KeyCap(cr, {crouch.X + 22, crouch.Y + 28, 50, 46}, "", M_PI / 2);
    KeyCap(cr, {crouch.X + 22, crouch.Y + 80, 50, 46}, "S");
    {
        TSaved squash(cr);
        cairo_translate(cr, crouch.X + 280, crouch.Bottom() - 16);
        cairo_scale(cr, 1.1, 0.68);
        LittleKnight(cr, 0, 0, 112);
    }
    BigArrow(cr, crouch.X + 346, crouch.Y + 36, M_PI / 2, 40);
    // Jump: the space bar.
    KeyCap(cr, {jump.X + 16, jump.Y + 52, 144, 46}, "");
    LittleKnight(cr, jump.X + 291, jump.Y + 84, 70);
    cairo_move_to(cr, jump.X + 232, jump.Bottom() - 44);
    cairo_curve_to(cr, jump.X + 246, jump.Y + 10, jump.X + 330, jump.Y + 10, jump.X + 350,
                   jump.Bottom() - 44);
    {
        TSaved dashed(cr);
        const double dashes[] = {8, 6};
        cairo_set_dash(cr, dashes, 2, 0);
        StrokeLine(cr, 3, Palette::kInkSoft);
    }
    GroundStrip(cr, jump.Bottom() - 44, jump.X + 226, jump.Right() - 24);
    // Attack: either Ctrl key thrusts the lance.
    KeyCap(cr, {attack.X + 20, attack.Y + 52, 100, 46}, "Ctrl");
    LittleKnight(cr, attack.X + 236, attack.Bottom() - 16, 112);
    LittleCreature(cr, attack.X + 330, attack.Bottom() - 16, 52);
    StarPath(cr, attack.X + 304, attack.Y + 66, 18, 7, 8, 0.2);
    FillShaded(cr, Palette::kYellow, Palette::kOrange, 2);
}

void DrawCatapultTutorial(cairo_t* cr)
{
    constexpr double kCx = 426;
    // The catapult's zones: above it raises the power, below lowers it, on it fires, beside it
    // the catapult rolls.
    DashedBox(cr, {kCx - 120, 52, 240, 64}, 18);
    DashedBox(cr, {kCx - 120, 128, 240, 128}, 18);
    DashedBox(cr, {kCx - 120, 266, 240, 48}, 18);
    DashedBox(cr, {30, 128, 250, 128}, 18);
    DashedBox(cr, {572, 128, 210, 128}, 18);
    GroundStrip(cr, 242, 300, 552);
    LittleCatapult(cr, kCx, 244, 170);
    BigArrow(cr, kCx + 150, 118, -M_PI / 2, 60);
    BigArrow(cr, kCx + 150, 256, M_PI / 2, 56);
    BigArrow(cr, 250, 160, M_PI, 120);
    BigArrow(cr, 600, 160, 0, 120);
    // Power meter beside the up arrow.
    for (int i = 0; i < 5; ++i) {
        RoundedRectPath(cr, kCx + 180 + i * 10, 100 - i * 8, 8, 14 + i * 8, 3);
        FillShaded(cr, Palette::kGreen.Mix(Palette::kRed, i / 4.0).Lighter(0.2),
                   Palette::kGreen.Mix(Palette::kRed, i / 4.0), 1.5);
    }
    LabelPill(cr, 98, 204, 130);
    RightLabelPill(cr, 206, 120);
    LabelPill(cr, kCx, 84, 130);
    LabelPill(cr, kCx, 288, 160);
    LabelPill(cr, kCx, 202, 110);
    ClickMark(cr, kCx + 100, 64);
    ClickMark(cr, kCx + 80, 150);
    ClickMark(cr, kCx + 108, 282);
    ClickMark(cr, 200, 232);
    ClickMark(cr, 620, 232);
}

} // namespace

void RegisterTutorialPictures(TPictureRegistry& registry)
{
    registry.Add("game_tutorial1.image", 800, 600, DrawMouseTutorial);
    registry.Add("game_keytutorial1.image", 800, 600, DrawKeyboardTutorial);
    registry.Add("game_tutorialbonus1.image", 800, 600, DrawCatapultTutorial);
}
