// Two block builders that no world calls: the advert on two posts and a
// second exploding building. Kept as intended: the advert's names are those
// of the start world's billboard.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

void sdvListener::createAnuncio() { city::advert(kitScene(), 7, 1, 5); }

void sdvListener::createTruaUglyBuild()
{
    const long double mu = wexmu::getmu();
    city::explodingBuilding(kitScene(), "explodeTruaUglyFirst2", "Sondravela/colugn3", 22 * mu, 5 * mu, 3 * mu);
}
