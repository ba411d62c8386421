/*
 * Turns named pose values into a knight figure and paints it with cairo. HeroVocabulary declares
 * the value slots and their defaults, and HeroPoseFrom reads a set of values into a THeroPose.
 * PlaceFigure works out the neck, head and limb joints from the hip, lean, feet and hands.
 * DrawHero paints the parts back to front, so the near limbs and a held lance overlap the body.
 * HeroFarHand runs the same placement only to report where the back hand ends up.
 */
#include "tools/artbuild/HeroSkeleton.h"

#include "tools/artbuild/WorldShapes.h"

using namespace HeroBones;

namespace
{

// The knight's colours, all from the shared palette.
namespace Kit
{
const TColor kTabard = Palette::kBlue;
const TColor kTrim = Palette::kGold;
const TColor kMail = Palette::kSteel;
const TColor kHelmet = Palette::kSteelLight.Mix(Palette::kSteel, 0.35);
const TColor kTrousers = Palette::kSteel.Mix(Palette::kSteelDark, 0.35);
const TColor kBoot = Palette::kWood;
const TColor kGlove = Palette::kWoodLight;
const TColor kPlume = Palette::kVelvetLight;
const TColor kShaft = Palette::kParchmentLight;
const TColor kStripe = Palette::kRed;
// Limbs on the far side sit in the body's shadow.
TColor Far(TColor color)
{
    return color.Darker(0.22);
}
} // namespace Kit

// Root is the joint on the body, Joint is the knee or elbow, and End is where the limb actually
// ends (ankle or hand).
struct TLimbJoints {
    TPoint Root, Joint, End;
};

// Everything placed before painting: joints in frame coordinates.
struct THeroFigure {
    TPoint Hip, Neck, HeadCentre;
    double BodyAngle = 0, HeadAngle = 0;
    TLimbJoints LegBack, LegFront, ArmBack, ArmFront;
    TPoint LanceButt, LanceTip;
};

// A vector of the given length pointing up the screen (negative y), rotated by degrees. Up(0, 10)
// is (0, -10).
TPoint Up(double degrees, double length)
{
    return Rotated({0, -length}, degrees);
}

TLimbJoints PlaceLeg(TPoint hipJoint, TPoint sole, double soleAngle)
{
    // The ankle sits kAnkle above the sole, tilted with the sole's angle.
    TPoint ankle = sole + Up(soleAngle, kAnkle);
    TLimbJoints leg{hipJoint, SolveJoint(hipJoint, ankle, kThigh, kShin, false), {}};
    // The solved end can fall short of the ankle when the foot is out of reach; DrawLeg relies on
    // that difference.
    leg.End = LimbEnd(hipJoint, ankle, kThigh, kShin);
    return leg;
}

TLimbJoints PlaceArm(TPoint shoulder, TPoint hand)
{
    return {shoulder, SolveJoint(shoulder, hand, kUpperArm, kForearm, true),
            LimbEnd(shoulder, hand, kUpperArm, kForearm)};
}

THeroFigure PlaceFigure(const THeroPose& pose)
{
    THeroFigure figure;
    figure.Hip = pose.Hip;
    figure.BodyAngle = pose.Lean;
    figure.HeadAngle = pose.Lean + pose.Head;
    // The neck is kTorso above the hip along the lean. The head centre is 13 further up, tilted by
    // only half of the head turn. The shoulder is 5 below the neck.
    figure.Neck = pose.Hip + Up(pose.Lean, kTorso);
    figure.HeadCentre = figure.Neck + Up(pose.Lean + pose.Head * 0.5, 13);
    TPoint shoulder = pose.Hip + Up(pose.Lean, kTorso - 5);
    // Each limb root is moved a few pixels sideways and rotated with the lean, so the back and
    // front limbs do not start at the same point.
    figure.LegBack = PlaceLeg(pose.Hip + Rotated({-3, 0}, pose.Lean), pose.FootBack, pose.FootBackAngle);
    figure.LegFront = PlaceLeg(pose.Hip + Rotated({2, 0}, pose.Lean), pose.FootFront, pose.FootFrontAngle);
    figure.ArmBack = PlaceArm(shoulder + Rotated({-3, 0}, pose.Lean), pose.HandBack);
    figure.ArmFront = PlaceArm(shoulder + Rotated({1, 1}, pose.Lean), pose.HandFront);
    TPoint along = Direction(pose.LanceAngle);
    // A held lance is placed so that the front hand sits LanceGrip of its length from the butt;
    // with the default 0.45 the hand is 45% of the way toward the tip. Otherwise the butt is the
    // pose's lance.at point.
    figure.LanceButt =
        pose.LanceHeld ? figure.ArmFront.End - along * (kLance * pose.LanceGrip) : pose.LanceButt;
    // The tip is always exactly kLance from the butt, which lets DrawHero divide by kLance to get
    // a unit vector.
    figure.LanceTip = figure.LanceButt + along * kLance;
    return figure;
}

void DrawBoot(cairo_t* cr, TPoint sole, double angle, TColor color)
{
    TSaved saved(cr);
    cairo_translate(cr, sole.X, sole.Y);
    cairo_rotate(cr, angle * kDegrees);
    // Boot outline in the sole's own frame, with its origin on the sole and the toe toward +x.
    SmoothClosedPath(cr, {{-6, -1}, {-6, -10}, {1, -10}, {7, -7}, {13, -5}, {14, -1}, {4, 0.5}}, 0.7);
    FillShaded(cr, color.Lighter(0.25), color.Darker(0.15));
    // The sole.
    cairo_move_to(cr, -5, -0.5);
    cairo_line_to(cr, 13, -0.5);
    StrokeLine(cr, 2.2, Palette::kWoodDark);
}

void DrawLeg(cairo_t* cr, const TLimbJoints& leg, double soleAngle, TPoint sole, bool far)
{
    TColor trousers = far ? Kit::Far(Kit::kTrousers) : Kit::kTrousers;
    TColor boot = far ? Kit::Far(Kit::kBoot) : Kit::kBoot;
    DrawLimb(cr, leg.Root, leg.Joint, 6.2, 5.4, trousers);
    DrawLimb(cr, leg.Joint, leg.End, 5.2, 4.6, trousers);
    // Boot shaft with a turned-down cuff over the lower shin.
    TPoint cuff = Lerp(leg.Joint, leg.End, 0.55);
    DrawLimb(cr, cuff, leg.End, 5.2, 4.9, boot);
    DrawLimb(cr, cuff, Lerp(leg.Joint, leg.End, 0.63), 5.6, 5.6, boot.Lighter(0.18), 2);
    DrawBall(cr, leg.Joint, 4.4, Kit::kHelmet, 1.8);
    // Works back from the leg's solved end to where its sole lies. If that is within 0.5 pixel of
    // the requested sole, the requested point is used; otherwise the boot follows the leg, so it
    // stays attached when the foot is out of reach.
    TPoint realSole = leg.End - Up(soleAngle, kAnkle);
    DrawBoot(cr, Length(realSole - sole) < 0.5 ? sole : realSole, soleAngle, boot);
}

void DrawArm(cairo_t* cr, const TLimbJoints& arm, bool far)
{
    TColor mail = far ? Kit::Far(Kit::kMail) : Kit::kMail;
    DrawLimb(cr, arm.Root, arm.Joint, 5.0, 4.5, mail);
    DrawLimb(cr, arm.Joint, arm.End, 4.5, 4.0, far ? Kit::Far(Kit::kHelmet) : Kit::kHelmet);
}

void DrawHand(cairo_t* cr, TPoint hand, bool far)
{
    DrawBall(cr, hand, 4.8, far ? Kit::Far(Kit::kGlove) : Kit::kGlove);
}

// Drawn in the hip's frame, rotated by the lean, with negative y pointing up the body. The mail
// goes first so the tabard covers all of it except the shoulders.
void DrawTorso(cairo_t* cr, const THeroFigure& figure)
{
    TSaved saved(cr);
    cairo_translate(cr, figure.Hip.X, figure.Hip.Y);
    cairo_rotate(cr, figure.BodyAngle * kDegrees);
    // Mail shirt under the tabard, showing at the shoulders.
    SmoothClosedPath(cr, {{-11, 2}, {11, 2}, {12, -17}, {9, -28}, {0, -32}, {-9, -28}, {-12, -15}}, 0.8);
    FillShaded(cr, Kit::kMail.Lighter(0.2), Kit::kMail.Darker(0.1));
    // The tabard with its flared skirt.
    std::vector<TPoint> tabard{{-13, 7},  {-4, 9},  {5, 9},    {14, 6},    {12, -6},
                               {11, -22}, {5, -27}, {-4, -27}, {-10, -23}, {-12, -7}};
    SmoothClosedPath(cr, tabard, 0.55);
    // The gradient runs diagonally from upper left to lower right, light to dark.
    FillLinearPreserve(cr, -12, -28, 12, 12,
                       {{0, Kit::kTabard.Lighter(0.3)}, {0.5, Kit::kTabard}, {1, Kit::kTabard.Darker(0.2)}});
    StrokeOutline(cr);
    // Gold hem.
    SmoothOpenPath(cr, {{-12, 4.5}, {-4, 6.5}, {5, 6.5}, {13, 3.5}}, 0.6);
    StrokeLine(cr, 3.2, Kit::kTrim);
    // Belt and buckle.
    RoundedRectPath(cr, -12.5, -5, 25.5, 5, 1.5);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark, 1.6);
    RoundedRectPath(cr, 6, -6, 6, 7, 1.5);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.4);
    // A star on the chest, the house's sign.
    StarPath(cr, 2, -16, 5.5, 2.4, 5, 0.1);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.3);
}

