// The early esplanade: eleven paving strips side by side along z and a park
// of twelve slim columns on them, all shifted by (24·mu, 0, 2.5·mu). Kept as
// intended: the strips' names carry blanks ("theExplanada%8i").

#include "app/sdvApp.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

namespace {

struct ParkColumn {
    const char* name;
    int height;
    int a, b; // units of mu from the esplanade's offset
};

const ParkColumn kPark[] = {
    {"spirePark1", 80, 8, 8},    {"spirePark2", 80, 10, 9},   {"spirePark3", 80, 8, 9},
    {"spirePark11", 60, 4, 8},   {"spirePark12", 70, 5, 8},   {"spirePark13", 80, 6, 10},
    {"spirePark21", 40, 12, 10}, {"spirePark22", 30, 13, 10}, {"spirePark23", 70, 13, 12},
    {"spirePark31", 70, 12, 12}, {"spirePark32", 30, 14, 13}, {"spirePark33", 50, 15, 12},
};

} // namespace

void sdvApp::createExplanada()
{
    const long double mu = wexmu::getmu();
    const long double ox = 24 * mu, oz = 2.5 * mu;
    const int last = 20; // the last strip's index and every strip's height
    const PlimoVector4 strip[4] = {PlimoVector4(0, 0, 0), PlimoVector4(2 * mu, 0, 0),
                                   PlimoVector4(2 * mu, -0.3 * mu, 0), PlimoVector4(0, -0.3 * mu, 0)};
    for (int i = 0; i <= last; i += 2) {
        sdvAnySquareTube* shape = city::tube(kit::shapeName("theExplanada%8i", i), 'z',
                                             {"Sondravela/pave-explanada", last, 10, false, strip, 0.5, 0});
        shape->translate(PlimoVector4(i * mu + ox, 0, oz), "yxz");
        kit::registerShape(earlyScene(), shape);
    }
    const PlimoVector4 column[4] = {PlimoVector4(0.2 * mu, 0, 0), PlimoVector4(0, 0, -0.2 * mu),
                                    PlimoVector4(-0.2 * mu, 0, 0), PlimoVector4(0, 0, 0.2 * mu)};
    for (const ParkColumn& c : kPark) {
        sdvAnySquareTube* shape = city::tube(c.name, 'y', {"Sondravela/colugn3", c.height, 15, true, column, 0.5, 0});
        shape->translate(PlimoVector4(c.a * mu + ox, 0, c.b * mu + oz), "xzy");
        kit::registerShape(earlyScene(), shape);
    }
}
