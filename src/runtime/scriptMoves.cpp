#include "runtime/scriptMoves.h"

#include "geometry/hyperbolic.h"

#include <cmath>
#include <cstdio>

long double scriptMoveKleinRadius(const PlimoVector4& v)
{
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        return 1;
    // Moves along the three axes one after another: the distances compose as
    // cosh d = cosh a cosh b cosh c, and the Klein radius is tanh d.
    const long double lambda = cLambda();
    const long double c = coshl(v.x / lambda) * coshl(v.y / lambda) * coshl(v.z / lambda);
    if (!std::isfinite(c))
        return 1;
    const long double r = sqrtl(1 - 1 / (c * c));
    return r < 1 ? r : 1;
}

bool scriptMoveAllowed(const PlimoVector4& v)
{
    if (scriptMoveKleinRadius(v) < 1)
        return true;
    std::printf("\nscript move (%Lg, %Lg, %Lg) refused: it reaches the rim of the world\n", v.x, v.y, v.z);
    std::fflush(stdout);
    return false;
}
