// Points, matrices, boosts, rotations and the distance conversions.

#include "geometry/hyperbolic.h"
#include "geometry/sdvMatrix4.h"

#include "LorentzRulers.h"

#include <gtest/gtest.h>

#include <OgreMatrix3.h>
#include <OgreQuaternion.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <sstream>

namespace {

// Checks the arithmetic that the geometry rests on: points with four components, 4x4 matrices
// acting on them, boosts, turns, and the conversions between world units and radii in the unit
// ball. Expected values come from closed forms such as tanh(d·atanh(mu)) and Rodrigues' formula,
// or from the engine's own quaternion. Mu is shared by the whole process, so a test that sets it
// creates a guard first, which puts the old value back when the scope ends. A matrix may carry a
// common factor, so some comparisons divide it out first, while others take the entries as they
// stand.
struct MuGuard {
    // Read when the guard is created, so the guard has to stand before the first setmu() of a
    // test.
    long double saved = wexmu::getmu();
    ~MuGuard() { wexmu::setmu(saved); }
};

// Both sides are rounded to double before the comparison. A tolerance such as 1e-18 therefore asks
// for the same double unless the values themselves are tiny.
void expectNear(const PlimoVector4& v, long double x, long double y, long double z, long double w, long double tol = 1e-15L)
{
    EXPECT_NEAR(static_cast<double>(v.x), static_cast<double>(x), static_cast<double>(tol));
    EXPECT_NEAR(static_cast<double>(v.y), static_cast<double>(y), static_cast<double>(tol));
    EXPECT_NEAR(static_cast<double>(v.z), static_cast<double>(z), static_cast<double>(tol));
    EXPECT_NEAR(static_cast<double>(v.w), static_cast<double>(w), static_cast<double>(tol));
}

// M^T J M with J = diag(1, 1, 1, -1).
sdvMatrix4 minkowskiPullback(const sdvMatrix4& m)
{
    // The signs of J: three space axes and one time axis. An isometry gives J back, and one
    // carrying a common factor c gives c²·J.
    const long double j[4] = {1, 1, 1, -1};
    sdvMatrix4 r;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            // Entries are stored row by row, so 4 * k + a walks down column a: this is column a
            // against column b, with the last row counted negative.
            long double s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[4 * k + a] * j[k] * m[4 * k + b];
            r[4 * a + b] = s;
        }
    return r;
}

// Divides by entry 15 first, so any non-zero multiple of the identity gives 0; entry 15 itself
// must not be zero.
long double maxDeviationFromScaledIdentity(const sdvMatrix4& m)
{
    long double worst = 0;
    for (int i = 0; i < 16; ++i) {
        // Steps of 5 hit the diagonal: 0, 5, 10 and 15.
        const long double target = (i % 5 == 0) ? m[15] : 0;
        worst = std::max(worst, fabsl(m[i] / m[15] - target / m[15]));
    }
    return worst;
}

} // namespace

TEST(PlimoVector4, ArithmeticActsOnAllFourComponents)
{
    expectNear(PlimoVector4(1, 2, 3), 1, 2, 3, 1);
    // divideW() returns a new point; the check after the next one shows that v keeps its w of 2.
    const PlimoVector4 v(2, 4, 6, 2);
    expectNear(v.divideW(), 1, 2, 3, 1);
    expectNear(v, 2, 4, 6, 2);
    // The sum includes w, so adding two points with w = 1 gives w = 2, not another point with w =
    // 1.
    expectNear(PlimoVector4(1, 2, 3, 1) + PlimoVector4(1, 1, 1, 1), 2, 3, 4, 2);
    expectNear(PlimoVector4(1, 2, 3, 4) * 2.0, 2, 4, 6, 8);
    expectNear(PlimoVector4(1, 2, 3, 4) * 2.0f, 2, 4, 6, 8);
    expectNear(PlimoVector4(1, 2, 3, 4) / 2.0L, 0.5L, 1, 1.5L, 2);
    PlimoVector4 other(2, 2, 2, 2);
    expectNear(PlimoVector4(1, 2, 3, 4) * other, 2, 4, 6, 8);
    // The squared lengths leave w out: 1 + 4 + 9 = 14 whatever the 9 in w, and 1 + 4 = 5 for x and
    // y alone.
    EXPECT_EQ(PlimoVector4(1, 2, 3, 9).plimosqlen(), 14);
    EXPECT_EQ(PlimoVector4(1, 2, 3, 9).plimosqlenxy(), 5);

    std::ostringstream out;
    // The bar makes the space that the output operator leaves after the closing bracket part of
    // the comparison.
    out << PlimoVector4(1, -2.5L, 0, 1) << "|";
    EXPECT_EQ(out.str(), "PlimoVector4 (1, -2.5, 0, 1) |");
}

