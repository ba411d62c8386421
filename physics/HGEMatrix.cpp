/*
 * Builds rotation matrices and inverts 2 × 2 matrices by the adjugate over the determinant.
 */
#include "physics/HGEMatrix.h"

#include <cmath>

THGEMatrix THGEMatrix::Rotation(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{c, s}, {-s, c}};
}

THGEMatrix THGEMatrix::Invert() const
{
    const float a = Col1.X;
    const float b = Col2.X;
    const float c = Col1.Y;
    const float d = Col2.Y;
    const float det = a * d - b * c;
    // Only an exactly zero determinant is caught.
    if (det == 0.0f)
        return {{0.0f, 0.0f}, {0.0f, 0.0f}};
    return {{d / det, -c / det}, {-b / det, a / det}};
}
