/*
 * Turns a flat pose into a THorsePose by reading vocabulary slots, then paints the saddled horse
 * with cairo, layer by layer from back to front. A body frame maps barrel-local points into the
 * picture, and PlaceHead derives a head frame from it. Every part, its legs, tail, ears, neck and
 * head, is drawn in one of these two frames. The rider's pose is drawn in the saddle's
 * coordinates, and the reins join the bit ring to his far hand. Without a rider, the reins rest on
 * the withers and the stirrup hangs empty.
 */
#include "tools/artbuild/HorseSkeleton.h"

#include "tools/artbuild/WorldShapes.h"

namespace
{

namespace Coat
{
const TColor kChestnut = Rgb(0xB4622C);
const TColor kChestnutLight = Rgb(0xD98A4A);
const TColor kChestnutDark = Rgb(0x7E3F1C);
const TColor kMane = Rgb(0x5A2E17);
const TColor kManeLight = Rgb(0x8A4B26);
const TColor kHoof = Rgb(0x4A3A33);
const TColor kBlaze = Rgb(0xFFF6E6);
const TColor kBlanket = Palette::kBlue;
// Parts on the far side of the horse get a coat 22% darker, so they read as farther away.
TColor Far(TColor color)
{
    return color.Darker(0.22);
}
} // namespace Coat

constexpr double kUpperFront = 23;
constexpr double kLowerFront = 21;
constexpr double kUpperHind = 24;
constexpr double kLowerHind = 21;
// A hoof point is the ground, and the leg is solved only down to the fetlock, this far above it
// along the hoof's tilt.
constexpr double kFetlock = 8; // fetlock above the ground under the hoof
constexpr double kNeck = 40;

// Places body-local points (x forward along the barrel, y down) in the frame.
struct TBodyFrame {
    TPoint Centre;
    double Angle = 0;
    // Rotates the local point by the body's tilt and then offsets it by the centre, so (0, 0) is
    // the barrel's centre.
    TPoint At(double x, double y) const { return Centre + Rotated({x, y}, Angle); }
};

// And head-local points: origin at the poll, x down the face toward the muzzle.
struct THeadFrame {
    TPoint Poll;
    double Angle = 0;
    TPoint At(double x, double y) const { return Poll + Rotated({x, y}, Angle); }
};

// The neck rises from body-local (38, -10) at the body angle plus the neck turn, and the poll lies
// kNeck beyond that base. With the vocabulary defaults (body 0, neck -58, head 100), the neck
// points at -58 degrees and the face at 42.
THeadFrame PlaceHead(const TBodyFrame& body, const THorsePose& horse)
{
    double neckAngle = body.Angle + horse.Neck;
    TPoint base = body.At(38, -10);
    return {base + Direction(neckAngle) * kNeck, neckAngle + horse.Head};
}

void DrawHoof(cairo_t* cr, TPoint ground, double angle, TColor color)
{
    TSaved saved(cr);
    cairo_translate(cr, ground.X, ground.Y);
    cairo_rotate(cr, angle * kDegrees);
    // The hoof outline runs from y 0 up to -8.5, so its sole sits on the ground point after the
    // translation.
    SmoothClosedPath(cr, {{-6.5, 0}, {7.5, 0}, {6, -8.5}, {-5, -8.5}}, 0.2);
    FillShaded(cr, color.Lighter(0.25), color);
}

void DrawLeg(cairo_t* cr, TPoint root, TPoint ground, double angle, bool hind, bool far, bool sock)
{
    TColor coat = far ? Coat::Far(Coat::kChestnut) : Coat::kChestnut;
    // Lifts the ground point by kFetlock in the hoof's own tilted up direction to get the leg's
    // lower target.
    TPoint fetlock = ground + Rotated({0, -kFetlock}, angle);
    double upper = hind ? kUpperHind : kUpperFront;
    double lower = hind ? kLowerHind : kLowerFront;
    // Front knees fold forward, hind hocks backward.
    TPoint joint = SolveJoint(root, fetlock, upper, lower, hind);
    TPoint end = LimbEnd(root, fetlock, upper, lower);
    // The upper limb is 11 wide on a hind leg and 9 on a front leg, tapering to 5.6 at the joint.
    DrawLimb(cr, root, joint, hind ? 11 : 9, 5.6, coat);
    TColor cannon = sock ? (far ? Coat::Far(Coat::kBlaze) : Coat::kBlaze) : coat;
    DrawLimb(cr, joint, end, 5.2, 4.6, coat);
    if (sock) {
        // The white sock covers the cannon from 45% of the way below the joint down to its end.
        DrawLimb(cr, Lerp(joint, end, 0.45), end, 4.9, 4.9, cannon);
    }
    DrawBall(cr, end, 5.2, cannon, 2.2);
    // Undoes the fetlock lift from the leg end, so the hoof is drawn under wherever the limb
    // actually ended.
    DrawHoof(cr, end - Rotated({0, -kFetlock}, angle), angle, far ? Coat::Far(Coat::kHoof) : Coat::kHoof);
}

void DrawTail(cairo_t* cr, const TBodyFrame& body, double swing)
{
    TSaved saved(cr);
    TPoint root = body.At(-50, -14);
    cairo_translate(cr, root.X, root.Y);
    // The tail turns with the body tilt plus its own swing, about its root at body-local (-50,
    // -14).
    cairo_rotate(cr, (body.Angle + swing) * kDegrees);
    std::vector<TPoint> tail{{4, -4},   {-10, -8}, {-24, 0},  {-32, 18}, {-32, 40}, {-24, 60}, {-30, 62},
                             {-40, 50}, {-44, 30}, {-38, 10}, {-24, 2},  {-8, 6},   {2, 6}};
    SmoothClosedPath(cr, tail, 0.75);
    FillLinearPreserve(cr, -40, 0, -10, 60, {{0, Coat::kManeLight}, {1, Coat::kMane}});
    StrokeOutline(cr);
    SmoothOpenPath(cr, {{-8, 0}, {-22, 8}, {-30, 26}, {-30, 46}}, 0.8);
    StrokeLine(cr, 2, Coat::kManeLight.Lighter(0.2));
}

void DrawBody(cairo_t* cr, const TBodyFrame& body)
{
    std::vector<TPoint> barrel{{58, -2},  {53, 16},   {32, 27},   {0, 29},   {-30, 25}, {-48, 14},
                               {-59, -4}, {-50, -24}, {-30, -28}, {-8, -23}, {18, -26}, {36, -20}};
    std::vector<TPoint> placed;
    for (TPoint p : barrel) {
        // The path is built in frame coordinates, so each barrel point is placed through the body
        // frame first.
        placed.push_back(body.At(p.X, p.Y));
    }
    SmoothClosedPath(cr, placed, 0.8);
    TPoint top = body.At(0, -26);
    TPoint bottom = body.At(0, 26);
    // The gradient runs from the back line to the belly along the tilted body, not straight down
    // the picture.
    FillLinearPreserve(cr, top.X, top.Y, bottom.X, bottom.Y,
                       {{0, Coat::kChestnutLight}, {0.55, Coat::kChestnut}, {1, Coat::kChestnutDark}});
    StrokeOutline(cr);
    // Gloss on the rump and the shoulder.
    TSaved saved(cr);
    TPoint rump = body.At(-36, -12);
    cairo_translate(cr, rump.X, rump.Y);
    // The gloss is drawn in the rotated frame, so the ellipse tilts with the barrel;
    // cairo_new_path then drops the path FillPreserve kept.
    cairo_rotate(cr, body.Angle * kDegrees);
    EllipsePath(cr, 0, 0, 12, 6);
    FillPreserve(cr, Palette::kWhite.WithAlpha(0.22));
    cairo_new_path(cr);
}

void DrawSaddle(cairo_t* cr, const TBodyFrame& body)
{
    TSaved saved(cr);
    cairo_translate(cr, body.Centre.X, body.Centre.Y);
    cairo_rotate(cr, body.Angle * kDegrees);
    // Blanket in the knight's colours.
    SmoothClosedPath(cr, {{-26, -24}, {14, -25}, {18, -8}, {16, 6}, {-22, 8}, {-28, -6}}, 0.5);
    FillShaded(cr, Coat::kBlanket.Lighter(0.25), Coat::kBlanket.Darker(0.15));
    SmoothOpenPath(cr, {{-24.5, 4.5}, {-4, 6}, {14.5, 3.5}}, 0.6);
    StrokeLine(cr, 3, Palette::kGold);
    StarPath(cr, -4, -8, 6, 2.6, 5, 0.1);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.3);
    // Leather saddle: cantle behind, pommel in front.
    SmoothClosedPath(cr, {{-18, -34}, {-12, -26}, {4, -26}, {10, -33}, {12, -24}, {-20, -22}}, 0.6);
    FillShaded(cr, Palette::kWoodLight, Palette::kWoodDark);
}

