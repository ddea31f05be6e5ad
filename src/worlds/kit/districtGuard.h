#pragma once
// The guard of the district, street and block builders that read positions[3]:
// a list of fewer than four points would be read past its end.

#include "geometry/PlimoVector4.h"

#include <cstdio>
#include <vector>

inline bool districtPositionsOk(const std::vector<PlimoVector4>& positions, const char* builder)
{
    if (positions.size() >= 4)
        return true;
    std::printf("\n%s: needs at least four positions, got %zu: nothing built\n", builder, positions.size());
    std::fflush(stdout);
    return false;
}