// Drawn in the head's frame. The feather is rotated by sway degrees about a point 15 above the
// head centre, near the socket that DrawHead adds last.
void DrawPlume(cairo_t* cr, double sway)
{
    TSaved saved(cr);
    cairo_translate(cr, 1, -15);
    cairo_rotate(cr, sway * kDegrees);
    std::vector<TPoint> feather{{2, 1},     {0, -10},   {-7, -19},  {-18, -23}, {-29, -21},
                                {-35, -15}, {-28, -15}, {-20, -11}, {-11, -4},  {-4, 2}};
    SmoothClosedPath(cr, feather, 0.7);
    FillLinearPreserve(cr, 0, -24, 0, 2,
                       {{0, Kit::kPlume.Lighter(0.3)}, {0.6, Kit::kPlume}, {1, Palette::kVelvet}});
    StrokeOutline(cr);
    SmoothOpenPath(cr, {{-1, -2}, {-7, -12}, {-17, -17}, {-27, -18}}, 0.8);
    StrokeLine(cr, 1.6, Kit::kPlume.Lighter(0.45));
}

// Face codes 1 to 4 pick an expression; any other value, including the vocabulary's default 0,
// draws the plain face.
void DrawFace(cairo_t* cr, int face)
{
    TPoint eye{7, 2};
    switch (face) {
    case 1: // happy
        DrawEye(cr, eye, 4.0, 0);
        cairo_move_to(cr, 6.5, 7);
        cairo_curve_to(cr, 8, 11.5, 12.5, 11.5, 13.5, 7);
        cairo_close_path(cr);
        FillPreserve(cr, Palette::kVelvetDark);
        StrokeOutline(cr, 1.6);
        break;
    case 2: // knocked out
        // Two crossed strokes over the eye, one for each sign of d.
        for (double d : {-1.0, 1.0}) {
            cairo_move_to(cr, eye.X - 3, eye.Y - 3 * d);
            cairo_line_to(cr, eye.X + 3, eye.Y + 3 * d);
        }
        StrokeLine(cr, 2, Palette::kInk);
        cairo_arc(cr, 10.5, 10, 2.6, M_PI * 1.1, M_PI * 1.9);
        StrokeLine(cr, 1.6, Palette::kInk);
        break;
    case 3: // straining
        cairo_move_to(cr, eye.X - 3, eye.Y - 2);
        cairo_line_to(cr, eye.X + 2.5, eye.Y);
        cairo_line_to(cr, eye.X - 3, eye.Y + 2);
        StrokeLine(cr, 1.9, Palette::kInk);
        RoundedRectPath(cr, 8, 6.5, 6, 3.5, 1.2);
        FillPreserve(cr, Palette::kWhite);
        StrokeOutline(cr, 1.3);
        break;
    case 4: // surprised
        DrawEye(cr, eye, 4.3, 1.15);
        CirclePath(cr, 11.5, 8.5, 2.2);
        FillPreserve(cr, Palette::kVelvetDark);
        StrokeOutline(cr, 1.3);
        break;
    default:
        DrawEye(cr, eye, 4.2, 1.0);
        cairo_arc(cr, 10.5, 5.5, 3.2, M_PI * 0.2, M_PI * 0.75);
        StrokeLine(cr, 1.6, Palette::kInk);
        break;
    }
}

