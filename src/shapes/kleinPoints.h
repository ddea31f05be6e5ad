#pragma once
// The inner loop of every frame: a matrix applied to a run of points, each
// brought back to w = 1, handed on one by one without being stored. Both the
// projection and the settling of owed work go through it, so that a render
// position is always the projection of the vertex vertices() returns.

#include "geometry/sdvMatrix4.h"

#include <cstddef>

// Calls visit(i, x, y, z) with the Klein point (m * points[i]).divideW() for
// every i, to the last bit. The identity, the matrix of a frame in which
// nothing moved, skips the product: it gives the same points.
template <class Visit>
inline void forEachKleinPoint(const sdvMatrix4& matrix, const PlimoVector4* points, std::size_t n, Visit&& visit)
{
    const long double* m = matrix.m;
    const bool identity = m[0] == 1 && m[1] == 0 && m[2] == 0 && m[3] == 0 && m[4] == 0 && m[5] == 1 &&
                          m[6] == 0 && m[7] == 0 && m[8] == 0 && m[9] == 0 && m[10] == 1 && m[11] == 0 &&
                          m[12] == 0 && m[13] == 0 && m[14] == 0 && m[15] == 1;
    if (identity) {
        for (std::size_t i = 0; i < n; ++i) {
            const PlimoVector4& p = points[i];
            if (p.w == 1)
                visit(i, p.x, p.y, p.z);
            else
                visit(i, p.x / p.w, p.y / p.w, p.z / p.w);
        }
        return;
    }
    // A point at w = 1 (every point a frame settled or projected before)
    // needs no product with w: m[k] * 1 is m[k], so the sums come out the
    // same. The runs of such points and of the others get loops of their own.
    std::size_t i = 0;
    while (i < n) {
        for (; i < n && points[i].w == 1; ++i) {
            const PlimoVector4& p = points[i];
            const long double w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
            visit(i, (m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]) / w, (m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7]) / w,
                  (m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]) / w);
        }
        for (; i < n && points[i].w != 1; ++i) {
            const PlimoVector4& p = points[i];
            const long double w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15] * p.w;
            visit(i, (m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3] * p.w) / w,
                  (m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7] * p.w) / w,
                  (m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11] * p.w) / w);
        }
    }
}

// out[i] := (m * points[i]).divideW(); out may be points.
inline void transformPoints(const sdvMatrix4& m, const PlimoVector4* points, PlimoVector4* out, std::size_t n)
{
    forEachKleinPoint(m, points, n, [out](std::size_t i, long double x, long double y, long double z) {
        out[i] = PlimoVector4(x, y, z, 1);
    });
}

// points[i] := (b * points[i]).divideW() for b a boost along one axis (0 x,
// 1 y, 2 z), whose other entries are exactly 0. The products with those
// entries are left out: every sum comes out the same (a zero may change its
// sign).
inline void boostPoints(int axis, const sdvMatrix4& boost, PlimoVector4* points, std::size_t n)
{
    const long double* m = boost.m;
    for (std::size_t i = 0; i < n; ++i) {
        PlimoVector4& p = points[i];
        switch (axis) {
        case 0: {
            const long double w = m[12] * p.x + m[15] * p.w;
            p = PlimoVector4((m[0] * p.x + m[3] * p.w) / w, m[5] * p.y / w, m[10] * p.z / w, 1);
            break;
        }
        case 1: {
            const long double w = m[13] * p.y + m[15] * p.w;
            p = PlimoVector4(m[0] * p.x / w, (m[5] * p.y + m[7] * p.w) / w, m[10] * p.z / w, 1);
            break;
        }
        default: {
            const long double w = m[14] * p.z + m[15] * p.w;
            p = PlimoVector4(m[0] * p.x / w, m[5] * p.y / w, (m[10] * p.z + m[11] * p.w) / w, 1);
            break;
        }
        }
    }
}

// points[i] := r * points[i] for a turn r (no division: a turn keeps w). A
// turn about the vertical axis, the one the worlds are built with, has exact
// zeros and ones off its four corner entries; the products with them are
// left out, which changes no sum (a zero may change its sign).
inline void turnPoints(const sdvMatrix4& r, PlimoVector4* points, std::size_t n)
{
    const long double* m = r.m;
    const bool aboutY = m[1] == 0 && m[3] == 0 && m[4] == 0 && m[5] == 1 && m[6] == 0 && m[7] == 0 && m[9] == 0 &&
                        m[11] == 0 && m[12] == 0 && m[13] == 0 && m[14] == 0 && m[15] == 1;
    for (std::size_t i = 0; i < n; ++i) {
        PlimoVector4& p = points[i];
        if (aboutY)
            p = PlimoVector4(m[0] * p.x + m[2] * p.z, p.y, m[8] * p.x + m[10] * p.z, p.w);
        else
            p = r * p;
    }
}
