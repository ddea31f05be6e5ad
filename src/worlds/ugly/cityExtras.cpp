// Two block builders that no world calls: the advert on two posts and a
// second exploding building. Kept as intended: the advert's names are those
// of the start world's billboard.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/ugly/cityShapes.h"

void sdvListener::createAnuncio()
{
    const long double mu = wexmu::getmu();
    const long double d = 0.2 * mu;
    std::vector<PlimoVector4> points = {PlimoVector4(d, 0, 0), PlimoVector4(0, 0, -d), PlimoVector4(-d, 0, 0),
                                        PlimoVector4(0, 0, d)};
    const struct {
        const char* name;
        long double z;
    } posts[] = {{"anunciopost1", -10}, {"anunciopost2", -12}};
    for (const auto& p : posts) {
        auto* post = new sdvExtrude(p.name, 'y', 0.5, 1, 1, 10.0);
        kitPrism(post, "Sondravela/colugn2", 7, points, false, 1, false, false);
        post->translate(PlimoVector4(20 * wexmu::getmu(), 0, p.z * wexmu::getmu()), "zxy");
        kitRegister(post);
    }
    const long double a = 20 * mu, m = -7 * mu, h = 4 * mu, t = 0.2 * mu;
    points.clear();
    points = {PlimoVector4(a - t, 0, m + h), PlimoVector4(a - t, 0, m - h), PlimoVector4(a + t, 0, m - h),
              PlimoVector4(a + t, 0, m + h)};
    auto* board = new sdvExtrude("anuncioSalut", 'y', 0.5, 1, 1, 10.0);
    board->setIsCollide(false);
    kitPrism(board, "Sondravela/sdvAnuncio19-t", 4, points, true, 1, false, false);
    board->translate(PlimoVector4(0, 5 * wexmu::getmu(), 0), "zxy");
    kitRegister(board);
}

void sdvListener::createTruaUglyBuild()
{
    const long double mu = wexmu::getmu();
    city::explodingBuilding(*this, "explodeTruaUglyFirst2", "Sondravela/colugn3", 22 * mu, 5 * mu, 3 * mu);
}