TEST(Kernel, SignofAndNormalise)
{
    EXPECT_EQ(signof(-0.0L), 0);
    EXPECT_EQ(signof(0.0L), 0);
    EXPECT_EQ(signof(-3), -1);
    EXPECT_EQ(signof(2), 1);
    // NaN counts as positive, so signof() cannot be used to filter it out.
    EXPECT_EQ(signof(std::nanl("")), 1);

    sdvMatrix4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = i + 1;
    // With 2 in the last entry each quotient is exact in binary, so the results can be compared
    // with EXPECT_EQ: entry 0 becomes 0.5 and entry 14 becomes 7.5.
    m[15] = 2;
    m.wexnormalise();
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(m[i], (i + 1) / 2.0L);
    EXPECT_EQ(m[15], 1);
}

TEST(Kernel, ConversionsMatchTanhAtanhUnderSeveralMu)
{
    MuGuard guard;
    for (long double mu : {0.5L, 0.24L, 0.1L, 0.8L, 0.05L}) {
        wexmu::setmu(mu);
        // The double-precision inverse cosh bounds the accuracy; it loses
        // digits as mu goes to 0, where its argument nears 1.
        const double lambda = 1.0 / std::atanh(static_cast<double>(mu));
        EXPECT_NEAR(static_cast<double>(cLambda()), lambda, 1e-13 * lambda);
        for (long double d : {0.0L, 0.25L, 1.0L, 3.0L, 7.5L, 12.0L}) {
            // A world distance is scaled to rapidity by atanh(mu) and tanh takes it into the ball.
            // At mu = 0.5 and d = 3 this is tanh(1.6479) = 26/28 = 0.92857.
            const long double expected = tanhl(d * atanhl(mu));
            for (long double sign : {1.0L, -1.0L}) {
                const long double r = eDistance2SdvDistance(sign * d);
                // The tolerance is relative; the added 1e-18 keeps it above zero at d = 0, where
                // the expected value is 0.
                EXPECT_NEAR(static_cast<double>(r), static_cast<double>(expected), 1e-13 * static_cast<double>(expected) + 1e-18) << "mu " << (double)mu << " d " << (double)(sign * d);
                EXPECT_GE(r, 0) << "the sign is lost";
            }
            // The way back is checked only away from the rim. Near 1 the inverse tanh magnifies a
            // rounding of r by 1 / (1 - r²), so at mu = 0.5 the distance 7.5, with r = 0.99947, is
            // left out.
            if (expected < 0.999L) {
                EXPECT_NEAR(static_cast<double>(sdvDistance2EDistance(expected)), static_cast<double>(d), 1e-12 * (1 + d));
            }
        }
    }
}

TEST(Kernel, ConversionEdgeValues)
{
    MuGuard guard;
    wexmu::setmu(0.5L);
    // One world unit lands at radius mu itself, since tanh(atanh(mu)) = mu.
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(1)), 0.5, 1e-16);
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(-1)), 0.5, 1e-16);
    EXPECT_EQ(eDistance2SdvDistance(0), 0);
    EXPECT_NEAR(static_cast<double>(sdvDistance2EDistance(0.5L)), 1.0, 1e-15);
    // sdvD() gives the bare rapidity atanh(0.5) = 0.5493, without the division by atanh(mu) that
    // turns the same radius into 1 world unit in the line before.
    EXPECT_NEAR(static_cast<double>(sdvD(PlimoVector4(0.5, 0, 0, 1))), 0.5493061443340548, 1e-15);
    EXPECT_EQ(wexmu::setmu(0.24L), 0.24L);
    // The conversion has to follow the new mu at once, so a factor kept from 0.5 would show here.
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(1)), 0.24, 1e-15);
}

