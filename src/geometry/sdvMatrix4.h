#pragma once
// The transform matrix: identity by default, products, and the boost that
// carries the origin to a Klein point.

#include "geometry/PlimoMatrix4.h"

class sdvMatrix4 : public PlimoMatrix4 {
public:
    sdvMatrix4() : PlimoMatrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) {}
    sdvMatrix4(long double e0, long double e1, long double e2, long double e3,
               long double e4, long double e5, long double e6, long double e7,
               long double e8, long double e9, long double e10, long double e11,
               long double e12, long double e13, long double e14, long double e15)
        : PlimoMatrix4(e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15) {}
    sdvMatrix4(const sdvMatrix4&) = default;
    sdvMatrix4& operator=(const sdvMatrix4&) = default;

    sdvMatrix4 operator*(const sdvMatrix4& b) const;
    PlimoVector4 operator*(const PlimoVector4& v) const { return PlimoMatrix4::operator*(v); }

    // The boost carrying the origin to the Klein point (a, b, c), scaled by q*g
    // (see the .cpp); the zero vector gives the identity.
    void setTranslation(long double a, long double b, long double c);
    void setTranslation(PlimoVector4 v) { setTranslation(v.x, v.y, v.z); }
};

// Rotation by angle degrees about the axis (x, y, z), exact to extended
// precision: the unit quaternion of the half angle (cosl, sinl) about the
// axis normalised in extended precision, turned into a matrix by the engine's
// quaternion-to-matrix formula without rounding to single precision. A zero
// axis gives the identity. The inverse is the rotation by the negated angle.
// Every world turn and every turn of the viewer is built with this one, since
// a turn applied far out is amplified by the boosts and is kept.
sdvMatrix4 sdvRotation(long double angle, long double x, long double y, long double z);
inline sdvMatrix4 sdvRotation(long double angle, const PlimoVector4& axis)
{
    return sdvRotation(angle, axis.x, axis.y, axis.z);
}

// The same rotation built through the engine's single-precision quaternion
// (angle and axis rounded to single precision, the axis taken as given). Kept
// for turns that are applied afresh to rest vertices every frame and never
// accumulate: the agents' step turns.
sdvMatrix4 sdvEngineRotation(long double angle, long double x, long double y, long double z);
inline sdvMatrix4 sdvEngineRotation(long double angle, const PlimoVector4& axis)
{
    return sdvEngineRotation(angle, axis.x, axis.y, axis.z);
}
