// The Ryleh world "ryleh": two rings of five imported towers around the
// world's origin, added to the world in place. Each tower is moved out along
// +z and placed by a world turn around its draw, so it ends turned, with its
// direction, by minus that turn: the inner ring 8·mu out at 0, 72, ... 288
// degrees, the outer ring 22·mu out at 36, 108, ... 324 degrees. Every turn is
// undone and nothing moves the world: the view stays as it was.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvExternal.h"

namespace {

struct Ring {
    const char* nameFormat;
    long double firstTurn; // degrees; tower k is turned by firstTurn + 72·k
    int modelSize;
    const char* evenOrder; // the load order of towers 0, 2 and 4; 1 and 3 take "zxy"
    long double distance;  // in units of mu
};

const Ring kRings[] = {{"ryleh01%i", 0, 44, "yxz", 8}, {"ryleh02%i", 36, 24, "yzx", 22}};

} // namespace

void sdvListener::ryleh()
{
    wexmu::setmu(static_cast<long double>(0.24));
    kitHomeCamera(&presetPoseA);

    for (const Ring& ring : kRings)
        for (int k = 0; k < 5; ++k) {
            const long double mu = wexmu::getmu();
            auto* tower = new sdvExternal(kitName(ring.nameFormat, k), 'y', 0.5, 1, 4, 10.0);
            tower->setMat("Sondravela/squareonion");
            tower->load("./meshes/rylehtower0102.ASE", ring.modelSize, k % 2 == 1 ? "zxy" : ring.evenOrder);
            tower->create();
            tower->translate(PlimoVector4(0, 0, 0), "yxz");
            kitPlace(tower, ring.firstTurn + 72 * k, PlimoVector4(0, 0, ring.distance * mu), "yxz");
        }
}