// A distance of n·lambda is a rapidity of n, and tanh(n) falls short of 1 by about 2·exp(-2n). At
// 20 that is 8.5e-18, which an 80-bit long double can still hold; at 24 it is 2.9e-21, below half
// its spacing of 5.4e-20, and the result is exactly 1. Callers can thus receive a point on the
// boundary, where the inverse conversion has no finite value.
TEST(Kernel, LongDistancesSaturateToTheBoundary)
{
    MuGuard guard;
    wexmu::setmu(0.5L);
    const long double lambda = cLambda();
    EXPECT_LT(eDistance2SdvDistance(20 * lambda), 1.0L);
    EXPECT_GT(eDistance2SdvDistance(23 * lambda), 1.0L - 1e-19L);
    EXPECT_EQ(eDistance2SdvDistance(24 * lambda), 1.0L);
    EXPECT_EQ(eDistance2SdvDistance(40 * lambda), 1.0L);
}

TEST(Kernel, PerAxisConversion)
{
    MuGuard guard;
    wexmu::setmu(0.5L);
    // Unlike the scalar conversion, this one keeps the sign of each axis, and w passes through
    // unconverted.
    const PlimoVector4 s = eVector2SdvVector(PlimoVector4(1, -1, 0, 7));
    EXPECT_NEAR(static_cast<double>(s.x), 0.5, 1e-16);
    EXPECT_NEAR(static_cast<double>(s.y), -0.5, 1e-16);
    EXPECT_EQ(s.z, 0);
    EXPECT_EQ(s.w, 7);
}

TEST(Boost, IdentityDefaultsAndZeroTranslation)
{
    const sdvMatrix4 id;
    sdvMatrix4 zero;
    // A zero vector has no direction. Dividing by its length would give NaN, which fails the exact
    // comparison below.
    zero.setTranslation(0, 0, 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(id[i], i % 5 == 0 ? 1 : 0);
        EXPECT_EQ(zero[i], id[i]);
    }
}

TEST(Boost, IsometryCarryingOriginWhoseOppositeIsItsInverse)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int n = 0; n < 200; ++n) {
        PlimoVector4 p(u(rng), u(rng), u(rng));
        const long double len = sqrtl(p.plimosqlen());
        // The radii run through 0.097, 0.194 and so on up to 0.97, so each is tried with twenty
        // directions.
        const long double r = 0.97L * (n % 10 + 1) / 10; // radii up to 0.97
        p = PlimoVector4(p.x / len * r, p.y / len * r, p.z / len * r);
        sdvMatrix4 t, ti;
        t.setTranslation(p);
        ti.setTranslation(-p.x, -p.y, -p.z);

        const sdvMatrix4 g = minkowskiPullback(t);
        // The boost may carry a common factor. Its square appears as -g[15], which must be
        // positive before it can serve as a divisor.
        const long double scale = -g[15];
        ASSERT_GT(scale, 0);
        for (int i = 0; i < 16; ++i) {
            const long double target = i == 15 ? -scale : (i % 5 == 0 ? scale : 0);
            EXPECT_NEAR(static_cast<double>(g[i] / scale), static_cast<double>(target / scale), 1e-14);
        }
        expectNear((t * PlimoVector4(0, 0, 0, 1)).divideW(), p.x, p.y, p.z, 1, 1e-16L);
        sdvMatrix4 prod = t * ti;
        // A boost times its opposite is the identity only up to scale here; wexnormalise() then
        // has to remove that scale.
        EXPECT_LT(maxDeviationFromScaledIdentity(prod), 1e-13L);
        prod.wexnormalise();
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(static_cast<double>(prod[i]), i % 5 == 0 ? 1.0 : 0.0, 1e-13);
    }
}

TEST(Boost, HalfwayPointAndProductOrder)
{
    sdvMatrix4 a;
    a.setTranslation(0.5L, 0, 0);
    expectNear((a * PlimoVector4(0, 0, 0, 1)).divideW(), 0.5L, 0, 0, 1);
    const sdvMatrix4 b = sdvRotation(90, 0, 1, 0);
    const sdvMatrix4 ab = a * b;
    // The last point has w = 2, so the product order is also checked for a point that is not
    // normalised.
    for (const PlimoVector4& v : {PlimoVector4(0.1, 0.2, 0.3), PlimoVector4(-0.4, 0, 0.2), PlimoVector4(0, 0, 0.9, 2)}) {
        const PlimoVector4 lhs = ab * v;
        const PlimoVector4 rhs = a * (b * v);
        expectNear(lhs, rhs.x, rhs.y, rhs.z, rhs.w, 1e-18L);
    }
    // B first: the rotation takes (0, 0, 0.3) to (0.3, 0, 0), the boost then moves it along x.
    const PlimoVector4 moved = (ab * PlimoVector4(0, 0, 0.3L)).divideW();
    // Collinear boosts add like velocities: 0.8 / 1.15 = 0.69565.
    EXPECT_NEAR(static_cast<double>(moved.x), (0.3 + 0.5) / (1 + 0.15), 1e-7);
}