// Paints in the head's frame, back to front: plume, skin, nose, cheek, face, helmet, brim, shine,
// socket. The helmet follows the face, so its back flap covers the rear of the head.
void DrawHead(cairo_t* cr, const THeroFigure& figure, const THeroPose& pose)
{
    TSaved saved(cr);
    cairo_translate(cr, figure.HeadCentre.X, figure.HeadCentre.Y);
    cairo_rotate(cr, figure.HeadAngle * kDegrees);
    DrawPlume(cr, pose.Plume);

    CirclePath(cr, 0, 1, 14);
    FillRadialPreserve(cr, 4, -3, 20,
                       {{0, Palette::kSkin.Lighter(0.25)}, {0.6, Palette::kSkin}, {1, Palette::kSkinShade}});
    StrokeOutline(cr);
    // The nose, just past the cheek.
    EllipsePath(cr, 13.6, 4, 2.4, 2.1);
    FillPreserve(cr, Palette::kSkin);
    StrokeOutline(cr, 1.8);
    EllipsePath(cr, 3.5, 7, 3.4, 2.2);
    FillPreserve(cr, Palette::kPink.WithAlpha(0.55));
    // The cheek is filled without an outline; this drops its kept path before the face is drawn.
    cairo_new_path(cr);
    DrawFace(cr, pose.Face);

    // Kettle helmet over the crown and the back of the neck.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 16.5, -7.5);
    cairo_curve_to(cr, 15, -17, 7, -20.5, -1, -20.5);
    cairo_curve_to(cr, -12, -20.5, -18, -12, -17.5, -2);
    cairo_curve_to(cr, -17, 4, -16, 10, -14, 13);
    cairo_curve_to(cr, -10, 13.5, -7, 12, -5, 10);
    cairo_curve_to(cr, -5, 5, -4, -1, -2, -3.5);
    cairo_curve_to(cr, 3, -7, 10, -7, 16.5, -7.5);
    cairo_close_path(cr);
    FillLinearPreserve(cr, -8, -20, 6, 8,
                       {{0, Palette::kSteelLight}, {0.5, Kit::kHelmet}, {1, Palette::kSteelDark}});
    StrokeOutline(cr);
    // Gold brim.
    for (auto [width, color] : {std::pair{6.0, Palette::kInk}, std::pair{3.0, Kit::kTrim}}) {
        cairo_move_to(cr, -3.5, -0.5);
        cairo_curve_to(cr, 1, -6.5, 9, -7, 16, -7.6);
        StrokeLine(cr, width, color);
    }
    // Shine on the dome and the plume socket.
    EllipsePath(cr, -4, -13, 6, 2.6);
    FillPreserve(cr, Palette::kWhite.WithAlpha(0.55));
    cairo_new_path(cr);
    DrawBall(cr, {1, -17.5}, 3.3, Kit::kTrim, 1.6);
}

