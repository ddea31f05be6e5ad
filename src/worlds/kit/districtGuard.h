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
    std::printf("%s: %zu positions given, 4 needed (positions[3].z places the district): nothing built\n", builder,
                positions.size());
    std::fflush(stdout);
    return false;
}
