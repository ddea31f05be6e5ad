#include "runtime/scriptMoves.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvWorldTrs.h"

#include <cmath>
#include <cstdio>

long double scriptMoveKleinRadius(const PlimoVector4& v)
{
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        return 1;
    // The registry's own conversion and its own length: the square of the
    // computed length is what the boost takes the root of 1 - q from.
    const PlimoVector4 s = eVector2SdvVector(v);
    const long double sum = s.x * s.x + s.y * s.y + s.z * s.z;
    const long double r = sqrtl(sum);
    if (!(sum < 1) || !(r * r < 1))
        return 1;
    return r;
}

bool scriptMoveAllowed(const PlimoVector4& v, const sdvWorldTrs& registry)
{
    if (scriptMoveKleinRadius(v) < 1 && sdvWorldTrs::carries(registry.viewedOriginAfterMove(v)))
        return true;
    std::printf("\nscript move (%Lg, %Lg, %Lg) refused: it reaches the rim of the world\n", v.x, v.y, v.z);
    std::fflush(stdout);
    return false;
}
