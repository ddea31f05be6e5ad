// The housing complex of the Ugly world: two paved streets with lamps along
// x and three rows of four houses of three blocks each. Kept as intended:
// the first three corners of a lamp head lie on one line.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

void sdvListener::createComplex()
{
    createComplexStreets(12);
    createComplexStreets(32);
    createComplexHouses();
}

// n is both the street's distance from the origin towards -z, in units of mu, and part of each
// shape's name. Two calls with the same n would therefore repeat the names as well as the place.
void sdvListener::createComplexStreets(int n)
{
    const long double mu = wexmu::getmu();
    const long double centre = static_cast<long double>(-n) * mu;
    const long double step = 5 * mu;
    std::vector<PlimoVector4> L;
    // Each i adds a lamp on either side of the centre line, so even k lies on the +z side and odd
    // k on the -z side. For n = 12, i = 1 gives x = -5 mu with z = -11 mu and z = -13 mu, named
    // CubeCompl1120 and CubeCompl1121.
    for (int i = 1; i <= 4; ++i) {
        L.push_back(PlimoVector4(step * -i, 0, centre + mu));
        L.push_back(PlimoVector4(step * -i, 0, centre - mu));
    }
    const long double h = 0.5 * mu;
    const PlimoVector4 T[4] = {PlimoVector4(-h, 4 * mu, -0.5 * h), PlimoVector4(0, 4 * mu, -0.5 * h),
                               PlimoVector4(h, 4 * mu, -0.5 * h), PlimoVector4(0, 4 * mu, h)};
    city::lamps(
        kitScene(), L, [n](int k) { return kitName("CubeCompl1%i%i", n, k); },
        [n](int k) { return kitName("TuveCompl1%i%i", n, k); }, T, 4, "yzx");
    // The section is 2 mu wide and 0.2 mu thick, centred on the street's line, so the lamps at
    // centre + mu and centre - mu stand exactly on its edges.
    const PlimoVector4 P[4] = {PlimoVector4(0, 0.2 * mu, mu), PlimoVector4(0, 0.2 * mu, -mu), PlimoVector4(0, 0, -mu),
                               PlimoVector4(0, 0, mu)};
    sdvAnySquareTube* pavement =
        city::tube(kitName("pavementComp12-%i", n), 'x', {"Sondravela/pave3-2", 60, 20, false, P, 0.5, 0});
    pavement->translate(PlimoVector4(-50 * wexmu::getmu(), 0, static_cast<long double>(-n) * wexmu::getmu()), "yzx");
    kitRegister(pavement);
}

void sdvListener::createComplexHouses()
{
    const double X[3] = {-7, -17, -24};
    using city::rectangle;
    // J is the row's centre along the second coordinate. For J = -7 the lower block runs from -4
    // to -10 and the upper from -5 to -9. The third block runs from -10.2 to -9.7, so it sticks
    // out 0.2 beyond the lower one.
    for (int j = 0; j < 3; ++j) {
        const double J = X[j];
        const double porch = J - 3 - 0.2;
        const std::vector<city::HousePart> parts = {
            {"jausrow1-11%i%i", "Sondravela/kared1guu2", 4, 1, rectangle(-7 + 3, J + 3, -7 - 3, J - 3)},
            {"jausrow1-12%i%i", "Sondravela/kared1guu", 8, 1, rectangle(-7 + 2, J + 2, -7 - 2, J - 2)},
            {"jausrow1-13%i%i", "Sondravela/stonetile11", 4, 1,
             rectangle(3.0 / 3 - 7, porch, 3.0 / 3 - 7 - 1, porch + 0.5)},
        };
        for (int k = 0; k < 4; ++k)
            city::house(kitScene(), parts, k, j);
    }
}
