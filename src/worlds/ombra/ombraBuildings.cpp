// The Ombra district's seven rings of imported buildings. Each ring walks the
// six sides of the plaza: at every step the world turns by 60·k, the ring's
// building (where it has one at that step) is set up there, and the world
// turns back. Rings A to D stand half a side further on (a turn of 30 degrees
// around their loop) at twice the plaza's half width; rings E to G at twice
// its circumradius. The rings leave the world as they found it.

#include "runtime/sdvListener.h"

#include "shapes/kinds/sdvExternal.h"

#include <vector>

namespace {

struct Ring {
    const char* name; // with the ring step k
    std::vector<int> steps;
    const char* model;
    const char* material;
    int size;
    const char* order;
    bool ownTurn;
    long double turn;
    bool inner; // at 2·H[4].x, wrapped in the half-side turn; else at -2·H[2].z
};

const Ring kRings[] = {
    {"habitacional01%i", {1, 2}, "./meshes/habitacional03.ASE", "Sondravela/habitacional03", 70, "zxy", true, 30,
     true},
    {"negocios01%i", {3}, "./meshes/negocios01.ASE", "Sondravela/negocios01", 70, "yzx", true, 30, true},
    {"ovni01%i", {4}, "./meshes/ovni01.ASE", "Sondravela/ovni01", 70, "zxy", true, 30, true},
    {"pantos01%i", {5}, "./meshes/pantos01.ASE", "Sondravela/pantos01", 70, "zxy", true, 90, true},
    {"habitacional0201%i", {1, 3}, "./meshes/habitacional03.ASE", "Sondravela/habitacional03", 70, "zxy", false, 0,
     false},
    {"negocios0201%i", {2}, "./meshes/negocios01.ASE", "Sondravela/negocios01", 70, "yzx", true, 180, false},
    {"fabrica0201%i", {4, 5}, "./meshes/fabrica01.ASE", "Sondravela/fabrica01", 50, "zxy", false, 0, false},
};

} // namespace

void sdvListener::ombraBuildingRings(const std::vector<PlimoVector4>& H, bool loaderUpdates)
{
    if (H.size() < 5)
        return;
    for (const Ring& ring : kRings) {
        const long double d = ring.inner ? 2 * H[4].x : -2 * H[2].z;
        if (ring.inner)
            kitTurn(30);
        for (int k = 0; k < 6; ++k) {
            if (loaderUpdates)
                updateLoader();
            const std::string name = kitName(ring.name, k);
            kitTurn(60 * k);
            bool builds = false;
            for (int step : ring.steps)
                builds = builds || step == k;
            if (builds) {
                sdvExternal* building = kitImported(name, ring.material, ring.model, ring.size, ring.order);
                building->translate(PlimoVector4(0, 0, 0), "yxz");
                if (ring.ownTurn)
                    building->originRotate(PlimoVector4(0, 1, 0), ring.turn);
                building->translate(PlimoVector4(0, 0, d), "yxz");
                kitRegister(building);
            }
            kitTurn(-60 * k);
        }
        if (ring.inner)
            kitTurn(-30);
    }
}
