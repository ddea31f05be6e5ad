// The spires, the yard walls, the wide tower and the exploding building of
// the Ugly world; createBuilding2 is empty.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

using city::diamond;

void sdvListener::createSpires()
{
    city::spires(kitScene());
}

// ugly() names this method in its table of block builders, so removing it means changing that
// table too.
void sdvListener::createBuilding2() {}

void sdvListener::createBard()
{
    const long double mu = wexmu::getmu();
    // The wall's section is 4 mu high and 0.3 mu thick, from z = -2 mu to z = -1.7 mu. The offset
    // from the x axis is in these corners, which is why both translations below move along x only.
    const PlimoVector4 Y[4] = {PlimoVector4(0, 4 * mu, -2 * mu), PlimoVector4(0, 0, -2 * mu),
                               PlimoVector4(0, 0, 0.3 * mu - 2 * mu), PlimoVector4(0, 4 * mu, 0.3 * mu - 2 * mu)};
    const city::Tube wall{"Sondravela/cared1", 33, 5, true, Y, 0.5, 4};
    sdvAnySquareTube* yard1 = city::tube("yard1", 'x', wall);
    yard1->translate(PlimoVector4(2 * mu, 0, 0), "yzx");
    // The offset is -(33 + 2) mu, with 33 the wall's ring count. If a ring spans one mu, this wall
    // ends at x = -2 mu and mirrors the first, which starts at 2 mu.
    sdvAnySquareTube* yard2 = city::tube("yard2", 'x', wall);
    yard2->translate(PlimoVector4(-35 * mu, 0, 0), "yzx");
    city::registerPair(kitScene(), yard1, yard2);
    city::yardPosts(kitScene());
}

void sdvListener::createBuilding()
{
    const long double mu = wexmu::getmu();
    const long double centre = 12 * (2 * mu);
    // The first three pieces share one centre and get narrower as they get taller (r 6, 4, 2 with
    // heights 7, 30, 50), which gives a stepped tower. The other four are thin columns 6 mu from
    // that centre along x and z. Here x and z already include mu, while r is a plain number passed
    // to diamond.
    const struct {
        const char* name;
        const char* material;
        long double r;
        int height;
        bool texPerFace;
        long double x, z;
    } pieces[] = {
        {"WideTower1", "Sondravela/pared1", 6, 7, true, centre, 0},
        {"WideTower2", "Sondravela/pared1", 4, 30, true, centre, 0},
        {"WideTower3", "Sondravela/pared1", 2, 50, true, centre, 0},
        {"WideTower4", "Sondravela/colugnwex", 0.5, 45, false, centre, 6 * mu},
        {"WideTower5", "Sondravela/colugnwex", 0.5, 45, false, centre - 6 * mu, 0},
        {"WideTower6", "Sondravela/colugnwex", 0.5, 45, false, centre + 6 * mu, 0},
        {"WideTower7", "Sondravela/colugnwex", 0.5, 45, false, centre, -6 * mu},
    };
    for (const auto& p : pieces)
        city::placedPrism(kitScene(), p.name, p.material, p.height, diamond(p.r, 1), p.texPerFace, 1, PlimoVector4(p.x, 0, p.z));
}

void sdvListener::createExplodeBuild()
{
    // With the Ugly world's mu of 0.24 the centre is (1.2, 0, -5.28) and the half side 0.72, so x
    // runs from 0.48 to 1.92 and z from -6 to -4.56.
    const long double mu = wexmu::getmu();
    city::explodingBuilding(kitScene(), "explodeFirst", "Sondravela/colugn2", 5 * mu, -22 * mu, 3 * mu);
}