void DrawLance(cairo_t* cr, const THeroFigure& figure, double sway)
{
    TPoint along = figure.LanceTip - figure.LanceButt;
    double length = Length(along);
    // Unit vector along the lance, with normal at a right angle to it.
    TPoint unit = along * (1 / length);
    TPoint normal{-unit.Y, unit.X};
    // The steel point covers the last 13 pixels, so the shaft and its stripes stop there.
    TPoint headBase = figure.LanceTip - unit * 13;

    // Pennant just behind the point, trailing back and fluttering.
    {
        TPoint front = headBase - unit * 3;
        TPoint back = headBase - unit * 21;
        // Hang toward the ground whichever way the lance points.
        TPoint hang = normal.Y >= 0 ? normal : normal * -1.0;
        TPoint trail = Lerp(hang, unit * -1.0, 0.45);
        // The flutter swings between -3 and +3 pixels, three times faster than the sway angle.
        double flutter = std::sin(sway * kDegrees * 3) * 3;
        std::vector<TPoint> flag{front,
                                 front + trail * 9 + normal * flutter * 0.3,
                                 back + trail * 20 + normal * flutter,
                                 back + trail * 12 + unit * 4,
                                 back + trail * 15 - unit * 3 + normal * flutter,
                                 back};
        SmoothClosedPath(cr, flag, 0.25);
        FillShaded(cr, Palette::kGoldLight, Palette::kGold, 2);
    }
    // Striped shaft.
    CapsulePath(cr, figure.LanceButt, headBase, 2.8, 2.2);
    // The shaft is drawn in three passes: base fill, stripes clipped to its shape, and the outline
    // last so the stripe edges sit under it.
    FillAcross(cr, figure.LanceButt, headBase, 3, Kit::kShaft, 0);
    {
        TSaved saved(cr);
        CapsulePath(cr, figure.LanceButt, headBase, 2.8, 2.2);
        cairo_clip(cr);
        // A 6-pixel stripe every 14 pixels from 6 along, stopping at least 14 short of the point.
        // The side offset by unit × 2 slants each stripe.
        for (double s = 6; s < length - 14; s += 14) {
            TPoint a = figure.LanceButt + unit * s;
            TPoint b = a + unit * 6;
            PolygonPath(
                cr, {a + normal * 4 + unit * 2, b + normal * 4 + unit * 2, b - normal * 4, a - normal * 4});
            FillPreserve(cr, Kit::kStripe);
            cairo_new_path(cr);
        }
    }
    CapsulePath(cr, figure.LanceButt, headBase, 2.8, 2.2);
    StrokeOutline(cr, 2);
    // Steel point.
    PolygonPath(cr, {headBase + normal * 3.5, figure.LanceTip, headBase - normal * 3.5, headBase - unit * 2});
    FillAcross(cr, headBase, figure.LanceTip, 3.5, Palette::kSteelLight, 2);
}

