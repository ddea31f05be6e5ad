// The Ombra world "ombradistro": a hexagonal plaza with six lamp-lit streets,
// rings of imported buildings, six cars and a promoter sign that drive by
// themselves, a ring of 45 steps with five portal slabs (to the Astray, Trua
// and Ugly worlds), the control-point grid and the ground disc. One fixed
// sequence; every world motion moves every shape registered before it.
//
// Kept as intended: the street turns (360 degrees) and the portal ring's 46
// turns of 8 degrees are left standing, so every shape registered before the
// ring ends turned by 8 degrees, the cars included: they drive 8 degrees off
// the street lines. The rain keeps the engine's visibility flags.

#include "runtime/sdvListener.h"
#include "worlds/ombra/ombraLook.h"

#include "agents/states/sdvStateFromZeroMove.h"
#include "agents/states/sdvStateFromZeroMovePromo.h"
#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvExternal.h"

namespace {

std::pair<std::string, std::string> ombraPortal(int fourK)
{
    switch (fourK) {
    case 24: return {"sdv/AstrayCartel", "astray.txt"};
    case 144: return {"sdv/UglyCartel", "ugly.txt"};
    default: return {"sdv/ZocaloCartel", "trua.txt"}; // steps 24, 28 and 44
    }
}

} // namespace

void sdvListener::ombradistro()
{
    WorldPrologue prologue;
    setOmbraLook(prologue);
    prologue.worldName = "ombradistro";
    prologue.rainLineAfterName = true;
    prologue.walkFactor = 0.4f;
    prologue.metresPerUnit = 1;
    prologue.rainMainViewOnly = false;
    prologue.loaderAfterRain = true;
    kitPrologue(prologue);

    std::vector<PlimoVector4> H, S;
    updateLoader(); // the six Klein points listed
    kitPlazaHexagon(H, S, false);
    updateLoader();

    for (int i = 0; i <= 5; ++i) {
        updateLoader();
        kitTurn(60);
        createOmbraStreet(H, i);
    }

    ombraBuildingRings(H, true);

    for (int k = 0; k <= 5; ++k) {
        updateLoader();
        const bool navecoche = k % 2 == 0;
        sdvExternal* car = kitImported(kitName("coche0101%i", k),
                                       navecoche ? "Sondravela/navecoche04" : "Sondravela/navebuick",
                                       navecoche ? "./meshes/navecoche01.ASE" : "./meshes/buick01.ase", 7, "zxy");
        kitAgent(car, sdvStateFromZeroMove::Instance(),
                 {{"lm", "yxz", PlimoVector4(3 * k, 0, 0), 0},
                  {"lm", "yzx", PlimoVector4(0, 0, H[4].x), 0},
                  {"lr", "yzx", PlimoVector4(0, 1, 0), 60.0L * k + 30}});
        kitRegister(car);
    }

    const long double mu = wexmu::getmu();
    sdvExternal* promoter =
        kitImported("movingpromoter01", "Sondravela/promoter02", "./meshes/promoter01.ASE", 4, "zxy");
    kitAgent(promoter, sdvStateFromZeroMovePromo::Instance(),
             {{"lm", "yzx", PlimoVector4(0, 5 * mu, 0), 0},
              {"lm", "yzx", PlimoVector4(5 * mu, 0, 0), 0},
              {"lr", "yzx", PlimoVector4(0, 1, 0), 90}});
    kitRegister(promoter);

    kitPortalRing({6, 24, 28, 36, 44}, ombraPortal, H[3].z);

    kitControlGrid("FirstRound of PTOC"); // resets the registry and updates the loader

    kitGroundDisc(16.0f * static_cast<float>(wexmu::getmu()));
    footprintRequest = true;
    highEyeRequest = true;
    updateLoader();
}
