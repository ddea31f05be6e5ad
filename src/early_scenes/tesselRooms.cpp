// The tessel rooms: sixteen heptagonal rooms in two rings around the origin,
// placed by world turns. Every length is a multiple of the mu in force.
//
// Kept as intended: the second ring turns through eight steps of 360/7
// degrees, so its rooms 0 and 7 stand in the same place.

#include "app/sdvApp.h"
#include "early_scenes/muPolygon.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/shapeRecipe.h"

#include <vector>

namespace {

// A regular heptagon of circumradius 1.72806 in the horizontal plane.
const PlimoVector4 kHeptagon[] = {PlimoVector4(-1.35105, 0, 1.07743),    PlimoVector4(-1.68473, 0, -0.384529),
                                  PlimoVector4(-0.749775, 0, -1.55692),  PlimoVector4(0.749775, 0, -1.55692),
                                  PlimoVector4(1.68473, 0, -0.384529),   PlimoVector4(1.35105, 0, 1.07743),
                                  PlimoVector4(0, 0, 1.72806)};

} // namespace

void sdvApp::createTesselRooms()
{
    const kit::Scene scene = earlyScene();
    const std::vector<PlimoVector4> reference = muScaledPolygon(kHeptagon, 1.8);
    const std::vector<PlimoVector4> roomBase = muScaledPolygon(kHeptagon, 0.9);
    const long double firstRing = reference[6].z - 0.8 * reference[2].z;
    const long double secondRing = reference[6].z - 1.5 * reference[2].z;
    const PlimoVector4 up(0, 1, 0);
    const double step = 360.0 / 7;

    std::vector<PlimoVector4> working;
    auto room = [&](const char* format, int k) {
        working.clear();
        for (std::size_t p = 0; p < reference.size(); ++p)
            working.push_back(roomBase[p]);
        auto* shape = new sdvExtrude(kit::shapeName(format, k), 'y', 0.5, 1, 1, 10.0);
        return kit::prism(shape, "Sondravela/tesselmos01", 12, working, false, 1, false, true);
    };

    double A = 26;
    for (int i = 0; i <= 7; ++i) {
        sdvExtrude* shape = room("tesselRoom-%i", i);
        if (i == 0) {
            // The centre room: turned about its own axis after its draw.
            kit::drawShape(scene, shape);
            shape->originRotate(up, A);
            kit::addShape(scene, shape);
            A = 0;
        } else {
            kit::place(scene, shape, A, PlimoVector4(0, 0, firstRing), "yxz");
        }
        A += step;
    }

    kit::turnWorld(scene, -26);
    A = 180;
    double B = 0;
    for (int j = 0; j <= 7; ++j) {
        sdvExtrude* shape = room("tesselRoom2-%i", j);
        shape->originRotate(up, A);
        kit::place(scene, shape, B, PlimoVector4(0, 0, secondRing), "yzx");
        A += step;
        B += step;
    }
    kit::turnWorld(scene, 26);
}
