// The English quarter of the start world: sixteen
// extruded blocks of "Sondravela/english01" in a ring with two openings,
// each placed by a world turn by +angle and back. No net world turn.

#include "runtime/sdvListener.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/axisExchange.h"

namespace {

struct EnglishBlock {
    const char* name;
    int height;
    double points[4][2]; // (x, z) as written; swapped before use
};

// A to P, in building order. G's outer corner is written with z -2.9 and H's
// with -2.91, A's inner corner with z 0.625 against P's 0.652: as written.
const EnglishBlock kBlocks[] = {
    {"barrioEnglishA%i", 9, {{2.7, 1.304}, {1.35, 0.625}, {1.35, 0.218}, {2.7, 0.434}}},
    {"barrioEnglishB%i", 10, {{2.7, 0.434}, {1.35, 0.218}, {1.35, -0.218}, {2.7, -0.434}}},
    {"barrioEnglishC%i", 9, {{2.7, -0.434}, {1.35, -0.218}, {1.35, -0.652}, {2.7, -1.304}}},
    {"barrioEnglishD%i", 9, {{2.7, -1.304}, {1.35, -0.652}, {0.9, -1.05}, {1.8, -2.1}}},
    {"barrioEnglishE%i", 10, {{1.8, -2.1}, {0.9, -1.05}, {0.45, -1.2}, {0.9, -2.91}}},
    {"barrioEnglishF%i", 10, {{0.9, -2.91}, {0.45, -1.2}, {0, -1.35}, {0, -3.7}}},
    {"barrioEnglishG%i", 10, {{0, -3.7}, {0, -1.35}, {-0.45, -1.2}, {-0.9, -2.9}}},
    {"barrioEnglishH%i", 10, {{-0.9, -2.91}, {-0.45, -1.2}, {-0.9, -1.05}, {-1.8, -2.1}}},
    {"barrioEnglishI%i", 9, {{-1.8, -2.1}, {-0.9, -1.05}, {-1.35, -0.652}, {-2.7, -1.304}}},
    {"barrioEnglishJ%i", 10, {{-1.35, -0.218}, {-1.35, 0.218}, {-2.7, 0.434}, {-2.7, -0.434}}},
    {"barrioEnglishK%i", 10, {{-2.7, 0.434}, {-1.35, 0.218}, {-1.35, 0.652}, {-2.7, 1.304}}},
    {"barrioEnglishL%i", 9, {{-2.7, 1.304}, {-1.35, 0.652}, {-0.9, 1.05}, {-1.8, 2.1}}},
    {"barrioEnglishM%i", 9, {{-1.8, 2.1}, {-0.9, 1.05}, {-0.45, 1.2}, {-0.9, 2.9}}},
    {"barrioEnglishN%i", 10, {{-0.9, 2.9}, {-0.45, 1.2}, {0, 1.35}, {0, 3.7}}},
    {"barrioEnglishO%i", 10, {{0, 3.7}, {0, 1.35}, {0.45, 1.2}, {0.9, 2.9}}},
    {"barrioEnglishP%i", 10, {{1.8, 2.1}, {0.9, 1.05}, {1.35, 0.652}, {2.7, 1.304}}},
};

} // namespace

void sdvListener::english(std::vector<PlimoVector4> positions, long double angle, int id)
{
    // The quarter's distance is read from positions[3]: fewer than four
    // points would read past the list.
    if (!districtPositionsOk(positions, "english"))
        return;

    std::vector<PlimoVector4> base;
    bool first = true;
    for (const EnglishBlock& block : kBlocks) {
        for (const auto& p : block.points)
            base.push_back(PlimoVector4(p[0], 0, p[1]));
        exchangeAxes(base);
        if (first && id != 1)
            positions[3].z *= 0.6; // once, in this copy only
        first = false;

        sdvExtrude* shape = kitPrism(new sdvExtrude(kitName(block.name, id), 'y', 0.5L, 1, 1, 10.0L),
                                     "Sondravela/english01", block.height, base, false, 1, true, true);
        kitTurn(angle);
        if (id == 2)
            shape->originRotate(PlimoVector4(0, 1, 0), -15);
        shape->translate(PlimoVector4(0, 0, 4 * positions[3].z), "yxz");
        kitRegister(shape);
        kitTurn(-angle);
        base.clear();
    }
}