TEST(Rotation, EngineRotationIsBuiltFromTheSinglePrecisionQuaternion)
{
    const sdvMatrix4 r = sdvEngineRotation(90, 0, 1, 0);
    const PlimoVector4 v = r * PlimoVector4(1, 0, 0);
    expectNear(v, 0, 0, -1, 1, 1e-7L);
    // The last column and the last row, apart from the corner, stay exactly zero: a rotation fixes
    // the origin and leaves w alone.
    for (int i : {3, 7, 11, 12, 13, 14})
        EXPECT_EQ(r[i], 0);
    EXPECT_EQ(r[15], 1);
    // Entries are widened floats.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(r[i], static_cast<long double>(static_cast<float>(r[i])));
    // The inverse from the negated angle, not the transpose.
    const sdvMatrix4 round = sdvEngineRotation(-37.5L, 0, 1, 0) * sdvEngineRotation(37.5L, 0, 1, 0);
    // The product of two single-precision matrices misses the identity by float rounding, hence
    // 1e-6 where sdvRotation() is held to a few long double units.
    EXPECT_LT(maxDeviationFromScaledIdentity(round), 1e-6L);
}

namespace {

// The rotation by degrees about the unit vector u in Rodrigues' form, from the
// whole angle: cos I + sin [u]x + (1 - cos) u u^T.
sdvMatrix4 rodrigues(long double degrees, long double x, long double y, long double z)
{
    // The axis may have any length except zero, which would divide by zero here.
    const long double n = sqrtl(x * x + y * y + z * z);
    const long double u[3] = {x / n, y / n, z / n};
    const long double c = cosl(degrees * rulers::kPi / 180), s = sinl(degrees * rulers::kPi / 180);
    const long double cross[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
    // Starts as the identity, so the fourth row and column need no filling.
    sdvMatrix4 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[4 * i + j] = (i == j ? c : 0) + s * cross[i][j] + (1 - c) * u[i] * u[j];
    return r;
}

// Compares the entries as they stand, so a common factor between the two matrices counts as a
// difference.
long double maxEntryDifference(const sdvMatrix4& a, const sdvMatrix4& b)
{
    long double worst = 0;
    for (int i = 0; i < 16; ++i)
        worst = std::max(worst, fabsl(a[i] - b[i]));
    return worst;
}

// R^T R - I, largest entry.
long double orthogonalityDefect(const sdvMatrix4& r)
{
    long double worst = 0;
    // Runs over all four columns, so stray entries in the last row or column, or a corner other
    // than 1, count too.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            long double s = 0;
            for (int k = 0; k < 4; ++k)
                s += r[4 * k + a] * r[4 * k + b];
            worst = std::max(worst, fabsl(s - (a == b ? 1 : 0)));
        }
    return worst;
}

} // namespace

// A few units in the last place of an extended-precision entry.
constexpr long double kExtendedRounding = 16 * LDBL_EPSILON;