void DrawStirrup(cairo_t* cr, TPoint hang, TPoint foot)
{
    // The same strap is stroked twice, first 4.5 wide in ink and then 2 wide in wood, which leaves
    // an inked outline. It ends 2 px above the foot, inside the stirrup bar.
    cairo_move_to(cr, hang.X, hang.Y);
    cairo_line_to(cr, foot.X, foot.Y - 2);
    StrokeLine(cr, 4.5, Palette::kInk);
    cairo_move_to(cr, hang.X, hang.Y);
    cairo_line_to(cr, foot.X, foot.Y - 2);
    StrokeLine(cr, 2, Palette::kWood);
    RoundedRectPath(cr, foot.X - 6, foot.Y - 3, 12, 5, 2);
    FillShaded(cr, Palette::kGoldLight, Palette::kGold, 1.6);
}

TPoint QuadraticPoint(TPoint a, TPoint control, TPoint b, double t)
{
    // Nested interpolation on a quadratic curve: at t = 0.5 it yields a/4 + control/2 + b/4.
    return Lerp(Lerp(a, control, t), Lerp(control, b, t), t);
}

void DrawNeck(cairo_t* cr, const TBodyFrame& body, const THeadFrame& head, double ears, bool far)
{
    // Called twice, once before the body for the far ear alone and once after it for the neck and
    // mane, so the body covers the far ear.
    if (far) {
        // The far ear, behind everything of the head.
        TSaved saved(cr);
        cairo_translate(cr, head.Poll.X, head.Poll.Y);
        cairo_rotate(cr, (head.Angle + ears) * kDegrees);
        SmoothClosedPath(cr, {{-2, -4}, {-9, -14}, {-16, -20}, {-10, -9}, {-4, 2}}, 0.7);
        FillShaded(cr, Coat::Far(Coat::kChestnut), Coat::Far(Coat::kChestnutDark));
        return;
    }
    TPoint withers = body.At(20, -25);
    TPoint chest = body.At(57, 6);
    TPoint pollBack = head.At(-3, -5);
    TPoint throat = head.At(4, 14);
    TPoint neckAxis = head.Poll - body.At(38, -10);
    // Normalises the neck axis to unit length before turning it by -90 degrees, so the offsets
    // below are in pixels.
    TPoint across = Rotated(neckAxis * (1 / Length(neckAxis)), -90); // toward the crest
    TPoint crest = Lerp(withers, pollBack, 0.5) + across * 7;
    TPoint front = Lerp(chest, throat, 0.5) - across * 6;
    SmoothClosedPath(cr, {withers, crest, pollBack, head.At(8, 6), throat, front, chest, body.At(30, -4)},
                     0.6);
    FillLinearPreserve(cr, crest.X, crest.Y, front.X, front.Y,
                       {{0, Coat::kChestnutLight}, {0.6, Coat::kChestnut}, {1, Coat::kChestnutDark}});
    StrokeOutline(cr);
    // A full mane along the crest, falling in scallops.
    std::vector<TPoint> mane;
    constexpr int kLocks = 7;
    // With kLocks 7, eight points follow the crest curve, pushed out alternately by 9 and 4 to
    // make the scallops.
    for (int i = 0; i <= kLocks; ++i) {
        double t = static_cast<double>(i) / kLocks;
        mane.push_back(QuadraticPoint(pollBack, crest, withers, t) + across * (i % 2 == 0 ? 9 : 4));
    }
    // Eight more points come back along the same curve, 3 px to the other side, closing the mane
    // into a band.
    for (int i = kLocks; i >= 0; --i) {
        double t = static_cast<double>(i) / kLocks;
        mane.push_back(QuadraticPoint(pollBack, crest, withers, t) - across * 3);
    }
    SmoothClosedPath(cr, mane, 0.5);
    FillLinearPreserve(cr, pollBack.X, pollBack.Y, withers.X, withers.Y,
                       {{0, Coat::kManeLight}, {1, Coat::kMane}});
    StrokeOutline(cr);
}

