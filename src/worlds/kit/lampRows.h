#pragma once
// The lamp positions of a plaza street: for i = 1 to perEdge, the four points
// (-1.5, 0, step·i), (-1.5, 0, -step·i), (1.5, 0, step·i), (1.5, 0, -step·i)
// either side of the street's centre line, in that order.

#include "geometry/PlimoVector4.h"

#include <vector>

inline std::vector<PlimoVector4> streetLampPositions(int perEdge, long double step)
{
    std::vector<PlimoVector4> lamps;
    for (int i = 1; i <= perEdge; ++i) {
        lamps.push_back(PlimoVector4(-1.5, 0, step * i));
        lamps.push_back(PlimoVector4(-1.5, 0, -step * i));
        lamps.push_back(PlimoVector4(1.5, 0, step * i));
        lamps.push_back(PlimoVector4(1.5, 0, -step * i));
    }
    return lamps;
}
