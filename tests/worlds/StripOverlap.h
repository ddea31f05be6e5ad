#pragma once
// The plaza streets' paving strips seen from above: which of them overlap
// (at the hexagon's corners), and the depth bias each one's material draws
// at, for the worlds' tests.

#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/sdvMeshManager.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace paving {

struct Plan {
    double x, z;
};

inline double cross(const Plan& o, const Plan& a, const Plan& b)
{
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// The convex hull of a shape's vertices seen from above (Klein coordinates,
// where the strips' edges are straight).
inline std::vector<Plan> planHull(sdvShape* shape)
{
    std::vector<Plan> points;
    for (const PlimoVector4& v : shape->vertices()) {
        const PlimoVector4 p = v.divideW();
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.z)});
    }
    std::sort(points.begin(), points.end(), [](const Plan& a, const Plan& b) {
        return a.x < b.x || (a.x == b.x && a.z < b.z);
    });
    std::vector<Plan> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// How deep two convex outlines overlap: the least overlap of their shadows
// on the normals of their edges; 0 or less when they only touch or lie apart.
inline double overlapDepth(const std::vector<Plan>& a, const std::vector<Plan>& b)
{
    double least = 1e9;
    for (const std::vector<Plan>* outline : {&a, &b})
        for (std::size_t i = 0; i < outline->size(); ++i) {
            const Plan& p = (*outline)[i];
            const Plan& q = (*outline)[(i + 1) % outline->size()];
            const double nx = q.z - p.z, nz = p.x - q.x, length = std::hypot(nx, nz);
            if (length == 0)
                continue;
            auto shadow = [&](const std::vector<Plan>& o, double& lo, double& hi) {
                lo = 1e9;
                hi = -1e9;
                for (const Plan& r : o) {
                    const double s = (r.x * nx + r.z * nz) / length;
                    lo = std::min(lo, s);
                    hi = std::max(hi, s);
                }
            };
            double alo, ahi, blo, bhi;
            shadow(a, alo, ahi);
            shadow(b, blo, bhi);
            least = std::min(least, std::min(ahi, bhi) - std::max(alo, blo));
        }
    return least;
}

struct Bias {
    float constant, slope;
    bool operator==(const Bias& o) const { return constant == o.constant && slope == o.slope; }
};

inline Bias biasOf(const std::string& material)
{
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material, "SONDRAVELARES");
    if (!m)
        return {-1, -1};
    const Ogre::Pass* pass = m->getTechnique(0)->getPass(0);
    return {pass->getDepthBiasConstant(), pass->getDepthBiasSlopeScale()};
}

// The strips among the shapes whose names begin with prefix, and every
// pair of them that overlaps deeper than a hair.
struct Strips {
    std::vector<sdvAnySquareTube*> all;
    std::vector<std::pair<sdvAnySquareTube*, sdvAnySquareTube*>> overlapping;
};

inline Strips stripsOf(const sdvMeshManager& meshManager, const std::string& prefix)
{
    Strips strips;
    for (std::size_t i = 0; i < meshManager.shapes.size(); ++i)
        if (meshManager.names[i].rfind(prefix, 0) == 0)
            if (auto* tube = dynamic_cast<sdvAnySquareTube*>(meshManager.shapes[i]))
                strips.all.push_back(tube);
    for (std::size_t i = 0; i < strips.all.size(); ++i)
        for (std::size_t j = i + 1; j < strips.all.size(); ++j)
            if (overlapDepth(planHull(strips.all[i]), planHull(strips.all[j])) > 1e-4)
                strips.overlapping.emplace_back(strips.all[i], strips.all[j]);
    return strips;
}

// Success when every overlapping pair differs in depth bias and every strip's
// material exists.
inline ::testing::AssertionResult overlapsDrawApart(const Strips& strips)
{
    for (sdvAnySquareTube* strip : strips.all)
        if (biasOf(strip->mat).constant < 0)
            return ::testing::AssertionFailure() << strip->name << ": no material " << strip->mat;
    for (const auto& [a, b] : strips.overlapping)
        if (biasOf(a->mat) == biasOf(b->mat))
            return ::testing::AssertionFailure() << a->name << " (" << a->mat << ") and " << b->name << " (" << b->mat
                                                 << ") overlap at one depth";
    return ::testing::AssertionSuccess();
}

} // namespace paving