void DrawHead(cairo_t* cr, const THeadFrame& head, const THorsePose& horse)
{
    TSaved saved(cr);
    cairo_translate(cr, head.Poll.X, head.Poll.Y);
    // Everything below is in head-local units: the origin at the poll, x down the face.
    cairo_rotate(cr, head.Angle * kDegrees);
    std::vector<TPoint> outline{{-4, -6}, {4, -11}, {22, -10}, {38, -8}, {46, -2},
                                {46, 7},  {37, 11}, {24, 14},  {10, 17}, {-2, 11}};
    SmoothClosedPath(cr, outline, 0.8);
    FillLinearPreserve(cr, 0, -11, 0, 17,
                       {{0, Coat::kChestnutLight}, {0.5, Coat::kChestnut}, {1, Coat::kChestnutDark}});
    StrokeOutline(cr);
    // White blaze down the face.
    SmoothClosedPath(cr, {{9, -10.5}, {18, -10}, {40, -7}, {45.5, -2}, {36, -4.5}, {16, -6.5}}, 0.5);
    FillPreserve(cr, Coat::kBlaze);
    cairo_new_path(cr);
    // Soft muzzle.
    EllipsePath(cr, 40, 3, 7, 7);
    FillPreserve(cr, Coat::kChestnutLight.Lighter(0.2).WithAlpha(0.6));
    cairo_new_path(cr);
    EllipsePath(cr, 41, -1, 2.4, 1.6);
    FillPreserve(cr, Palette::kInk);
    cairo_new_path(cr);
    if (horse.MouthOpen) {
        cairo_move_to(cr, 45, 6);
        cairo_curve_to(cr, 42, 12, 36, 11, 35, 8);
        cairo_close_path(cr);
        FillPreserve(cr, Palette::kVelvetDark);
        StrokeOutline(cr, 1.6);
    } else {
        cairo_move_to(cr, 45, 7);
        cairo_curve_to(cr, 42, 9, 38, 9, 36, 7.5);
        StrokeLine(cr, 1.6, Palette::kInk);
    }
    // Eye: big and friendly, or closed, or dazed.
    if (horse.Eye == 2) {
        for (double d : {-1.0, 1.0}) {
            cairo_move_to(cr, 9, 1 - 3.5 * d);
            cairo_line_to(cr, 16, 1 + 3.5 * d);
        }
        StrokeLine(cr, 2, Palette::kInk);
    } else {
        DrawEye(cr, {12.5, 1}, 4.6, horse.Eye == 1 ? 0 : 1);
        cairo_move_to(cr, 7, -4);
        cairo_curve_to(cr, 10, -6.5, 15, -6.5, 18, -4);
        StrokeLine(cr, 1.5, Palette::kInk);
    }
    // Bridle: cheek strap, noseband and the bit ring.
    cairo_move_to(cr, 1, -8);
    cairo_curve_to(cr, 8, 0, 12, 8, 16, 14);
    StrokeLine(cr, 2.4, Palette::kWoodDark);
    cairo_move_to(cr, 31, -9);
    cairo_curve_to(cr, 30, 0, 30, 6, 32, 12);
    StrokeLine(cr, 2.4, Palette::kWoodDark);
    // This gold ring is at head-local (40, 8), the same point BitRing returns, so the reins drawn
    // later meet it.
    CirclePath(cr, 40, 8, 2.4);
    FillPreserve(cr, Palette::kGold);
    StrokeOutline(cr, 1.2);
    // Near ear and forelock.
    cairo_save(cr);
    cairo_rotate(cr, horse.Ears * kDegrees);
    SmoothClosedPath(cr, {{0, -4}, {-6, -15}, {-12, -22}, {-7, -10}, {-2, 3}}, 0.7);
    FillShaded(cr, Coat::kChestnutLight, Coat::kChestnut);
    cairo_restore(cr);
    SmoothClosedPath(cr, {{-2, -8}, {6, -14}, {14, -11}, {8, -8}, {4, -5}}, 0.7);
    FillShaded(cr, Coat::kManeLight, Coat::kMane, 2);
}

