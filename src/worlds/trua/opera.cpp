// The opera house: sixteen prisms and two exploded
// towers; leaves the world turned by +angle.

#include "runtime/sdvListener.h"

#include "shapes/kinds/sdvExplode.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"

// Assembles the opera house from one table that holds the main blocks, two exploding shapes and,
// appended by a loop, two rows of columns. A single pass then turns each entry's outline, builds
// the shape, shifts it if it is a column and places it at its own distance along z. The world turn
// left for the caller follows the last shape, so that it carries the whole building.
void sdvListener::opera(std::vector<PlimoVector4> positions, long double angle, int id)
{
    if (!districtPositionsOk(positions, "opera")) {
        // The turn is made on this path too, so a caller's turn back by angle still cancels out.
        kitTurn(angle);
        return;
    }
    const long double P3z = positions[3].z;
    const long double four = (P3z + P3z) + (P3z + P3z);
    // The exploding pair moves out only 1.8 times P3z, against 4 times for the rest.
    const long double oneEight = P3z + 0.8 * P3z;
    struct Block {
        const char* format;
        bool explode;
        const char* material;
        int height;
        bool texPerFace;
        int texRepeat;
        std::vector<std::pair<double, double>> points; // (x, z) as listed
        double localX, localZ;                         // columns only
        long double move;
        const char* order;
    };
    const std::vector<std::pair<double, double>> column = {{0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}, {-0.1, -0.1}};
    std::vector<Block> blocks = {
        {"operaA%i", false, "Sondravela/operaA01", 20, true, 1, {{2.7, -0.7}, {2.7, 0.7}, {-0.2, 0.7}, {-0.2, -0.7}}, 0, 0, four, "yxz"},
        {"operaB%i", false, "Sondravela/operaBC01", 15, true, 1, {{2.7, 0.7}, {-0.2, 3.4}, {-0.2, 0.7}, {1, 0.7}}, 0, 0, four, "yxz"},
        {"operaC%i", false, "Sondravela/operaBC01", 15, true, 1, {{2.7, -0.7}, {1, -0.7}, {-0.2, -0.7}, {-0.2, -3.4}}, 0, 0, four, "yxz"},
        {"operaD%i", false, "Sondravela/operaA01", 50, false, 1, {{-0.2, -1}, {-0.2, 1}, {-1, 1}, {-1, -1}}, 0, 0, four, "yxz"},
        {"operaE%i", false, "Sondravela/operaE02", 10, false, 1, {{-1, -0.5}, {-1, 0}, {-1, 0.5}, {-1.7, 0}}, 0, 0, four, "yxz"},
        {"operaF%i", false, "Sondravela/operaE01", 100, false, 1, {{2.7, 0.1}, {2.7, -0.1}, {3, -0.05}, {3, 0.05}}, 0, 0, four, "yxz"},
        {"operaG%i", true, "Sondravela/operaGH01", 40, true, 1, {{2.7, 0.7}, {2.7, 1.3}, {1, 3.7}, {0.8, 3.4}}, 0, 0, oneEight, "zxy"},
        {"operaH%i", true, "Sondravela/operaGH01", 40, true, 1, {{2.7, -1.3}, {2.7, -0.7}, {0.8, -3.4}, {1, -3.7}}, 0, 0, oneEight, "xzy"},
    };
    const char* columnNames[] = {"operaI%i", "operaJ%i", "operaK%i", "operaL%i", "operaM%i",
                                 "operaI2%i", "operaJ2%i", "operaK2%i", "operaL2%i", "operaM2%i"};
    const double columnZ[] = {0.45, 0.95, 1.45, 1.95, 2.45};
    // The first five columns stand at x = 1.304, the others at -1.304, with both rows sharing the
    // z list: c = 7 gives operaK2 at (-1.304, 1.45).
    for (int c = 0; c < 10; ++c)
        blocks.push_back({columnNames[c], false, "Sondravela/operacol01", 60, true, 60, column,
                          c < 5 ? 1.304 : -1.304, columnZ[c % 5], four, "yxz"});

    std::vector<PlimoVector4> base;
    for (const Block& block : blocks) {
        for (const auto& p : block.points)
            base.push_back(PlimoVector4(p.first, 0, p.second));
        // A quarter turn, not a mirror: (2.7, -0.7) becomes (-0.7, 0, -2.7). Both coordinates are
        // read before p is overwritten.
        for (PlimoVector4& p : base)
            p = PlimoVector4(p.z, 0, -p.x);
        const std::string name = kitName(block.format, id);
        sdvExtrude* shape = block.explode ? new sdvExplode(name, 'y', 0.5, 1, 1, 10)
                                          : new sdvExtrude(name, 'y', 0.5, 1, 1, 10);
        kitPrism(shape, block.material, block.height, base, block.texPerFace, block.texRepeat, true, false);
        // A non-zero localX marks a column. The shift is applied after the quarter turn, so localX
        // and localZ are already in turned axes.
        if (block.localX != 0)
            shape->translate(PlimoVector4(block.localX, 0, block.localZ), "yxz");
        kitPlace(shape, angle, PlimoVector4(0, 0, block.move), block.order);
        base.clear();
    }
    kitTurn(angle);
}
