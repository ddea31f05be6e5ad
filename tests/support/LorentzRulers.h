#pragma once
// Rulers from the model for tests and benchmarks: the motions of hyperbolic
// space as Lorentz matrices built from their whole angles and rapidities
// (J = diag(1, 1, 1, -1), column vectors), and how far a matrix is from one.

#include "geometry/sdvMatrix4.h"

#include <algorithm>
#include <cmath>

namespace rulers {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The turn by degrees about +y: (x, z) to (x cos a + z sin a, -x sin a + z cos a).
inline sdvMatrix4 lorentzTurn(long double degrees)
{
    const long double a = degrees * kPi / 180;
    const long double c = std::cos(a), s = std::sin(a);
    return sdvMatrix4(c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1);
}

// The boost along axis (0 x, 1 y, 2 z) by rapidity: it carries the origin to
// the Klein point tanh(rapidity) along the axis.
inline sdvMatrix4 lorentzBoost(int axis, long double rapidity)
{
    const long double c = std::cosh(rapidity), s = std::sinh(rapidity);
    sdvMatrix4 m;
    m.m[5 * axis] = c;
    m.m[15] = c;
    m.m[4 * axis + 3] = s;
    m.m[12 + axis] = s;
    return m;
}

// Largest |M^T J M / s - J| over the entries, s chosen so that the last entry
// matches: zero for a (scaled) isometry.
inline long double isometryDrift(const sdvMatrix4& m)
{
    const long double j[4] = {1, 1, 1, -1};
    long double g[16] = {};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                g[4 * r + c] += m.m[4 * k + r] * j[k] * m.m[4 * k + c];
    long double worst = 0;
    for (int i = 0; i < 16; ++i)
        worst = std::max(worst, std::fabs(g[i] / -g[15] - (i % 5 == 0 ? j[i / 4] : 0)));
    return worst;
}

// Entry-wise difference of a and b, each divided by its last entry.
inline long double normalisedDifference(const sdvMatrix4& a, const sdvMatrix4& b)
{
    long double worst = 0;
    for (int i = 0; i < 16; ++i)
        worst = std::max(worst, std::fabs(a.m[i] / a.m[15] - b.m[i] / b.m[15]));
    return worst;
}

} // namespace rulers
