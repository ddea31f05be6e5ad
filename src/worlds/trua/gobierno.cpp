// The government palace: a wall block, two roof levels
// in two halves each and a colonnade of 29; leaves the world turned by +angle.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"

// Each shape is extruded, then handed to place, which moves and registers it with the world turned
// by angle and turns the world back.
void sdvListener::gobierno(std::vector<PlimoVector4> positions, long double angle, int id)
{
    // positions[3] is read below, so a rejected list builds nothing, yet the turn is still made so
    // both exits leave the same net +angle.
    if (!districtPositionsOk(positions, "gobierno")) {
        kitTurn(angle);
        return;
    }
    const long double P3z = positions[3].z;
    const PlimoVector4 district(0, 0, 2 * P3z + 2 * P3z);
    // The right-hand side is built in full before the assignment, so no coordinate is overwritten
    // early: (2.2, 0, -1) becomes (-1, 0, 2.2). The roofs pass clearY as false because their y
    // holds the roof height.
    auto exchange = [](std::vector<PlimoVector4>& points, bool clearY) {
        for (PlimoVector4& p : points)
            p = PlimoVector4(p.z, clearY ? 0 : p.y, p.x);
    };
    // The shape's own offset, null when it has none, comes before the shared district shift;
    // translations in hyperbolic space do not commute in general, so the order matters.
    auto place = [&](sdvExtrude* shape, const PlimoVector4* own) {
        kitTurn(angle);
        if (own)
            shape->translate(*own, "yxz");
        shape->translate(district, "yxz");
        kitRegister(shape);
        kitTurn(-angle);
    };

    // The wall, listed with x and z exchanged.
    std::vector<PlimoVector4> base = {PlimoVector4(2.2, 0, -1), PlimoVector4(2.2, 0, 1), PlimoVector4(-2.2, 0, 1),
                                      PlimoVector4(-2.2, 0, -1)};
    exchange(base, true);
    auto* wall = new sdvExtrude(kitName("gobiernoA%i", id), 'y', 0.5, 1, 1, 10);
    kitPrism(wall, "Sondravela/governwall01", 20, base, false, 1, true, false);
    place(wall, nullptr);
    base.clear();

    // The roofs: sheets along z, each half pair at one level.
    struct Roof {
        const char* format;
        int height;
        long double low, high; // heights in mu
        bool back;             // moved back by its own length
    };
    const Roof roofs[] = {{"gobiernoB1%i", 17, 10, 10.2, false},
                          {"gobiernoB2%i", 17, 10, 10.2, true},
                          {"gobiernoB3%i", 13, 20, 20.2, false},
                          {"gobiernoB4%i", 13, 20, 20.2, true}};
    for (const Roof& roof : roofs) {
        const long double mu = wexmu::getmu();
        // Points repeat in pairs, so the outline has no thickness; once exchanged, it climbs from
        // low at x = -1.8 to high at x = 1.8.
        base = {PlimoVector4(0, roof.low * mu, -1.8), PlimoVector4(0, roof.high * mu, 1.8),
                PlimoVector4(0, roof.high * mu, 1.8), PlimoVector4(0, roof.low * mu, -1.8)};
        exchange(base, false);
        auto* shape = new sdvExtrude(kitName(roof.format, id), 'z', 0.5, 1, 1, 10);
        kitPrism(shape, "Sondravela/governroof01", roof.height, base, false, 1, true, false);
        // For gobiernoB2 this is -17·mu along z.
        const PlimoVector4 own(0, 0, -roof.height * wexmu::getmu());
        place(shape, roof.back ? &own : nullptr);
        base.clear();
    }

    // The colonnade.
    base = {PlimoVector4(0.1, 0, 0), PlimoVector4(0, 0, -0.1), PlimoVector4(-0.1, 0, 0), PlimoVector4(0, 0, 0.1)};
    // Column offsets are written in final axes and never exchanged. The counts are 8 + 8 + 5 + 4 +
    // 4 = 29, and both rows at positive z skip x = 0, leaving a gap in the middle.
    std::vector<PlimoVector4> points;
    const double side[] = {2.55, 1.85, 1.15, 0.45, -0.25, -0.95, -1.65, -2.35};
    for (double z : side)
        points.push_back(PlimoVector4(1.5, 0, z));
    for (double z : side)
        points.push_back(PlimoVector4(-1.5, 0, z));
    for (double x : {-1.0, -0.5, 0.0, 0.5, 1.0})
        points.push_back(PlimoVector4(x, 0, -2.9));
    for (double x : {-1.0, -0.5, 0.5, 1.0})
        points.push_back(PlimoVector4(x, 0, 2.9));
    for (double x : {-1.0, -0.5, 0.5, 1.0})
        points.push_back(PlimoVector4(x, 0, 3.7));
    for (std::size_t k = 0; k < points.size(); ++k) {
        auto* column = new sdvExtrude(kitName("gobiernocol%i%i", static_cast<int>(k), id), 'y', 0.5, 1, 1, 10);
        kitPrism(column, "Sondravela/governcol01", 20, base, true, 10, true, false);
        // The list is complete before this loop, so the pointer stays valid during the call.
        place(column, &points[k]);
    }
    base.clear();
    // The turns inside place cancel out, so this one alone remains for the caller.
    kitTurn(angle);
}
