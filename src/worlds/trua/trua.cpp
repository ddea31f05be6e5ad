// The start world "zocalo": a plaza on the hexagon H,
// six sectors of districts in up to five rings, six streets, a ring of two
// portal slabs, the moving promoter, the control-point grid, the billboard
// with the portal to the Ugly world and the ground disc. One fixed sequence:
// every world motion moves every shape registered before it.
//
// Kept as intended: the sector loop leaves the world turned by -375 degrees
// (sector 6's first district leaves no turn and the builder adds none), and
// everything after the sectors is placed relative to that turned world.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"

#include <cstdio>

namespace {

std::pair<std::string, std::string> truaPortal(int fourK)
{
    if (fourK == 96)
        return {"sdv/AstrayCartel", "astray.txt"};
    return {"sdv/OmbraCartel", "ombradistro.txt"}; // 144
}

} // namespace

void sdvListener::trua()
{
    WorldPrologue prologue;
    prologue.worldName = "zocalo";
    prologue.walkFactor = 0.4f;
    prologue.metresPerUnit = 1;
    prologue.skyMaterial = "Sondravela/pskyast";
    prologue.skyDistance = 600;
    prologue.rainName = "astrayPsys1";
    prologue.rainTemplate = "sdv/truaLluvia";
    prologue.rainNode = "gardenPsysN1";
    prologue.rainNodePosition = Ogre::Vector3(500, 600, 100);
    prologue.fogColour = Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1);
    prologue.fogStart = 100;
    prologue.fogEnd = 5000;
    prologue.loaderAfterFog = true;
    prologue.flashes = true;
    prologue.firstFlash = 5;
    prologue.cardImage = "set:sdvFichasTrua image:truaficha";
    prologue.mapImage = "set:sdvMapasTrua image:truamapa";
    prologue.mu = static_cast<long double>(0.24);
    prologue.pose = &presetPoseA; // the stored Trua pose
    kitPrologue(prologue);
    updateLoader();

    std::vector<PlimoVector4> H, S;
    kitPlazaHexagon(H, S, true);
    std::vector<PlimoVector4> L;
    auto refill = [&](bool loaderEachPoint) {
        L.clear();
        for (std::size_t j = 0; j < H.size(); ++j) {
            if (loaderEachPoint)
                updateLoader();
            L.push_back(S[j]);
        }
    };
    double A = 15;
    double B = 30;

    // Translucent rooms of sectors 3 and 4, ring 5.
    auto room = [&](const char* format, int s) {
        auto* shape = new sdvExtrude(kitName(format, s), 'y', 0.5, 1, 1, 10.0);
        kitPrism(shape, "Sondravela/daredtrans01-complete", 1, L, false, 1, true, true);
        return shape;
    };
    auto placeRoom = [&](sdvExtrude* shape) {
        shape->originRotate(PlimoVector4(0, 1, 0), 30);
        shape->translate(PlimoVector4(0, 0, 4 * H[3].z), "yxz");
        kitRegister(shape);
    };
    auto rooms = [&](int s) {
        placeRoom(room("quorvaRoom34wex-%i", s));
        kitMove(PlimoVector4(0, 0, -4 * H[3].z));
        const struct {
            const char* format;
            double turn;
        } turned[] = {{"quorvaRoom41wex-%i", 4 * B}, {"quorvaRoom42wex-%i", 2 * B}, {"quorvaRoom43wex-%i", -2 * B}};
        for (const auto& r : turned) {
            sdvExtrude* shape = room(r.format, s);
            kitTurn(r.turn);
            placeRoom(shape);
            kitTurn(-r.turn);
            updateLoader();
        }
        placeRoom(room("quorvaRoom44wex-%i", s));
        updateLoader();
        kitMove(PlimoVector4(0, 0, 4 * H[3].z));
    };

    for (int s = 0; s <= 6; ++s) {
        updateLoader();
        refill(false);
        if (s == 0) {
            A += 60;
            continue;
        }
        // Ring 1, with the world as the sector loop found it.
        updateLoader();
        switch (s) {
        case 1: barrioLatino(H, A, 1); kitTurn(A); break;
        case 2: HTCwithBricks(L, A, 1); kitTurn(A); break;
        case 3: gothic(H, A, 1); break;     // leaves +A
        case 4: opera(H, A, 1); break;      // leaves +A
        case 5: gobierno(H, A, 1); break;   // leaves +A
        case 6: english(H, A, 1); break;    // leaves nothing, and nothing is added
        }
        kitMove(PlimoVector4(0, 0, -4 * H[3].z));
        B = 30;
        switch (s) {
        case 1:
            updateLoader();
            barrioLatino(S, 3 * B, 2);
            updateLoader();
            barrioLatino(S, B, 3);
            updateLoader();
            barrioLatino(S, 0 * B, 4);
            std::printf("hola\n");
            break;
        case 2:
            std::printf("dous");
            updateLoader();
            HTC(H, B, 2);
            updateLoader();
            HTC(H, 3 * B, 3);
            std::printf("hola\n");
            break;
        case 3:
            refill(true);
            refill(false);
            refill(false);
            rooms(s);
            break;
        case 4:
            updateLoader();
            piramide(H, -3 * B, 1);
            refill(false);
            refill(false);
            rooms(s);
            break;
        case 5:
            updateLoader();
            necropolis(H, 0, 1);
            tumbas(S, -B, 1);
            kitTurn(B);
            std::printf("tumbas\n");
            std::printf("tumbas\n");
            std::printf("hola seria necor");
            break;
        case 6:
            updateLoader();
            english(H, -3 * B, 2);
            updateLoader();
            english(H, B * (-0.0), 3);
            std::printf("hola\n");
            std::printf("hola\n");
            break;
        }
        kitMove(PlimoVector4(0, 0, 4 * H[3].z));
        kitTurn(-A);
        A += 60;
    }

    // Streets: the six turns add up to a full circle.
    A = 60;
    for (int m = 0; m <= 5; ++m) {
        kitTurn(A);
        createTruaStreet(H, m);
    }
    updateLoader();

    kitPortalRing({24, 36}, truaPortal, H[3].z);
    updateLoader();

    kitPromoter("movingpromoter01Trua", "Sondravela/promoter02", "./meshes/promoter01.ASE");
    updateLoader();

    updateLoader(); // after the marker base
    kitControlGrid("FirstRound of PTOC", "SecondRound of PTOC");

    kitTurn(326);
    kitMove(PlimoVector4(-45 * wexmu::getmu(), 0, 0));
    createTruaUglyAnuncio();
    kitMove(PlimoVector4(45 * wexmu::getmu(), 0, 0));
    kitTurn(-326);
    updateLoader();

    kitGroundDisc(16.0f * static_cast<float>(wexmu::getmu()));
    updateLoader();
    footprintRequest = true;
    highEyeRequest = true;
    updateLoader();
}
