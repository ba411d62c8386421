/*
 * Places and paints the limbs, balls, eyes and ground shadows of creatures with cairo. SolveJoint
 * and LimbEnd work out where a two-bone limb's middle joint and end fall, and the drawing calls
 * then paint at those points. DrawLimb first traces a capsule with CapsulePath and then hands that
 * path to FillAcross, which fills whatever path is current. So CapsulePath, or another path call,
 * must run before FillAcross. Each painter either outlines its path or drops it with
 * cairo_new_path, so the next shape starts from an empty path.
 */
#include "tools/artbuild/WorldShapes.h"

#include <algorithm>

TPoint SolveJoint(TPoint root, TPoint target, double upper, double lower, bool clockwise)
{
    TPoint toTarget = target - root;
    double distance = Length(toTarget);
    double heading = std::atan2(toTarget.Y, toTarget.X);
    // Clamps the reach to the lengths a triangle with sides upper and lower can close, with a 1e-3
    // margin so acos below stays finite. With upper 3, lower 4 and a target 10 away, reach becomes
    // 6.999 and the bend comes out almost zero: a nearly straight limb.
    double reach = std::clamp(distance, std::abs(upper - lower) + 1e-3, upper + lower - 1e-3);
    // Law of cosines for the angle at the root between root→target and the upper bone. With upper
    // = lower = 5 and reach 6, cosine is (25 + 36 − 25) / 60 = 0.6, a bend of about 53°.
    double cosine = (upper * upper + reach * reach - lower * lower) / (2 * upper * reach);
    double bend = std::acos(std::clamp(cosine, -1.0, 1.0));
    // With y growing downward, adding to the heading turns clockwise on screen.
    double angle = clockwise ? heading + bend : heading - bend;
    return root + TPoint{std::cos(angle), std::sin(angle)} * upper;
}

TPoint LimbEnd(TPoint root, TPoint target, double upper, double lower)
{
    TPoint toTarget = target - root;
    double distance = Length(toTarget);
    // A reachable target is returned as it is; otherwise the direction is kept and scaled to the
    // full limb length. With upper 3, lower 4 and a target 14 away, the end lands 7 along the same
    // line.
    if (distance <= upper + lower || distance == 0) {
        return target;
    }
    return root + toTarget * ((upper + lower) / distance);
}

void CapsulePath(cairo_t* cr, TPoint a, TPoint b, double ra, double rb)
{
    TPoint d = b - a;
    double length = Length(d);
    double heading = length > 1e-6 ? std::atan2(d.Y, d.X) : 0;
    // The side lines touch both circles: tilt them by the taper.
    double taper = length > std::abs(ra - rb) ? std::asin((ra - rb) / std::max(length, 1e-6)) : 0;
    double side = M_PI / 2 + taper;
    cairo_new_sub_path(cr);
    // One arc goes round the far side of b and the next round the far side of a. cairo_arc joins
    // each arc's start to the current point with a straight line, and those lines are the
    // capsule's sides.
    cairo_arc(cr, b.X, b.Y, rb, heading - side, heading + side);
    cairo_arc(cr, a.X, a.Y, ra, heading + side, heading + 2 * M_PI - side);
    cairo_close_path(cr);
}

void FillAcross(cairo_t* cr, TPoint a, TPoint b, double halfWidth, TColor color, double outline)
{
    TPoint d = b - a;
    double length = std::max(Length(d), 1e-6);
    // The unit normal is a→b turned a quarter turn. The light test below flips it so it always
    // faces (−0.5, −1), up and to the left with y down.
    TPoint normal{-d.Y / length, d.X / length};
    // Light comes from the upper left: the lit side is the one facing it.
    if (normal.X * -0.5 + normal.Y * -1.0 < 0) {
        normal = normal * -1.0;
    }
    TPoint mid = Lerp(a, b, 0.5);
    TPoint lit = mid + normal * halfWidth;
    TPoint shade = mid - normal * halfWidth;
    // The gradient runs from the lit edge to the shaded edge across the limb, so the shading stays
    // the same however the limb is turned.
    FillLinearPreserve(cr, lit.X, lit.Y, shade.X, shade.Y,
                       {{0, color.Lighter(0.28)}, {0.45, color}, {1, color.Darker(0.18)}});
    if (outline > 0) {
        StrokeOutline(cr, outline);
    } else {
        cairo_new_path(cr);
    }
}

void DrawLimb(cairo_t* cr, TPoint a, TPoint b, double ra, double rb, TColor color, double outline)
{
    CapsulePath(cr, a, b, ra, rb);
    // The larger radius sets the gradient's half width, so the thicker end is covered too.
    FillAcross(cr, a, b, std::max(ra, rb), color, outline);
}

void DrawBall(cairo_t* cr, TPoint centre, double radius, TColor color, double outline)
{
    CirclePath(cr, centre.X, centre.Y, radius);
    // The radial gradient is centred up and left of the ball, with radius 1.5×, so the highlight
    // sits toward the light.
    FillRadialPreserve(cr, centre.X - radius * 0.35, centre.Y - radius * 0.4, radius * 1.5,
                       {{0, color.Lighter(0.35)}, {0.55, color}, {1, color.Darker(0.2)}});
    if (outline > 0) {
        StrokeOutline(cr, outline);
    } else {
        cairo_new_path(cr);
    }
}

void DrawEye(cairo_t* cr, TPoint centre, double radius, double open)
{
    // Nearly shut eyes (open ≤ 0.15) become an arc over the upper part of a circle shifted down,
    // stroked at least 1.6 wide.
    if (open <= 0.15) {
        cairo_new_path(cr);
        cairo_arc(cr, centre.X, centre.Y + radius * 0.3, radius, M_PI * 1.15, M_PI * 1.85);
        StrokeLine(cr, std::max(1.6, radius * 0.5), Palette::kInk);
        return;
    }
    EllipsePath(cr, centre.X, centre.Y, radius * 0.78, radius * open);
    FillPreserve(cr, Palette::kInk);
    cairo_new_path(cr);
    CirclePath(cr, centre.X + radius * 0.25, centre.Y - radius * 0.35 * open, radius * 0.3);
    FillPreserve(cr, Palette::kWhite);
    cairo_new_path(cr);
}

void DrawGroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    TSaved saved(cr);
    cairo_translate(cr, cx, cy);
    // Scaling y by ry/rx squashes the circle of radius rx into an ellipse rx wide and ry tall, and
    // the gradient fades from alpha at the centre to clear at the rim.
    cairo_scale(cr, 1, ry / rx);
    CirclePath(cr, 0, 0, rx);
    FillRadialPreserve(cr, 0, 0, rx, {{0, Palette::kInk.WithAlpha(alpha)}, {1, Palette::kInk.WithAlpha(0)}});
    cairo_new_path(cr);
}
