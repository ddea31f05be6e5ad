#pragma once
// A 4x4 matrix of extended-precision reals, row-major (entry 4*row + column),
// acting on column vectors: a product A*B applies B first.

#include "geometry/PlimoVector4.h"

class PlimoMatrix4 {
public:
    long double m[16] = {};

    PlimoMatrix4() = default;
    PlimoMatrix4(long double e0, long double e1, long double e2, long double e3,
                 long double e4, long double e5, long double e6, long double e7,
                 long double e8, long double e9, long double e10, long double e11,
                 long double e12, long double e13, long double e14, long double e15)
        : m{e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15} {}

    long double& operator[](int i) { return m[i]; }
    long double operator[](int i) const { return m[i]; }

    // M*v over all four rows; the caller divides by w where it needs a Klein point.
    PlimoVector4 operator*(const PlimoVector4& v) const
    {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3] * v.w,
                m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7] * v.w,
                m[8] * v.x + m[9] * v.y + m[10] * v.z + m[11] * v.w,
                m[12] * v.x + m[13] * v.y + m[14] * v.z + m[15] * v.w};
    }

    // The only drift correction: brings entry 15 back to 1.
    PlimoMatrix4& wexnormalise()
    {
        for (int i = 0; i < 15; ++i)
            m[i] /= m[15];
        m[15] = 1;
        return *this;
    }
};
