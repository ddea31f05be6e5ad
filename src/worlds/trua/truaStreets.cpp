// The streets of the plaza and the billboard with the portal to the Ugly
// world. The street builder neither turns nor moves the world; the billboard moves it by (0, 0, -6·mu) and back around its portal slab.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/districtGuard.h"

// Puts up the plaza's lamp streets and a billboard on two posts with a portal slab beside it. A
// street is checked for enough positions and handed to the shared lamp street builder, one side
// per call, with the caller turning the world between calls. The billboard is built around the
// origin, so the caller moves and turns the world around that call to set its place.
void sdvListener::createTruaStreet(std::vector<PlimoVector4> positions, int side)
{
    if (!districtPositionsOk(positions, "createTruaStreet"))
        return;
    kitLampStreet(positions, side, {"Cube%i%i", "pavement1%i", "pavement2%i"}, false);
}

void sdvListener::createTruaUglyAnuncio()
{
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> posts = {PlimoVector4(0.2 * mu, 0, 0), PlimoVector4(0, 0, -0.2 * mu),
                                       PlimoVector4(0, 0, 0.2 * mu)};
    for (int i = 0; i < 2; ++i) {
        auto* post = new sdvExtrude(i == 0 ? "anunciopost1" : "anunciopost2", 'y', 0.5, 1, 1, 10);
        kitPrism(post, "Sondravela/colugn2", 15, posts, false, 1, false, false);
        // The triangular posts stand 2·mu either side of the origin, under the board, whose base
        // runs from -4·mu to 4·mu along z.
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

    // Moves only what is registered so far. The portal is then built at the origin, and the move
    // back returns the billboard and carries the portal to z = 6·mu.
    kitMove(PlimoVector4(0, 0, -6 * wexmu::getmu()));
    const std::vector<PlimoVector4> slab = {PlimoVector4(1.7, 0, -0.1), PlimoVector4(-1.7, 0, -0.1),
                                            PlimoVector4(-1.7, 0, 0.1), PlimoVector4(1.7, 0, 0.1)};
    auto* portal = new sdvExtrude("portalalugly01", 'y', 0.5, 1, 1, 10);
    kitPrism(portal, "sdv/UglyCartel", 10, slab, true, 1, true, false, "ugly.txt");
    kitRegister(portal);
    kitMove(PlimoVector4(0, 0, 6 * wexmu::getmu()));
}

void sdvListener::truaOlde() {}