TPoint BitRing(const THeadFrame& head)
{
    // Must stay equal to the ring drawn in DrawHead.
    return head.At(40, 8);
}

} // namespace

TPoseVocabulary HorseVocabulary()
{
    TPoseVocabulary vocabulary;
    // Body and hooves take three values each (x, y, angle), in the order HorsePoseFrom reads them;
    // the other entries take one. The hooves default to y 80, the ground.
    vocabulary.Add({"body", {0, 23, 0}, true, false});
    vocabulary.Add({"neck", {-58}});
    vocabulary.Add({"head", {100}});
    vocabulary.Add({"hoof.front.near", {36, 80, 0}, true, false});
    vocabulary.Add({"hoof.front.far", {28, 80, 0}, true, false});
    vocabulary.Add({"hoof.hind.near", {-30, 80, 0}, true, false});
    vocabulary.Add({"hoof.hind.far", {-38, 80, 0}, true, false});
    vocabulary.Add({"tail", {0}});
    vocabulary.Add({"ears", {0}});
    vocabulary.Add({"eye", {0}, false, true});
    vocabulary.Add({"mouth", {0}, false, true});
    vocabulary.AddSwapPair("hoof.front.near", "hoof.front.far");
    vocabulary.AddSwapPair("hoof.hind.near", "hoof.hind.far");
    return vocabulary;
}

