#include "tools/artbuild/LevelPictures.h"
#include "tools/artbuild/WorldShapes.h"

#include <array>

namespace
{

// The catapult's frame is 180 x 180, drawn about its centre (the sprite's position). The
// game puts the wheels at (±44, +60) and the stone at (-45, -10), where the cup rests.
constexpr double kFrame = 180;
constexpr TPoint kPivot{20, 20};
constexpr TPoint kCupAtRest{-45, -10};

// Arm angles of the nine firing patterns: a slow start, a whip up into the padded stop,
// a bounce and a settle. The return plays them backward.
constexpr std::array<double, 9> kArmAngles{0, 4, 14, 30, 50, 66, 72, 67, 70};

void Beam(cairo_t* cr, TPoint a, TPoint b, double width, TColor wood)
{
    CapsulePath(cr, a, b, width / 2, width / 2);
    FillAcross(cr, a, b, width / 2, wood);
}

void PaintCatapult(cairo_t* cr, int pattern)
{
    TSaved saved(cr);
    cairo_translate(cr, kFrame / 2, kFrame / 2);
    const TPoint rest = kCupAtRest - kPivot;
    const double restAngle = std::atan2(rest.Y, rest.X) / kDegrees;
    const double armLength = Length(rest);
    const double angle = restAngle + kArmAngles[pattern];
    const TPoint cup = kPivot + Direction(angle) * armLength;

    // Frame behind the arm: the far post and the stop.
    Beam(cr, {34, 50}, {40, -44}, 9, Palette::kWood.Darker(0.2));
    Beam(cr, {-30, 50}, {14, 18}, 8, Palette::kWood.Darker(0.2));
    // Chassis over the axles.
    RoundedRectPath(cr, -78, 44, 156, 14, 5);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    for (double x : {-44.0, 44.0}) {
        DrawBall(cr, {x, 51}, 4, Palette::kSteel, 1.8);
    }
    // Winch at the back.
    CirclePath(cr, -56, 34, 10);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood);
    for (int i = 0; i < 4; ++i) {
        TPoint spoke = Direction(45.0 * i + pattern * 20) * 13;
        cairo_move_to(cr, -56 - spoke.X, 34 - spoke.Y);
        cairo_line_to(cr, -56 + spoke.X, 34 + spoke.Y);
        StrokeLine(cr, 3, Palette::kWoodDark);
    }
    // The rope from the winch to the arm slackens once the arm is thrown.
    double slack = std::min(1.0, kArmAngles[pattern] / 20.0);
    TPoint armRope = kPivot + Direction(angle) * (armLength * 0.35);
    cairo_move_to(cr, -56, 34);
    cairo_curve_to(cr, -40, 34 + 20 * slack, armRope.X - 10, armRope.Y + 20 * slack, armRope.X, armRope.Y);
    StrokeLine(cr, 2, Palette::kParchmentDark);

    // The arm with its cup.
    TPoint butt = kPivot - Direction(angle) * 14;
    Beam(cr, butt, cup, 10, Palette::kWoodLight);
    {
        TSaved cupFrame(cr);
        cairo_translate(cr, cup.X, cup.Y);
        cairo_rotate(cr, (angle + 90) * kDegrees);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, -2, 15, M_PI * 1.05, M_PI * -0.05);
        cairo_arc(cr, 0, -2, 9, M_PI * -0.05, M_PI * 1.05);
        cairo_close_path(cr);
        FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    }
    // Torsion rope bundle at the pivot.
    CirclePath(cr, kPivot.X, kPivot.Y, 11);
    FillShaded(cr, Palette::kParchment, Palette::kParchmentDark);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, kPivot.X - 9, kPivot.Y + i * 3.5);
        cairo_line_to(cr, kPivot.X + 9, kPivot.Y + i * 3.5 + 2);
        StrokeLine(cr, 1.2, Palette::kWoodDark.WithAlpha(0.7));
    }
    DrawBall(cr, kPivot, 4, Palette::kSteel, 1.6);
    // Near post and the padded stop the arm strikes.
    Beam(cr, {4, 50}, {30, -44}, 9, Palette::kWood);
    RoundedRectPath(cr, 20, -54, 30, 12, 5);
    FillShaded(cr, Palette::kVelvetLight, Palette::kVelvet);
    // Pennant on the stop.
    cairo_move_to(cr, 46, -54);
    cairo_line_to(cr, 46, -80);
    StrokeLine(cr, 4.5, Palette::kInk);
    cairo_move_to(cr, 46, -54);
    cairo_line_to(cr, 46, -80);
    StrokeLine(cr, 2, Palette::kGold);
    double flutter = std::sin(pattern * 0.9) * 2;
    SmoothClosedPath(cr, {{47, -80}, {66, -76 + flutter}, {47, -68}}, 0.2);
    FillShaded(cr, Palette::kBlue.Lighter(0.2), Palette::kBlue.Darker(0.2), 2);
}

