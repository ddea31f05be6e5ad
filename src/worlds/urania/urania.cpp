// The Urania world: a pentagonal hall with three slender columns, a flat
// ceiling and an engraved slab, added to the world in place. The hall stands
// on the origin; the columns 1.25·mu out (column 2 along +x, the others
// turned from it by 60 degrees either way), the ceiling 5·mu up and the slab
// 1.125·mu along +x, each placed by world turns and moves around its draw.
// The builder ends with a world move of 0.6·mu along x that it does not undo:
// every shape of the world, old and new, is seen shifted by it.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/shapeRecipe.h"

#include <OgreMatrix3.h>
#include <OgreVector.h>

#include <iostream>
#include <vector>

namespace {

void mark(const char* line)
{
    std::cout << line << std::flush;
}

// The regular pentagon P of circumradius 1.36806·mu, stretched by 2.5 along
// x and 1.5 along z.
std::vector<PlimoVector4> hallBase(long double mu)
{
    const long double P[5][2] = {
        {-1.3011, 0.422754}, {-0.804126, -1.10678}, {0.804126, -1.10678}, {1.3011, 0.422754}, {0, 1.36806}};
    std::vector<PlimoVector4> base;
    for (const auto& p : P)
        base.push_back(PlimoVector4((p[0] * mu) * 2.5, 0, (p[1] * mu) * 1.5));
    return base;
}

// A hexagon of circumradius 0.1·mu, made by turning its first point by 60
// degrees at a time in single precision; each point is printed.
std::vector<PlimoVector4> columnBase(long double mu)
{
    const float radius = static_cast<float>(0.1 * mu);
    Ogre::Vector3 v(0, 0, radius);
    Ogre::Matrix3 turn;
    turn.FromAngleAxis(Ogre::Vector3::UNIT_Y, Ogre::Degree(60));
    std::vector<PlimoVector4> base = {PlimoVector4(v.x, 0, v.z)};
    mark("\n\nurania1");
    for (int k = 0; k < 5; ++k) {
        v.normalise();
        v = turn * v;
        v.normalise();
        v *= radius;
        base.push_back(PlimoVector4(v.x, 0, v.z));
        std::cout << "\n " << v;
    }
    mark("\n\nurania2");
    return base;
}

} // namespace

void sdvListener::urania()
{
    wexmu::setmu(0.5L);
    const long double mu = wexmu::getmu();
    auto extrude = [](const char* name, char axis) { return new sdvExtrude(name, axis, 0.5, 1, 1, 10); };

    kitRegister(kit::prism(extrude("uraniaRoomReal-1", 'y'), "Sondravela/urania01-complete", 6, hallBase(mu), false,
                           1, false, true));

    const std::vector<PlimoVector4> column = columnBase(mu);
    const PlimoVector4 columnOut(-0.5 * mu * 2.5, 0, 0), columnBack(0.5 * mu * 2.5, 0, 0);
    auto columnShape = [&](const char* name) {
        return kit::prism(extrude(name, 'y'), "Sondravela/urania-col01", 7, column, false, 1, false, true);
    };

    sdvExtrude* first = columnShape("uraniaCol-1");
    kitTurn(60);
    kitMove(columnOut);
    mark("\n\nurania3");
    kitRegister(first);
    kitMove(columnBack);
    kitTurn(-60);
    mark("\n\nurania4");

    sdvExtrude* second = columnShape("uraniaCol-2");
    kitMove(columnOut);
    kitRegister(second);
    mark("\n\nurania5");
    kitMove(columnBack);

    sdvExtrude* third = columnShape("uraniaCol-3");
    kitTurn(-60);
    kitMove(columnOut);
    kitRegister(third);
    kitMove(columnBack);
    kitTurn(60);

    const long double c = 1.5 * mu * 2.5;
    const std::vector<PlimoVector4> ceiling = {PlimoVector4(c, 0, -c), PlimoVector4(-c, 0, -c),
                                               PlimoVector4(-c, -0.01 * mu, -c), PlimoVector4(c, -0.01 * mu, -c)};
    sdvExtrude* roof = kit::prism(extrude("uraniaCeill-1", 'z'), "Sondravela/urania-techo01", 6, ceiling, true, 1,
                                  false, true, nullptr, 2);
    kitMove(PlimoVector4(0, -5 * mu, 0));
    kitRegister(roof);
    kitMove(PlimoVector4(0, 5 * mu, 0));
    mark("\n\nurania6");

    const long double ex = 0.01 * mu * 1.5, ez = 0.4 * mu * 1.5;
    const std::vector<PlimoVector4> engraving = {PlimoVector4(ex, 0, ez), PlimoVector4(-ex, 0, ez),
                                                 PlimoVector4(-ex, 0, -ez), PlimoVector4(ex, 0, -ez)};
    sdvExtrude* slab =
        kit::prism(extrude("uraniaEng-1", 'y'), "Sondravela/urania-engraving01", 2, engraving, true, 1, false, true);
    kitMove(PlimoVector4(-0.45 * mu * 2.5, 0, 0));
    kitRegister(slab);
    kitMove(PlimoVector4(0.45 * mu * 2.5, 0, 0));

    kitMove(PlimoVector4(0.4 * mu * 1.5, 0, 0)); // not undone
}