TPoseVocabulary RidingVocabulary()
{
    TPoseVocabulary vocabulary = HorseVocabulary();
    // Appends the knight's parameters under "rider.", the prefix HeroPoseFrom is given when it
    // reads the rider.
    vocabulary.AddAll(HeroVocabulary(), "rider.");
    return vocabulary;
}

THorsePose HorsePoseFrom(const TPoseVocabulary& vocabulary, const TPoseValues& values)
{
    // Reads the k-th value after a parameter's first slot in the flat values.
    auto at = [&](const char* name, int k) { return values.at(vocabulary.Slot(name) + k); };
    auto hoof = [&](const char* name, TPoint& point, double& angle) {
        point = {at(name, 0), at(name, 1)};
        angle = at(name, 2);
    };
    THorsePose horse;
    horse.Body = {at("body", 0), at("body", 1)};
    horse.BodyAngle = at("body", 2);
    horse.Neck = at("neck", 0);
    horse.Head = at("head", 0);
    hoof("hoof.front.near", horse.HoofFrontNear, horse.HoofFrontNearAngle);
    hoof("hoof.front.far", horse.HoofFrontFar, horse.HoofFrontFarAngle);
    hoof("hoof.hind.near", horse.HoofHindNear, horse.HoofHindNearAngle);
    hoof("hoof.hind.far", horse.HoofHindFar, horse.HoofHindFarAngle);
    horse.Tail = at("tail", 0);
    horse.Ears = at("ears", 0);
    // The eye value is truncated to an int, and any nonzero mouth value means open.
    horse.Eye = static_cast<int>(at("eye", 0));
    horse.MouthOpen = at("mouth", 0) != 0;
    return horse;
}

void DrawHorse(cairo_t* cr, const THorsePose& horse, const std::optional<THeroPose>& rider)
{
    TBodyFrame body{horse.Body, horse.BodyAngle};
    THeadFrame head = PlaceHead(body, horse);

    // The far legs come first so the barrel covers their tops. The far hind and near front legs
    // get socks.
    DrawLeg(cr, body.At(-28, 2), horse.HoofHindFar, horse.HoofHindFarAngle, true, true, true);
    DrawLeg(cr, body.At(33, 6), horse.HoofFrontFar, horse.HoofFrontFarAngle, false, true, false);
    DrawTail(cr, body, horse.Tail);
    DrawNeck(cr, body, head, horse.Ears, true);
    DrawBody(cr, body);
    DrawSaddle(cr, body);
    DrawNeck(cr, body, head, horse.Ears, false);
    DrawHead(cr, head, horse);
    // The near legs are drawn after the head, over the barrel's lower edge.
    DrawLeg(cr, body.At(-32, 4), horse.HoofHindNear, horse.HoofHindNearAngle, true, false, false);
    DrawLeg(cr, body.At(30, 8), horse.HoofFrontNear, horse.HoofFrontNearAngle, false, false, true);

    // The rider sits in the saddle: his pose is in the saddle's own coordinates.
    TPoint seat = body.At(-4, -25);
    TPoint bit = BitRing(head);
    if (!rider) {
        // Loose reins resting on the withers, and an empty stirrup.
        TPoint withers = body.At(22, -22);
        cairo_move_to(cr, bit.X, bit.Y);
        cairo_curve_to(cr, bit.X - 6, bit.Y + 16, withers.X + 6, withers.Y + 14, withers.X, withers.Y);
        StrokeLine(cr, 2.2, Palette::kWoodDark);
        DrawStirrup(cr, body.At(-4, -22), body.At(-2, 14));
        return;
    }
    TSaved saved(cr);
    cairo_translate(cr, seat.X, seat.Y);
    cairo_rotate(cr, horse.BodyAngle * kDegrees);
    TPoint hand = HeroFarHand(*rider);
    // Moves the bit from frame coordinates into the seat's rotated frame, the same one the rider
    // is drawn in. With a body angle of 10, its offset from the seat is turned back by 10 degrees.
    TPoint bitLocal = Rotated(bit - seat, -horse.BodyAngle);
    cairo_move_to(cr, bitLocal.X, bitLocal.Y);
    // The reins and stirrup are stroked before DrawHero, so the knight is painted over them.
    cairo_curve_to(cr, bitLocal.X - 10, bitLocal.Y + 10, hand.X + 14, hand.Y + 6, hand.X, hand.Y);
    StrokeLine(cr, 2.2, Palette::kWoodDark);
    DrawStirrup(cr, {0, 3}, rider->FootFront);
    DrawHero(cr, *rider);
}