// A wheel of 15 px radius: standing 60 px below the catapult's centre, it touches the ground
// 75 px below it, where the knight beside the catapult has his feet.
void PaintWheel(cairo_t* cr)
{
    constexpr double kC = 16;
    CirclePath(cr, kC, kC, 14.5);
    CirclePath(cr, kC, kC, 9.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    CirclePath(cr, kC, kC, 14.5);
    StrokeLine(cr, 2.6, Palette::kSteelDark);
    for (int i = 0; i < 6; ++i) {
        TPoint d = Direction(60.0 * i);
        for (auto [width, color] : {std::pair{5.0, Palette::kInk}, std::pair{2.6, Palette::kWood}}) {
            cairo_move_to(cr, kC + d.X * 3.5, kC + d.Y * 3.5);
            cairo_line_to(cr, kC + d.X * 10.5, kC + d.Y * 10.5);
            StrokeLine(cr, width, color);
        }
    }
    DrawBall(cr, {kC, kC}, 4, Palette::kSteel, 1.8);
}

void PaintStoneBall(cairo_t* cr)
{
    CirclePath(cr, 11, 11, 9.5);
    FillRadialPreserve(cr, 8, 7, 14,
                       {{0, Palette::kStoneLight}, {0.6, Palette::kStone}, {1, Palette::kStoneDark}});
    StrokeOutline(cr, 2);
    cairo_move_to(cr, 12, 8);
    cairo_line_to(cr, 15, 13);
    StrokeLine(cr, 1.2, Palette::kStoneDark);
}

// Where the catapult rolls: a timber track on stone feet along the bottom of a tall picture
// centred on the catapult's own centre.
void PaintBase(cairo_t* cr)
{
    constexpr double kW = 300;
    constexpr double kTrack = 175;
    for (double x : {30.0, 150.0, 270.0}) {
        RoundedRectPath(cr, x - 14, kTrack + 6, 28, 12, 3);
        FillShaded(cr, Palette::kStoneLight, Palette::kStone, 2);
    }
    RoundedRectPath(cr, 2, kTrack, kW - 4, 9, 3);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 2);
    for (double x = 20; x < kW - 10; x += 40) {
        DrawBall(cr, {x, kTrack + 4.5}, 1.8, Palette::kSteel, 1);
    }
}

// A basket that catches the stone, with its score on a plaque that glints.
void PaintPocket(cairo_t* cr, int frame, int frames, const char* label, TColor plaque)
{
    constexpr double kW = 100;
    constexpr double kH = 60;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 4, 8);
    cairo_line_to(cr, 14, kH - 4);
    cairo_line_to(cr, kW - 14, kH - 4);
    cairo_line_to(cr, kW - 4, 8);
    cairo_line_to(cr, kW - 12, 8);
    cairo_line_to(cr, kW - 20, kH - 12);
    cairo_line_to(cr, 20, kH - 12);
    cairo_line_to(cr, 12, 8);
    cairo_close_path(cr);
    FillShaded(cr, Palette::kWoodLight, Palette::kWood);
    for (double y = 18; y < kH - 10; y += 9) {
        cairo_move_to(cr, 8 + y * 0.18, y);
        cairo_line_to(cr, 18, y);
        cairo_move_to(cr, kW - 8 - y * 0.18, y);
        cairo_line_to(cr, kW - 18, y);
        StrokeLine(cr, 1.3, Palette::kWoodDark);
    }
    RoundedRectPath(cr, kW / 2 - 22, kH - 30, 44, 22, 6);
    FillShaded(cr, plaque.Lighter(0.3), plaque.Darker(0.15));
    double advance = TextAdvance(TFaceStyle::SerifBold, 16, label);
    TextPath(cr, TFaceStyle::SerifBold, 16, label, kW / 2 - advance / 2, kH - 13);
    FillPreserve(cr, Palette::kWhite);
    StrokeOutline(cr, 1.2);
    double glint = static_cast<double>(frame) / frames;
    StarPath(cr, kW / 2 - 20 + glint * 40, kH - 28, 5 * std::sin(glint * M_PI) + 1, 1.4, 4);
    FillPreserve(cr, Palette::kWhite);
    cairo_new_path(cr);
}

