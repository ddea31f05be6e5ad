// Points, matrices, boosts, rotations and the distance conversions.

#include "geometry/hyperbolic.h"
#include "geometry/sdvMatrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace {

struct MuGuard {
    long double saved = wexmu::getmu();
    ~MuGuard() { wexmu::setmu(saved); }
};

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
    const long double j[4] = {1, 1, 1, -1};
    sdvMatrix4 r;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            long double s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[4 * k + a] * j[k] * m[4 * k + b];
            r[4 * a + b] = s;
        }
    return r;
}

long double maxDeviationFromScaledIdentity(const sdvMatrix4& m)
{
    long double worst = 0;
    for (int i = 0; i < 16; ++i) {
        const long double target = (i % 5 == 0) ? m[15] : 0;
        worst = std::max(worst, fabsl(m[i] / m[15] - target / m[15]));
    }
    return worst;
}

} // namespace

TEST(PlimoVector4, ArithmeticActsOnAllFourComponents)
{
    expectNear(PlimoVector4(1, 2, 3), 1, 2, 3, 1);
    const PlimoVector4 v(2, 4, 6, 2);
    expectNear(v.divideW(), 1, 2, 3, 1);
    expectNear(v, 2, 4, 6, 2);
    expectNear(PlimoVector4(1, 2, 3, 1) + PlimoVector4(1, 1, 1, 1), 2, 3, 4, 2);
    expectNear(PlimoVector4(1, 2, 3, 4) * 2.0, 2, 4, 6, 8);
    expectNear(PlimoVector4(1, 2, 3, 4) * 2.0f, 2, 4, 6, 8);
    expectNear(PlimoVector4(1, 2, 3, 4) / 2.0L, 0.5L, 1, 1.5L, 2);
    PlimoVector4 other(2, 2, 2, 2);
    expectNear(PlimoVector4(1, 2, 3, 4) * other, 2, 4, 6, 8);
    EXPECT_EQ(PlimoVector4(1, 2, 3, 9).plimosqlen(), 14);
    EXPECT_EQ(PlimoVector4(1, 2, 3, 9).plimosqlenxy(), 5);

    std::ostringstream out;
    out << PlimoVector4(1, -2.5L, 0, 1) << "|";
    EXPECT_EQ(out.str(), "PlimoVector4 (1, -2.5, 0, 1) |");
}

TEST(Kernel, SignofAndNormalise)
{
    EXPECT_EQ(signof(-0.0L), 0);
    EXPECT_EQ(signof(0.0L), 0);
    EXPECT_EQ(signof(-3), -1);
    EXPECT_EQ(signof(2), 1);
    EXPECT_EQ(signof(std::nanl("")), 1);

    sdvMatrix4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = i + 1;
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
            const long double expected = tanhl(d * atanhl(mu));
            for (long double sign : {1.0L, -1.0L}) {
                const long double r = eDistance2SdvDistance(sign * d);
                EXPECT_NEAR(static_cast<double>(r), static_cast<double>(expected), 1e-13 * static_cast<double>(expected) + 1e-18) << "mu " << (double)mu << " d " << (double)(sign * d);
                EXPECT_GE(r, 0) << "the sign is lost";
            }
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
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(1)), 0.5, 1e-16);
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(-1)), 0.5, 1e-16);
    EXPECT_EQ(eDistance2SdvDistance(0), 0);
    EXPECT_NEAR(static_cast<double>(sdvDistance2EDistance(0.5L)), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(sdvD(PlimoVector4(0.5, 0, 0, 1))), 0.5493061443340548, 1e-15);
    EXPECT_EQ(wexmu::setmu(0.24L), 0.24L);
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(1)), 0.24, 1e-15);
}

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
        const long double r = 0.97L * (n % 10 + 1) / 10; // radii up to 0.97
        p = PlimoVector4(p.x / len * r, p.y / len * r, p.z / len * r);
        sdvMatrix4 t, ti;
        t.setTranslation(p);
        ti.setTranslation(-p.x, -p.y, -p.z);

        const sdvMatrix4 g = minkowskiPullback(t);
        const long double scale = -g[15];
        ASSERT_GT(scale, 0);
        for (int i = 0; i < 16; ++i) {
            const long double target = i == 15 ? -scale : (i % 5 == 0 ? scale : 0);
            EXPECT_NEAR(static_cast<double>(g[i] / scale), static_cast<double>(target / scale), 1e-14);
        }
        expectNear((t * PlimoVector4(0, 0, 0, 1)).divideW(), p.x, p.y, p.z, 1, 1e-16L);
        sdvMatrix4 prod = t * ti;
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
    for (const PlimoVector4& v : {PlimoVector4(0.1, 0.2, 0.3), PlimoVector4(-0.4, 0, 0.2), PlimoVector4(0, 0, 0.9, 2)}) {
        const PlimoVector4 lhs = ab * v;
        const PlimoVector4 rhs = a * (b * v);
        expectNear(lhs, rhs.x, rhs.y, rhs.z, rhs.w, 1e-18L);
    }
    // B first: the rotation takes (0, 0, 0.3) to (0.3, 0, 0), the boost then moves it along x.
    const PlimoVector4 moved = (ab * PlimoVector4(0, 0, 0.3L)).divideW();
    EXPECT_NEAR(static_cast<double>(moved.x), (0.3 + 0.5) / (1 + 0.15), 1e-7);
}

TEST(Rotation, BuiltFromTheSinglePrecisionQuaternion)
{
    const sdvMatrix4 r = sdvRotation(90, 0, 1, 0);
    const PlimoVector4 v = r * PlimoVector4(1, 0, 0);
    expectNear(v, 0, 0, -1, 1, 1e-7L);
    for (int i : {3, 7, 11, 12, 13, 14})
        EXPECT_EQ(r[i], 0);
    EXPECT_EQ(r[15], 1);
    // Entries are widened floats.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(r[i], static_cast<long double>(static_cast<float>(r[i])));
    // The inverse from the negated angle, not the transpose.
    const sdvMatrix4 round = sdvRotation(-37.5L, 0, 1, 0) * sdvRotation(37.5L, 0, 1, 0);
    EXPECT_LT(maxDeviationFromScaledIdentity(round), 1e-6L);
}
