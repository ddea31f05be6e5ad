// The Ugly world "ugly": a city quarter of two lamp-lit streets, a housing
// complex, blocks with steel columns, spires, yard walls, a wide tower, an
// esplanade and an exploding building, with two portal slabs (to the Ombra
// and the Astray worlds), the control-point grid and the ground disc. The
// slabs are placed by balanced world turns and moves, so every block
// builder after them places its shapes in a world with no net turn or move.
// No intro gate, no random numbers: every run builds the same world.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"

#include <OgreLogManager.h>

namespace {

void logLine(const char* line) { Ogre::LogManager::getSingleton().logMessage(line, Ogre::LML_NORMAL); }

} // namespace

void sdvListener::ugly()
{
    WorldPrologue prologue;
    prologue.worldName = "ugly";
    prologue.walkFactor = 0.4f;
    prologue.metresPerUnit = 1;
    prologue.fog = false;
    prologue.flashes = false;
    prologue.mu = static_cast<long double>(0.24);
    prologue.pose = &presetPoseB; // the stored Ugly pose
    kitPrologue(prologue);

    logLine("UGLY01");
    const std::vector<PlimoVector4> P = {PlimoVector4(0.6, 0, -0.1), PlimoVector4(-0.6, 0, -0.1),
                                         PlimoVector4(-0.6, 0, 0.1), PlimoVector4(0.6, 0, 0.1)};
    auto slab = [&](const char* name, const char* material, const char* script) {
        auto* shape = new sdvExtrude(name, 'y', 0.5, 1, 1, 10.0);
        kitPrism(shape, material, 3, P, true, 1, true, true, script);
        kitRegister(shape);
    };
    logLine("UGLY02");
    updateLoader();
    logLine("UGLY03");

    kitTurn(90);
    kitMove(PlimoVector4(-20 * wexmu::getmu(), 0, 0));
    kitTurn(90);
    slab("endoftheworldPortUgly01", "sdv/OmbraCartel", "ombradistro.txt");
    kitTurn(-90);
    kitMove(PlimoVector4(20 * wexmu::getmu(), 0, 0));
    kitTurn(-90);

    logLine("UGLY04");
    updateLoader();
    logLine("UGLY05");

    kitTurn(-90);
    kitMove(PlimoVector4(-10 * wexmu::getmu(), 0, 0));
    kitMove(PlimoVector4(0, 0, -10 * wexmu::getmu()));
    slab("endoftheworldPortUgly02", "sdv/AstrayCartel", "astray.txt");
    kitMove(PlimoVector4(0, 0, 10 * wexmu::getmu()));
    kitMove(PlimoVector4(10 * wexmu::getmu(), 0, 0));
    kitTurn(90);
    updateLoader();

    void (sdvListener::*const blocks[])() = {
        &sdvListener::createStreet,     &sdvListener::createPerpStreet, &sdvListener::createNeubauten1,
        &sdvListener::createNeubauten2, &sdvListener::createSpires,     &sdvListener::createExplanada,
        &sdvListener::createBuilding2,  &sdvListener::createBard,       &sdvListener::createBuilding,
        &sdvListener::createComplex,    &sdvListener::createExplodeBuild,
    };
    for (auto block : blocks) {
        (this->*block)();
        updateLoader();
    }
    updateLoader();

    kitControlGrid("FirstRound of PTOC"); // resets the registry and updates the loader

    kitGroundDisc(16.0f * static_cast<float>(wexmu::getmu()));
    footprintRequest = true;
    updateLoader();
}
