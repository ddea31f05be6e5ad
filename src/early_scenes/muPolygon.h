#pragma once
// A horizontal polygon of the early rooms scaled by mu (at the mu in force)
// times a factor: each corner (x·mu·factor, 0, z·mu·factor), in order.

#include "geometry/PlimoVector4.h"
#include "geometry/hyperbolic.h"

#include <cstddef>
#include <vector>

template <std::size_t N>
std::vector<PlimoVector4> muScaledPolygon(const PlimoVector4 (&polygon)[N], long double factor)
{
    std::vector<PlimoVector4> out;
    for (const PlimoVector4& p : polygon)
        out.push_back(PlimoVector4(p.x * wexmu::getmu() * factor, 0, p.z * wexmu::getmu() * factor));
    return out;
}
