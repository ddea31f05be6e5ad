// The streets of the plaza and the billboard with the portal to the Ugly
// world. The street builder neither turns nor moves the world; the billboard moves it by (0, 0, -6·mu) and back around its portal slab.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/streetPavements.h"

void sdvListener::createTruaStreet(std::vector<PlimoVector4> positions, int side)
{
    if (!districtPositionsOk(positions, "createTruaStreet"))
        return;
    const long double P3z = positions[3].z;
    std::vector<PlimoVector4> lamps;
    for (int i = 1; i <= 4; ++i) {
        lamps.push_back(PlimoVector4(-1.5, 0, 8.5 * wexmu::getmu() * i));
        lamps.push_back(PlimoVector4(-1.5, 0, -8.5 * wexmu::getmu() * i));
        lamps.push_back(PlimoVector4(1.5, 0, 8.5 * wexmu::getmu() * i));
        lamps.push_back(PlimoVector4(1.5, 0, -8.5 * wexmu::getmu() * i));
    }
    const long double mu = wexmu::getmu();
    const PlimoVector4 C[4] = {PlimoVector4(0.5 * mu, 8 * mu, 0.5 * mu), PlimoVector4(-0.5 * mu, 8 * mu, 0.5 * mu),
                               PlimoVector4(-0.5 * mu, 8 * mu, -0.5 * mu), PlimoVector4(0.5 * mu, 8 * mu, -0.5 * mu)};
    for (int k = 0; k < 16; ++k) {
        auto* cube = new sdvAnySquareTube(kitName("Cube%i%i", side, k), 'y', 0.5, 1, 1, 10);
        cube->setDelta(1);
        cube->setHeight(1);
        cube->setIsCollide(false);
        cube->setTexPerFace(true);
        cube->setBaseManually(C[0], C[1], C[2], C[3]);
        cube->setMat("Sondravela/coppertile");
        cube->create();
        cube->setOpCenter(PlimoVector4(C[0].x, 0, C[0].z), true);
        cube->translate(PlimoVector4(lamps[k].x, 0, 0), "yzx");
        cube->translate(PlimoVector4(0, 0, lamps[k].z), "yzx");
        cube->translate(PlimoVector4(-2 * P3z, 0, 0), "yzx");
        kitRegister(cube);
    }
    placeStreetPavements(*this, kitName("pavement1%i", side), kitName("pavement2%i", side), -2 * P3z, false);
}

void sdvListener::createTruaUglyAnuncio()
{
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> posts = {PlimoVector4(0.2 * mu, 0, 0), PlimoVector4(0, 0, -0.2 * mu),
                                       PlimoVector4(0, 0, 0.2 * mu)};
    for (int i = 0; i < 2; ++i) {
        auto* post = new sdvExtrude(i == 0 ? "anunciopost1" : "anunciopost2", 'y', 0.5, 1, 1, 10);
        kitPrism(post, "Sondravela/colugn2", 15, posts, false, 1, false, false);
        post->translate(PlimoVector4(0, 0, (i == 0 ? -2 : 2) * wexmu::getmu()), "zxy");
        kitRegister(post);
    }
    posts.clear();
    posts = {PlimoVector4(-0.5 * mu, 0, 4 * mu), PlimoVector4(-0.5 * mu, 0, -4 * mu),
             PlimoVector4(0.5 * mu, 0, -4 * mu), PlimoVector4(0.5 * mu, 0, 4 * mu)};
    auto* board = new sdvExtrude("anuncioSalut", 'y', 0.5, 1, 1, 10);
    board->setIsCollide(false);
    kitPrism(board, "Sondravela/sdvAnuncio19-t", 10, posts, true, 1, false, false);
    board->translate(PlimoVector4(0, 5 * wexmu::getmu(), 0), "zxy");
    kitRegister(board);

    kitMove(PlimoVector4(0, 0, -6 * wexmu::getmu()));
    const std::vector<PlimoVector4> slab = {PlimoVector4(1.7, 0, -0.1), PlimoVector4(-1.7, 0, -0.1),
                                            PlimoVector4(-1.7, 0, 0.1), PlimoVector4(1.7, 0, 0.1)};
    auto* portal = new sdvExtrude("portalalugly01", 'y', 0.5, 1, 1, 10);
    kitPrism(portal, "sdv/UglyCartel", 10, slab, true, 1, true, false, "ugly.txt");
    kitRegister(portal);
    kitMove(PlimoVector4(0, 0, 6 * wexmu::getmu()));
}

void sdvListener::truaOlde() {}
