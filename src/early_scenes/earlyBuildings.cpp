// The early buildings: the wide tower, the monoliths, the spires, the
// exploding shapes, the yard walls and the two blocks ringed by columns;
// createNeubauten2 and createBuilding2 are empty. Every length is a multiple
// of the mu in force but the columns' cross-section, in world units.

#include "app/sdvApp.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

#include <vector>

// Turns base polygons and wall sections, scaled by the mu in force when a method runs, into solids
// for the scene that earlyScene() returns. Outlines are laid out near the origin and the finished
// solid is then carried to its site, so one outline can serve several solids. The methods pass no
// data to each other and keep no state here; spires, exploding shapes, yard posts and block
// columns are left to the city helpers.
void sdvApp::createBuilding()
{
    const long double mu = wexmu::getmu();
    // The three pared1 prisms share the centre x = 60, and their half diagonals 6, 4, 2 shrink as
    // the heights 7, 30, 50 grow, which steps the tower. The columns stand on the corners of the
    // widest diamond: 60 - 6 = 54, 60 + 6 = 66, and z = 6 and -6 at x = 60. Changing the radius 6
    // means moving them too.
    const struct {
        const char* name;
        const char* material;
        long double r; // half diagonal, units of mu
        int height;
        bool texPerFace;
        long double x, z; // units of mu
    } pieces[] = {
        {"WideTower1", "Sondravela/pared1", 6, 7, true, 60, 0},
        {"WideTower2", "Sondravela/pared1", 4, 30, true, 60, 0},
        {"WideTower3", "Sondravela/pared1", 2, 50, true, 60, 0},
        {"WideTower4", "Sondravela/colugnwex", 0.5, 45, false, 60, 6},
        {"WideTower5", "Sondravela/colugnwex", 0.5, 45, false, 54, 0},
        {"WideTower6", "Sondravela/colugnwex", 0.5, 45, false, 66, 0},
        {"WideTower7", "Sondravela/colugnwex", 0.5, 45, false, 60, -6},
    };
    for (const auto& p : pieces)
        city::placedPrism(earlyScene(), p.name, p.material, p.height, city::diamond(p.r, 1), p.texPerFace, 1,
                          PlimoVector4(p.x * mu, 0, p.z * mu));
}

void sdvApp::createBuildingOld()
{
    const long double mu = wexmu::getmu();
    const std::vector<PlimoVector4> base = {PlimoVector4(0, 0, 2 * mu),      PlimoVector4(-2 * mu, 0, 0),
                                            PlimoVector4(-1 * mu, 0, -2 * mu), PlimoVector4(1 * mu, 0, -2 * mu),
                                            PlimoVector4(2 * mu, 0, 0),      PlimoVector4(2 * mu, 0, 2 * mu)};
    city::placedPrism(earlyScene(), "monolith", "Sondravela/build", 40, base, true, 40, PlimoVector4(0, 0, -80 * mu));
    city::placedPrism(earlyScene(), "monolith2", "Sondravela/build", 40, base, true, 40, PlimoVector4(80 * mu, 0, 0));
}

void sdvApp::createSpires()
{
    city::spires(earlyScene());
}

void sdvApp::createExplodeBuild()
{
    const long double mu = wexmu::getmu();
    city::explodingBuilding(earlyScene(), "explodeFirst", "Sondravela/colugn2", 5 * mu, -22 * mu, 3 * mu, 30);
    city::explodingBuilding(earlyScene(), "explodeFirst2", "Sondravela/colugn3", 14 * mu, -22 * mu, 3 * mu, 30);
    city::explodingBuilding(earlyScene(), "explodeFirst3", "Sondravela/colugnwex", 0, -30 * mu, 5 * mu, 50);
}

void sdvApp::createBard()
{
    const long double mu = wexmu::getmu();
    // The wall runs along x, so its section lies in the plane x = 0: 2 mu high and 0.3 mu thick,
    // from z = -2 mu to -1.7 mu.
    const PlimoVector4 wallSection[4] = {PlimoVector4(0, 2 * mu, -2 * mu), PlimoVector4(0, 0, -2 * mu),
                                         PlimoVector4(0, 0, -1.7 * mu), PlimoVector4(0, 2 * mu, -1.7 * mu)};
    const city::Tube wall{"Sondravela/cared1", 50, 5, true, wallSection, 0.5, 4};
    sdvAnySquareTube* yard1 = city::tube("yard1", 'x', wall);
    yard1->translate(PlimoVector4(2 * mu, 0, 0), "yzx");
    // 52 is the wall's 50 plus the 2 of yard1's shift; the three numbers have to change together.
    sdvAnySquareTube* yard2 = city::tube("yard2", 'x', wall);
    yard2->translate(PlimoVector4(-52 * mu, 0, 0), "yzx");
    city::registerPair(earlyScene(), yard1, yard2);
    city::yardPosts(earlyScene());
}

// Kept as intended: every corner of a block carries two coincident columns
// under different names.
void sdvApp::createNeubauten1()
{
    const long double mu = wexmu::getmu();
    // Each block is 16 mu by 28 mu. With centres at x = 11 mu and -11 mu the inner faces lie at 3
    // mu and -3 mu, which leaves a passage 6 mu wide between them.
    const PlimoVector4 rect[4] = {PlimoVector4(8 * mu, 0, 14 * mu), PlimoVector4(8 * mu, 0, -14 * mu),
                                  PlimoVector4(-8 * mu, 0, -14 * mu), PlimoVector4(-8 * mu, 0, 14 * mu)};
    const city::Tube block{"Sondravela/pared2", 13, 1, true, rect, 0.5, 0};
    sdvAnySquareTube* first = city::tube("neubauten1", 'y', block);
    first->translate(PlimoVector4(11 * mu, 0, 17 * mu), "yxz");
    sdvAnySquareTube* second = city::tube("neubauten2", 'y', block);
    second->translate(PlimoVector4(-11 * mu, 0, 17 * mu), "yxz");
    city::registerPair(earlyScene(), first, second);

    // Takes the same 11 mu and 17 mu as the two translations above; a block moved alone would part
    // from its columns.
    city::blockColumns(earlyScene(), 11 * mu, 17 * mu);
}

void sdvApp::createNeubauten2() {}

void sdvApp::createBuilding2() {}
