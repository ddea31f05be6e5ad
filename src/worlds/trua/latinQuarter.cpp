// The Latin quarter of the start world: eleven
// extruded blocks in four materials, each moved out along z by four times
// positions[3].z and placed by a world turn by +angle and back. No net world
// turn. There is no block C.

#include "runtime/sdvListener.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/axisExchange.h"

namespace {

struct LatinBlock {
    const char* name;
    const char* material;
    int height;
    double points[4][2]; // (x, z) as listed; swapped before use
};

// E's far point lies at 3.706, J's at 3.7: as written.
const LatinBlock kBlocks[] = {
    {"barrioLatA%i", "Sondravela/latin04", 20, {{2.7, 1.304}, {1.8, 1.304}, {1.8, 0}, {2.7, 0}}},
    {"barrioLatB%i", "Sondravela/latin04", 19, {{2.7, 0}, {1.6, 0}, {1.6, -1.304}, {2.7, -1.304}}},
    {"barrioLatD%i", "Sondravela/latin04", 12, {{2, -2}, {1.8, -0.8}, {0, -1.304}, {0.91, -2.9}}},
    {"barrioLatE%i", "Sondravela/latin01", 12, {{0.91, -2.9}, {0, -1.304}, {-0.91, -2.9}, {0, -3.706}}},
    {"barrioLatF%i", "Sondravela/latin02", 15, {{-0.91, -2.9}, {-0.91, -0.8}, {-1.8, 0}, {-1.8, -2.9}}},
    {"barrioLatG1%i", "Sondravela/latin03", 14, {{-1.8, -1.7}, {-2.7, -1.304}, {-2.7, -0.8}, {-1.8, -0.8}}},
    {"barrioLatG2%i", "Sondravela/latin04", 14, {{-2.7, -0.8}, {-1.8, -1.304}, {-1.8, 0}, {-2.7, 0.8}}},
    {"barrioLatH1%i", "Sondravela/latin01", 14, {{-2.7, 1.3}, {-1.8, 1}, {-1.85, 1.1}, {-1.8, 2}}},
    {"barrioLatH2%i", "Sondravela/latin02", 14, {{-1.83, 1.3}, {-1.8, 1}, {-0.91, 0.5}, {-0.4, 0.8}}},
    {"barrioLatI%i", "Sondravela/latin03", 11, {{-1.8, 2}, {-1.9, 1}, {-0.3, 1.304}, {-0.91, 2.9}}},
    {"barrioLatJ%i", "Sondravela/latin04", 18, {{-0.91, 2.9}, {0.3, 1.304}, {0.91, 2.9}, {0, 3.7}}},
};

} // namespace

void sdvListener::barrioLatino(std::vector<PlimoVector4> positions, long double angle, int id)
{
    // Every block reads positions[3].z: fewer than four points would read
    // past the list.
    if (!districtPositionsOk(positions, "barrioLatino"))
        return;

    std::vector<PlimoVector4> base;
    for (const LatinBlock& block : kBlocks) {
        for (const auto& p : block.points)
            base.push_back(PlimoVector4(p[0], 0, p[1]));
        exchangeAxes(base);

        sdvExtrude* shape = kitPrism(new sdvExtrude(kitName(block.name, id), 'y', 0.5L, 1, 1, 10.0L),
                                     block.material, block.height, base, false, 1, true, true);
        kitTurn(angle);
        shape->translate(PlimoVector4(0, 0, 4 * positions[3].z), "yxz");
        kitRegister(shape);
        kitTurn(-angle);
        base.clear();
    }
}