TEST(Rotation, ExactToExtendedPrecisionAndTheEnginesQuaternionToSinglePrecision)
{
    const long double angles[] = {0, 17, 30, -37.5L, 90, 180, -270, 359.75L, 360, 540, 1e-3L, 1234.5L};
    // Axes of length 2.5, 1.3 and 0.001 are among them, so the rotation has to normalise its axis.
    const struct {
        long double x, y, z;
    } axes[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 2.5L, 0}, {0.3L, -0.4L, 1.2L}, {1, 1, 1},
                {1e-3L, 0, 0}};
    for (long double angle : angles)
        for (const auto& a : axes) {
            const sdvMatrix4 r = sdvRotation(angle, a.x, a.y, a.z);
            std::ostringstream where;
            where << static_cast<double>(angle) << " degrees about (" << static_cast<double>(a.x) << ", "
                  << static_cast<double>(a.y) << ", " << static_cast<double>(a.z) << ")";
            EXPECT_LT(orthogonalityDefect(r), kExtendedRounding) << where.str();
            EXPECT_LT(maxEntryDifference(r, rodrigues(angle, a.x, a.y, a.z)), kExtendedRounding) << where.str();
            for (int i : {3, 7, 11, 12, 13, 14})
                EXPECT_EQ(r[i], 0) << where.str();
            EXPECT_EQ(r[15], 1) << where.str();
            // The inverse is the rotation by the negated angle.
            const sdvMatrix4 back = sdvRotation(-angle, a.x, a.y, a.z) * r;
            EXPECT_LT(maxEntryDifference(back, sdvMatrix4()), kExtendedRounding) << where.str();

            // The engine's quaternion of the same angle about the unit axis,
            // to single precision (the angle in radians is rounded too).
            const long double n = sqrtl(a.x * a.x + a.y * a.y + a.z * a.z);
            // The axis is normalised in long double and only then narrowed to float.
            const Ogre::Quaternion q(Ogre::Radian(Ogre::Degree(static_cast<float>(angle))),
                                     Ogre::Vector3(static_cast<float>(a.x / n), static_cast<float>(a.y / n),
                                                   static_cast<float>(a.z / n)));
            Ogre::Matrix3 engine;
            q.ToRotationMatrix(engine);
            // A float angle has a rounding error in proportion to its size, so the tolerance grows
            // with it: 1234.5 degrees are 21.5 radians, which allows 9e-6.
            const double radians = static_cast<double>(fabsl(angle) * rulers::kPi / 180);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    EXPECT_NEAR(static_cast<double>(r[4 * i + j]), engine[i][j], 4e-7 * (1 + radians))
                        << where.str() << " entry " << i << ", " << j;
        }
}

TEST(Rotation, TheRightHandedTurnAboutTheVerticalHasExactZerosAndOnes)
{
    // A quarter turn about +y takes +x to -z.
    const PlimoVector4 v = sdvRotation(90, 0, 1, 0) * PlimoVector4(1, 0, 0);
    expectNear(v, 0, 0, -1, 1, 1e-18L);
    // About the vertical axis only the four corner entries move; the others
    // are exactly those of the identity, whatever the length of the axis.
    for (long double length : {1.0L, 0.25L, 3.0L})
        for (long double angle : {0.1L, 33.3L, -145.0L, 360.0L}) {
            const sdvMatrix4 r = sdvRotation(angle, 0, length, 0);
            // Exact comparisons: no rounding residue may leak into y or w when turning about the
            // vertical.
            for (int i : {1, 3, 4, 6, 7, 9, 11, 12, 13, 14})
                EXPECT_EQ(r[i], 0) << static_cast<double>(angle);
            EXPECT_EQ(r[5], 1);
            EXPECT_EQ(r[15], 1);
            EXPECT_EQ(r[0], r[10]);
            EXPECT_EQ(r[2], -r[8]);
        }
    // No turn, or no axis, is the identity itself.
    EXPECT_EQ(maxEntryDifference(sdvRotation(0, 0.3L, 0.4L, 0.5L), sdvMatrix4()), 0);
    // A zero axis must be caught before it is normalised, or the entries would be NaN.
    EXPECT_EQ(maxEntryDifference(sdvRotation(40, 0, 0, 0), sdvMatrix4()), 0);
}

TEST(Rotation, ManyTurnsMakeTheWholeTurnToExtendedPrecision)
{
    // 288 turns of 1.25 degrees (exact in binary) and a full circle back.
    sdvMatrix4 m;
    for (int i = 0; i < 288; ++i)
        m = sdvRotation(1.25L, 0, 1, 0) * m;
    // The allowed error grows linearly with the number of factors: 288 · 16 units of LDBL_EPSILON,
    // about 5e-16.
    EXPECT_LT(maxEntryDifference(m, sdvMatrix4()), 288 * kExtendedRounding);
    EXPECT_LT(orthogonalityDefect(m), 288 * kExtendedRounding);
    // The engine's turns miss by many units in the seventh place.
    sdvMatrix4 e;
    for (int i = 0; i < 288; ++i)
        e = sdvEngineRotation(1.25L, 0, 1, 0) * e;
    // A lower bound on purpose: it shows that the test can tell the two kinds of rotation apart.
    EXPECT_GT(maxEntryDifference(e, sdvMatrix4()), 1e-7L);
}
