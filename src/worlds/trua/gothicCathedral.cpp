// The gothic cathedral of the start world: a grille on
// 0.6 of the positions, a main block, a second block, a thin column and six
// towers, each moved out along z by 4 * positions[3].z and placed by a world
// turn by +angle and back. It ends with one more world turn by +angle and
// leaves it: the caller turns back.

#include "runtime/sdvListener.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/axisExchange.h"

#include <iostream>

namespace {

struct GothicBlock {
    const char* name;
    const char* material;
    int height;
    int texRepeat;
    double corners[4][2]; // (x, z) as written; exchanged before use
};

// Shapes 2 to 10 (blocks A to I), in building order.
const GothicBlock kBlocks[] = {
    {"gothicA%i", "Sondravela/catA01", 10, 1, {{2.5, 1.3}, {-2.5, 1.3}, {-2.5, -1.3}, {2.5, -1.3}}},
    {"gothicB%i", "Sondravela/catBC01", 41, 3, {{0, 0.8}, {0, -0.8}, {1.6, -0.8}, {1.6, 0.8}}},
    {"gothicC%i", "Sondravela/operacol01", 280, 280, {{0.2, -0.1}, {0.2, 0.1}, {0.4, 0.1}, {0.4, -0.1}}},
    {"gothicD%i", "Sondravela/cattorre01", 50, 3, {{-3.1, 1.7}, {-3.1, 0.9}, {-2.3, 0.9}, {-2.3, 1.7}}},
    {"gothicE%i", "Sondravela/cattorre01", 50, 3, {{-3.1, -1.7}, {-3.1, -0.9}, {-2.3, -0.9}, {-2.3, -1.7}}},
    {"gothicF%i", "Sondravela/cattorre01", 50, 3, {{-0.4, 4.1}, {-0.4, 3.3}, {0.4, 3.3}, {0.4, 4.1}}},
    {"gothicG%i", "Sondravela/cattorre01", 40, 2, {{3, 1.6}, {2.4, 1.6}, {2.4, 1}, {3, 1}}},
    {"gothicH%i", "Sondravela/cattorre01", 40, 2, {{3, -1.6}, {2.4, -1.6}, {2.4, -1}, {3, -1}}},
    {"gothicI%i", "Sondravela/cattorre01", 40, 2, {{0.3, -4}, {0.3, -3.4}, {-0.3, -3.4}, {-0.3, -4}}},
};

} // namespace

void sdvListener::gothic(std::vector<PlimoVector4> positions, long double angle, int id)
{
    // Every shape reads positions[3].z: with fewer than four points nothing is
    // built, but the world turn by +angle that the builder leaves is still
    // made, so that the caller's turn back at the end of its sector holds.
    if (!districtPositionsOk(positions, "gothic")) {
        kitTurn(angle);
        return;
    }
    const PlimoVector4 shift(0, 0, 4 * positions[3].z);

    // The grille: 0.6 of every position, exchanged.
    std::vector<PlimoVector4> grille;
    for (const PlimoVector4& p : positions)
        grille.push_back(p * 0.6);
    exchangeAxes(grille);

    sdvExtrude* reja =
        kitPrism(new sdvExtrude(kitName("gothicReja%i", id), 'y', 0.5L, 1, 1, 10.0L), "Sondravela/catreja01", 7, grille,
                 true, 1, false, false);
    reja->setOpCenter(PlimoVector4(0.1, 0.1, 0.1, 1), true);
    std::cout << "opcenter reja " << reja->opCenter << "\n";
    reja->translate(PlimoVector4(0, 0, 0), "yxz");
    std::cout << "\n\n\nopcenter reja " << reja->opCenter << "\n";
    kitTurn(angle);
    reja->translate(shift, "yxz");
    kitRegister(reja);
    kitTurn(-angle);

    std::vector<PlimoVector4> block;
    for (const GothicBlock& b : kBlocks) {
        block.clear();
        for (const auto& c : b.corners)
            block.push_back(PlimoVector4(c[0], 0, c[1]));
        exchangeAxes(block);
        sdvExtrude* shape = kitPrism(new sdvExtrude(kitName(b.name, id), 'y', 0.5L, 1, 1, 10.0L), b.material,
                                     b.height, block, true, b.texRepeat, true, true);
        kitTurn(angle);
        shape->translate(shift, "yxz");
        kitRegister(shape);
        kitTurn(-angle);
    }
    block.clear();

    kitTurn(angle); // left in place
}