void DrawVamplate(cairo_t* cr, TPoint hand, TPoint unit)
{
    // A cone-shaped hand guard from 6.5 to 16 pixels along the lance past the hand: 7 wide on each
    // side at the hand end, 2.5 at the far end.
    TPoint normal{-unit.Y, unit.X};
    TPoint wide = hand + unit * 6.5;
    TPoint narrow = hand + unit * 16;
    SmoothClosedPath(cr,
                     {wide + normal * 7, wide + unit * 2, wide - normal * 7, narrow - normal * 2.5,
                      narrow + unit * 1.5, narrow + normal * 2.5},
                     0.3);
    FillAcross(cr, wide, narrow, 7, Palette::kSteel, 2.2);
    cairo_move_to(cr, (wide + normal * 5.5).X, (wide + normal * 5.5).Y);
    cairo_line_to(cr, (wide - normal * 5.5).X, (wide - normal * 5.5).Y);
    StrokeLine(cr, 1.8, Kit::kTrim);
}

} // namespace

// Declares every pose slot with its default values in the order HeroPoseFrom reads them. For
// example, "lance" defaults to angle -70 and grip 0.45.
TPoseVocabulary HeroVocabulary()
{
    TPoseVocabulary vocabulary;
    vocabulary.Add({"hip", {18, 35}, true, false});
    vocabulary.Add({"lean", {3}});
    vocabulary.Add({"head", {0}});
    vocabulary.Add({"foot.back", {10, 80, 0}, true, false});
    vocabulary.Add({"foot.front", {28, 80, 0}, true, false});
    vocabulary.Add({"hand.back", {8, 32}, true, false});
    vocabulary.Add({"hand.front", {34, 28}, true, false});
    vocabulary.Add({"lance", {-70, 0.45}});
    vocabulary.Add({"plume", {0}});
    vocabulary.Add({"face", {0}, false, true});
    vocabulary.Add({"farleg", {1}, false, true});
    vocabulary.Add({"lance.shown", {1}, false, true});
    vocabulary.Add({"lance.held", {1}, false, true});
    vocabulary.Add({"lance.at", {0, 0}, true, false});
    vocabulary.AddSwapPair("foot.back", "foot.front");
    return vocabulary;
}

