#pragma once
// The quarters' axis exchange: for every point in order y takes z, z takes x,
// x takes the new y (the former z), y becomes 0; w is untouched. (x, y, z)
// becomes (z, 0, x).

#include "geometry/PlimoVector4.h"

#include <vector>

inline void exchangeAxes(std::vector<PlimoVector4>& points)
{
    for (PlimoVector4& p : points) {
        p.y = p.z;
        p.z = p.x;
        p.x = p.y;
        p.y = 0;
    }
}
