#pragma once
// The tomb field's grid (36 points, the listed values times 1.5) and its slab,
// shared by the tomb field and the necropolis.

#include "geometry/PlimoVector4.h"
#include "runtime/sdvListener.h"
#include "shapes/sdvExtrude.h"

#include <vector>

inline std::vector<PlimoVector4> tombGrid()
{
    const double six[] = {2.6, 1.6, 0.6, -0.4, -1.4, -2.4};
    const double seven[] = {2.6, 1.6, 0.6, -0.4, -1.4, -2.4, -3.4};
    const double last[] = {2.6, 1.6, -1.4, -2.4};
    std::vector<PlimoVector4> grid;
    auto row = [&grid](double z, const double* xs, int n) {
        for (int i = 0; i < n; ++i)
            grid.push_back(PlimoVector4(xs[i], 0, z));
    };
    row(2.6, six, 6);
    row(1.6, six, 6);
    row(0.6, seven, 7);
    row(-0.4, seven, 7);
    row(-1.4, six, 6);
    row(-2.4, last, 4);
    for (PlimoVector4& p : grid) {
        p.x = p.x * 1.5;
        p.z = p.z * 1.5;
    }
    return grid;
}

inline std::vector<PlimoVector4> tombSlab()
{
    return {PlimoVector4(-0.05, 0, 0.15), PlimoVector4(-0.05, 0, -0.15), PlimoVector4(0.05, 0, -0.15),
            PlimoVector4(0.05, 0, 0.15)};
}

// One slab of the given material on every point of the grid, named by the
// format with the point's index and the id, each placed by a pair of world
// turns after its two translations: the grid point, then 5 times P3z
// outwards (as 3·P3z + 2·P3z), both in the given axis order: with "yxz" the
// slab is built at the origin and moved whole, with "zxy" its base is moved
// and the slab rebuilt from it.
inline void placeTombGrid(sdvListener& world, const char* nameFormat, const char* material, long double angle, int id,
                          long double P3z, const char* order = "yxz")
{
    const std::vector<PlimoVector4> grid = tombGrid();
    const std::vector<PlimoVector4> slab = tombSlab();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        auto* tomb = new sdvExtrude(sdvListener::kitName(nameFormat, static_cast<int>(i), id), 'y', 0.5, 1, 1, 10);
        world.kitPrism(tomb, material, 5, slab, false, 1, true, false);
        world.kitTurn(angle);
        tomb->translate(grid[i], order);
        tomb->translate(PlimoVector4(0, 0, 3 * P3z + (P3z + P3z)), order);
        world.kitRegister(tomb);
        world.kitTurn(-angle);
    }
}
