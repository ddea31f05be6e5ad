// The inner loops of frames and world motions: a single-axis boost, a turn
// about the vertical axis and a point at w = 1 leave out the products with
// their zero entries and ones, and must give the points of the full product
// to the last bit.

#include "geometry/hyperbolic.h"
#include "shapes/kleinPoints.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<PlimoVector4> somePoints()
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-0.55, 0.55);
    std::vector<PlimoVector4> out;
    for (int i = 0; i < 200; ++i)
        out.emplace_back(u(rng), u(rng), u(rng), i % 5 == 0 ? 1 + u(rng) : 1);
    out.emplace_back(0, 0, 0);
    return out;
}

void expectSame(const PlimoVector4& got, const PlimoVector4& want, const char* what, std::size_t i)
{
    EXPECT_EQ(got.x, want.x) << what << " point " << i;
    EXPECT_EQ(got.y, want.y) << what << " point " << i;
    EXPECT_EQ(got.z, want.z) << what << " point " << i;
    EXPECT_EQ(got.w, want.w) << what << " point " << i;
}

TEST(KleinPoints, SingleAxisBoostsGiveTheFullProduct)
{
    const std::vector<PlimoVector4> points = somePoints();
    const char* const names[] = {"along x", "along y", "along z"};
    for (int axis = 0; axis < 3; ++axis)
        for (const long double r : {0.3L, -0.8L, 0.999L}) {
            sdvMatrix4 boost;
            boost.setTranslation(axis == 0 ? r : 0, axis == 1 ? r : 0, axis == 2 ? r : 0);
            std::vector<PlimoVector4> moved = points;
            boostPoints(axis, boost, moved.data(), moved.size());
            for (std::size_t i = 0; i < points.size(); ++i)
                expectSame(moved[i], (boost * points[i]).divideW(), names[axis], i);
        }
}

TEST(KleinPoints, TurnsGiveTheFullProduct)
{
    const std::vector<PlimoVector4> points = somePoints();
    struct Turn {
        const char* what;
        long double degrees;
        PlimoVector4 axis;
    };
    for (const Turn& t : {Turn{"about y", 37, PlimoVector4(0, 1, 0)}, Turn{"about -y", -375, PlimoVector4(0, -1, 0)},
                          Turn{"about x", 20, PlimoVector4(1, 0, 0)}, Turn{"slanted", 45, PlimoVector4(1, 1, 0)}}) {
        const sdvMatrix4 r = sdvRotation(t.degrees, t.axis);
        std::vector<PlimoVector4> turned = points;
        turnPoints(r, turned.data(), turned.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            expectSame(turned[i], r * points[i], t.what, i);
    }
}

TEST(KleinPoints, PointsAtWOneGiveTheFullProduct)
{
    // Runs of points at w = 1 and of others, of every length from one up,
    // through a dense matrix and through the identity.
    std::vector<PlimoVector4> points = somePoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i % 7 == 3 || i % 11 == 0)
            points[i].w = 0.75L + static_cast<long double>(i) / 400;
    sdvMatrix4 dense;
    dense.setTranslation(0.3L, -0.1L, 0.2L);
    dense = sdvRotation(29, PlimoVector4(1, 2, 0)) * dense;
    for (const sdvMatrix4& m : {dense, sdvMatrix4()}) {
        std::vector<PlimoVector4> moved(points.size());
        transformPoints(m, points.data(), moved.data(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            expectSame(moved[i], (m * points[i]).divideW(), "dense", i);
    }
}

} // namespace
