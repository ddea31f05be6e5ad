// The early streets: a lamp-lit street along x, a perpendicular street along
// z with lamps on both edges, and the housing complex of two paved streets
// and four rows of six houses. Every length is a multiple of the mu in force;
// each shape is placed by its own translation.

#include "app/sdvApp.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

#include <vector>

// Lays out streets by collecting the foot points of the lamps, giving them to city::lamps with one
// head outline and two name makers, and then adding the pavement as a tube whose section lies
// across the street. createComplex drives the housing part: it runs createComplexStreets once per
// street and then createComplexHouses, whose rows are set out to suit those street positions.
// Nothing is shared between the methods but the scene and mu, so positions that must agree are
// repeated as numbers.
void sdvApp::createStreet()
{
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> at;
    for (int i = 1; i <= 19; ++i) {
        at.push_back(PlimoVector4(2.5 * mu * i, 0, 2 * mu));
        at.push_back(PlimoVector4(-2.5 * mu * i, 0, 2 * mu));
    }
    PlimoVector4 head[4];
    // The 3 given here and the 3 given to city::lamps belong together.
    city::squareLampHead(head, 3);
    city::lamps(
        earlyScene(), at, [](int k) { return kit::shapeName("Cube%i", k); },
        [](int k) { return kit::shapeName("Tuve%i", k); }, head, 3, "yzx", 2);
    // 4 mu wide and 0.2 mu thick, with the lamps at z = 2 mu standing on one edge.
    const PlimoVector4 section[4] = {PlimoVector4(0, 0.2 * mu, 2 * mu), PlimoVector4(0, 0.2 * mu, -2 * mu),
                                     PlimoVector4(0, 0, -2 * mu), PlimoVector4(0, 0, 2 * mu)};
    city::pavements(earlyScene(), "pavement1", "pavement2", 'x', "Sondravela/pave3-2", 60, section,
              PlimoVector4(-60 * wexmu::getmu(), 0, 0));
}

void sdvApp::createPerpStreet()
{
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> at;
    // Four lamps per pass, 76 in all, the farthest at 47.5 mu. Starting at 1 keeps the crossing at
    // the origin free.
    for (int i = 1; i <= 19; ++i) {
        at.push_back(PlimoVector4(2 * mu, 0, 2.5 * mu * i));
        at.push_back(PlimoVector4(-2 * mu, 0, 2.5 * mu * i));
        at.push_back(PlimoVector4(2 * mu, 0, -2.5 * mu * i));
        at.push_back(PlimoVector4(-2 * mu, 0, -2.5 * mu * i));
    }
    PlimoVector4 head[4];
    city::squareLampHead(head, 3);
    city::lamps(
        earlyScene(), at, [](int k) { return kit::shapeName("CubePerp%i", k); },
        [](int k) { return kit::shapeName("TuvePerp%i", k); }, head, 3, "yxz", 2);
    // The top is at 0.1 mu, below the 0.2 mu of the street along x, so the two surfaces do not
    // coincide where the streets cross.
    const PlimoVector4 section[4] = {PlimoVector4(2 * mu, 0.1 * mu, 0), PlimoVector4(2 * mu, 0, 0),
                                     PlimoVector4(-2 * mu, 0, 0), PlimoVector4(-2 * mu, 0.1 * mu, 0)};
    city::pavements(earlyScene(), "pavementperp1", "pavementperp2", 'z', "Sondravela/pave3-2t", 50, section,
              PlimoVector4(0, 0, -50 * wexmu::getmu()));
}

void sdvApp::createComplex()
{
    createComplexStreets(12);
    createComplexStreets(32);
    createComplexHouses();
}

// Kept as intended: the first three corners of a lamp head lie on one line,
// so the heads are triangles given as four corners.
void sdvApp::createComplexStreets(int n)
{
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> at;
    // Pairs on both edges of the pavement: for n = 12 they stand at z = -11 mu and -13 mu.
    for (int i = 1; i <= 9; ++i) {
        at.push_back(PlimoVector4(-5 * mu * i, 0, -n * mu + mu));
        at.push_back(PlimoVector4(-5 * mu * i, 0, -n * mu - mu));
    }
    const PlimoVector4 head[4] = {PlimoVector4(-0.5 * mu, 4 * mu, -0.25 * mu), PlimoVector4(0, 4 * mu, -0.25 * mu),
                                  PlimoVector4(0.5 * mu, 4 * mu, -0.25 * mu), PlimoVector4(0, 4 * mu, 0.5 * mu)};
    // n and k are joined without a separator, so names stay distinct only while n has a fixed
    // number of digits: 12 with 3 gives CubeCompl1123, and so would 1 with 23.
    city::lamps(
        earlyScene(), at, [n](int k) { return kit::shapeName("CubeCompl1%i%i", n, k); },
        [n](int k) { return kit::shapeName("TuveCompl1%i%i", n, k); }, head, 4, "yzx", 2);
    const PlimoVector4 section[4] = {PlimoVector4(0, 0.2 * mu, mu), PlimoVector4(0, 0.2 * mu, -mu),
                                     PlimoVector4(0, 0, -mu), PlimoVector4(0, 0, mu)};
    // The 12 in this name is fixed text; only the number after the dash follows n.
    sdvAnySquareTube* pavement = city::tube(kit::shapeName("pavementComp12-%i", n), 'x',
                                            {"Sondravela/pave3-2", 60, 20, false, section, 0.5, 0});
    pavement->translate(PlimoVector4(-50 * wexmu::getmu(), 0, -n * wexmu::getmu()), "yzx");
    kit::registerShape(earlyScene(), pavement);
}

void sdvApp::createComplexHouses()
{
    // The first two rows flank the street at -12: their houses reach from -10 to -4 and from -20
    // to -14, one unit clear of the pavement's edges at -11 and -13.
    const double rows[4] = {-7, -17, -24, -35};
    using city::rectangle;
    for (int j = 0; j < 4; ++j) {
        const double Z = rows[j];
        // Rebuilt for each row because Z enters every rectangle. The 4 by 4 part is centred in the
        // 6 by 6 one; the small third part spans Z - 3.2 to Z - 2.7 and so stands 0.2 proud of the
        // side at Z - 3 instead of lying in its plane.
        const std::vector<city::HousePart> parts = {
            {"jausrow1-11%i%i", "Sondravela/kared1guu2", 2, 1, rectangle(-7 + 3, Z + 3, -7 - 3, Z - 3)},
            {"jausrow1-12%i%i", "Sondravela/kared1guu", 4, 1, rectangle(-7 + 2, Z + 2, -7 - 2, Z - 2)},
            {"jausrow1-13%i%i", "Sondravela/stonetile11", 2, 2, rectangle(-7 + 1, Z - 3 - 0.2, -7, Z - 3 - 0.2 + 0.5)},
        };
        for (int i = 0; i < 6; ++i)
            city::house(earlyScene(), parts, i, j);
    }
}
