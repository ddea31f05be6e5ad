// The earlier Deadworld: the same plaza, five tomb fields at 15-degree steps,
// then six cemetery streets at 60-degree steps, which are not turned back.
// Nothing calls it.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/deadworld/tombFields.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/kit/lampRows.h"
#include "worlds/trua/streetPavements.h"

void sdvListener::deadworldOld()
{
    std::vector<PlimoVector4> H, S;
    kitPlazaHexagon(H, S, false);
    placeTombFields(*this, S, H[3].z, 6, 15);
    kitTurn(30);
    for (int j = 0; j <= 5; ++j) {
        kitTurn(60);
        createTruaStreetCementerio(H, j);
    }
}

// 24 lamp posts 1.5 units either side of the street's centre line, every
// 5.5·mu along it, and the two pavements; the street stands X = -2 times the
// fourth position's z along +x. No world motion.
void sdvListener::createTruaStreetCementerio(std::vector<PlimoVector4> positions, int side)
{
    if (!districtPositionsOk(positions, "createTruaStreetCementerio"))
        return;
    const long double X = -2 * positions[3].z;
    const long double mu = wexmu::getmu();
    const std::vector<PlimoVector4> lamps = streetLampPositions(6, 5.5 * mu);
    for (std::size_t k = 0; k < lamps.size(); ++k) {
        auto* post = new sdvAnySquareTube(kitName("TuveCem%i%i", side, static_cast<int>(k)), 'y', 0.5, 1, 1, 10);
        post->setDelta(1);
        post->setHalf(0.05);
        post->setHeight(8);
        post->setTexPerFace(true);
        post->setMat("Sondravela/colugn2");
        post->create();
        post->setOpCenter(PlimoVector4(lamps[k].x, 0, lamps[k].z), true);
        post->translate(PlimoVector4(lamps[k].x, 0, 0), "zxy");
        post->translate(PlimoVector4(0, 0, lamps[k].z), "zxy");
        post->translate(PlimoVector4(X, 0, 0), "zxy");
        kitRegister(post);
    }
    placeStreetPavements(*this, kitName("pavementCem1%i", side), kitName("pavementCem2%i", side), X, true);
}