// A stack of barrels the stone knocks over: whole at pattern 0, then staves flying apart.
void PaintBonusBlocker(cairo_t* cr, int frame, int frames)
{
    constexpr double kS = 60;
    double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0;
    TRandom random("bonus_blocker");
    // Three barrels at the bottom, two on top.
    constexpr std::array<TPoint, 5> kBarrels{{{10, 34}, {30, 34}, {50, 34}, {20, 14}, {40, 14}}};
    for (TPoint barrel : kBarrels) {
        double x = barrel.X - 10;
        double y = barrel.Y - 10;
        double dx = random.Uniform(-40, 40) * t;
        double dy = (-30 * t + 60 * t * t) * random.Uniform(0.6, 1.2);
        double spin = random.Uniform(-200, 200) * t;
        TSaved saved(cr);
        cairo_translate(cr, x + 10 + dx, y + 10 + dy);
        cairo_rotate(cr, spin * kDegrees);
        cairo_push_group(cr);
        RoundedRectPath(cr, -9, -10, 18, 20, 5);
        FillShaded(cr, Palette::kWoodLight, Palette::kWood, 2);
        for (double hoop : {-5.0, 5.0}) {
            cairo_move_to(cr, -9, hoop);
            cairo_line_to(cr, 9, hoop);
            StrokeLine(cr, 2.2, Palette::kSteelDark);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - t * t);
    }
    if (t > 0) {
        for (int i = 0; i < 6; ++i) {
            Glow(cr, random.Uniform(5, kS - 5), random.Uniform(20, kS - 5), 8 + 10 * t,
                 Palette::kParchment.WithAlpha(0.5 * (1 - t)));
        }
    }
}

} // namespace

void RegisterCatapultPictures(TPictureRegistry& registry)
{
    registry.Add(TPictureJob{"catapult_body.player", static_cast<int>(kFrame), static_cast<int>(kFrame),
                             static_cast<int>(kArmAngles.size()), PaintCatapult});
    registry.Add("catapult_wheel.player", 32, 32, PaintWheel);
    registry.Add("catapult_stone.player", 22, 22, PaintStoneBall);
    registry.Add("catapult_base.level", 300, 200, PaintBase);
    constexpr int kPocketFrames = 4;
    struct TPocket {
        const char* Name;
        const char* Label;
        TColor Plaque;
    };
    for (TPocket pocket :
         {TPocket{"pocket_lose.level", "0", Palette::kStoneDark},
          TPocket{"pocket10.level", "10", Palette::kGreen}, TPocket{"pocket20.level", "20", Palette::kBlue},
          TPocket{"pocket50.level", "50", Palette::kPurple},
          TPocket{"pocket100.level", "100", Palette::kGoldDark}}) {
        registry.Add(TPictureJob{pocket.Name, 100, 60, kPocketFrames, [pocket](cairo_t* cr, int frame) {
                                     PaintPocket(cr, frame, kPocketFrames, pocket.Label, pocket.Plaque);
                                 }});
    }
    constexpr int kBlockerFrames = 7;
    registry.Add(TPictureJob{"bonus_blocker.level", 60, 60, kBlockerFrames,
                             [](cairo_t* cr, int frame) { PaintBonusBlocker(cr, frame, kBlockerFrames); }});
}
