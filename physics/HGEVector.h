#pragma once

#include <cmath>

// A point or direction in the plane, in pixels (y grows downwards). Single precision on purpose:
// the solver's results, and so the levels' behaviour, are tuned to it.
struct THGEVector {
    float X = 0.0f;
    float Y = 0.0f;

    THGEVector& operator+=(THGEVector v)
    {
        X += v.X;
        Y += v.Y;
        return *this;
    }
    THGEVector& operator-=(THGEVector v)
    {
        X -= v.X;
        Y -= v.Y;
        return *this;
    }
};

inline THGEVector operator+(THGEVector a, THGEVector b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline THGEVector operator-(THGEVector a, THGEVector b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline THGEVector operator-(THGEVector v)
{
    return {-v.X, -v.Y};
}
inline THGEVector operator*(float s, THGEVector v)
{
    return {s * v.X, s * v.Y};
}
inline bool operator==(THGEVector a, THGEVector b)
{
    return a.X == b.X && a.Y == b.Y;
}

inline float Dot(THGEVector a, THGEVector b)
{
    return a.X * b.X + a.Y * b.Y;
}
inline THGEVector Abs(THGEVector v)
{
    return {std::fabs(v.X), std::fabs(v.Y)};
}

// The three planar forms of the cross product: vector × vector is the z of the 3D product;
// with a scalar, the scalar stands for a vector along z.
inline float Cross(THGEVector a, THGEVector b)
{
    return a.X * b.Y - a.Y * b.X;
}
inline THGEVector Cross(THGEVector v, float s)
{
    return {s * v.Y, -s * v.X};
}
inline THGEVector Cross(float s, THGEVector v)
{
    return {-s * v.Y, s * v.X};
}
