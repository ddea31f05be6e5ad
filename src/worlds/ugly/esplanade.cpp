// The esplanade of the Ugly world: eleven paving tiles side by side and a
// park of twelve slim columns in four groups of three. Kept as intended:
// the tiles' names carry blanks ("theExplanada%8i").

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"

namespace {

struct ParkColumn {
    const char* name;
    int height;
    int kx, kz; // units of mu from the block offset
};

const ParkColumn kPark[] = {
    {"spirePark1", 60, 8, 8},    {"spirePark2", 60, 10, 9},   {"spirePark3", 60, 8, 9},
    {"spirePark11", 60, 4, 8},   {"spirePark12", 70, 5, 8},   {"spirePark13", 60, 6, 10},
    {"spirePark21", 40, 12, 10}, {"spirePark22", 30, 13, 10}, {"spirePark23", 70, 13, 12},
    {"spirePark31", 70, 12, 12}, {"spirePark32", 30, 14, 13}, {"spirePark33", 50, 15, 12},
};

} // namespace

void sdvListener::createExplanada()
{
    const long double offsetX = 24.0f * wexmu::getmu();
    const long double offsetZ = 2.5f * wexmu::getmu();
    const int N = 20;
    const long double mu = wexmu::getmu();
    const PlimoVector4 T[4] = {PlimoVector4(0, 0.1, 0), PlimoVector4(mu + mu, 0.1, 0),
                               PlimoVector4(mu + mu, -0.3 * mu, 0), PlimoVector4(0, -0.3 * mu, 0)};
    for (int i = 0; i <= N; i += 2) {
        sdvAnySquareTube* tile =
            city::tube(kitName("theExplanada%8i", i), 'z', {"Sondravela/pave-explanada", N, 10, false, T, 0.5, 0});
        tile->translate(PlimoVector4(i * wexmu::getmu() + offsetX, 0, offsetZ), "yxz");
        kitRegister(tile);
    }
    const PlimoVector4 D[4] = {PlimoVector4(0.2 * mu, 0, 0), PlimoVector4(0, 0, -0.2 * mu),
                               PlimoVector4(-0.2 * mu, 0, 0), PlimoVector4(0, 0, 0.2 * mu)};
    for (const ParkColumn& c : kPark) {
        sdvAnySquareTube* column = city::tube(c.name, 'y', {"Sondravela/colugn3", c.height, 15, true, D, 0.5, 0});
        column->translate(PlimoVector4(c.kx * wexmu::getmu() + offsetX, 0, c.kz * wexmu::getmu() + offsetZ), "xzy");
        kitRegister(column);
    }
}
