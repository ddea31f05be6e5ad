// The streets of the Ugly world: the lamp-lit street along x, the
// perpendicular street along z with lamps on both edges, and its longer
// variant that nothing calls. Kept as intended: the perpendicular street's
// last three pairs of lamps on each side stand beyond its pavements' ends.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

namespace {

// The perpendicular street with lamps for i = 1 to lampSteps and pavements
// of pavementHeight rings each side of the plane z = 0.
void perpendicularStreet(sdvListener& world, int lampSteps, int pavementHeight)
{
    const long double mu = wexmu::getmu();
    const long double step = 2.5 * mu;
    const long double half = mu + mu;
    std::vector<PlimoVector4> R;
    for (int i = 1; i <= lampSteps; ++i) {
        R.push_back(PlimoVector4(half, 0, step * i));
        R.push_back(PlimoVector4(-half, 0, step * i));
        R.push_back(PlimoVector4(half, 0, -step * i));
        R.push_back(PlimoVector4(-half, 0, -step * i));
    }
    PlimoVector4 Q[4];
    city::squareLampHead(Q, 8);
    city::lamps(
        world.kitScene(), R, [](int k) { return sdvListener::kitName("CubePerp%i", k); },
        [](int k) { return sdvListener::kitName("TuvePerp%i", k); }, Q, 8, "yxz");
    const PlimoVector4 B[4] = {PlimoVector4(half, 0.1 * mu, 0), PlimoVector4(half, 0, 0), PlimoVector4(-half, 0, 0),
                               PlimoVector4(-half, 0.1 * mu, 0)};
    city::pavements(world.kitScene(), "pavementperp1", "pavementperp2", 'z', "Sondravela/pave3-2t", pavementHeight, B,
              PlimoVector4(0, 0, -pavementHeight * wexmu::getmu()));
}

} // namespace

void sdvListener::createStreet()
{
    const long double mu = wexmu::getmu();
    const long double step = 2.5 * mu;
    const long double half = mu + mu;
    std::vector<PlimoVector4> S;
    for (int i = 1; i <= 11; ++i) {
        S.push_back(PlimoVector4(step * i, 0, half));
        S.push_back(PlimoVector4(-step * i, 0, half));
    }
    PlimoVector4 Q[4];
    city::squareLampHead(Q, 8);
    city::lamps(
        kitScene(), S, [](int k) { return kitName("UglyCube%i", k); }, [](int k) { return kitName("UglyTuve%i", k); }, Q,
        8, "yzx");
    const PlimoVector4 A[4] = {PlimoVector4(0, 0.2 * mu, half), PlimoVector4(0, 0.2 * mu, -half),
                               PlimoVector4(0, 0, -half), PlimoVector4(0, 0, half)};
    city::pavements(kitScene(), "Uglypavement1", "Uglypavement2", 'x', "Sondravela/pave3-2", 33, A,
              PlimoVector4(-33 * wexmu::getmu(), 0, 0));
}

void sdvListener::createPerpStreet() { perpendicularStreet(*this, 11, 20); }

void sdvListener::createPerpStreetSinFaroles() { perpendicularStreet(*this, 19, 50); }
