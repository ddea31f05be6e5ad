// Assinterior: a furnished room added to the world in place, under the start
// world's rain, a stormy sky, fog and fog flashes, at mu 0.24. Each of the
// ten models is built at the origin while the world stands moved, so it ends
// where the opposite moves carry it. The builder then moves the world by
// -22·mu along x and resets the world-transform registry.
//
// Kept as intended: the reset drops the viewer's walk and turns, so the room
// stands 19·mu to 35·mu along -x of the viewer, behind the camera; the fog
// flashes stay on for every later world.

#include "runtime/sdvListener.h"
#include "worlds/ombra/ombraLook.h"

#include "geometry/hyperbolic.h"
#include "geometry/printFlushed.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvExternal.h"

#include <cstdio>
#include <initializer_list>

namespace {

// A model's own steps after its create.
enum class Steps { ZeroThenTurn, TurnThenZero, Zero, TurnOnly };

struct Furniture {
    const char* name;
    const char* material;
    const char* meshFile;
    int scale;
    Steps steps;
    long double degrees;
    // The first moveCount world moves before the draw-and-add, in units of mu.
    struct Move {
        long double x, y, z;
    } moves[3];
    int moveCount;
};

const Furniture kFurniture[] = {
    {"buro", "Sondravela/astint-buro", "./meshes/astint-buro01.ASE", 5, Steps::ZeroThenTurn, 90,
     {{0, 0, 2.5}, {-3, 0, 0}}, 2},
    {"cama", "Sondravela/astint-bed", "./meshes/astint-cama01.ASE", 7, Steps::ZeroThenTurn, 90,
     {{0, 0, 8}, {1, 0, 0}}, 2},
    {"colcha", "Sondravela/astint-colcha", "./meshes/astint-colcha01.ASE", 7, Steps::ZeroThenTurn, 90,
     {{0, 0, 8}, {1, 0, 0}, {0, -1, 0}}, 3},
    {"estufa", "Sondravela/astint-estufa", "./meshes/astint-estufa01.ASE", 7, Steps::TurnThenZero, 180,
     {{0, 0, -18}, {6, 0, 0}}, 2},
    {"mesa", "Sondravela/astint-mesa", "./meshes/astint-mesa01.ASE", 6, Steps::Zero, 0, {{0, 0, -9}}, 1},
    {"mueble", "Sondravela/astint-mueble", "./meshes/astint-mueble01.ASE", 12, Steps::Zero, 0,
     {{0, 0, 8}, {13, 0, 0}}, 2},
    {"silla", "Sondravela/astint-mesa", "./meshes/astint-silla01.ASE", 9, Steps::Zero, 0,
     {{0, 0, -9}, {0, 0, -4}}, 2},
    {"wc01", "Sondravela/astint-wc", "./meshes/astint-wc01.ASE", 6, Steps::ZeroThenTurn, -90,
     {{0, 0, -8}, {10, 0, 0}}, 2},
    {"cortina", "Sondravela/astint-cortina", "./meshes/astint-cortina01.ASE", 15, Steps::TurnOnly, 90,
     {{0, 0, -15}, {10, 0, 0}}, 2},
    {"lavabo", "Sondravela/astint-lavabo", "./meshes/astint-lavabo01.ASE", 7, Steps::Zero, 0,
     {{0, 0, -12}, {13, 0, 0}}, 2},
};

} // namespace

void sdvListener::assinteriorKeyWord()
{
    printFlushed("\nkey word ASSINTERIOR: the furnished room\n");
    assinterior();
}

void sdvListener::assinterior()
{
    printFlushed("\nASITN1\n");
    WorldPrologue prologue;
    setOmbraLook(prologue);
    prologue.namesWorld = false;
    prologue.pose = &startPose;
    kitPrologue(prologue);

    std::vector<PlimoVector4> H, S;
    kitPlazaHexagon(H, S, false); // printed only

    const long double mu = wexmu::getmu();
    for (const Furniture& f : kFurniture) {
        for (int i = 0; i < f.moveCount; ++i)
            kitMove(PlimoVector4(f.moves[i].x * mu, f.moves[i].y * mu, f.moves[i].z * mu));
        auto* model = new sdvExternal(f.name, 'y', 0.5, 1, 4, 10.0);
        model->setMat(f.material);
        model->load(f.meshFile, f.scale, "zxy");
        model->create();
        const PlimoVector4 up(0, 1, 0);
        switch (f.steps) {
        case Steps::ZeroThenTurn:
            model->translate(PlimoVector4(0, 0, 0), "yxz");
            model->originRotate(up, f.degrees);
            break;
        case Steps::TurnThenZero:
            model->originRotate(up, f.degrees);
            model->translate(PlimoVector4(0, 0, 0), "yxz");
            break;
        case Steps::Zero:
            model->translate(PlimoVector4(0, 0, 0), "yxz");
            break;
        case Steps::TurnOnly:
            model->originRotate(up, f.degrees);
            break;
        }
        kitRegister(model);
        for (int i = f.moveCount - 1; i >= 0; --i)
            kitMove(PlimoVector4(-f.moves[i].x * mu, -f.moves[i].y * mu, -f.moves[i].z * mu));
    }
    kitMove(PlimoVector4(-22 * mu, 0, 0));
    sdvMainGlobals::Instance()->worldTrs->delTrs();
}
