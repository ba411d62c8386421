/*
 * Checks the THGEVector and THGEMatrix arithmetic the solver is built on. Matrices are held as two
 * columns, Col1 and Col2. ExpectNear compares each component within a tolerance, where 0 means an
 * exact match. The tests cover planar cross products, the rotation direction on a screen whose y
 * grows downwards, inversion including singular matrices, and products, sums, transposes and
 * absolute values.
 */
#include "physics/HGEMatrix.h"
#include "physics/HGEVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

void ExpectNear(THGEVector actual, THGEVector expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

void ExpectNear(const THGEMatrix& actual, const THGEMatrix& expected, float tolerance = 1e-6f)
{
    ExpectNear(actual.Col1, expected.Col1, tolerance);
    ExpectNear(actual.Col2, expected.Col2, tolerance);
}

// The identity in column form: Col1 = (1, 0), Col2 = (0, 1).
const THGEMatrix kIdentity{{1, 0}, {0, 1}};

TEST(HGEVector, CrossProductsFollowThePlanarConventions)
{
    // 2·7 − 3·5 = −1.
    EXPECT_EQ(Cross(THGEVector{2, 3}, THGEVector{5, 7}), 2 * 7 - 3 * 5);
    // Cross(v, s) gives (s·v.y, −s·v.x) = (12, −8); with the scalar first the signs flip to (−12,
    // 8).
    EXPECT_EQ(Cross(THGEVector{2, 3}, 4.0f), (THGEVector{12, -8}));
    EXPECT_EQ(Cross(4.0f, THGEVector{2, 3}), (THGEVector{-12, 8}));
    // A unit normal crossed with 1 is its tangent, a quarter turn away.
    const THGEVector n{0, 1};
    // Cross((0, 1), 1) = (1, 0), whose dot product with n is 0.
    EXPECT_EQ(Dot(n, Cross(n, 1.0f)), 0.0f);
}

TEST(HGEVector, ArithmeticAndAbsoluteValue)
{
    EXPECT_EQ((THGEVector{1, 2} + THGEVector{3, -5}), (THGEVector{4, -3}));
    EXPECT_EQ((THGEVector{1, 2} - THGEVector{3, -5}), (THGEVector{-2, 7}));
    EXPECT_EQ((-THGEVector{1, -2}), (THGEVector{-1, 2}));
    EXPECT_EQ((2.0f * THGEVector{1, -2}), (THGEVector{2, -4}));
    EXPECT_EQ(Dot(THGEVector{1, 2}, THGEVector{3, 4}), 11.0f);
    EXPECT_EQ(Abs(THGEVector{-1, 2}), (THGEVector{1, 2}));
}

TEST(HGEMatrix, RotationOfZeroIsTheIdentityAndSoAreItsInverseAndTranspose)
{
    const THGEMatrix rot = THGEMatrix::Rotation(0.0f);
    ExpectNear(rot, kIdentity, 0.0f);
    ExpectNear(rot.Invert(), kIdentity, 0.0f);
    ExpectNear(rot.Transpose(), kIdentity, 0.0f);
}

TEST(HGEMatrix, RotationTurnsClockwiseOnScreen)
{
    // y grows downwards, so a quarter turn takes +x to +y.
    const THGEMatrix rot = THGEMatrix::Rotation(std::numbers::pi_v<float> / 2);
    ExpectNear(rot * THGEVector{1, 0}, {0, 1});
    // Because a rotation's transpose undoes it, the transpose serves as its inverse.
    ExpectNear(rot.Transpose() * (rot * THGEVector{3, -4}), {3, -4}, 1e-5f);
}

TEST(HGEMatrix, InverseTimesMatrixIsTheIdentity)
{
    const THGEMatrix m{{2, 1}, {-3, 4}}; // col1 = (2, 1), col2 = (-3, 4), det = 11
    const THGEMatrix inverse = m.Invert();
    // The inverse is the adjugate over det: Col1 = (4, −1)/11 and Col2 = (3, 2)/11.
    ExpectNear(inverse, {{4.0f / 11, -1.0f / 11}, {3.0f / 11, 2.0f / 11}});
    ExpectNear(inverse * m, kIdentity, 1e-6f);
}

TEST(HGEMatrix, SingularMatrixInvertsToZeroSoTheStepGoesOn)
{
    const THGEMatrix inverse = THGEMatrix{{0, 0}, {0, 0}}.Invert();
    ExpectNear(inverse, {{0, 0}, {0, 0}}, 0.0f);
    // This matrix is also singular (1·4 − 2·2 = 0); applying its inverse to a vector must still
    // give finite numbers.
    EXPECT_FALSE(std::isnan((THGEMatrix{{1, 2}, {2, 4}}.Invert() * THGEVector{1, 1}).X));
}

TEST(HGEMatrix, ProductSumTransposeAndAbsoluteValue)
{
    const THGEMatrix a{{1, 2}, {3, 4}};
    const THGEMatrix b{{-1, 0}, {2, -2}};
    // a·(1, 1) is the sum of the columns: (1 + 3, 2 + 4).
    ExpectNear(a * THGEVector{1, 1}, {4, 6}, 0.0f);
    // Each column of the product is a times a column of b: a·(−1, 0) = (−1, −2) and a·(2, −2) =
    // (−4, −4).
    ExpectNear(a * b, {{-1, -2}, {-4, -4}}, 0.0f);
    ExpectNear(a + b, {{0, 2}, {5, 2}}, 0.0f);
    ExpectNear(a.Transpose(), {{1, 3}, {2, 4}}, 0.0f);
    ExpectNear(Abs(b), {{1, 0}, {2, 2}}, 0.0f);
}

} // namespace
