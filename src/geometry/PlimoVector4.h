#pragma once
// A point or direction of the Klein model as four extended-precision reals in
// homogeneous coordinates. Sum, scalings and division act on w too, so a scaled
// vector still names the same Klein point.

#include <ostream>

class PlimoVector4 {
public:
    long double x = 0, y = 0, z = 0, w = 0;

    PlimoVector4() = default;
    PlimoVector4(long double px, long double py, long double pz) : x(px), y(py), z(pz), w(1) {}
    PlimoVector4(long double px, long double py, long double pz, long double pw)
        : x(px), y(py), z(pz), w(pw) {}
    PlimoVector4(const PlimoVector4&) = default;
    PlimoVector4& operator=(const PlimoVector4&) = default;

    PlimoVector4 operator+(const PlimoVector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    PlimoVector4 operator*(long double s) const { return {x * s, y * s, z * s, w * s}; }
    PlimoVector4 operator*(double s) const { return *this * static_cast<long double>(s); }
    PlimoVector4 operator*(float s) const { return *this * static_cast<long double>(s); }
    PlimoVector4 operator*(PlimoVector4& o) const { return {x * o.x, y * o.y, z * o.z, w * o.w}; }
    PlimoVector4 operator/(long double s) const { return {x / s, y / s, z / s, w / s}; }
    PlimoVector4 operator/(double s) const { return *this / static_cast<long double>(s); }

    long double plimosqlen() const { return x * x + y * y + z * z; }
    long double plimosqlenxy() const { return x * x + y * y; }
    PlimoVector4 divideW() const { return {x / w, y / w, z / w, 1}; }
};

inline std::ostream& operator<<(std::ostream& os, const PlimoVector4& v)
{
    os << "PlimoVector4 (" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ") ";
    return os;
}
