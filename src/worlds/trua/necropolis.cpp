// The necropolis: eight walls and wedges and 36 tombs on
// the tomb field's grid; leaves the world turned by +angle.

#include "runtime/sdvListener.h"

#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/tombGrid.h"

// Builds a burial ground from two parts: extruded walls and wedges traced from listed outlines,
// then a grid of slabs sharing the wedges' material. Both parts go out along z by five times
// positions[3].z. Because a world turn carries whatever is already registered, the turn left for
// the caller comes after the last tomb.
void sdvListener::necropolis(std::vector<PlimoVector4> positions, long double angle, int id)
{
    if (!districtPositionsOk(positions, "necropolis")) {
        // A caller that turns back by angle relies on this turn even when nothing is built.
        kitTurn(angle);
        return;
    }
    const long double P3z = positions[3].z;
    struct Block {
        const char* format;
        const char* material;
        int height;
        std::vector<std::pair<double, double>> points; // (x, z) as listed
    };
    const char* wall = "Sondravela/necropolis01";
    const char* dared = "Sondravela/dared02-complete";
    const Block blocks[] = {
        {"necroA%i", wall, 40, {{-3, 0.5}, {-0.9, 0.5}, {-0.9, 0.53}, {-3, 1.6}}},
        {"necroB%i", wall, 40, {{-0.9, -0.53}, {-0.9, -0.5}, {-3, -0.5}, {-3, -1.6}}},
        {"necroC%i", wall, 20, {{0.9, 0.5}, {0.9, 0.53}, {0, 0.6}, {-0.9, 0.53}, {-0.9, 0.5}}},
        {"necroD%i", wall, 20, {{-0.9, -0.5}, {-0.9, -0.53}, {0, -0.6}, {0.9, -0.53}, {0.9, -0.5}}},
        {"necroF%i", dared, 10, {{-3, 1.6}, {-3, 1.5}, {0, 3.7}, {0, 4}}},
        {"necroJ%i", dared, 10, {{0, -4}, {0, -3.7}, {-3, -1.5}, {-3, -1.6}}},
        {"necroG%i", dared, 10, {{2.7, 1.3}, {3, 1.6}, {0, 4}, {0, 3.7}}},
        {"necroI%i", dared, 10, {{3, -1.6}, {2.7, -1.3}, {0, -3.7}, {0, -4}}},
    };
    std::vector<PlimoVector4> base;
    for (const Block& block : blocks) {
        for (const auto& p : block.points) {
            PlimoVector4 point(p.first, 0, p.second);
            // Swaps the axes, flips both signs and enlarges by half: necroA's first corner (-3,
            // 0.5) becomes (-0.75, 0, 4.5).
            base.push_back(PlimoVector4(-1.5 * point.z, 0, -1.5 * point.x));
        }
        auto* shape = new sdvExtrude(kitName(block.format, id), 'y', 0.5, 1, 1, 10);
        kitPrism(shape, block.material, block.height, base, false, 1, true, false);
        kitPlace(shape, angle, PlimoVector4(0, 0, 3 * P3z + (P3z + P3z)), "yxz");
        // The vector outlives the iteration, so leftover corners would join the next block's
        // outline.
        base.clear();
    }
    placeTombGrid(*this, "necroTumba%i%i", dared, angle, id, P3z);
    kitTurn(angle);
}
