#pragma once

#include "physics/HGEVector.h"

// A 2 × 2 matrix kept as its two columns.
struct THGEMatrix {
    THGEVector Col1{1.0f, 0.0f};
    THGEVector Col2{0.0f, 1.0f};

    static THGEMatrix Rotation(float angle);

    THGEMatrix Transpose() const { return {{Col1.X, Col2.X}, {Col1.Y, Col2.Y}}; }
    // A singular matrix has no inverse; it gives the zero matrix, so whatever it would have
    // scaled (a joint's impulse between two immovable bodies) simply stays zero.
    THGEMatrix Invert() const;
};

inline THGEVector operator*(const THGEMatrix& m, THGEVector v)
{
    return v.X * m.Col1 + v.Y * m.Col2;
}
inline THGEMatrix operator*(const THGEMatrix& a, const THGEMatrix& b)
{
    return {a * b.Col1, a * b.Col2};
}
inline THGEMatrix operator+(const THGEMatrix& a, const THGEMatrix& b)
{
    return {a.Col1 + b.Col1, a.Col2 + b.Col2};
}
inline THGEMatrix Abs(const THGEMatrix& m)
{
    return {Abs(m.Col1), Abs(m.Col2)};
}
