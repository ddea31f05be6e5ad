/*
 * Converts between world lengths and Klein radii through the global scale. Both length conversions
 * read that scale through cLambda at call time, so a change of mu affects later results but not
 * values already converted.
 */
#include "geometry/hyperbolic.h"

#include <cmath>

long double wexmu::mu = 0.5L;

namespace sdv {

long double acoshl(long double x)
{
    const double root = std::sqrt(static_cast<double>(x) + 1.0) * std::sqrt(static_cast<double>(x) - 1.0);
    const double sum = static_cast<double>(x + static_cast<long double>(root));
    return static_cast<long double>(std::log(sum));
}

double acosh(double x)
{
    return std::log(x + std::sqrt(x + 1.0) * std::sqrt(x - 1.0));
}

} // namespace sdv

int signof(long double x)
{
    if (x == 0)
        return 0;
    return x < 0 ? -1 : 1;
}

Ogre::Vector3 v4to3(Ogre::Vector4& v)
{
    return Ogre::Vector3(v.x, v.y, v.z);
}

long double sdvD(PlimoVector4 p)
{
    return sdv::acoshl(1 / sqrtl(1 - p.x * p.x - p.y * p.y - p.z * p.z));
}

long double cLambda()
{
    // mu must lie strictly between 0 and 1. At 0.5 the argument is 1.1547, its inverse cosh
    // 0.5493, and lambda 1.8205.
    const long double m = wexmu::getmu();
    return 1 / sdv::acoshl(1 / sqrtl(1 - m * m));
}

long double eDistance2SdvDistance(long double d)
{
    const long double lambda = cLambda();
    // With mu 0.5 a length of 1 gives cosh(0.5493) = 1.1547 and sqrt(1 - 0.75) = 0.5, which is mu
    // again.
    return sqrtl(1 - 1 / (coshl(d / lambda) * coshl(d / lambda)));
}

long double sdvDistance2EDistance(long double r)
{
    return cLambda() * sdv::acosh(static_cast<double>(sqrtl(1 / (1 - r * r))));
}

PlimoVector4 eVector2SdvVector(PlimoVector4 v)
{
    auto convert = [](long double c) -> long double {
        return c == 0 ? 0 : signof(c) * eDistance2SdvDistance(c);
    };
    return {convert(v.x), convert(v.y), convert(v.z), v.w};
}
