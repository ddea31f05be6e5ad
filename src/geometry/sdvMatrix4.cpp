/*
 * Builds the matrices from which the motions of viewer and world are composed: products, boosts
 * and rotations. A boost comes out with a common scale factor that homogeneous coordinates ignore,
 * so code that chains boosts rescales with wexnormalise. Rotations have 1 in the corner and need
 * no such step.
 */
#include "geometry/sdvMatrix4.h"

#include <OgreMatrix3.h>
#include <OgreQuaternion.h>

#include <cmath>

sdvMatrix4 sdvMatrix4::operator*(const sdvMatrix4& b) const
{
    // A separate result keeps both operands intact, so assigning the product back to one of them
    // works.
    sdvMatrix4 r;
    for (int i = 0; i < 4; ++i) {
        const long double* row = m + 4 * i;
        for (int j = 0; j < 4; ++j)
            r.m[4 * i + j] = row[0] * b.m[j] + row[1] * b.m[4 + j] + row[2] * b.m[8 + j] + row[3] * b.m[12 + j];
    }
    return r;
}

void sdvMatrix4::setTranslation(long double a, long double b, long double c)
{
    // At the origin q is 0 and the general formula would fill the matrix with zeros, leaving no w
    // to divide by.
    if (a == 0 && b == 0 && c == 0) {
        *this = sdvMatrix4();
        return;
    }
    // q is the square of the computed length, not a^2+b^2+c^2 reused.
    const long double r = sqrtl(a * a + b * b + c * c);
    const long double q = r * r;
    // The point must lie strictly inside the unit ball. For (0.5, 0, 0), q is 0.25 and g 0.866;
    // entries 3 and 15 become 0.125 and 0.25, so the origin lands at 0.125 / 0.25 = 0.5.
    const long double g = sqrtl(1 - q);
    const long double h = 1 - g;
    m[0] = a * a + g * (b * b + c * c);
    m[1] = a * b * h;
    m[2] = a * c * h;
    m[3] = a * q;
    m[4] = a * b * h;
    m[5] = b * b + g * (a * a + c * c);
    m[6] = b * c * h;
    m[7] = b * q;
    m[8] = a * c * h;
    m[9] = b * c * h;
    m[10] = c * c + g * (a * a + b * b);
    m[11] = c * q;
    m[12] = a * q;
    m[13] = b * q;
    m[14] = c * q;
    m[15] = q;
}

namespace {

// The 4x4 rotation of the quaternion (w, x, y, z) by the engine's formula
// (Ogre::Quaternion::ToRotationMatrix), evaluated in extended precision; the
// last row and column are those of the identity.
sdvMatrix4 quaternionMatrix(long double w, long double x, long double y, long double z)
{
    const long double tx = x + x, ty = y + y, tz = z + z;
    const long double twx = tx * w, twy = ty * w, twz = tz * w;
    const long double txx = tx * x, txy = ty * x, txz = tz * x;
    const long double tyy = ty * y, tyz = tz * y, tzz = tz * z;
    sdvMatrix4 out;
    out.m[0] = 1 - (tyy + tzz);
    out.m[1] = txy - twz;
    out.m[2] = txz + twy;
    out.m[4] = txy + twz;
    out.m[5] = 1 - (txx + tzz);
    out.m[6] = tyz - twx;
    out.m[8] = txz - twy;
    out.m[9] = tyz + twx;
    out.m[10] = 1 - (txx + tyy);
    return out;
}

constexpr long double kHalfDegree = 3.141592653589793238462643383279502884L / 360;

} // namespace

sdvMatrix4 sdvRotation(long double angle, long double x, long double y, long double z)
{
    const long double length = sqrtl(x * x + y * y + z * z);
    if (length == 0)
        return sdvMatrix4();
    const long double half = angle * kHalfDegree;
    // Dividing by the length here spares the caller a unit axis: 90 degrees about (0, 0, 2) gives
    // s = 0.3536 and the quaternion (0.7071, 0, 0, 0.7071), which turns x into y.
    const long double s = sinl(half) / length;
    return quaternionMatrix(cosl(half), s * x, s * y, s * z);
}

sdvMatrix4 sdvEngineRotation(long double angle, long double x, long double y, long double z)
{
    // The axis must have unit length, since nothing normalises it on the way.
    Ogre::Quaternion quat(1, 0, 0, 0);
    quat.FromAngleAxis(Ogre::Radian(Ogre::Degree(static_cast<Ogre::Real>(angle))),
                       Ogre::Vector3(static_cast<Ogre::Real>(x), static_cast<Ogre::Real>(y),
                                     static_cast<Ogre::Real>(z)));
    Ogre::Matrix3 r;
    quat.ToRotationMatrix(r);
    sdvMatrix4 out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[4 * i + j] = static_cast<long double>(r[i][j]);
    return out;
}
