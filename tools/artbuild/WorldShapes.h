#pragma once

#include "tools/artbuild/Paint.h"

#include <cairo.h>

#include <cmath>
#include <vector>

// Small geometry and painting pieces shared by the hero, the horse and the level art:
// points as vectors, two-bone limbs and limb shapes shaded like the rest of the book.

constexpr double kDegrees = M_PI / 180.0;

inline TPoint operator+(TPoint a, TPoint b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline TPoint operator-(TPoint a, TPoint b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline TPoint operator*(TPoint a, double s)
{
    return {a.X * s, a.Y * s};
}
inline double Length(TPoint a)
{
    return std::hypot(a.X, a.Y);
}
// The unit vector at `degrees`, 0 pointing right (+x), growing clockwise on screen.
inline TPoint Direction(double degrees)
{
    return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
}
// `p` turned clockwise by `degrees` about the origin.
inline TPoint Rotated(TPoint p, double degrees)
{
    double c = std::cos(degrees * kDegrees);
    double s = std::sin(degrees * kDegrees);
    return {p.X * c - p.Y * s, p.X * s + p.Y * c};
}
inline TPoint Lerp(TPoint a, TPoint b, double t)
{
    return a + (b - a) * t;
}

// The middle joint of a two-bone limb from `root` toward `target` (knee, elbow, hock). The
// limb bends to the clockwise side of root→target when `clockwise`, else counter-clockwise;
// a target out of reach leaves the limb straight toward it.
TPoint SolveJoint(TPoint root, TPoint target, double upper, double lower, bool clockwise);
// Where the end of that limb really is (the target, or as close as the limb reaches).
TPoint LimbEnd(TPoint root, TPoint target, double upper, double lower);

// A tapered capsule from `a` (radius ra) to `b` (radius rb), as a new sub-path.
void CapsulePath(cairo_t* cr, TPoint a, TPoint b, double ra, double rb);
// Fills the current path with a gradient across the direction a→b (lit from the upper left)
// and outlines it.
void FillAcross(cairo_t* cr, TPoint a, TPoint b, double halfWidth, TColor color,
                double outline = kOutlineWidth);
// A shaded, outlined capsule: the limbs of every creature.
void DrawLimb(cairo_t* cr, TPoint a, TPoint b, double ra, double rb, TColor color,
              double outline = kOutlineWidth);
// A shaded, outlined ball (hands, joints, eyes of creatures).
void DrawBall(cairo_t* cr, TPoint centre, double radius, TColor color, double outline = kOutlineWidth);
// The book's eye: a dark oval with a white glint; `open` 0 draws a closed, smiling arc.
void DrawEye(cairo_t* cr, TPoint centre, double radius, double open = 1.0);
// A soft shadow on the ground under a standing thing.
void DrawGroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