THeroPose HeroPoseFrom(const TPoseVocabulary& vocabulary, const TPoseValues& values,
                       const std::string& prefix)
{
    // Finds the slot of prefix plus name and reads its k-th value, so the same reader works for
    // slots stored under a prefixed name.
    auto at = [&](const char* name, int k) { return values.at(vocabulary.Slot(prefix + name) + k); };
    THeroPose pose;
    pose.Hip = {at("hip", 0), at("hip", 1)};
    pose.Lean = at("lean", 0);
    pose.Head = at("head", 0);
    pose.FootBack = {at("foot.back", 0), at("foot.back", 1)};
    pose.FootBackAngle = at("foot.back", 2);
    pose.FootFront = {at("foot.front", 0), at("foot.front", 1)};
    pose.FootFrontAngle = at("foot.front", 2);
    pose.HandBack = {at("hand.back", 0), at("hand.back", 1)};
    pose.HandFront = {at("hand.front", 0), at("hand.front", 1)};
    pose.LanceAngle = at("lance", 0);
    pose.LanceGrip = at("lance", 1);
    pose.Plume = at("plume", 0);
    pose.Face = static_cast<int>(at("face", 0));
    // Flag slots are true for any non-zero value.
    pose.FarLeg = at("farleg", 0) != 0;
    pose.Lance = at("lance.shown", 0) != 0;
    pose.LanceHeld = at("lance.held", 0) != 0;
    pose.LanceButt = {at("lance.at", 0), at("lance.at", 1)};
    return pose;
}

void DrawHero(cairo_t* cr, const THeroPose& pose)
{
    THeroFigure figure = PlaceFigure(pose);
    // A dropped lance lies behind him.
    if (pose.Lance && !pose.LanceHeld) {
        DrawLance(cr, figure, pose.Plume);
    }
    DrawArm(cr, figure.ArmBack, true);
    DrawHand(cr, figure.ArmBack.End, true);
    // The back leg is only drawn when the pose asks for it.
    if (pose.FarLeg) {
        DrawLeg(cr, figure.LegBack, pose.FootBackAngle, pose.FootBack, true);
    }
    DrawLeg(cr, figure.LegFront, pose.FootFrontAngle, pose.FootFront, false);
    DrawTorso(cr, figure);
    DrawHead(cr, figure, pose);
    DrawArm(cr, figure.ArmFront, false);
    // Pauldron over the near shoulder.
    DrawBall(cr, figure.ArmFront.Root + Rotated({0, 1}, pose.Lean), 7,
             Palette::kSteelLight.Mix(Palette::kSteel, 0.5));
    // A held lance goes over the front arm and pauldron but under the front hand, so the hand
    // appears to grip the shaft. The hand guard is drawn over everything.
    if (pose.Lance && pose.LanceHeld) {
        DrawLance(cr, figure, pose.Plume);
    }
    DrawHand(cr, figure.ArmFront.End, false);
    if (pose.Lance && pose.LanceHeld) {
        // The tip is exactly kLance from the butt, so this division gives a unit vector.
        TPoint unit = (figure.LanceTip - figure.LanceButt) * (1 / kLance);
        DrawVamplate(cr, figure.ArmFront.End, unit);
    }
}

// Places the whole figure only to read where the back arm ends.
TPoint HeroFarHand(const THeroPose& pose)
{
    return PlaceFigure(pose).ArmBack.End;
}
